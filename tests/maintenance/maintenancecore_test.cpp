// The rules of the maintenance commands: the program file check, the software pack checks and
// the updater's start, the firmware copy and the restore of the initial settings, on a temporary
// instrument with the emulator.

#include "app/appconfig.h"
#include "instrument/kr3950library.h"
#include "maintenance/firmwareupdate.h"
#include "maintenance/languagechoice.h"
#include "maintenance/programfilecheck.h"
#include "maintenance/restoresettings.h"
#include "maintenance/softwareupdate.h"
#include "support/qtprinters.h"
#include "support/tempinstrument.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace kr3950;
using namespace kr3950::test;

namespace {

// Fails if the file cannot be opened or is written short; ASSERT in this void helper ends only the
// helper, so the calling test still reports its later mismatches.
void writeFile(const QString &path, const QByteArray &content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(content), content.size());
}

// A file that cannot be read gives the text <unreadable> rather than an empty array, so a missing
// record cannot look like an empty one.
QByteArray readFile(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A file of `size` bytes of filler with the marker's bytes put at `at` (-1: none).
QByteArray withMarkerAt(qsizetype size, qsizetype at, const QByteArray &marker) {
    QByteArray content(size, 'x');
    // Replacing marker.size() bytes with the marker overwrites them, so the content keeps its size
    // whenever the marker fits before the end.
    if (at >= 0)
        content.replace(at, marker.size(), marker);
    return content;
}

} // namespace

TEST(ProgramFileCheck, MarkerIsFourBracedIdentifiersAndAZeroByte) {
    const QByteArray marker = SoftwareUpdateMarker();
    // Four braced identifiers of 38 characters, three blanks between them and the closing zero
    // byte make 4 × 38 + 3 + 1 = 156.
    ASSERT_EQ(marker.size(), 156);
    EXPECT_EQ(marker.back(), '\0');
    EXPECT_TRUE(marker.startsWith("{9D178B59-2296-49ac-BB5F-F72212A24204} {4192BB64"));
    EXPECT_TRUE(marker.chopped(1).endsWith("8323C3215CFA} {6A31C6F8-5021-48f9-A06A-E2819751F4AA}"));
}

TEST(ProgramFileCheck, FindsTheMarkerWhereverItFitsWhole) {
    const QByteArray marker = SoftwareUpdateMarker();
    const qsizetype size = 4096;
    struct Case {
        const char *name;
        QByteArray content;
        bool accepted;
    };
    // Every accepted case holds all 156 bytes, the zero included, in a row, and every refused case
    // breaks that row. The 3 MiB case puts the marker 50 bytes before the 1 MiB mark, so it
    // straddles two reads of that size.
    const Case cases[] = {
        {"first", withMarkerAt(size, 0, marker), true},
        {"middle", withMarkerAt(size, 1000, marker), true},
        {"last position", withMarkerAt(size, size - marker.size(), marker), true},
        {"the marker alone", marker, true},
        {"cut by the last byte (no zero)", withMarkerAt(size, size - marker.size() + 1, marker.chopped(1)),
         false},
        {"cut by the end of the file", withMarkerAt(size, -1, marker) + marker.chopped(1), false},
        {"one byte changed",
         [&] {
             QByteArray changed = withMarkerAt(size, 10, marker);
             // Offset 87 lies inside the marker placed at 10, so one byte of the marker itself
             // differs.
             changed[10 + 77] = 'Z';
             return changed;
         }(),
         false},
        {"absent", withMarkerAt(size, -1, marker), false},
        {"empty", QByteArray(), false},
        {"first 155 bytes repeated", marker.chopped(1).repeated(30), false},
        {"across the border of a 1 MiB read", withMarkerAt(3 << 20, (1 << 20) - 50, marker), true},
        {"a near miss right before it", marker.left(100) + marker + "tail", true},
        {"after near misses of every length",
         [&] {
             // Every proper prefix of the marker comes in turn before the whole marker, so the
             // marker is found only if each failed partial match resumes the search at the right
             // byte.
             QByteArray content;
             for (qsizetype length = 1; length < marker.size(); ++length)
                 content += marker.left(length);
             return content + marker;
         }(),
         true},
    };
    QTemporaryDir folder;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case is checked twice, once on the bytes in memory and once through
        // CheckProgramFile on a file with the same content; both must agree.
        EXPECT_EQ(ContainsSoftwareUpdateMarker(c.content.constData(), std::size_t(c.content.size())),
                  c.accepted);
        const QString path = folder.filePath("program");
        writeFile(path, c.content);
        // A file that exists but lacks a whole marker is NoMarker, not Missing.
        EXPECT_EQ(CheckProgramFile(path),
                  c.accepted ? ProgramFileVerdict::Accepted : ProgramFileVerdict::NoMarker);
    }
}

