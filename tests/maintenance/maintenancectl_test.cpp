// kr3950ctl update check, firmware install, restore and zenet test on a temporary instrument.

#include "maintenance/programfilecheck.h"
#include "reporting/localhttpserver.h"
#include "support/ctlrunner.h"
#include "support/qtprinters.h"
#include "support/tempinstrument.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace kr3950;
using namespace kr3950::test;

namespace {

void writeFile(const QString &path, const QByteArray &content) {
    QFile file(path);
    // ASSERT_TRUE inside a void helper only returns from this helper, so a failed open records a
    // failure but lets the calling test go on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
}

class MaintenanceCtlTest : public testing::Test {
protected:
    // Each test starts from the demo instrument with an empty log, so the log it checks holds only
    // the calls of its own runs.
    void SetUp() override {
        // Stops before any run when the runner is not ready, so a missing tool shows as this one
        // failure rather than as every check below failing.
        ASSERT_TRUE(ctl.ready());
        CopyDemoInstrument(instrument);
        // An ini file in place: its creation would add a write period to the log.
        writeFile(ctl.iniPath(), "[general]\n");
        // Clears the calls made while preparing, so the expected log lists start with the first
        // call of the test's own run.
        instrument.ClearLog();
    }
    // Every run points the tool at this test's temporary instrument root.
    CtlResult run(const QStringList &arguments) { return ctl.Run(arguments, instrument.root()); }

    TempInstrument instrument;
    CtlRunner ctl{KR3950CTL_PATH};
};

} // namespace

TEST_F(MaintenanceCtlTest, UpdateCheckAnswersTheVerdictAndTheVersion) {
    QTemporaryDir pack;
    // The accepted case needs a real program file, so the built program is copied into the pack
    // under the name the update list names.
    ASSERT_TRUE(QFile::copy(KR3950_PATH, pack.filePath("kr3950")));
    writeFile(pack.filePath("other"),
              QByteArray("KR3950-FILE-VERSION:2.0.1.5\0", 28) + SoftwareUpdateMarker().chopped(1));
    struct Case {
        QString file;
        bool withList;
        int exitCode;
        QStringList lines;
    };
    // The cases cover one verdict each: accepted, no UpdateList.txt, a program without the marker,
    // a shortened marker and a missing file, which leaves the version empty.
    const Case cases[] = {
        {pack.filePath("kr3950"), true, 0, {"accepted", "version\t1.0.0.0"}},
        {pack.filePath("kr3950"), false, 1, {"refused\tlist", "version\t1.0.0.0"}},
        {KR3950CTL_PATH, true, 1, {"refused\tmarker", "version\t1.0.0.0"}},
        {pack.filePath("other"), true, 1, {"refused\tmarker", "version\t2.0.1.5"}},
        {pack.filePath("missing"), true, 1, {"refused\tmissing", "version\t"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file.toStdString() + (c.withList ? " with list" : " without list"));
        // The list file is written or removed on each pass, because the case without it would
        // otherwise inherit the one written by an earlier case.
        if (c.withList)
            writeFile(pack.filePath("UpdateList.txt"), "kr3950\n");
        else
            QFile::remove(pack.filePath("UpdateList.txt"));
        const CtlResult result = run({"update", "check", c.file});
        EXPECT_EQ(result.exitCode, c.exitCode) << result.err.toStdString();
        // Only the first two output lines, verdict and version, are compared.
        EXPECT_EQ(result.out.split('\n').mid(0, 2), c.lines);
    }
    const CtlResult usage = run({"update", "check"});
    // A check without a file is a usage error and exits with 2, apart from the 1 of a refused
    // file.
    EXPECT_EQ(usage.exitCode, 2);
}

TEST_F(MaintenanceCtlTest, FirmwareInstallCopiesAndRequestsThePart) {
    QTemporaryDir sources;
    // Two images are written: fw_2.ehx, which the tool answers with code 1, and x.ehx, which gets
    // code none.
    for (const char *name : {"fw_2.ehx", "x.ehx"})
        writeFile(sources.filePath(name), QByteArray("image ") + name);
    CtlResult result = run({"firmware", "install", sources.filePath("fw_2.ehx")});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    // The image lands in the instrument's FIRMWARE folder, and the reported code matches the part
    // number the instrument is asked to update.
    EXPECT_EQ(result.lines(), (QStringList{"target\t" + instrument.path("FIRMWARE/fw_2.ehx"), "code\t1"}));
    EXPECT_EQ(instrument.LogLines(),
              (QStringList{"OpenWriteAccess 1", "CloseWriteAccess", "StartFirmwareUpdate 1"}));
    EXPECT_EQ(instrument.ReadFile("FIRMWARE/fw_2.ehx"), "image fw_2.ehx");

    instrument.ClearLog();
    result = run({"firmware", "install", sources.filePath("x.ehx")});
    EXPECT_EQ(result.lines().value(1), "code\tnone");
    // With no code, the file is still copied inside a write period, but no firmware update is
    // started.
    EXPECT_EQ(instrument.LogLines(), (QStringList{"OpenWriteAccess 1", "CloseWriteAccess"}));

    instrument.ClearLog();
    // With the FIRMWARE folder gone, the install fails before any instrument call, so the log
    // stays empty and nothing goes to standard output.
    QDir(instrument.path("FIRMWARE")).removeRecursively();
    result = run({"firmware", "install", sources.filePath("fw_2.ehx")});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.out.isEmpty());
    EXPECT_TRUE(result.err.startsWith("ERROR! Factory settings was not recovered!"))
        << result.err.toStdString();
    EXPECT_TRUE(instrument.LogLines().isEmpty());
}

