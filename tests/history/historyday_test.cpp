// The compact day: its order against the record-by-record insertion the day list has always
// used, the exact number conversions of its fast paths, and the row writer against the
// catalogue's rows and the formatting operations.

#include "history/historyday.h"
#include "history/historyparser.h"
#include "history/historyrowindex.h"
#include "history/historyrowwriter.h"

#include "app/decimalformat.h"
#include "app/interfacelanguage.h"
#include "support/languagescope.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTime>

#include <cmath>
#include <cstdio>
#include <limits>
#include <locale.h>
#include <random>
#include <string>
#include <vector>

using namespace kr3950;

namespace {

// Builds one record line with the tag in the third field, so the tag comes back as the parsed dose
// rate. The checksum is taken over the text up to and including the '*', then appended as two
// uppercase hex digits and a CRLF ending.
std::string lineOf(const std::string &time, int tag) {
    std::string line = time + ",T," + std::to_string(tag) + ",,,,,,,,,*";
    char checksum[4];
    std::snprintf(checksum, sizeof checksum, "%02X", CHistoryParser::LineChecksum(line));
    return line + checksum + "\r\n";
}

// Formats zero-padded HH:MM:SS without checking ranges, so an hour such as 28 is written as
// "28:00:00". This is how the impossible times reach the parser.
std::string clock(int hour, int minute, int second) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", hour, minute, second);
    return text;
}

// The order a day has always had: each record inserted before the first record whose time key is
// strictly greater, else appended.
std::vector<int> insertionOrder(const std::vector<std::pair<std::int64_t, int>> &lines) {
    // Linear insertion: the scan passes every placed line whose key is less than or equal to the
    // new key. Equal keys therefore keep file order; for example keys 5, 3, 5 with tags 0, 1, 2
    // give tags 1, 0, 2. The cost is quadratic, which is acceptable for the at most 3000 lines
    // used here.
    std::vector<std::pair<std::int64_t, int>> placed;
    for (const auto &line : lines) {
        auto at = placed.begin();
        while (at != placed.end() && at->first <= line.first)
            ++at;
        placed.insert(at, line);
    }
    // Only the tags are returned, because the test compares the order and not the keys.
    std::vector<int> tags;
    for (const auto &line : placed)
        tags.push_back(line.second);
    return tags;
}

// Plain fields with no range checks, so cases may hold hours of 24 and above.
struct TimedLine {
    int hour;
    int minute;
    int second;
};

} // namespace

// The cases cover sorted, reversed, tied, out-of-range and random times, and each is compared with
// the reference insertion order.
TEST(HistoryDayOrder, EveryArrangementGivesTheInsertionOrder) {
    struct Case {
        const char *what;
        std::vector<TimedLine> times;
    };
    std::vector<TimedLine> ordered, oneLate, reversed, equal, impossible, lateEvery97;
    for (int i = 0; i < 300; ++i) {
        ordered.push_back({i / 60, i % 60, 0});
        reversed.push_back({(299 - i) / 60, (299 - i) % 60, 0});
        equal.push_back({1, i % 3, 0});
        impossible.push_back(i % 7 == 3 ? TimedLine{24 + i % 5, 0, 0} : TimedLine{i / 60, i % 60, 0});
        const int late = i % 97 == 96 ? i - 50 : i;
        lateEvery97.push_back({late / 60, late % 60, 0});
    }
    oneLate = ordered;
    oneLate[200] = {0, 10, 0};
    std::vector<TimedLine> random;
    // A fixed seed keeps the case reproducible. Three hours times four minutes give only 12
    // distinct keys among 3000 lines, so nearly every insertion meets ties.
    std::mt19937 generator(12);
    for (int i = 0; i < 3000; ++i)
        random.push_back({static_cast<int>(generator() % 3), static_cast<int>(generator() % 4), 0});
    const Case cases[] = {
        {"in order", ordered},
        {"one late line", oneLate},
        {"every line reversed", reversed},
        {"equal times keep file order", equal},
        {"impossible times last", impossible},
        {"a late line every 97 lines", lateEvery97},
        {"many equal times in no order", random},
        {"one line", {{5, 0, 0}}},
        {"no line", {}},
        {"first line latest", {{23, 0, 0}, {1, 0, 0}, {2, 0, 0}, {1, 0, 0}, {23, 0, 0}, {0, 0, 0}}},
    };
    // Each case writes the file text and the reference key hour * 10000 + minute * 100 + second;
    // 08:47:49 gives 84749. Hour 24 gives 240000, above every valid time, so such lines sort last.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::string content;
        std::vector<std::pair<std::int64_t, int>> lines;
        for (std::size_t i = 0; i < c.times.size(); ++i) {
            const TimedLine &t = c.times[i];
            content += lineOf(clock(t.hour, t.minute, t.second), static_cast<int>(i));
            lines.push_back({std::int64_t{t.hour} * 10000 + t.minute * 100 + t.second, static_cast<int>(i)});
        }
        const HistoryDay day = CHistoryParser::ParseDay(content, "/none/");
        std::vector<int> tags;
        // The dose rate holds the tag that lineOf wrote into the third field.
        for (const HistoryEntry &entry : day.entries())
            tags.push_back(static_cast<int>(entry.doseRate));
        EXPECT_EQ(tags, insertionOrder(lines));
        // The full records come out in the same order.
        const std::vector<HistoryRecord> records = CHistoryParser::ParseDayLog(content, "/none/");
        ASSERT_EQ(records.size(), tags.size());
        for (std::size_t i = 0; i < records.size(); ++i)
            EXPECT_EQ(static_cast<int>(records[i].doseRate), tags[i]);
    }
}

