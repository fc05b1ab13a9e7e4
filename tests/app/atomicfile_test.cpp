#include "app/atomicfile.h"

#include "support/filesizelimit.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace kr3950;
using kr3950::test::ExitCodeUnderFileSizeLimit;
using kr3950::test::FolderEntries;

namespace {

constexpr char kEarlier[] = "earlier content, longer than the limit of the small cases";

QByteArray readAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

unsigned modeOf(const QString &path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

QByteArray contentOf(qsizetype size) {
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = static_cast<char>('a' + i % 26);
    return bytes;
}

// What the writer in the child answers: which step failed and whether it was the file size limit.
enum Outcome { kWritten = 0, kWriteFailed = 1, kCommitFailed = 2, kOtherError = 3 };

int outcomeOf(const AtomicFile &file, Outcome failedStep) {
    return file.error() == EFBIG ? failedStep : kOtherError;
}

// Written in steps of 1000 bytes, as the history export writes its lines.
int writeInSteps(const QString &target, const QByteArray &content) {
    AtomicFile file(target);
    if (!file.open())
        return kOtherError;
    for (qsizetype done = 0; done < content.size(); done += 1000) {
        if (!file.write(content.mid(done, 1000)))
            return outcomeOf(file, kWriteFailed);
    }
    return file.commit() ? kWritten : outcomeOf(file, kCommitFailed);
}

} // namespace

TEST(AtomicFile, WritesNewAndReplacesExistingFilesKeepingModeAndLinks) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString dir = folder.path() + "/";
    ASSERT_TRUE(writeFile(dir + "kept.txt", kEarlier));
    ASSERT_TRUE(
        QFile::setPermissions(dir + "kept.txt", QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    ASSERT_TRUE(writeFile(dir + "open.ini", kEarlier));
    ASSERT_TRUE(
        QFile::setPermissions(dir + "open.ini", QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    ASSERT_TRUE(writeFile(dir + "real.txt", kEarlier));
    ASSERT_TRUE(QFile::link(dir + "real.txt", dir + "link.txt"));
    const unsigned realMode = modeOf(dir + "real.txt");

    struct Case {
        const char *name;
        std::optional<unsigned> mode;
        const char *changed; // the file whose content the write replaces
        unsigned expectedMode;
    };
    const Case cases[] = {
        {"kept.txt", std::nullopt, "kept.txt", 0640}, // an existing file keeps its mode
        {"open.ini", 0600, "open.ini", 0600},         // an asked-for mode is set whole
        {"new.ini", 0600, "new.ini", 0600},
        {"link.txt", std::nullopt, "real.txt", realMode}, // written through the link
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray content = QByteArray("new content of ") + c.name;
        EXPECT_TRUE(WriteFileAtomically(dir + c.name, content, c.mode));
        EXPECT_EQ(readAll(dir + c.changed), content);
        EXPECT_EQ(modeOf(dir + c.changed), c.expectedMode);
    }
    EXPECT_TRUE(QFileInfo(dir + "link.txt").isSymLink());
    EXPECT_EQ(FolderEntries(dir), (QStringList{"kept.txt", "link.txt", "new.ini", "open.ini", "real.txt"}));

    // A copy replaces the target with the source's bytes, a missing source changes nothing.
    ASSERT_TRUE(writeFile(dir + "source.bin", contentOf(200 * 1024)));
    EXPECT_TRUE(CopyFileAtomically(dir + "source.bin", dir + "kept.txt"));
    EXPECT_EQ(readAll(dir + "kept.txt"), contentOf(200 * 1024));
    EXPECT_FALSE(CopyFileAtomically(dir + "missing.bin", dir + "real.txt"));
    EXPECT_FALSE(CopyFileAtomically(dir, dir + "real.txt")) << "a folder is no source";
    EXPECT_EQ(readAll(dir + "real.txt"), "new content of link.txt");
}

// A write past the file size limit (as on a full disk) fails the step it happens in: a small file
// at the single write of commit(), a large one at a write midway. The target keeps every byte and
// no temporary file stays beside it.
TEST(AtomicFile, AWriteThatFailsKeepsTheTargetAndLeavesNoTemporary) {
    struct Writer {
        const char *name;
        std::function<int(const QString &target, const QByteArray &content)> write;
        bool stepsKnown; // whether the writer tells which step failed
    };
    const Writer writers[] = {
        {"in steps", writeInSteps, true},
        {"copy",
         [](const QString &target, const QByteArray &) {
             return CopyFileAtomically(target + ".source", target) ? int(kWritten) : int(kCommitFailed);
         },
         false},
    };
    struct Size {
        const char *name;
        qsizetype bytes;
        long long limit;
        Outcome failure;
    };
    const Size sizes[] = {
        {"small", 200, 16, kCommitFailed},
        {"large", 1024 * 1024, 300 * 1024, kWriteFailed},
        {"nothing may be written", 10, 0, kCommitFailed},
    };
    for (const Writer &writer : writers) {
        for (const Size &size : sizes) {
            SCOPED_TRACE(std::string(writer.name) + ", " + size.name);
            QTemporaryDir folder;
            ASSERT_TRUE(folder.isValid());
            const QString target = folder.path() + "/target.txt";
            // The source of a copy is made before the limit holds.
            ASSERT_TRUE(writeFile(target + ".source", contentOf(size.bytes)));
            ASSERT_TRUE(writeFile(target, kEarlier));
            const int outcome = ExitCodeUnderFileSizeLimit(
                size.limit, [&] { return writer.write(target, contentOf(size.bytes)); });
            EXPECT_EQ(outcome, writer.stepsKnown ? size.failure : kCommitFailed);
            EXPECT_EQ(readAll(target), kEarlier);
            EXPECT_EQ(FolderEntries(folder.path()), (QStringList{"target.txt", "target.txt.source"}));
        }
    }
}

TEST(AtomicFile, ACancelAndAFailedRenameRemoveTheTemporaryFile) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString target = folder.path() + "/target.txt";
    ASSERT_TRUE(writeFile(target, kEarlier));

    {
        AtomicFile cancelled(target);
        ASSERT_TRUE(cancelled.open());
        ASSERT_TRUE(cancelled.write(contentOf(100 * 1024)));
        EXPECT_TRUE(QFileInfo::exists(cancelled.temporaryPath()));
        cancelled.cancel();
        EXPECT_FALSE(cancelled.commit()) << "nothing left to commit";
        AtomicFile dropped(target);
        ASSERT_TRUE(dropped.open());
        ASSERT_TRUE(dropped.write("never committed"));
    }
    EXPECT_EQ(readAll(target), kEarlier);
    EXPECT_EQ(FolderEntries(folder.path()), QStringList{"target.txt"});

    // A folder that took the new file's name while it was written: the rename fails.
    const QString taken = folder.path() + "/taken";
    AtomicFile file(taken);
    ASSERT_TRUE(file.open());
    ASSERT_TRUE(file.write("content"));
    ASSERT_TRUE(QDir().mkpath(taken + "/inside"));
    EXPECT_FALSE(file.commit());
    EXPECT_NE(file.error(), 0);
    EXPECT_TRUE(QFileInfo(taken + "/inside").isDir());
    EXPECT_EQ(FolderEntries(folder.path()), (QStringList{"taken", "target.txt"}));

    // A target that is a folder, or in a folder that does not exist, is refused at once.
    AtomicFile folderTarget(taken);
    EXPECT_FALSE(folderTarget.open());
    EXPECT_EQ(folderTarget.error(), EISDIR);
    AtomicFile nowhere(folder.path() + "/no/such/file.txt");
    EXPECT_FALSE(nowhere.open());
    EXPECT_FALSE(nowhere.write("x"));
    EXPECT_FALSE(nowhere.commit());
    EXPECT_EQ(FolderEntries(folder.path()), (QStringList{"taken", "target.txt"}));
}

// A writer killed in the middle of its file: the target is the earlier file, byte for byte, and the
// next write replaces it and removes the killed writer's temporary file.
TEST(AtomicFile, AWriterKilledMidWriteLeavesTheEarlierFile) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString target = folder.path() + "/target.txt";
    ASSERT_TRUE(writeFile(target, kEarlier));
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        AtomicFile file(target);
        bool written = file.open();
        for (int i = 0; written && i < 64; ++i)
            written = file.write(contentOf(64 * 1024));
        // Half the file is on the disk; the rest never comes.
        const char byte = written ? '1' : '0';
        (void)!::write(ready[1], &byte, 1);
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    char byte = 0;
    EXPECT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(byte, '1');
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_EQ(readAll(target), kEarlier);
    EXPECT_EQ(FolderEntries(folder.path()).size(), 2) << "the killed writer's temporary file";

    // The next write of the file replaces it and removes what the killed writer left.
    EXPECT_TRUE(WriteFileAtomically(target, "next"));
    EXPECT_EQ(readAll(target), "next");
    EXPECT_EQ(FolderEntries(folder.path()), QStringList{"target.txt"});
}

// Two writers of one file at a time: the file is at every moment one writer's whole content, the
// last one committed, and a reader that opened the earlier file reads all of it.
TEST(AtomicFile, TwoWritersOfOneFileLeaveOneWholeContent) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString target = folder.path() + "/target.txt";
    ASSERT_TRUE(writeFile(target, kEarlier));
    QFile reader(target);
    ASSERT_TRUE(reader.open(QIODevice::ReadOnly));

    const QByteArray first = contentOf(300 * 1024);
    const QByteArray second = QByteArray(200 * 1024, 'z');
    AtomicFile one(target);
    AtomicFile two(target);
    ASSERT_TRUE(one.open());
    ASSERT_TRUE(two.open());
    EXPECT_NE(one.temporaryPath(), two.temporaryPath());
    for (qsizetype done = 0; done < first.size(); done += 1000) {
        ASSERT_TRUE(one.write(first.mid(done, 1000)));
        if (done < second.size()) {
            ASSERT_TRUE(two.write(second.mid(done, 1000)));
        }
    }
    ASSERT_TRUE(one.commit());
    EXPECT_EQ(readAll(target), first);
    ASSERT_TRUE(two.commit());
    EXPECT_EQ(readAll(target), second);
    EXPECT_EQ(reader.readAll(), kEarlier);
    EXPECT_EQ(FolderEntries(folder.path()), QStringList{"target.txt"});
}
