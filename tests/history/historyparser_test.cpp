/*
 * Exercises CHistoryParser on the instrument's day logs. It covers the CRC-8 checksum that ends
 * each line, the day file name rules and folder scan, and single-line parsing with its accept and
 * skip cases and number reading. It also covers ordering a whole file, reading the demo days, and
 * resolving attachment names against a temporary instrument folder. Lines are built by
 * withChecksum, so a case fails only for what it tests. Line parsing runs under English and
 * German, showing that the interface language's decimal separator does not change the result.
 */
#include "history/crc8.h"
#include "history/historyparser.h"

#include "app/interfacelanguage.h"
#include "support/languagescope.h"
#include "support/qtprinters.h"
#include "support/tempinstrument.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

using namespace kr3950;

namespace {

// The line with "*" and its correct checksum appended.
std::string withChecksum(const std::string &body) {
    // LineChecksum gets the line through the star with surrounding blanks trimmed. Without the
    // trim, the "blanks around fields" case would carry a checksum the parser does not compute.
    const std::string line = body + "*";
    const std::string covered = QByteArray::fromStdString(line).trimmed().toStdString();
    // The checksum follows as two upper-case hex digits, zero-padded; 0x8D becomes "8D".
    return line + QString::asprintf("%02X", CHistoryParser::LineChecksum(covered)).toStdString();
}

// Keeps the scan's order, so the test compares order as well as membership.
QStringList dayNames(const std::vector<DayFileEntry> &days) {
    QStringList names;
    for (const DayFileEntry &day : days)
        names << day.name.text();
    return names;
}

} // namespace

TEST(DallasCrc8, MatchesTheCheckValueAndTheInstrumentsLines) {
    // "123456789" is the well-known check input for this CRC, and the empty input gives the
    // initial value 0.
    EXPECT_EQ(DallasCrc8("123456789"), 0xA1);
    EXPECT_EQ(DallasCrc8(""), 0x00);
    // Lines as the instrument wrote them: the first character is not covered.
    EXPECT_EQ(CHistoryParser::LineChecksum("07:58:03,O,,,,,,,,,,*8D"), 0x8D);
    EXPECT_EQ(
        CHistoryParser::LineChecksum("08:47:49,G,4.83,2010,,,59.879720,30.209740,SP100102_01,,SN100102_01,"
                                     "IM100102_01*15"),
        0x15);
    // Replacing the first character with 'X' keeps 0x8D, showing that the first character is
    // outside the checksum.
    EXPECT_EQ(CHistoryParser::LineChecksum("X7:58:03,O,,,,,,,,,,*8D"), 0x8D);
}

// A name needs a two-digit day, a three-letter month in any case, a two-digit year read as 20yy,
// and ".log" in any case. An unknown month reads as 0, and a non-digit day reads as 0. Impossible
// dates are still accepted but report hasValidDate false; 29feb12 is valid because 2012 is a leap
// year.
TEST(DayFileNames, NameRulesGiveTheDateOrSkipTheFile) {
    struct Case {
        const char *name;
        bool accepted;
        int year, month, day;
        bool validDate;
    };
    const Case cases[] = {
        {"05mar10.log", true, 2010, 3, 5, true},   {"05MAR10.LOG", true, 2010, 3, 5, true},
        {"05Mar10.Log", true, 2010, 3, 5, true},   {"5mar10.log", false, 0, 0, 0, false},
        {"05march10.log", false, 0, 0, 0, false},  {"05xyz10.log", true, 2010, 0, 5, false},
        {"31feb10.log", true, 2010, 2, 31, false}, {"00jan10.log", true, 2010, 1, 0, false},
        {"xxjan10.log", true, 2010, 1, 0, false},  {"29feb12.LOG", true, 2012, 2, 29, true},
        {"05mar10.txt", false, 0, 0, 0, false},    {"05mar10.logs", false, 0, 0, 0, false},
    };
    for (const Case &c : cases) {
        const std::optional<DayFileEntry> entry = CHistoryParser::DayFileEntryOfName(c.name);
        // ASSERT rather than EXPECT, so a wrongly rejected name never reaches the dereferences
        // below.
        ASSERT_EQ(entry.has_value(), c.accepted) << c.name;
        if (!entry)
            continue;
        EXPECT_EQ(entry->date.year, c.year) << c.name;
        EXPECT_EQ(entry->date.month, c.month) << c.name;
        EXPECT_EQ(entry->date.day, c.day) << c.name;
        // Only year, month and day come from the name; the sum shows hour, minute and day of week
        // all stay 0.
        EXPECT_EQ(entry->date.hour + entry->date.minute + entry->date.dayOfWeek, 0) << c.name;
        EXPECT_EQ(entry->hasValidDate(), c.validDate) << c.name;
        EXPECT_EQ(entry->name.text(), c.name);
    }
}