// Covers digit counts from 1 to 19, which reach beyond 15 digits, with random point positions and
// signs.
TEST(HistoryDayNumbers, PlainNumbersReadExactlyLikeStrtod) {
    // The fast paths take plain digits with a point or comma; every digit count is compared with
    // the C library, on both sides of the 15 digits that one division reads exactly.
    const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    std::mt19937_64 generator(7);
    for (int i = 0; i < 4000; ++i) {
        const int digits = 1 + i % 19;
        // Every fifth text gets '-'. Of the rest, every eleventh gets '+', and the others have no
        // sign.
        std::string text = i % 5 == 0 ? "-" : (i % 11 == 0 ? "+" : "");
        // The point goes before digit number point. A value equal to digits never matches, so that
        // text has no point, and neither does any text with i % 3 == 0. A point of 0 gives a text
        // such as ".123".
        const int point = static_cast<int>(generator() % (digits + 1));
        for (int d = 0; d < digits; ++d) {
            if (d == point && i % 3 != 0)
                text += '.';
            text += static_cast<char>('0' + generator() % 10);
        }
        // The same text goes into the dose field and the count field, so one line checks both
        // conversions.
        std::string line = "08:00:00,G," + text + "," + text + ",,,,,,,,*";
        char checksum[4];
        std::snprintf(checksum, sizeof checksum, "%02X", CHistoryParser::LineChecksum(line));
        const std::optional<HistoryRecord> record = CHistoryParser::ParseLine(line + checksum, "/none/");
        ASSERT_TRUE(record) << text;
        // Exact double equality is required, not closeness.
        EXPECT_EQ(record->doseRate, strtod_l(text.c_str(), nullptr, cLocale)) << text;
        // The sign bit is compared separately because equality cannot tell -0.0 from 0.0, for
        // example with "-0.00".
        EXPECT_EQ(std::signbit(record->doseRate), std::signbit(strtod_l(text.c_str(), nullptr, cLocale)))
            << text;
        // strtol stops at the point, so "12.5" gives 12. A 19-digit text saturates strtol, and the
        // clamp then brings it to the 32-bit range the count is expected to hold.
        const long expectedLong =
            std::clamp<long>(strtol_l(text.c_str(), nullptr, 10, cLocale), INT32_MIN, INT32_MAX);
        EXPECT_EQ(record->countRate, expectedLong) << text;
    }
    freelocale(cLocale);
}

