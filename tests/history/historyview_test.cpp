// The widget-free rules behind the history views: the lazy row index, the date tree's nodes and
// texts, the column widths and the start-up read of the settings files.

#include "app/appconfig.h"
#include "app/interfacelanguage.h"
#include "history/datetreelayout.h"
#include "history/historycolumns.h"
#include "history/historyparser.h"
#include "history/historyrowindex.h"
#include "history/settingsstartup.h"
#include "instrument/kr3950library.h"
#include "settings/instrumentsettings.h"
#include "support/qtprinters.h"
#include "support/tempinstrument.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

using namespace kr3950;

namespace {

// The root is built from the compile-time source folder and ends in a slash, so sub-paths such as
// "HISTORY/" join directly. The row index test reads it, and the settings fixture copies its files
// into each temporary instrument.
const QString kDemoRoot = QStringLiteral(KR3950_SOURCE_DIR "/demo/instrument/");

// Every demo day under every filter value: the row references give exactly the rows (and texts)
// the core's eager row builder gives.
TEST(HistoryRowIndex, MatchesTheEagerRowsOnEveryDemoDay) {
    // The demo holds exactly 74 day files. Adding or removing one fails here first, before any row
    // is compared.
    const std::vector<DayFileEntry> days = CHistoryParser::ScanDayFiles(kDemoRoot + "HISTORY/");
    ASSERT_EQ(days.size(), 74u);
    for (const DayFileEntry &day : days) {
        const auto records = CHistoryParser::LoadDayFile(kDemoRoot + "HISTORY/" + day.name.text(), kDemoRoot);
        ASSERT_TRUE(records.has_value());
        // Filters 0 to 15 cover every value of four filter bits. Even filters run with coordinate
        // columns and odd ones without, so both layouts are met without doubling the loop.
        for (int filter = 0; filter <= 15; ++filter) {
            const bool coordinates = filter % 2 == 0;
            const auto eager = BuildHistoryTableRows(*records, filter, true, coordinates);
            // The index is built from the filter alone. The coordinate flag enters only when a row
            // is produced, so one index must serve both layouts.
            const auto refs = BuildHistoryRowIndex(*records, filter);
            ASSERT_EQ(refs.size(), eager.size()) << day.name.text().toStdString() << " filter " << filter;
            // Each lazy row must equal the eager row at the same position, field by field. ASSERT
            // stops at the first difference instead of flooding the output.
            for (std::size_t row = 0; row < refs.size(); ++row) {
                const HistoryTableRow lazy = HistoryRowAt(*records, refs[row], filter, true, coordinates);
                ASSERT_EQ(lazy.recordIndex, eager[row].recordIndex);
                ASSERT_EQ(lazy.eventText, eager[row].eventText);
                ASSERT_EQ(lazy.valueText, eager[row].valueText);
                ASSERT_EQ(lazy.longitudeText, eager[row].longitudeText);
                ASSERT_EQ(lazy.latitudeText, eager[row].latitudeText);
                ASSERT_EQ(lazy.markText, eager[row].markText);
                ASSERT_EQ(lazy.colour, eager[row].colour);
            }
        }
    }
}

// 70000 records pass 65535. A 16-bit index would turn 69999 into 69999 − 65536 = 4463, so the last
// reference and its row must both still say 69999.
TEST(HistoryRowIndex, KeepsRecordIndexesBeyondSixteenBits) {
    HistoryRecord record;
    record.code = u'O';
    const std::vector<HistoryRecord> records(70000, record);
    const auto refs = BuildHistoryRowIndex(records, kFilterMask);
    ASSERT_EQ(refs.size(), 70000u);
    EXPECT_EQ(refs.back().recordIndex, 69999u);
    EXPECT_EQ(HistoryRowAt(records, refs.back(), kFilterMask, true, false).recordIndex, 69999u);
}

// Sets the date fields as given, with no check, so month 0 or 31 February can be made. The file
// name is also free of the date, so it can disagree with the date or be lower case.
DayFileEntry entry(int year, int month, int day, const char *name) {
    DayFileEntry result;
    result.date.year = static_cast<uint16_t>(year);
    result.date.month = static_cast<uint16_t>(month);
    result.date.day = static_cast<uint16_t>(day);
    result.name.assign(QString::fromLatin1(name));
    return result;
}

// The six entries have indexes 0 to 5. Index 1 has month 0 and index 4 is 31 February, so both are
// dropped. Indexes 2 and 3 share one date.
TEST(DateTreeLayout, GroupsByYearAndMonthAndSkipsImpossibleDates) {
    const std::vector<DayFileEntry> days = {
        entry(2009, 12, 30, "30DEC09.LOG"), entry(2010, 0, 5, "05XXX10.LOG"),
        entry(2010, 1, 2, "02JAN10.LOG"),   entry(2010, 1, 2, "02jan10.log"),
        entry(2010, 2, 31, "31FEB10.LOG"),  entry(2010, 3, 1, "01MAR10.LOG"),
    };
    const DateTreeLayout layout = BuildDateTreeLayout(days);
    EXPECT_EQ(layout.rootText, "History Date");
    ASSERT_EQ(layout.years.size(), 2u);
    EXPECT_EQ(layout.years[0].text, "Year 2009");
    ASSERT_EQ(layout.years[0].months.size(), 1u);
    EXPECT_EQ(layout.years[0].months[0].text, "December");
    EXPECT_EQ(layout.years[0].months[0].days[0].text, "30, Wednesday");
    const DateTreeYear &year2010 = layout.years[1];
    // February's only entry is impossible, so no February node is made and 2010 keeps only January
    // and March.
    ASSERT_EQ(year2010.months.size(), 2u);
    EXPECT_EQ(year2010.months[0].text, "January");
    // Two files of one date give two day nodes, each with its own index.
    ASSERT_EQ(year2010.months[0].days.size(), 2u);
    // A day's index is its position in the input list and is not renumbered after the dropped
    // entry 1, so the January days are 2 and 3.
    EXPECT_EQ(year2010.months[0].days[0].dayIndex, 2u);
    EXPECT_EQ(year2010.months[0].days[1].dayIndex, 3u);
    EXPECT_EQ(year2010.months[1].text, "March");
    EXPECT_EQ(year2010.months[1].days[0].text, "01, Monday");
    // March's day is 5: the dropped entry 4 still counts in the numbering.
    EXPECT_EQ(year2010.months[1].days[0].dayIndex, 5u);

    EXPECT_TRUE(BuildDateTreeLayout({}).years.empty());
    // A list holding only an impossible date yields no year, and the root text is empty too.
    EXPECT_TRUE(BuildDateTreeLayout({entry(2010, 0, 5, "05XXX10.LOG")}).rootText.isEmpty());
}

// Month and weekday names follow the interface language, with no language pack installed.
TEST(DateTreeLayout, NamesFollowTheInterfaceLanguage) {
    struct Case {
        int language;
        const char *month;
        const char *day;
    };
    const Case cases[] = {
        {InterfaceLanguage::German, "Dezember", "30, Mittwoch"},
        {InterfaceLanguage::French, "décembre", "30, mercredi"},
        {7, "December", "30, Wednesday"},
    };
    for (const Case &c : cases) {
        // The language is shared process-wide state. Language 7 falls back to English, and the end
        // of the test selects English again for the tests that expect English texts.
        InterfaceLanguage::Select(c.language);
        EXPECT_EQ(MonthNodeText(12), QString::fromUtf8(c.month));
        EXPECT_EQ(DayNodeText(QDate(2009, 12, 30)), QString::fromUtf8(c.day));
    }
    InterfaceLanguage::Select(InterfaceLanguage::English);
}

TEST(HistoryColumns, WidthsAreTruncatedFractionsOfTheClientWidthLessOne) {
    // The width less one is shared out as 15, 55, 25 and 5 percent, or 15, 40, 16, 12, 12 and 5
    // with coordinates. For 1001, 1000 gives exact numbers. For 700, 699 × 0.15 = 104.85 is cut to
    // 104, so the columns total 696, not 699. A width of 0 gives zeros, not negative widths.
    EXPECT_EQ(HistoryColumnWidths(1001, false), (std::vector<int>{150, 550, 250, 50}));
    EXPECT_EQ(HistoryColumnWidths(1001, true), (std::vector<int>{150, 400, 160, 120, 120, 50}));
    EXPECT_EQ(HistoryColumnWidths(700, false), (std::vector<int>{104, 384, 174, 34}));
    EXPECT_EQ(HistoryColumnWidths(0, false), (std::vector<int>{0, 0, 0, 0}));
}

TEST(HistoryColumns, CaptionNamesTheDayAndTheInstrument) {
    // The date follows the system locale's long format, so the expected text is built with the
    // same call and the test holds under any locale.
    const QDate day(2010, 1, 2);
    EXPECT_EQ(HistoryCaptionText(day, "KR3950GN N100234"),
              "Date: " + QLocale::system().toString(day, QLocale::LongFormat) + " / KR3950GN N100234 /");
}

class SettingsStartupTest : public testing::Test {
protected:
    // Copies the four settings files and their .factory copies from the demo, then builds the
    // config. The working file is removed first, because QFile::copy will not overwrite it, and
    // the test corrupts it and calls SetUp again. The log is cleared last so that only the calls
    // under test remain.
    void SetUp() override {
        ASSERT_TRUE(library.BindFile(kr3950::test::EmulatorLibraryPath()));
        QDir().mkpath(instrument.path(".factory"));
        for (const char *name : {"SETTINGS.XML", "GAMMA.XML", "NEUTRON.XML", "GM.XML"}) {
            QFile::remove(instrument.path(name));
            QFile::copy(kDemoRoot + name, instrument.path(name));
            QFile::copy(kDemoRoot + ".factory/" + name, instrument.path(QStringLiteral(".factory/") + name));
        }
        config.Construct(program.programPath(), library);
        instrument.ClearLog();
    }