TEST(ProgramFileCheck, RefusesMissingFilesFoldersDevicesAndFilesOverTheSizeLimit) {
    QTemporaryDir folder;
    const QByteArray marker = SoftwareUpdateMarker();
    const QString atLimit = folder.filePath("at-limit");
    const QString overLimit = folder.filePath("over-limit");
    // Exactly kMaxProgramFileSize bytes with the marker in the last place is still accepted; one
    // byte more is TooLarge even with the marker at the front.
    writeFile(atLimit, withMarkerAt(kMaxProgramFileSize, kMaxProgramFileSize - marker.size(), marker));
    writeFile(overLimit, withMarkerAt(kMaxProgramFileSize + 1, 0, marker));
    // A sparse file of 4 GiB and 100 bytes: only its low 32 bits would be under the limit.
    const QString huge = folder.filePath("huge");
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(marker);
        // resize extends the file with a hole, so no 4 GiB of disk is used; 2^32 + 100 bytes cut
        // to 32 bits would read as 100.
        ASSERT_TRUE(file.resize((qint64(1) << 32) + 100));
    }
    struct Case {
        QString path;
        ProgramFileVerdict verdict;
    };
    const Case cases[] = {
        {atLimit, ProgramFileVerdict::Accepted},      {overLimit, ProgramFileVerdict::TooLarge},
        {huge, ProgramFileVerdict::TooLarge},         {folder.filePath("none"), ProgramFileVerdict::Missing},
        {folder.path(), ProgramFileVerdict::Missing}, {"/dev/zero", ProgramFileVerdict::Missing},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CheckProgramFile(c.path), c.verdict) << c.path.toStdString();
}

// The GUI program carries the marker; the command-line tool and this test do not.
TEST(ProgramFileCheck, TheGuiProgramPassesAndTheCommandLineToolDoesNot) {
    EXPECT_EQ(CheckProgramFile(KR3950_PATH), ProgramFileVerdict::Accepted);
    EXPECT_EQ(CheckProgramFile(KR3950CTL_PATH), ProgramFileVerdict::NoMarker);
    // /proc/self/exe resolves to this test program, which does not carry the marker.
    EXPECT_EQ(CheckProgramFile(QFileInfo("/proc/self/exe").canonicalFilePath()),
              ProgramFileVerdict::NoMarker);
}

TEST(SoftwarePack, RefusalsInTheirOrderAndTheUpdaterBesideTheCurrentProgram) {
    QTemporaryDir pack;
    // A 1000-byte program with the marker at offset 100 passes the marker and size checks.
    const QByteArray program = withMarkerAt(1000, 100, SoftwareUpdateMarker());
    writeFile(pack.filePath("kr3950"), program);
    writeFile(pack.filePath("notes.txt"), "no marker");
    writeFile(pack.filePath("big"), withMarkerAt(kMaxProgramFileSize + 1, 0, SoftwareUpdateMarker()));

    const SoftwareUpdatePlan plan =
        MakeSoftwareUpdatePlan(pack.filePath("kr3950"), "/opt/kr/kr3950", "kr3950-update");
    EXPECT_EQ(plan.packFolder, pack.path());
    EXPECT_EQ(plan.updateList, pack.filePath("UpdateList.txt"));
    EXPECT_EQ(plan.updaterPath, "/opt/kr/kr3950-update");
    // Without UpdateList.txt the refusal is List, though the program file is good; once the list
    // exists the pack passes.
    EXPECT_EQ(CheckSoftwarePack(plan), UpdateRefusal::List);
    writeFile(pack.filePath("UpdateList.txt"), "kr3950\n");
    EXPECT_EQ(CheckSoftwarePack(plan), UpdateRefusal::None);
    struct Case {
        const char *file;
        UpdateRefusal refusal;
        const char *name;
    };
    const Case cases[] = {{"notes.txt", UpdateRefusal::Marker, "marker"},
                          {"big", UpdateRefusal::Size, "size"},
                          {"gone", UpdateRefusal::Missing, "missing"}};
    // With the list in place, each bad program file is refused for its own reason, and
    // UpdateRefusalName gives that reason's name.
    for (const Case &c : cases) {
        EXPECT_EQ(CheckSoftwarePack(MakeSoftwareUpdatePlan(pack.filePath(c.file), "/opt/kr/kr3950", "u")),
                  c.refusal)
            << c.file;
        EXPECT_EQ(UpdateRefusalName(c.refusal), c.name);
    }
}