// Runs the fixed-point writer against FormatNumber on hand-picked edge values and on 3000 random
// values, at precisions 2, 3 and 7.
TEST(HistoryRowWriter, FixedNumbersMatchTheFormatOperation) {
    // Halves that are exact in binary round away from zero, values next to them do not, a
    // negative zero has no sign; the rest is checked on random values of every size.
    std::vector<double> values = {0.125,        0.625, -0.625, 1.125,       2.5,       0.00390625,
                                  -0.00390625,  -0.0,  0.0,    0.005,       99999.995, 9.995,
                                  179.99999995, 1e15,  -1e-9,  123456.0625, 1e300,     4294967295.0};
    std::mt19937_64 generator(3);
    for (int i = 0; i < 3000; ++i) {
        // The magnitude ranges from 10^-8 to 10^11. The factor before it is uniform in [-1, 1) in
        // steps of 1e-6.
        const double magnitude = std::pow(10.0, static_cast<int>(generator() % 20) - 8);
        values.push_back((static_cast<double>(generator() % 2000000) / 1000000.0 - 1.0) * magnitude);
    }
    for (const double value : values) {
        for (const int precision : {2, 3, 7}) {
            // The digit in "%.0f" is overwritten in place, which gives "%.2f", "%.3f" or "%.7f".
            char format[] = "%.0f";
            format[2] = static_cast<char>('0' + precision);
            char buffer[512];
            // A null return means the value is outside the fast path, and the loop skips it.
            // Otherwise the writer returns the end of the text it wrote with ',' as separator.
            char *end = CDecimalFormat::WriteFixed(buffer, buffer + sizeof buffer, value, precision, ',');
            if (end == nullptr)
                continue; // outside the fast path: the caller formats with FormatNumber itself
            // The German scope is opened only around the comparison, so FormatNumber is checked
            // under the same language the ',' stands for. The scope closes each iteration.
            const kr3950::test::LanguageScope german(InterfaceLanguage::German);
            EXPECT_EQ(QString::fromLatin1(buffer, end - buffer), CDecimalFormat::FormatNumber(format, value))
                << value << " precision " << precision;
        }
    }
}

TEST(HistoryRowWriter, RowsMatchTheCatalogueAndTheFormatOperations) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Negative, zero, tiny, huge, infinite and NaN doses, with the extreme counts and coordinates
    // below. Together they give 11 codes × 16 doses × 5 counts = 880 records.
    const double doses[] = {-1.0,      -2.0,     0.0,   -0.0,  -0.5, 0.125, 0.625, 9.995,
                            99999.999, 100000.0, 2.5e8, 1e300, inf,  nan,   10.0,  9.99};
    const int counts[] = {-1, -2, 0, 2147483647, -5};
    const double coordinates[] = {kNoCoordinate, 59.5, -0.0000001, 179.99999995, 1e20, nan};
    const char16_t codes[] = {u'A', u'a', u'G', u'N', u'E', u'B', u'C', u'T', u'U', u'Z', 0};
    const char *const infos[] = {"", "01 04", "xx", "04 02"};
    HistoryDay day;
    std::size_t variant = 0;
    for (const char16_t code : codes) {
        for (const double dose : doses) {
            for (const int count : counts) {
                HistoryRecord record;
                // The moduli 26, 61 and 60 on the three varying time fields let some records carry
                // values past a valid clock.
                record.time = {0,
                               0,
                               0,
                               0,
                               static_cast<std::uint16_t>(variant % 26),
                               static_cast<std::uint16_t>(variant % 61),
                               static_cast<std::uint16_t>(variant % 60),
                               0};
                record.code = code;
                record.doseRate = dose;
                record.countRate = count;
                // Offsetting the index pairs each dose with a different neutron rate, and each
                // latitude with a different longitude.
                record.neutronRate = doses[(variant + 3) % std::size(doses)];
                record.latitude = coordinates[variant % std::size(coordinates)];
                record.longitude = coordinates[(variant + 1) % std::size(coordinates)];
                record.infoText.assign(QString::fromLatin1(infos[variant % std::size(infos)]));
                // Every fourth record gets a sound name.
                if (variant % 4 == 0)
                    record.soundName.assign(QStringLiteral("SN1"));
                day.append(record);
                ++variant;
            }
        }
    }
    // Two languages × two unit systems × three filters give twelve passes. Each pass compares the
    // compact writer with the catalogue's rows built from copied records.
    for (int language : {InterfaceLanguage::English, InterfaceLanguage::German}) {
        const kr3950::test::LanguageScope guard(language);
        for (const bool sievert : {true, false}) {
            for (const int filter : {kFilterMask, kStartFilter, static_cast<int>(kFilterAlarm)}) {
                HistoryRowOptions options;
                options.filter = filter;
                options.sievertUnits = sievert;
                options.withCoordinates = true;
                options.time = HistoryTimeStyle::UserFormat;
                const CHistoryRowWriter writer(options);
                const std::vector<HistoryTableRow> expected =
                    BuildHistoryTableRows(day.ToRecords(), filter, sievert, true);
                // A reference carries a record index and a part, because one record can give more
                // than one row. The counts must match before any row is compared.
                const std::vector<HistoryRowRef> refs = BuildHistoryRowIndex(day, filter);
                ASSERT_EQ(refs.size(), expected.size());
                for (std::size_t row = 0; row < refs.size(); ++row) {
                    std::string text;
                    std::vector<std::size_t> ends;
                    // ends receives the offset where each of the six cells stops. The next cell
                    // starts one byte later, past the separator.
                    writer.AppendRow(text, day, refs[row].recordIndex, refs[row].part, &ends);
                    ASSERT_EQ(ends.size(), 6u);
                    QStringList cells;
                    std::size_t start = 0;
                    for (const std::size_t end : ends) {
                        cells << QString::fromUtf8(text.data() + start, static_cast<qsizetype>(end - start));
                        start = end + 1;
                    }
                    const HistoryTableRow &want = expected[row];
                    // The catalogue row keeps a time value, so the expected cell is formatted here
                    // with FormatTimeOfDay.
                    const QStringList wanted = {CDecimalFormat::FormatTimeOfDay(want.time),
                                                want.eventText,
                                                want.valueText,
                                                want.longitudeText,
                                                want.latitudeText,
                                                want.markText};
                    EXPECT_EQ(cells, wanted) << "row " << row << " language " << language;
                }
            }
        }
    }
}