TEST_F(MaintenanceCtlTest, RestoreAppliesTheModelsFilesOrSaysItFailed) {
    CtlResult result = run({"restore"});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.out.isEmpty());
    EXPECT_TRUE(result.err.isEmpty());
    // Restore prints nothing on success, and the log shows the initial settings restored before
    // settings files 1, 2 and 4 are applied, in that order.
    EXPECT_EQ(instrument.LogLines(), (QStringList{"RestoreInitialSettings 1", "ApplySettingsFile 1 1",
                                                  "ApplySettingsFile 2 1", "ApplySettingsFile 4 1"}));
    // Each control text sets one of the two instrument steps to 0, and either one makes restore
    // exit with 1 and the same message.
    for (const char *control : {"[instrument]\nrestore=0\n", "[instrument]\napplySettings=0\n"}) {
        instrument.SetControl(control);
        result = run({"restore"});
        EXPECT_EQ(result.exitCode, 1) << control;
        EXPECT_TRUE(result.err.startsWith("ERROR! Factory settings was not recovered!")) << control;
    }
}

TEST_F(MaintenanceCtlTest, ZenetTestReachesALocalServerOrSaysWhy) {
    LocalHttpServer server;
    ASSERT_TRUE(server.listening());
    // The local server listens on the loopback address, so the connection test needs no network.
    CtlResult result = run({"zenet", "test", QString("127.0.0.1:%1/RPC2").arg(server.port())});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(result.out, "Web server has been connected successfully!\n");

    // A port with no listener and a text that is no address both end in the same "address is
    // incorrect" error.
    for (const QString &address :
         {QString("127.0.0.1:%1/RPC2").arg(UnusedLocalPort()), QString("no address")}) {
        result = run({"zenet", "test", address});
        EXPECT_EQ(result.exitCode, 1) << address.toStdString();
        EXPECT_EQ(result.err, "ERROR! The address is incorrect!\n");
        EXPECT_TRUE(result.out.isEmpty());
    }
    // Removing the service library from the tool's folder makes the service fail to initialize,
    // which is reported apart from a bad address.
    QFile::remove(ctl.folder() + "/libzenetdll.so");
    result = run({"zenet", "test", QString("127.0.0.1:%1/RPC2").arg(server.port())});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "ERROR! Cannot initialize a ZENET service! Check ZENET settings.\n");
}