TEST(SoftwarePack, VersionNumbersOfAFileAreEmptyWhenItHasNoneOrIsMissing) {
    QTemporaryDir folder;
    // The explicit length keeps the embedded zero byte after the version numbers in the file.
    writeFile(folder.filePath("a"), QByteArray("..KR3950-FILE-VERSION:3.1.4.1\0", 31));
    writeFile(folder.filePath("b"), "nothing");
    EXPECT_EQ(ProgramFileVersionNumbers(folder.filePath("a")), "3.1.4.1");
    EXPECT_EQ(ProgramFileVersionNumbers(folder.filePath("b")), "");
    EXPECT_EQ(ProgramFileVersionNumbers(folder.filePath("missing")), "");
}

// A stand-in updater script in a scratch program folder records its arguments.
class UpdaterStartTest : public testing::Test {
protected:
    void SetUp() override {
        // The emulator answers for the temporary instrument and writes each call, with its answer,
        // to the instrument's log.
        ASSERT_TRUE(library.BindFile(EmulatorLibraryPath()));
        config.instrumentRoot = instrument.root();
        writeFile(pack.filePath("kr3950"), withMarkerAt(500, 0, SoftwareUpdateMarker()));
        writeFile(pack.filePath("UpdateList.txt"), "kr3950\n");
        // The current program lives in programFolder, so the updater path is
        // programFolder/kr3950-update, where putUpdater writes the script.
        plan = MakeSoftwareUpdatePlan(pack.filePath("kr3950"), programFolder.filePath("kr3950"),
                                      "kr3950-update");
    }
    void putUpdater(const QByteArray &script) {
        writeFile(plan.updaterPath, script);
        // The updater can be started only if the script is executable.
        ASSERT_EQ(::chmod(QFile::encodeName(plan.updaterPath).constData(), 0755), 0);
    }

    TempInstrument instrument;
    KR3950Library library;
    AppConfig config;
    QTemporaryDir programFolder;
    QTemporaryDir pack;
    SoftwareUpdatePlan plan;
};

TEST_F(UpdaterStartTest, StartsTheUpdaterWithThreeSeparateArgumentsAndKeepsTheWritePeriod) {
    const QString record = programFolder.filePath("arguments");
    // The script writes arguments.new and then renames it, so the file appears only when complete
    // and the polling below never reads half of it.
    putUpdater(
        "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$(dirname \"$0\")/arguments.new\"\n"
        "mv \"$(dirname \"$0\")/arguments.new\" \"$(dirname \"$0\")/arguments\"\n");
    // A blank and a quote in a path reach the updater unchanged: no shell splits them.
    QDir(pack.path()).mkdir("new \"pack\"");
    const QString odd = pack.filePath("new \"pack\"/kr3950");
    writeFile(odd, withMarkerAt(500, 0, SoftwareUpdateMarker()));
    writeFile(pack.filePath("new \"pack\"/UpdateList.txt"), "kr3950\n");
    plan = MakeSoftwareUpdatePlan(odd, programFolder.filePath("kr3950"), "kr3950-update");
    // The plan passes because programFolder is a writable temporary folder with no share/kr3950
    // beside it.
    ASSERT_TRUE(ProgramReplaceable(plan));
    ASSERT_TRUE(StartSoftwareUpdate(plan, config, library));
    // The updater runs on its own, so the test waits up to 200 × 20 ms = 4 s for its record to
    // appear.
    for (int i = 0; i < 200 && !QFileInfo::exists(record); ++i)
        QThread::msleep(20);
    EXPECT_EQ(QString::fromUtf8(readFile(record)).split('\n', Qt::SkipEmptyParts),
              (QStringList{plan.currentProgram, plan.packFolder, plan.updateList}));
    // Only the open is logged: a started update leaves the write period open, with no
    // CloseWriteAccess.
    EXPECT_EQ(instrument.LogLines(), QStringList{"OpenWriteAccess 1"});
}