// An invalid clock time (hour 24, minute 60 or second 60) must leave the time cell empty. Valid
// times print as HH:mm:ss.
TEST(HistoryRowWriter, ClockTimesAndOptionalCellsAsTheCommandLinePrintsThem) {
    struct Case {
        std::uint16_t hour, minute, second;
        const char *text;
    };
    const Case cases[] = {{8, 47, 49, "08:47:49"}, {0, 0, 0, "00:00:00"}, {23, 59, 59, "23:59:59"},
                          {24, 0, 0, ""},          {12, 60, 0, ""},       {12, 0, 60, ""}};
    for (const Case &c : cases) {
        HistoryRecord record;
        record.time.hour = c.hour;
        record.time.minute = c.minute;
        record.time.second = c.second;
        record.code = u'U';
        record.spectrumName1.assign(QStringLiteral("S1"));
        record.spectrumPath1 = QStringLiteral("/i/SPECTRUM/S1.xml");
        record.imageName.assign(QStringLiteral("I1"));
        record.imagePath = QStringLiteral("/i/SPECTRUM/S1/I1.bmp");
        HistoryDay day;
        day.append(record);
        HistoryRowOptions options;
        options.colourName = true;
        options.attachmentPaths = true;
        std::string out;
        // The sink gathers every block WriteDay hands it into one string.
        CHistoryRowWriter(options).WriteDay(day, [&](std::string_view block) {
            out += block;
            return true;
        });
        const QTime time(c.hour, c.minute, c.second);
        // QTime gives an independent check: it rejects the same three invalid cases.
        EXPECT_EQ(QString::fromStdString(out).section('\t', 0, 0),
                  time.isValid() ? time.toString("HH:mm:ss") : QString());
        // Checks the whole row with colour name and attachment paths. The empty cells between the
        // tabs must still appear in place.
        EXPECT_EQ(out, std::string(c.text) +
                           "\tSpectrum was saved\t\t+\tgreen\t/i/SPECTRUM/S1.xml\t\t/i/SPECTRUM/S1/I1.bmp\n");
    }
}