// Only files that pass the name rules are kept, sorted by date. Names with the same date keep the
// order the listing gives them.
TEST(DayFileNames, ScanSortsByDateAndKeepsEqualDatesInListingOrder) {
    QTemporaryDir folder;
    for (const char *name : {"02jan10.log", "05mar10.log", "30DEC09.LOG", "05MAR10.LOG", "5mar10.log",
                             "05xyz10.log", "notes.txt", "05march10.log"}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // The folder has a valid day-file name, so leaving it out shows that the scan also checks the
    // entry's type.
    QDir(folder.path()).mkdir("01JAN10.LOG"); // a folder is not a day file
    const QStringList listed = dayNames(CHistoryParser::ScanDayFiles(folder.path()));
    // Month 0 sorts before January of its year; 05MAR10.LOG is listed before 05mar10.log (name
    // order), and both stay.
    EXPECT_EQ(listed,
              (QStringList{"30DEC09.LOG", "05xyz10.log", "02jan10.log", "05MAR10.LOG", "05mar10.log"}));
    // A folder that does not exist gives an empty list, not an error.
    EXPECT_TRUE(CHistoryParser::ScanDayFiles(folder.filePath("missing")).empty());
}

// A line has twelve comma-separated fields: time, code, dose, count, neutron rate, info, latitude,
// longitude, two spectrum names, sound and image. Per the table, empty numbers read as -1, "OL" in
// any case as -2, and missing coordinates as kNoCoordinate. The info field holds at most 11
// characters, and a line with eleven or thirteen fields is skipped.
TEST(DayLogLines, LineCasesAreReadOrSkipped) {
    struct Case {
        const char *what;
        std::string line;
        bool accepted;
        int hour = 0, minute = 0, second = 0;
        char16_t code = 0;
        double dose = 0;
        int count = 0;
        double neutron = 0;
        const char *info = "";
        double latitude = 0, longitude = 0;
    };
    // The value a record holds when the line gives no coordinate.
    const double none = kNoCoordinate;
    // Case notes: "*1008D" passes because it ends in the right digits. An empty checksum passes
    // only when the CRC is 0. "12.9" reads as count 12, and "12::05:07" skips its empty time part.
    const Case cases[] = {
        {"full line", withChecksum("08:30:00,B,0.12,51,0.31,,59.880620,30.208540,,,,"), true, 8, 30, 0, u'B',
         0.12, 51, 0.31, "", 59.88062, 30.20854},
        {"wrong checksum", "08:30:00,B,0.12,51,0.31,,59.880620,30.208540,,,,*EC", false},
        {"checksum in lower case", "07:58:03,O,,,,,,,,,,*8d", true, 7, 58, 3, u'O', -1, -1, -1, "", none,
         none},
        {"leading zero and long checksum", "07:58:03,O,,,,,,,,,,*1008D", true, 7, 58, 3, u'O', -1, -1, -1, "",
         none, none},
        {"empty checksum, CRC not 0", "07:58:03,O,,,,,,,,,,*", false},
        {"overloads", withChecksum("08:41:00,G,OL,ol,Ol,,,,,,,"), true, 8, 41, 0, u'G', -2, -2, -2, "", none,
         none},
        {"empty numbers", withChecksum("09:15:00,B,,,0.19,,,,,,,"), true, 9, 15, 0, u'B', -1, -1, 0.19, "",
         none, none},
        {"empty code", withChecksum("09:15:00,,,,,,,,,,,"), true, 9, 15, 0, u'\0', -1, -1, -1, "", none,
         none},
        {"blanks around fields", withChecksum("  09:15:00 , E , , , , 01 04 , , , , , , "), true, 9, 15, 0,
         u'E', -1, -1, -1, "01 04", none, none},
        {"info of 11 characters", withChecksum("10:00:00,E,,,,01234567890,,,,,,"), true, 10, 0, 0, u'E', -1,
         -1, -1, "01234567890", none, none},
        {"info of 12 characters", withChecksum("10:00:00,E,,,,012345678901,,,,,,"), false},
        {"attachment name of 12 characters", withChecksum("10:00:00,G,1,2,,,,,SP1234567890,,,"), false},
        {"no seconds", withChecksum("12:05,T,,,,,,,,,,"), true, 12, 5, 0, u'T', -1, -1, -1, "", none, none},
        {"no colon", withChecksum("1205,T,,,,,,,,,,"), false},
        {"empty time parts skipped", withChecksum("12::05:07,T,,,,,,,,,,"), true, 12, 5, 7, u'T', -1, -1, -1,
         "", none, none},
        {"missing comma", withChecksum("08:00:00,B,0.10,43,0.20,,,,,,"), false},
        {"image ended by a comma leaves the star in the checksum",
         withChecksum("08:00:00,B,0.11,43,0.20,,,,,,,,"), false},
        {"empty line", "", false},
        {"count with a fraction", withChecksum("08:00:00,G,1.5,12.9,,,,,,,,"), true, 8, 0, 0, u'G', 1.5, 12,
         -1, "", none, none},
        {"negative longitude", withChecksum("08:00:00,B,0.1,4,,,48.85,-2.35,,,,"), true, 8, 0, 0, u'B', 0.1,
         4, -1, "", 48.85, -2.35},
    };
    // The same table runs under both interface languages; LanguageScope restores the previous
    // language when it goes out of scope.
    for (int language : {InterfaceLanguage::English, InterfaceLanguage::German}) {
        const kr3950::test::LanguageScope guard(language);
        for (const Case &c : cases) {
            // The root holds no files, so no attachment name can resolve here.
            const std::optional<HistoryRecord> record = CHistoryParser::ParseLine(c.line, "/nonexistent/");
            ASSERT_EQ(record.has_value(), c.accepted) << c.what << ": " << c.line;
            if (!record)
                continue;
            EXPECT_EQ(record->time.hour, c.hour) << c.what;
            EXPECT_EQ(record->time.minute, c.minute) << c.what;
            EXPECT_EQ(record->time.second, c.second) << c.what;
            // A line carries only a time of day; the date parts stay 0, and the sum checks all
            // three at once.
            EXPECT_EQ(record->time.year + record->time.month + record->time.day, 0) << c.what;
            EXPECT_EQ(record->code, c.code) << c.what;
            EXPECT_DOUBLE_EQ(record->doseRate, c.dose) << c.what << " language " << language;
            EXPECT_EQ(record->countRate, c.count) << c.what;
            EXPECT_DOUBLE_EQ(record->neutronRate, c.neutron) << c.what;
            EXPECT_EQ(record->infoText.text(), c.info) << c.what;
            EXPECT_DOUBLE_EQ(record->latitude, c.latitude) << c.what;
            EXPECT_DOUBLE_EQ(record->longitude, c.longitude) << c.what;
        }
    }
}

TEST(DayLogLines, DecimalCommaAndPointReadAlikeInEveryLanguage) {
    for (int language : {InterfaceLanguage::English, InterfaceLanguage::German}) {
        const kr3950::test::LanguageScope guard(language);
        // A comma would split the field, so only the point can stand in a line; the number readers
        // take either separator.
        const std::optional<HistoryRecord> record =
            CHistoryParser::ParseLine(withChecksum("08:00:00,B,0.15,4,1.25,,55.5,37.25,,,,"), "/none/");
        ASSERT_TRUE(record) << language;
        EXPECT_DOUBLE_EQ(record->doseRate, 0.15) << language;
        EXPECT_DOUBLE_EQ(record->neutronRate, 1.25) << language;
        EXPECT_DOUBLE_EQ(record->latitude, 55.5) << language;
        EXPECT_DOUBLE_EQ(record->longitude, 37.25) << language;
        // NormalizeDecimal turns the comma into the form StringToDouble reads, so "0,15" gives
        // 0.15 in either language.
        EXPECT_DOUBLE_EQ(CDecimalFormat::StringToDouble(CDecimalFormat::NormalizeDecimal("0,15")), 0.15)
            << language;
    }
}

// The number fields follow the C library's strtod (dose, neutron rate, coordinates) and strtol
// (count rate, within the instrument's 32-bit long) to the letter; the table is checked against the
// library itself in the C locale.
TEST(DayLogLines, NumberFieldsReadExactlyLikeStrtodAndStrtol) {
    // Covers overflow, underflow, the smallest denormal, hex floats, inf and nan forms, bare signs
    // and points, and trailing junk. It also covers longs beyond 32 bits. "\x80" and "1" are
    // separate literals joined into one entry, because written together the hex escape would
    // swallow the digit.
    const char *const texts[] = {
        "1e400",
        "-1e400",
        "1e-400",
        "4.9e-324",
        "--5",
        "+-5",
        "0x10",
        "0X1p4",
        "0x1.8p1",
        "0x",
        "inf",
        "-Infinity",
        "nan",
        "nan(1)",
        "+.5",
        ".",
        "-",
        "1e",
        "1e+",
        "2.5E+2x",
        "12abc",
        "1.5.6",
        "00012",
        "9e9",
        "1_000",
        "\x80"
        "1",
        "2147483648",
        "-2147483649",
        "9223372036854775808",
        "-0",
        "0.1e-2",
    };
    // A C-locale object makes the expected values independent of the locale LanguageScope sets; it
    // is released at the end.
    const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    // NaN never compares equal to itself, so two NaNs count as the same here.
    const auto sameDouble = [](double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; };
    for (int language : {InterfaceLanguage::English, InterfaceLanguage::German}) {
        const kr3950::test::LanguageScope guard(language);
        for (const char *text : texts) {
            const std::string t(text);
            // The same text goes into the dose, count, neutron, latitude and longitude fields,
            // leaving info and the names empty.
            const std::optional<HistoryRecord> record = CHistoryParser::ParseLine(
                withChecksum("08:00:00,G," + t + "," + t + "," + t + ",," + t + "," + t + ",,,,"), "/none/");
            // Every text still gives an accepted line: a bad number never causes the line to be
            // skipped.
            ASSERT_TRUE(record) << text;
            const double expected = strtod_l(text, nullptr, cLocale);
            // strtol with base 10 is clamped to the int32 range. "2147483648" and
            // "9223372036854775808" both give INT32_MAX, and "0x10" gives 0.
            const auto expectedLong = static_cast<std::int32_t>(
                std::clamp<long>(strtol_l(text, nullptr, 10, cLocale), INT32_MIN, INT32_MAX));
            EXPECT_PRED2(sameDouble, record->doseRate, expected) << text << " language " << language;
            EXPECT_EQ(record->countRate, expectedLong) << text;
            EXPECT_PRED2(sameDouble, record->neutronRate, expected) << text;
            EXPECT_PRED2(sameDouble, record->latitude, expected) << text;
            EXPECT_PRED2(sameDouble, record->longitude, expected) << text;
        }
    }
    freelocale(cLocale);
}

// An overflowing dose must not read as zero: it shows the way the formatter shows infinity.
TEST(DayLogLines, OverflowingDoseShowsAsInfinityNotZero) {
    // strtod turns "1e400" and "1e999" into HUGE_VAL, so both rates hold infinity.
    const std::optional<HistoryRecord> record =
        CHistoryParser::ParseLine(withChecksum("08:00:00,G,1e400,5,1e999,,,,,,,"), "/none/");
    ASSERT_TRUE(record);
    for (bool sievert : {true, false}) {
        const QString shown = CDecimalFormat::FormatDoseRate(record->doseRate, sievert);
        // Checked for both dose units, comparing against the formatter's own output for HUGE_VAL.
        EXPECT_EQ(shown, CDecimalFormat::FormatDoseRate(HUGE_VAL, sievert));
        EXPECT_TRUE(shown.startsWith("inf")) << shown.toStdString();
    }
    EXPECT_TRUE(CDecimalFormat::FormatNeutronRate(record->neutronRate).startsWith("inf"));
}

TEST(DayLogLines, ShortFieldReaderLeavesTheLineOnFailure) {
    // The field is twelve characters once its blanks are dropped, one more than the eleven the
    // info case shows fit, so reading fails.
    std::string_view line = " 0123456789AB ,rest";
    ShortText buffer;
    EXPECT_FALSE(CHistoryParser::NextShortField(line, buffer, ","));
    EXPECT_EQ(line, " 0123456789AB ,rest");
    line = "name*5A";
    // On success the buffer gets the text up to the first delimiter from the set, and the view
    // moves past that delimiter.
    EXPECT_TRUE(CHistoryParser::NextShortField(line, buffer, ",*"));
    EXPECT_EQ(buffer.text(), "name");
    EXPECT_EQ(line, "5A");
}

TEST(DayLogFile, RecordsAreOrderedByTimeWithEqualTimesInFileOrder) {
    // The file mixes CRLF and LF endings, includes a line that fails to parse, and ends without a
    // line end; all valid lines are read.
    const std::string content = withChecksum("10:12:30,T,,,,,,,,,,") + "\r\n" +   //
                                withChecksum("10:10:30,T,,,,,,,,,,") + "\r\n" +   //
                                "garbage line\r\n" +                              //
                                withChecksum("10:10:30,B,0.1,4,,,,,,,,") + "\n" + //
                                withChecksum("10:05:00,O,,,,,,,,,,") + "\r\n" +   //
                                withChecksum("10:10:30,X,,,,,,,,,,");             // no line end
    const std::vector<HistoryRecord> records = CHistoryParser::ParseDayLog(content, "/none/");
    QString codes;
    for (const HistoryRecord &record : records)
        codes += QChar(record.code);
    // Sorted by time, with the three 10:10:30 records keeping file order: O at 10:05, then T, B
    // and X, then T at 10:12:30.
    EXPECT_EQ(codes, "OTBXT");
}

TEST(DayLogFile, DemoDaysReadAsTheInstrumentWroteThem) {
    const QString root = QStringLiteral(KR3950_SOURCE_DIR "/demo/instrument/");
    const auto day = [&](const char *name) {
        // A file that cannot be loaded gives no value, read here as an empty day.
        return CHistoryParser::LoadDayFile(root + "HISTORY/" + name, root)
            .value_or(std::vector<HistoryRecord>{});
    };
    EXPECT_EQ(day("02JAN10.LOG").size(), 21U);
    EXPECT_EQ(day("30DEC09.LOG").size(), 29U);
    const std::vector<HistoryRecord> april = day("23APR10.LOG");
    for (const HistoryRecord &record : april)
        EXPECT_FALSE(record.time.hour == 9 && record.time.minute == 40 && record.time.second == 0);
    const std::vector<HistoryRecord> february = day("09FEB10.LOG");
    for (std::size_t i = 1; i < february.size(); ++i)
        EXPECT_LE(february[i - 1].key(), february[i].key());
    // A day file that does not exist gives no value at all, not an empty list.
    EXPECT_FALSE(CHistoryParser::LoadDayFile(root + "HISTORY/01JAN99.LOG", root).has_value());
}

TEST(DayLogFile, AttachmentNamesAreKeptOnlyWhenTheirFileExists) {
    kr3950::test::TempInstrument instrument;
    // Per the cases, a name is kept only when its file exists. The files are looked up as name.xml
    // for spectra and name.wav for sound under HISTORY/EVENTS, or under SPECTRUM for a U event
    // with its image at SPECTRUM/<spectrum>/<image>.bmp. A name may also match a file or folder
    // exactly as written.
    instrument.WriteFile("HISTORY/EVENTS/SP1.xml", "x");
    instrument.WriteFile("HISTORY/EVENTS/SP1", "x");
    instrument.WriteFile("HISTORY/EVENTS/SN1.wav", "x");
    instrument.WriteFile("SPECTRUM/SP2.xml", "x");
    instrument.WriteFile("SPECTRUM/SP2/IM2.bmp", "x");
    // Logs that carry the names as they stand: a file with its extension, a folder, a file without one.
    instrument.WriteFile("HISTORY/EVENTS/SPEC1.XML", "x");
    instrument.WriteFile("HISTORY/EVENTS/FOLDER4/IM.bmp", "x");
    instrument.WriteFile("HISTORY/EVENTS/SP2", "x");
    instrument.WriteFile("SPECTRUM/SPEC3.XML", "x");
    struct Case {
        const char *what;
        std::string line;
        const char *names[4];
        QString paths[3];
    };
    const QString events = instrument.path("HISTORY/EVENTS/");
    const QString spectra = instrument.path("SPECTRUM/");
    // In the second case, the spectrum path comes from the second name because the first is
    // cleared. The U event clears SN1 even though HISTORY/EVENTS/SN1.wav exists. Names containing
    // "." or "..", or a folder part, are always cleared.
    const Case cases[] = {
        {"all present",
         withChecksum("08:00:00,G,1,2,,,,,SP1,,SN1,"),
         {"SP1", "", "SN1", ""},
         {events + "SP1.xml", events + "SN1.wav", ""}},
        {"missing ones cleared",
         withChecksum("08:00:00,G,1,2,,,,,SP9,SP1,SN9,IM9"),
         {"", "SP1", "", ""},
         {events + "SP1.xml", "", ""}},
        {"names as written: file with extension, folder",
         withChecksum("08:00:00,A,1,2,,,,,SPEC1.XML,,,FOLDER4"),
         {"SPEC1.XML", "", "", "FOLDER4"},
         {events + "SPEC1.XML", "", events + "FOLDER4"}},
        {"name as written without extension",
         withChecksum("08:00:00,A,1,2,,,,,SP2,,,"),
         {"SP2", "", "", ""},
         {events + "SP2", "", ""}},
        {"spectrum-saved event, name as written",
         withChecksum("08:00:00,U,1,2,,,,,SPEC3.XML,,,"),
         {"SPEC3.XML", "", "", ""},
         {spectra + "SPEC3.XML", "", ""}},
        {"today's layout wins over the name as written",
         withChecksum("08:00:00,G,1,2,,,,,SP1,,,"),
         {"SP1", "", "", ""},
         {events + "SP1.xml", "", ""}},
        {"the folders themselves and other folders are no attachments",
         withChecksum("08:00:00,G,1,2,,,,,.,..,../SP1,FOLDER4/IM"),
         {"", "", "", ""},
         {"", "", ""}},
        {"spectrum-saved event",
         withChecksum("08:00:00,U,1,2,,,,,SP2,,SN1,IM2"),
         {"SP2", "", "", "IM2"},
         {spectra + "SP2.xml", "", spectra + "SP2/IM2.bmp"}},
    };
    for (const Case &c : cases) {
        // Parsed against the temporary instrument's root, so attachment lookups see the files
        // written above.
        const std::optional<HistoryRecord> record = CHistoryParser::ParseLine(c.line, instrument.root());
        ASSERT_TRUE(record) << c.what;
        EXPECT_EQ(record->spectrumName1.text(), c.names[0]) << c.what;
        EXPECT_EQ(record->spectrumName2.text(), c.names[1]) << c.what;
        EXPECT_EQ(record->soundName.text(), c.names[2]) << c.what;
        EXPECT_EQ(record->imageName.text(), c.names[3]) << c.what;
        EXPECT_EQ(record->attachmentPath(AttachmentSlot::Spectrum), c.paths[0]) << c.what;
        EXPECT_EQ(record->attachmentPath(AttachmentSlot::Sound), c.paths[1]) << c.what;
        EXPECT_EQ(record->attachmentPath(AttachmentSlot::Image), c.paths[2]) << c.what;
    }
}