    kr3950::test::TempInstrument instrument;
    kr3950::test::TempProgramFolder program;
    KR3950Library library;
    AppConfig config;
    InstrumentSettings settings;
};

TEST_F(SettingsStartupTest, RestoresOnceOnlyForSettingsXml) {
    struct Case {
        const char *corrupt;
        const char *control;
        bool ok;
        const char *failedFile;
        QStringList log;
    };
    // SETTINGS.XML alone is restored, once. After a restore the files of bits 1, 2 and 4 are
    // applied, and applying stops at the first refusal, which still reports success. A refused
    // restore fails and names the file. A corrupt NEUTRON.XML fails with no call made at all.
    const Case cases[] = {
        {nullptr, "", true, "", {}},
        {"SETTINGS.XML",
         "",
         true,
         "",
         {"RestoreInitialSettings 1", "ApplySettingsFile 1 1", "ApplySettingsFile 2 1",
          "ApplySettingsFile 4 1"}},
        {"SETTINGS.XML", "[instrument]\nrestore=0\n", false, "SETTINGS.XML", {"RestoreInitialSettings 0"}},
        {"SETTINGS.XML",
         "[instrument]\napplySettings=0\n",
         true,
         "",
         {"RestoreInitialSettings 1", "ApplySettingsFile 1 0"}},
        {"NEUTRON.XML", "", false, "NEUTRON.XML", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.corrupt ? c.corrupt : "none");
        // Each case needs fresh files, config and log. The control text is not reset by SetUp, so
        // every case writes its own, even an empty one.
        SetUp();
        if (c.corrupt != nullptr)
            instrument.WriteFile(c.corrupt, "<Parameters");
        instrument.SetControl(QString::fromLatin1(c.control));
        const SettingsReadResult result = OpenInstrumentSettings(settings, config, library);
        EXPECT_EQ(result.ok, c.ok);
        EXPECT_EQ(result.failedFileName, QString::fromLatin1(c.failedFile));
        QStringList log = instrument.LogLines();
        // Write-access opening and closing lines are dropped so the expected lists hold only the
        // restore and apply calls.
        log.removeIf([](const QString &line) {
            return line.startsWith("OpenWriteAccess") || line.startsWith("Close");
        });
        EXPECT_EQ(log, c.log);
    }
}

TEST(SettingsStartup, FileNamesOfTheBits) {
    EXPECT_EQ(SettingsFileNameOfBit(1), "SETTINGS.XML");
    EXPECT_EQ(SettingsFileNameOfBit(2), "GAMMA.XML");
    EXPECT_EQ(SettingsFileNameOfBit(4), "NEUTRON.XML");
    EXPECT_EQ(SettingsFileNameOfBit(8), "GM.XML");
    // The mask 3 holds bits 1 and 2 and yields SETTINGS.XML, the file of bit 1.
    EXPECT_EQ(SettingsFileNameOfBit(3), "SETTINGS.XML");
}

} // namespace
