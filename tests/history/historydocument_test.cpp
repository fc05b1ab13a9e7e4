/*
 * Tests folder clearing and the history document against a temporary instrument folder and the
 * emulator library. ClearFolder is checked on its own for what it removes and what it keeps,
 * including read-only entries and symbolic links, and for failing on folders it cannot change. The
 * fixture binds the emulator library and builds the configuration from a temporary program folder.
 * It then fills the instrument with two day files, event and spectrum files and a settings file,
 * and collects every hint the document sends through updateAllViews. The document tests compare
 * the instrument's content, its write-access log and those hints with what each call should leave.
 */
#include "history/clearfolder.h"
#include "history/historydocument.h"

#include "app/appconfig.h"
#include "app/privateprofile.h"
#include "instrument/kr3950library.h"
#include "support/qtprinters.h"
#include "support/tempinstrument.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <sys/stat.h>

using namespace kr3950;
using kr3950::test::TempInstrument;
using kr3950::test::TempProgramFolder;

namespace {

// Every file and folder under the instrument root except the emulator's own files, relative.
QStringList contentOf(const TempInstrument &instrument) {
    QStringList entries;
    QDirIterator it(instrument.root(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString relative = it.next().mid(instrument.root().size());
        if (!relative.startsWith(".emulator"))
            entries << relative;
    }
    // Sorted so the comparison does not depend on the order in which the iterator visits entries;
    // every expected list is sorted the same way.
    entries.sort();
    return entries;
}

class HistoryDocumentTest : public testing::Test {
protected:
    void SetUp() override {
        // The order matters: the configuration is built from the bound library, and the root check
        // stops the test unless the configuration points at the temporary instrument, so later
        // clearing touches only that folder.
        ASSERT_TRUE(library.BindFile(kr3950::test::EmulatorLibraryPath()));
        config.Construct(program.programPath(), library);
        ASSERT_EQ(config.instrumentRoot, instrument.root());
        populate();
        // Each updateAllViews hint is appended to hints, so tests can check both which notices
        // were sent and how many.
        QObject::connect(&document, &CHistoryDocument::updateAllViews,
                         [this](int hint) { hints.push_back(hint); });
    }

    void populate() {
        // 30DEC09.LOG holds two records and 02JAN10.LOG holds one; the file with the earlier date
        // has the name that sorts later.
        instrument.WriteFile("HISTORY/02JAN10.LOG", "07:58:03,O,,,,,,,,,,*8D\r\n");
        instrument.WriteFile("HISTORY/30DEC09.LOG", "17:58:03,O,,,,,,,,,,*8D\r\n07:58:03,O,,,,,,,,,,*8D\r\n");
        instrument.WriteFile("HISTORY/EVENTS/SP1.xml", "x");
        instrument.WriteFile("HISTORY/EVENTS/OLD/IM1.bmp", "x");
        instrument.WriteFile("SPECTRUM/SP2.xml", "x");
        instrument.WriteFile("SPECTRUM/SP2/SN2.wav", "x");
        instrument.WriteFile("SETTINGS.XML", "<Parameters/>");
        // The log is cleared last, so LogLines shows only the write-access calls made by the code
        // under test.
        instrument.ClearLog();
    }

    TempInstrument instrument;
    TempProgramFolder program;
    KR3950Library library;
    AppConfig config;
    // Declared after config and library, so both are already constructed when the document is
    // built from them.
    CHistoryDocument document{config, library};
    std::vector<int> hints;
};

} // namespace

TEST(ClearFolder, EmptiesTheFolderAndKeepsItAndItsSubfoldersAsAsked) {
    struct Case {
        bool removeSubfolders;
        QStringList left;
    };
    // Without removeSubfolders the first-level folder EVENTS stays, emptied, while its own
    // subfolders go; with it only top remains. In both cases the hidden file, the read-only file
    // and the read-only folder with its file are removed.
    const Case cases[] = {{false, {"top", "top/EVENTS"}}, {true, {"top"}}};
    for (const Case &c : cases) {
        TempInstrument instrument;
        instrument.WriteFile("top/A.LOG", "x");
        instrument.WriteFile("top/.hidden", "x");
        instrument.WriteFile("top/EVENTS/SP1.xml", "x");
        instrument.WriteFile("top/EVENTS/SP9/SN9.wav", "x");
        instrument.WriteFile("top/EVENTS/ro/deep.bmp", "x");
        instrument.WriteFile("outside.txt", "x");
        const QString top = instrument.path("top");
        QFile::setPermissions(top + "/A.LOG", QFileDevice::ReadOwner);
        QFile::setPermissions(top + "/EVENTS/ro", QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        // Both links must be removed as links. Following them would delete outside.txt or the
        // whole instrument root, and outside.txt in the expected list checks that neither
        // happened.
        ASSERT_TRUE(QFile::link(instrument.path("outside.txt"), top + "/EVENTS/link"));
        ASSERT_TRUE(QFile::link(instrument.root(), top + "/EVENTS/rootlink"));

        EXPECT_TRUE(ClearFolder(top + "/", c.removeSubfolders));
        QStringList expected = c.left;
        expected << "outside.txt";
        expected.sort();
        EXPECT_EQ(contentOf(instrument), expected) << c.removeSubfolders;
    }
}

TEST(ClearFolder, MissingFolderCountsAsClearedAndAnUnreadableOneFails) {
    TempInstrument instrument;
    EXPECT_TRUE(ClearFolder(instrument.path("missing"), true));
    // The super-user ignores these permission bits, so the failures below would not occur.
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the super-user";
    instrument.WriteFile("locked/inner/file", "x");
    // With read and execute but no write, the folder's entries can be listed but not deleted, so
    // clearing fails.
    QFile::setPermissions(instrument.path("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(ClearFolder(instrument.path("locked"), true));
    QFile::setPermissions(instrument.path("locked"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Now the outer folder is writable but inner cannot be read, so its content cannot be listed;
    // clearing fails again and inner is left in place.
    QFile::setPermissions(instrument.path("locked/inner"), QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(ClearFolder(instrument.path("locked"), true));
    EXPECT_TRUE(QFile::exists(instrument.path("locked/inner")));
}

TEST_F(HistoryDocumentTest, ClearHistoryWithTheEmulatorsWriteAccess) {
    struct Case {
        const char *what;
        const char *writeAccess;
        bool spectra;
        bool cleared;
        QStringList log;
        QStringList left;
    };
    const QStringList everything = {"HISTORY",
                                    "HISTORY/02JAN10.LOG",
                                    "HISTORY/30DEC09.LOG",
                                    "HISTORY/EVENTS",
                                    "HISTORY/EVENTS/OLD",
                                    "HISTORY/EVENTS/OLD/IM1.bmp",
                                    "HISTORY/EVENTS/SP1.xml",
                                    "SETTINGS.XML",
                                    "SPECTRUM",
                                    "SPECTRUM/SP2",
                                    "SPECTRUM/SP2.xml",
                                    "SPECTRUM/SP2/SN2.wav"};
    // A refused write access leaves the files, day list and records alone and sends no hint. A
    // granted one empties HISTORY but keeps HISTORY and HISTORY/EVENTS. With spectra it also
    // empties SPECTRUM down to the folder itself, and the log shows one open and close for each
    // area.
    const Case cases[] = {
        {"refused, spectra too: history untouched", "0", true, false, {"OpenWriteAccess 0"}, everything},
        {"refused, history only", "0", false, false, {"OpenWriteAccess 0"}, everything},
        {"granted, history only",
         "1",
         false,
         true,
         {"OpenWriteAccess 1", "CloseWriteAccess"},
         {"HISTORY", "HISTORY/EVENTS", "SETTINGS.XML", "SPECTRUM", "SPECTRUM/SP2", "SPECTRUM/SP2.xml",
          "SPECTRUM/SP2/SN2.wav"}},
        {"granted, spectra too",
         "1",
         true,
         true,
         {"OpenWriteAccess 1", "CloseWriteAccess", "OpenWriteAccess 1", "CloseWriteAccess"},
         {"HISTORY", "HISTORY/EVENTS", "SETTINGS.XML", "SPECTRUM"}},
    };
    for (const Case &c : cases) {
        // Each case starts from the full set of files, because an earlier granted case has removed
        // them; SetControl sets whether the emulator grants write access.
        populate();
        instrument.SetControl(QString("[instrument]\nwriteAccess=%1\n").arg(c.writeAccess));
        document.ScanDayFiles();
        // A day is loaded first, so a successful clear is seen to empty the records as well as the
        // day list.
        ASSERT_TRUE(document.LoadDay(1));
        ASSERT_EQ(document.dayList().size(), 2U);
        hints.clear();

        EXPECT_EQ(document.ClearHistory(c.spectra), c.cleared) << c.what;
        EXPECT_EQ(instrument.LogLines(), c.log) << c.what;
        EXPECT_EQ(contentOf(instrument), c.left) << c.what;
        EXPECT_EQ(document.dayList().empty(), c.cleared) << c.what;
        EXPECT_EQ(document.records().empty(), c.cleared) << c.what;
        EXPECT_EQ(hints, c.cleared ? std::vector<int>{0} : std::vector<int>{}) << c.what;
    }
}

TEST_F(HistoryDocumentTest, DaysLoadWithHintThreeAndSkipWhatCannotBeLoaded) {
    document.ScanDayFiles();
    ASSERT_EQ(document.dayList().size(), 2U);
    // Days are ordered by date: 30DEC09 comes before 02JAN10 even though its name sorts after it.
    EXPECT_EQ(document.dayList()[0].name.text(), "30DEC09.LOG");
    EXPECT_TRUE(document.LoadDay(0));
    EXPECT_EQ(document.records().size(), 2U);
    // An index past the two-day list fails and keeps the records already loaded.
    EXPECT_FALSE(document.LoadDay(2));
    EXPECT_EQ(document.records().size(), 2U);
    QFile::remove(instrument.path("HISTORY/02JAN10.LOG"));
    // A listed day whose file is gone fails before the records are touched.
    EXPECT_FALSE(document.LoadDay(1));
    EXPECT_EQ(document.records().size(), 2U);
    // A file that vanished after the check: the list empties and the views are told.
    EXPECT_FALSE(document.LoadDayFile(document.DayFilePath("02JAN10.LOG")));
    EXPECT_TRUE(document.records().empty());
    // One hint 3 comes from the successful LoadDay(0) and one from the failed LoadDayFile; the two
    // failed LoadDay calls sent none.
    EXPECT_EQ(hints, (std::vector<int>{3, 3}));
}

TEST_F(HistoryDocumentTest, StatusPaneTexts) {
    EXPECT_EQ(document.filter(), -2);
    EXPECT_EQ(document.ConnectionStatusText(), "CONNECTED");
    document.onlineState.connected = false;
    EXPECT_EQ(document.ConnectionStatusText(), "DISCONNECTED");

    struct FilterCase {
        int filter;
        const char *text;
    };
    // -2, 14 and 15 show no filter text, while 2 and 13 show FILTERED. Each SetFilter sends hint
    // 1, even the first, which sets -2 while -2 is already current.
    for (const FilterCase &c : {FilterCase{-2, ""}, FilterCase{14, ""}, FilterCase{15, ""},
                                FilterCase{2, "FILTERED"}, FilterCase{13, "FILTERED"}}) {
        document.SetFilter(c.filter);
        EXPECT_EQ(document.FilterStatusText(), c.text) << c.filter;
    }
    EXPECT_EQ(hints, std::vector<int>(5, 1));

    struct ZenetCase {
        int use, onAlarm, onTimer;
        const char *text;
    };
    // ZENET shows ON only when useZenet is set and sending on alarm or on timer is set too.
    for (const ZenetCase &c : {ZenetCase{0, 1, 1, "ZENET: OFF"}, ZenetCase{1, 0, 0, "ZENET: OFF"},
                               ZenetCase{1, 1, 0, "ZENET: ON"}, ZenetCase{1, 0, 1, "ZENET: ON"}}) {
        config.useZenet = c.use;
        config.zenetSendOnAlarm = c.onAlarm;
        config.zenetSendOnTimer = c.onTimer;
        EXPECT_EQ(document.ZenetStatusText(), c.text);
    }
}

TEST_F(HistoryDocumentTest, GpsInfoSwitchesAndWritesTheIniFileAtOnce) {
    ASSERT_EQ(config.showGpsInfo, 0);
    // With access granted, the setting flips to 1 and is written to the ini file straight away,
    // inside one open and close of write access.
    EXPECT_TRUE(document.ToggleGpsInfo());
    EXPECT_EQ(config.showGpsInfo, 1);
    EXPECT_EQ(PrivateProfile::Load(config.iniPath).ReadInt("general", "Show GPS Info", -1), 1);
    EXPECT_EQ(instrument.LogLines(), (QStringList{"OpenWriteAccess 1", "CloseWriteAccess"}));

    // With access refused, ToggleGpsInfo returns false, but the setting in memory still flips back
    // to 0 while the file keeps 1; hint 2 is sent both times.
    instrument.SetControl("[instrument]\nwriteAccess=0\n");
    EXPECT_FALSE(document.ToggleGpsInfo());
    EXPECT_EQ(config.showGpsInfo, 0);
    EXPECT_EQ(PrivateProfile::Load(config.iniPath).ReadInt("general", "Show GPS Info", -1), 1);
    EXPECT_EQ(hints, (std::vector<int>{2, 2}));
}