TEST_F(UpdaterStartTest, NoUpdaterOrARefusedWritePeriodStartsNothing) {
    EXPECT_FALSE(StartSoftwareUpdate(plan, config, library));
    // Without an updater file the start fails after write access was granted, so the period is
    // closed again.
    EXPECT_EQ(instrument.LogLines(), (QStringList{"OpenWriteAccess 1", "CloseWriteAccess"}));

    instrument.ClearLog();
    putUpdater("#!/bin/sh\ntouch \"$(dirname \"$0\")/ran\"\n");
    instrument.SetControl("[instrument]\nwriteAccess=0\n");
    // With the open refused nothing is started, and no close is logged for a period that was never
    // granted.
    EXPECT_FALSE(StartSoftwareUpdate(plan, config, library));
    EXPECT_EQ(instrument.LogLines(), QStringList{"OpenWriteAccess 0"});
    // 200 ms gives a wrongly started script time to leave its ran file.
    QThread::msleep(200);
    EXPECT_FALSE(QFileInfo::exists(programFolder.filePath("ran")));
}

TEST_F(UpdaterStartTest, AProgramFolderTheUserCannotWriteIsRefused) {
    EXPECT_TRUE(ProgramReplaceable(plan));
    const QByteArray folder = QFile::encodeName(programFolder.path());
    // A normal user is stopped by the folder's mode 0555; the mode is set back to 0755 so
    // QTemporaryDir can delete the folder.
    if (::geteuid() != 0) {
        ASSERT_EQ(::chmod(folder.constData(), 0555), 0);
        EXPECT_FALSE(ProgramReplaceable(plan));
        ::chmod(folder.constData(), 0755);
        return;
    }
    // The super-user writes every folder of a writable file system: the folder is made read-only
    // by a read-only bind mount of itself, in a mount namespace of a child process only.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // _exit ends the child without running the exit handlers and test framework state it shares
    // with the parent.
    if (child == 0) {
        // The child takes its own mount namespace and makes every mount private, so nothing
        // reaches the parent. It then binds the folder onto itself and remounts that bind
        // read-only. Any failed step ends the child with 2.
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount(folder.constData(), folder.constData(), nullptr, MS_BIND, nullptr) != 0 ||
            ::mount(nullptr, folder.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0)
            ::_exit(2);
        ::_exit(ProgramReplaceable(plan) ? 1 : 0);
    }
    // Exit code 0 means the read-only folder was refused and 1 means it was taken as replaceable;
    // 2 means the namespace could not be set up, and the test is then skipped.
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 2)
        GTEST_SKIP() << "no mount namespace for a read-only folder";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "a folder on a read-only mount was taken as writable";
}

TEST_F(UpdaterStartTest, AnInstalledProgramIsRefusedThoughItsFolderIsWritable) {
    // An installation keeps its programs in lib/kr3950/ and its data in share/kr3950/.
    QTemporaryDir prefix;
    // lib/kr3950 alone is not taken as an installation. Adding share/kr3950 under the same prefix
    // is, and the plan is then refused though the folder is still writable.
    ASSERT_TRUE(QDir(prefix.path()).mkpath("lib/kr3950"));
    const SoftwareUpdatePlan installed = MakeSoftwareUpdatePlan(
        pack.filePath("kr3950"), prefix.filePath("lib/kr3950/kr3950"), "kr3950-update");
    EXPECT_TRUE(ProgramReplaceable(installed));
    ASSERT_TRUE(QDir(prefix.path()).mkpath("share/kr3950"));
    EXPECT_FALSE(ProgramReplaceable(installed));
}

TEST(FirmwarePartCode, ByTheBeginningOfTheNameInAnyCase) {
    struct Case {
        const char *name;
        std::optional<int> code;
    };
    // Code 1 needs a name beginning with fw, code 2 one beginning with g and code 4 one beginning
    // with n, in any case; a lone f, an x or an empty name gives no code.
    const Case cases[] = {{"fw_2.ehx", 1},         {"FW.ehx", 1},     {"Fw9.EHX", 1}, {"g123.ehx", 2},
                          {"GAMMA.ehx", 2},        {"N7.EHX", 4},     {"n.ehx", 4},   {"x.ehx", std::nullopt},
                          {"f.ehx", std::nullopt}, {"", std::nullopt}};
    for (const Case &c : cases)
        EXPECT_EQ(FirmwarePartCode(c.name), c.code) << c.name;
}

class FirmwareInstallTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(library.BindFile(EmulatorLibraryPath()));
        config.instrumentRoot = instrument.root();
        // The firmware folder is relative to the instrument root and ends in a slash; it is
        // created here so that copying can succeed.
        config.firmwareFolder = "FIRMWARE/";
        QDir().mkpath(instrument.path("FIRMWARE"));
    }
    QString source(const QString &name, const QByteArray &content = "firmware image") {
        const QString path = sources.filePath(name);
        writeFile(path, content);
        return path;
    }

    TempInstrument instrument;
    KR3950Library library;
    AppConfig config;
    QTemporaryDir sources;
    FileReplaceTiming timing{3, std::chrono::milliseconds(1), std::chrono::milliseconds(0)};
};

TEST_F(FirmwareInstallTest, CopiesKeepsTheSourceAndRequestsThePartAfterTheWritePeriod) {
    struct Case {
        const char *name;
        std::optional<int> code;
        QStringList log;
    };
    // Each copy runs in a write period that is closed before the part is requested. A name without
    // a part code is still copied, and its period closed, but nothing is requested.
    const Case cases[] = {
        {"fw_2.ehx", 1, {"OpenWriteAccess 1", "CloseWriteAccess", "StartFirmwareUpdate 1"}},
        {"g123.ehx", 2, {"OpenWriteAccess 1", "CloseWriteAccess", "StartFirmwareUpdate 2"}},
        {"N7.EHX", 4, {"OpenWriteAccess 1", "CloseWriteAccess", "StartFirmwareUpdate 4"}},
        {"x.ehx", std::nullopt, {"OpenWriteAccess 1", "CloseWriteAccess"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        instrument.ClearLog();
        const QString from = source(c.name, QByteArray("image of ") + c.name);
        const FirmwareInstallResult result = InstallFirmwareFile(from, config, library, timing);
        EXPECT_TRUE(result.ok);
        // The target keeps the source's file name inside FIRMWARE/ of the instrument.
        EXPECT_EQ(result.target, instrument.path(QString("FIRMWARE/") + c.name));
        EXPECT_EQ(result.partCode, c.code);
        EXPECT_EQ(instrument.LogLines(), c.log);
        EXPECT_EQ(instrument.ReadFile(QString("FIRMWARE/") + c.name), QByteArray("image of ") + c.name);
        // The source is copied, not moved.
        EXPECT_TRUE(QFileInfo::exists(from));
    }
    // Four different names leave four files in the folder.
    EXPECT_EQ(QDir(instrument.path("FIRMWARE")).entryList(QDir::Files | QDir::Hidden).size(), 4);
}

TEST_F(FirmwareInstallTest, AReadOnlyTargetIsReplacedAndASourceInsideTheFolderStays) {
    instrument.WriteFile("FIRMWARE/fw_1.ehx", "old");
    // A read-only target must still be replaced, and the new file ends up writable by its owner.
    ASSERT_EQ(::chmod(QFile::encodeName(instrument.path("FIRMWARE/fw_1.ehx")).constData(), 0444), 0);
    EXPECT_TRUE(InstallFirmwareFile(source("fw_1.ehx", "new"), config, library, timing).ok);
    EXPECT_EQ(instrument.ReadFile("FIRMWARE/fw_1.ehx"), "new");
    EXPECT_TRUE(QFileInfo(instrument.path("FIRMWARE/fw_1.ehx")).permissions() & QFileDevice::WriteOwner);

    instrument.ClearLog();
    // Installing the target onto itself leaves its content as it is and still requests the part
    // within a normal write period.
    const FirmwareInstallResult inside =
        InstallFirmwareFile(instrument.path("FIRMWARE/fw_1.ehx"), config, library, timing);
    EXPECT_TRUE(inside.ok);
    EXPECT_EQ(instrument.ReadFile("FIRMWARE/fw_1.ehx"), "new");
    EXPECT_EQ(instrument.LogLines(),
              (QStringList{"OpenWriteAccess 1", "CloseWriteAccess", "StartFirmwareUpdate 1"}));
}

TEST_F(FirmwareInstallTest, FailuresCopyAndRequestNothing) {
    struct Case {
        const char *name;
        std::function<void(const TempInstrument &)> prepare;
        QStringList log;
    };
    // A missing folder fails before any write access is asked for. A refused period stops at the
    // open. A folder in the target's place opens and closes the period but copies and requests
    // nothing.
    const Case cases[] = {
        {"no firmware folder",
         [](const TempInstrument &i) { QDir(i.path("FIRMWARE")).removeRecursively(); },
         {}},
        {"refused write period",
         [](const TempInstrument &i) { i.SetControl("[instrument]\nwriteAccess=0\n"); },
         {"OpenWriteAccess 0"}},
        {"target is a folder",
         [](const TempInstrument &i) { QDir().mkpath(i.path("FIRMWARE/fw_2.ehx/inner")); },
         {"OpenWriteAccess 1", "CloseWriteAccess"}},
    };
    const QString from = source("fw_2.ehx");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh instrument for each case keeps a removed folder or a refusing control text from
        // reaching the next case.
        TempInstrument fresh;
        QDir().mkpath(fresh.path("FIRMWARE"));
        config.instrumentRoot = fresh.root();
        c.prepare(fresh);
        fresh.ClearLog();
        const FirmwareInstallResult result = InstallFirmwareFile(from, config, library, timing);
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.partCode.has_value());
        EXPECT_EQ(fresh.LogLines(), c.log);
        // No regular file may appear at the target in any failing case.
        EXPECT_FALSE(QFileInfo(fresh.path("FIRMWARE/fw_2.ehx")).isFile());
    }
    config.instrumentRoot = instrument.root();
    // A missing source fails as well.
    EXPECT_FALSE(InstallFirmwareFile(sources.filePath("missing.ehx"), config, library, timing).ok);
}

class RestoreTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(library.BindFile(EmulatorLibraryPath()));
        CopyDemoInstrument(instrument);
        instrument.ClearLog();
        config.instrumentRoot = instrument.root();
    }

    TempInstrument instrument;
    KR3950Library library;
    AppConfig config;
};

TEST_F(RestoreTest, RestoresThenAppliesTheModelsFilesStoppingAtTheFirstRefusal) {
    struct Case {
        const char *name;
        int detectorFlags;
        const char *control;
        bool restored;
        bool applied;
        QStringList log;
    };
    // Restore runs first, then each set detector bit, in ascending order, gets ApplySettingsFile
    // with that bit. The trailing 1 or 0 of a log line is the emulator's answer, and the first
    // refused step ends the sequence, as the last two cases show.
    const Case cases[] = {
        {"gamma-neutron",
         1 | 2 | 4,
         "",
         true,
         true,
         {"RestoreInitialSettings 1", "ApplySettingsFile 1 1", "ApplySettingsFile 2 1",
          "ApplySettingsFile 4 1"}},
        {"gamma and GM",
         1 | 2 | 8,
         "",
         true,
         true,
         {"RestoreInitialSettings 1", "ApplySettingsFile 1 1", "ApplySettingsFile 2 1",
          "ApplySettingsFile 8 1"}},
        {"restore refused", 1 | 2, "[instrument]\nrestore=0\n", false, false, {"RestoreInitialSettings 0"}},
        {"apply refused",
         1 | 2 | 4,
         "[instrument]\napplySettings=0\n",
         true,
         false,
         {"RestoreInitialSettings 1", "ApplySettingsFile 1 0"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The control text is replaced for each case, so a refusal set by one case does not carry
        // into the next.
        instrument.SetControl(c.control);
        instrument.ClearLog();
        config.detectorFlags = c.detectorFlags;
        const RestoreResult result = RestoreInstrumentSettings(config, library);
        EXPECT_EQ(result.restored, c.restored);
        EXPECT_EQ(result.applied, c.applied);
        EXPECT_EQ(instrument.LogLines(), c.log);
    }
}

TEST(LanguageChoice, StoresAListIndexAndKeepsTheLanguageWhenNothingIsSelected) {
    AppConfig config;
    // 0 and 4 map to themselves; -1, 5 and 99 lie outside the list and give index -1.
    for (int language : {0, 4}) {
        config.language = language;
        EXPECT_EQ(LanguageListIndex(config), language);
    }
    for (int language : {-1, 5, 99}) {
        config.language = language;
        EXPECT_EQ(LanguageListIndex(config), -1);
        // Storing index -1, no selection, keeps whatever language the configuration had, even one
        // outside the list.
        StoreLanguageChoice(config, -1);
        EXPECT_EQ(config.language, language);
    }
    StoreLanguageChoice(config, 2);
    EXPECT_EQ(config.language, 2);
}