// The info texts and the attachments live beside the records: they must follow their record
// through the ordering, and a name whose file is missing leaves the record without attachments.
TEST(HistoryDayTexts, TextsAndAttachmentsFollowTheirRecordsThroughTheOrder) {
    // A temporary folder stands as the instrument root for attachment lookup.
    QTemporaryDir instrument;
    ASSERT_TRUE(instrument.isValid());
    const QString root = instrument.path() + '/';
    ASSERT_TRUE(QDir().mkpath(root + "HISTORY/EVENTS"));
    // Only the ALM1 spectrum and sound files are created, as empty files. The name GONE has no
    // file behind it.
    for (const char *file : {"HISTORY/EVENTS/ALM1.xml", "HISTORY/EVENTS/ALM1.wav"}) {
        QFile touched(root + file);
        ASSERT_TRUE(touched.open(QIODevice::WriteOnly));
    }
    // These lines end with LF only, unlike lineOf's CRLF, so both endings are parsed.
    const auto line = [](const std::string &fields) {
        char checksum[4];
        std::snprintf(checksum, sizeof checksum, "%02X", CHistoryParser::LineChecksum(fields + "*"));
        return fields + "*" + checksum + "\n";
    };
    // Records are written at 10:00, 11:00, 09:00 and 09:30, so ordering must move the texts and
    // attachments to positions 2, 3, 0 and 1.
    const std::string content = line("10:00:00,E,,,,01 04,,,,,,") + line("11:00:00,G,2.47,,,,,,GONE,,,") +
                                line("09:00:00,G,2.47,,,,,,ALM1,,ALM1,") + line("09:30:00,T,,,,,,,,,,");
    const HistoryDay day = CHistoryParser::ParseDay(content, root);
    ASSERT_EQ(day.size(), 4u);

    // Index 0 is the 09:00 alarm after sorting. Its paths are built from the root and the EVENTS
    // folder.
    const HistoryRecord alarm = day.record(0);
    EXPECT_EQ(alarm.time.hour, 9);
    EXPECT_TRUE(alarm.infoText.isEmpty());
    EXPECT_EQ(alarm.spectrumName1.text(), "ALM1");
    EXPECT_EQ(alarm.spectrumPath1, root + "HISTORY/EVENTS/ALM1.xml");
    EXPECT_EQ(alarm.soundName.text(), "ALM1");
    EXPECT_EQ(alarm.soundPath, root + "HISTORY/EVENTS/ALM1.wav");
    EXPECT_TRUE(day.hasAttachment(day.entry(0)));
    EXPECT_EQ(day.infoText(day.entry(0)), nullptr);

    // The 09:30 record has neither an info text nor attachments, so both lookups return null.
    EXPECT_EQ(day.entry(1).code, u'T');
    EXPECT_EQ(day.infoText(day.entry(1)), nullptr);
    EXPECT_EQ(day.attachments(day.entry(1)), nullptr);

    const HistoryRecord error = day.record(2);
    EXPECT_EQ(error.time.hour, 10);
    EXPECT_EQ(error.infoText.text(), "01 04");
    EXPECT_FALSE(error.hasAttachment());

    // GONE has no file, so both the name and the path are cleared and no attachment is left.
    const HistoryRecord missing = day.record(3);
    EXPECT_EQ(missing.time.hour, 11);
    EXPECT_TRUE(missing.spectrumName1.isEmpty());
    EXPECT_TRUE(missing.spectrumPath1.isEmpty());
    EXPECT_FALSE(day.hasAttachment(day.entry(3)));

    HistoryRowOptions options;
    // The filter lets all four records through, which the row count of four confirms.
    options.filter = kFilterAlarm | kFilterBackground | kFilterSystem;
    options.attachmentPaths = true;
    std::string out;
    CHistoryRowWriter(options).WriteDay(day, [&](std::string_view block) {
        out += block;
        return true;
    });
    const QStringList rows = QString::fromStdString(out).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 4);
    // The alarm row ends with the attachment mark and the two paths, followed by a trailing empty
    // cell.
    EXPECT_TRUE(
        rows[0].endsWith("\t+\t" + root + "HISTORY/EVENTS/ALM1.xml\t" + root + "HISTORY/EVENTS/ALM1.wav\t"))
        << rows[0].toStdString();
    // The 11:00 record lost its attachment, so its last four cells are empty.
    EXPECT_TRUE(rows[3].endsWith("\t\t\t\t")) << rows[3].toStdString();
    // The error row names the error of its own info text; without the text the cell is empty.
    const CHistoryRowWriter plain{HistoryRowOptions{}};
    std::string errorRow;
    plain.AppendRow(errorRow, day, 2, 0);
    HistoryDay bare;
    // bare copies only the compact entry, without its info text, so the third cell has nothing to
    // name.
    bare.append(day.entry(2));
    std::string withoutText;
    plain.AppendRow(withoutText, bare, 0, 0);
    EXPECT_FALSE(QString::fromStdString(errorRow).section('\t', 2, 2).isEmpty()) << errorRow;
    EXPECT_EQ(QString::fromStdString(withoutText).section('\t', 2, 2), "") << withoutText;
}
