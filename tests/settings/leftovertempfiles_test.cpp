#include "settings/instrumenttempfile.h"
#include "settings/leftovertempfiles.h"
#include "settingstestinstrument.h"

#include "support/ctlrunner.h"

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <csignal>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using kr3950::InstrumentTempFile;
using kr3950::test::CtlRunner;
using kr3950::test::SettingsTest;

namespace {

// A writer in a child process: it makes its temporary copy, writes part of the new file into it,
// tells the test the copy's name and waits for the test to kill or release it.
class ChildWriter {
public:
    explicit ChildWriter(const QString &folder) {
        int toParent[2];
        int toChild[2];
        if (::pipe(toParent) != 0 || ::pipe(toChild) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(toParent[0]);
            ::close(toChild[1]);
            const InstrumentTempFile temp(folder);
            const QByteArray name = QFile::encodeName(temp.path());
            QFile copy(temp.path());
            if (copy.open(QIODevice::WriteOnly)) {
                copy.write("<?xml version=\"1.0\"?>\n<Settings><Parameters Modified=\"02.01.2010");
                copy.flush();
            }
            if (::write(toParent[1], name.constData(), size_t(name.size())) < 0)
                ::_exit(1);
            ::close(toParent[1]);
            char byte = 0;
            ::_exit(::read(toChild[0], &byte, 1) < 0 ? 1 : 0);
        }
        ::close(toParent[1]);
        ::close(toChild[0]);
        release_ = toChild[1];
        char buffer[4096];
        ssize_t size = 0;
        QByteArray name;
        while ((size = ::read(toParent[0], buffer, sizeof buffer)) > 0)
            name.append(buffer, size);
        ::close(toParent[0]);
        path_ = QFile::decodeName(name);
    }
    ~ChildWriter() {
        if (pid_ > 0) {
            ::close(release_);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    ChildWriter(const ChildWriter &) = delete;
    ChildWriter &operator=(const ChildWriter &) = delete;

    void Kill() {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        ::close(release_);
        pid_ = -1;
    }
    const QString &path() const { return path_; }
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    int release_ = -1;
    QString path_;
};

class LeftoverTempFilesTest : public SettingsTest {
protected:
    // Starts a copy of the program in the test's program folder (its ini file is the test's) on
    // the test's instrument, and answers its exit code once it ended: kr3950ctl with a command
    // that does not touch the instrument, kr3950 until its main window took a picture of itself.
    int Start(const QString &name) {
        if (name == QLatin1String("kr3950ctl")) {
            CtlRunner ctl(KR3950CTL_PATH, program.folder());
            return ctl.ready() ? ctl.Run({"text", "149"}, instrument.root()).exitCode : -1;
        }
        const QString built = QFileInfo(QStringLiteral(KR3950_PATH)).absolutePath();
        QFile::copy(KR3950_PATH, program.programPath());
        for (const char *library : {"libkr3950.so", "libzenetdll.so", "libgpsdll.so"})
            QFile::link(built + '/' + library, program.folder() + '/' + library);
        kr3950::test::CopyDemoInstrument(instrument);
        QTemporaryDir home;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("KR3950_ROOT", instrument.root());
        environment.insert("KR3950_SCREENSHOT", home.filePath("window.png"));
        environment.insert("KR3950_SCREENSHOT_DELAY_MS", "0");
        environment.insert("XDG_RUNTIME_DIR", home.path());
        environment.insert("XDG_CONFIG_HOME", home.path());
        environment.insert("XDG_DATA_HOME", home.path());
        QProcess gui;
        gui.setProcessEnvironment(environment);
        gui.start(program.programPath(), {});
        if (!gui.waitForFinished(60000) || !QFileInfo::exists(home.filePath("window.png")))
            return -1;
        return gui.exitStatus() == QProcess::NormalExit ? gui.exitCode() : -1;
    }
    QString tempPath(const QString &name) const { return tempFolder.path() + QLatin1Char('/') + name; }
    void ExpectStartRemovesOnlyTheKilledWritersCopy(const QString &programName);
    static void Put(const QString &path, const QByteArray &content) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
};

// The next start of kr3950 or kr3950ctl removes the copy of a writer killed in the middle of its
// write, and nothing else: not the copy a running writer holds, not a link that carries the name
// (nor what it points to), not another user's file, not a folder.
TEST_F(LeftoverTempFilesTest, NextStartRemovesOnlyTheCopiesOfKilledWriters) {
    for (const char *programName : {"kr3950ctl", "kr3950"}) {
        SCOPED_TRACE(programName);
        SettingsTest::SetUp();
        ExpectStartRemovesOnlyTheKilledWritersCopy(programName);
    }
}

void LeftoverTempFilesTest::ExpectStartRemovesOnlyTheKilledWritersCopy(const QString &programName) {
    ChildWriter killed(tempFolder.path());
    ChildWriter running(tempFolder.path());
    ASSERT_TRUE(QFileInfo(killed.path()).isFile()) << killed.path().toStdString();
    ASSERT_TRUE(QFileInfo(running.path()).isFile()) << running.path().toStdString();
    const QString goneWriter = QString::number(killed.pid());
    killed.Kill();
    ASSERT_TRUE(QFileInfo(killed.path()).size() > 0);

    // What a killed writer's copy looks like, planted by someone else.
    const QString victim = tempPath(QStringLiteral("victim.xml"));
    Put(victim, "<Settings/>");
    const QString link = tempPath(QStringLiteral("kr3950-%1-Link01").arg(goneWriter));
    ASSERT_TRUE(QFile::link(victim, link));
    const QString folder = tempPath(QStringLiteral("kr3950-%1-Fold01").arg(goneWriter));
    ASSERT_TRUE(QDir().mkdir(folder));
    QStringList kept{running.path(), link, folder, victim};
    if (::geteuid() == 0) {
        const QString foreign = tempPath(QStringLiteral("kr3950-%1-Other1").arg(goneWriter));
        Put(foreign, "<Settings/>");
        constexpr uid_t kNobody = 65534;
        ASSERT_EQ(::chown(QFile::encodeName(foreign).constData(), kNobody, kNobody), 0);
        kept << foreign;
    }

    ASSERT_EQ(Start(programName), 0);

    EXPECT_FALSE(QFileInfo::exists(killed.path())) << killed.path().toStdString();
    for (const QString &path : kept)
        EXPECT_TRUE(QFileInfo(path).exists() || QFileInfo(path).isSymLink()) << path.toStdString();
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    QFile target(victim);
    ASSERT_TRUE(target.open(QIODevice::ReadOnly));
    EXPECT_EQ(target.readAll(), "<Settings/>");
}

// A copy whose writer runs is left alone however its name looks, and its lock alone protects it:
// under the id of a process that has ended, the held lock still keeps it.
TEST_F(LeftoverTempFilesTest, HeldLockKeepsACopyWhoseNamedWriterIsGone) {
    ChildWriter ended(tempFolder.path());
    const QString endedPid = QString::number(ended.pid());
    ended.Kill();
    ChildWriter holder(tempFolder.path());
    const QString holderName = QFileInfo(holder.path()).fileName();
    const QString renamed =
        tempPath(QString(holderName).replace(QRegularExpression("-[0-9]+-"), "-" + endedPid + "-"));
    ASSERT_TRUE(QFile::rename(holder.path(), renamed));

    EXPECT_EQ(kr3950::RemoveLeftoverTempFiles(tempFolder.path()), 1);
    EXPECT_FALSE(QFileInfo::exists(ended.path()));
    EXPECT_TRUE(QFileInfo::exists(renamed));
}

} // namespace
