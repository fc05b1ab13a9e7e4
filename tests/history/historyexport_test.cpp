/*
 * Tests the text export of a history day: the default file name built from the instrument title
 * and a date, the attachments folder named after the text file, the tab-separated line for each
 * table row, and whole exports with copied attachments, progress and cancel, and code pages.
 * Records become a day through HistoryDay::FromRecords and rows through BuildHistoryTableRows
 * under a filter. ExportHistoryText writes them and returns a result that holds the status, every
 * attachment copy and a message for the user. All files live in a temporary folder, with sources
 * under i and exports under out.
 */
#include "history/historyexport.h"

#include "app/codepage.h"
#include "app/decimalformat.h"
#include "app/interfacelanguage.h"
#include "app/languagepack.h"
#include "app/stringtable.h"
#include "history/eventcatalogue.h"
#include "support/qtprinters.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTemporaryDir>

using namespace kr3950;

namespace {

KR3950DateTime dayOf(int year, int month, int day) {
    // Only year, month and day are set; the time fields stay zero from value-initialisation.
    KR3950DateTime date{};
    date.year = static_cast<std::uint16_t>(year);
    date.month = static_cast<std::uint16_t>(month);
    date.day = static_cast<std::uint16_t>(day);
    return date;
}

KR3950DateTime timeOf(int hour, int minute, int second) {
    // Only hour, minute and second are set; the date fields stay zero.
    KR3950DateTime time{};
    time.hour = static_cast<std::uint16_t>(hour);
    time.minute = static_cast<std::uint16_t>(minute);
    time.second = static_cast<std::uint16_t>(second);
    return time;
}

QByteArray readAll(const QString &path) {
    QFile file(path);
    // An empty array stands for a file that cannot be opened, so a missing file reads the same as
    // an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A record of `code` at 10:00:00 with readings but no coordinates and no attachments.
HistoryRecord recordOf(char16_t code, int second = 0) {
    HistoryRecord record;
    record.time = timeOf(10, 0, second);
    record.code = code;
    record.doseRate = 0.25;
    record.countRate = 40;
    record.neutronRate = 1.5;
    // With kNoCoordinate in both fields the export writes N/A in each coordinate cell when
    // coordinates are asked for.
    record.latitude = kNoCoordinate;
    record.longitude = kNoCoordinate;
    return record;
}

// Source files for attachments in a throw-away folder, the export's folder beside them.
class HistoryExportTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        // The folders stand for an instrument's HISTORY/EVENTS and SPECTRUM/S1 as attachment
        // sources, and out gives the export an existing target folder.
        ASSERT_TRUE(QDir(folder.path()).mkpath("i/HISTORY/EVENTS"));
        ASSERT_TRUE(QDir(folder.path()).mkpath("i/SPECTRUM/S1"));
        ASSERT_TRUE(QDir(folder.path()).mkpath("out"));
    }

    QString source(const QString &relative, const QByteArray &content) {
        const QString path = folder.path() + "/i/" + relative;
        QFile file(path);
        // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function
        // returning void; the path is returned even if writing failed.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

    HistoryExportRequest request(const QString &name = "out/day.txt") const {
        HistoryExportRequest request;
        // The default target is out/day.txt, so its attachments folder is out/day/.
        request.targetPath = folder.path() + "/" + name;
        request.instrumentTitle = "KR3950 N1";
        return request;
    }

    HistoryExportResult exportDay(const std::vector<HistoryRecord> &records,
                                  const HistoryExportRequest &request, int filter = kFilterMask) {
        // The day is kept in the fixture and passed along with the rows. Rows are built in sievert
        // units, with coordinate cells only when the request asks for them.
        day = HistoryDay::FromRecords(records);
        const std::vector<HistoryTableRow> rows =
            BuildHistoryTableRows(day, filter, true, request.withCoordinates);
        return ExportHistoryText(rows, day, request);
    }

    QStringList lines(const QString &path) const {
        // The bytes are read as Latin-1, to match the expected lines that are built with
        // fromLatin1.
        QStringList result = QString::fromLatin1(readAll(path)).split("\r\n");
        EXPECT_EQ(result.takeLast(), "") << "the last line ends in CR LF";
        return result;
    }

    QTemporaryDir folder;
    HistoryDay day;
};

} // namespace

TEST(HistoryExportName, TitleAndDayMonthYear) {
    struct Case {
        const char *title;
        KR3950DateTime date;
        const char *expected;
    };
    // The name is the title followed by day, month and four-digit year, joined by underscores.
    // Slash, tab and the control character each become an underscore, and year 987 is padded to
    // 0987. An empty title leaves a leading underscore, and a date that does not exist, such as 29
    // February 2023 or month 0, gives no name at all.
    const Case cases[] = {
        {"KR3950GN N100234", dayOf(2010, 1, 2), "KR3950GN N100234_02_01_2010"},
        {"A/B\tC\x01", dayOf(987, 12, 31), "A_B_C__31_12_0987"},
        {"", dayOf(2024, 2, 29), "_29_02_2024"},
        {"T", dayOf(2023, 2, 29), ""}, // no such day
        {"T", dayOf(2010, 0, 5), ""},  // a day file name with an unknown month
    };
    for (const Case &c : cases)
        EXPECT_EQ(DefaultHistoryExportName(c.title, c.date), c.expected) << c.title;
}

TEST(HistoryExportName, AttachmentsFolderDropsOnlyTheLastExtension) {
    EXPECT_EQ(HistoryAttachmentsFolder("/d/KR_02_01_2010.txt"), "/d/KR_02_01_2010/");
    // Only the last extension is cut and a slash appended, so a.b.txt gives a.b/, and a name
    // without an extension is kept whole.
    EXPECT_EQ(HistoryAttachmentsFolder("/d/a.b.txt"), "/d/a.b/");
    EXPECT_EQ(HistoryAttachmentsFolder("/d/plain"), "/d/plain/");
}

TEST(HistoryExportLine, EveryCellKeepsItsColumn) {
    struct Case {
        KR3950DateTime time;
        const char *event;
        const char *value;
        bool coordinates;
        const char *expected;
    };
    // Cells are time, event and value, followed by longitude and then latitude when coordinates
    // are asked for, each trimmed of surrounding spaces. An hour of 24 or 25 leaves the time cell
    // empty, and the mark text appears in none of these lines.
    const Case cases[] = {
        {timeOf(8, 5, 9), "Gamma alarm", " 4.83 µSv/h ", false, "08:05:09\tGamma alarm\t4.83 µSv/h"},
        {timeOf(8, 5, 9), "Calibration", "", false, "08:05:09\tCalibration\t"},
        {timeOf(25, 0, 0), "Calibration", "", false, "\tCalibration\t"}, // no time of day: empty cell
        {timeOf(23, 59, 59), "Gamma alarm", "4.83", true,
         "23:59:59\tGamma alarm\t4.83\t030.5000 E\t50.2500 N"},
        {timeOf(24, 0, 0), "Calibration", "", true, "\tCalibration\t\t030.5000 E\t50.2500 N"},
    };
    for (const Case &c : cases) {
        HistoryTableRow row;
        row.time = c.time;
        row.eventText = QString::fromUtf8(c.event);
        row.valueText = QString::fromUtf8(c.value);
        row.longitudeText = " 030.5000 E";
        row.latitudeText = "50.2500 N ";
        row.markText = "+";
        EXPECT_EQ(HistoryExportLine(row, c.coordinates, HistoryTimeStyle::Clock),
                  QString::fromUtf8(c.expected))
            << c.expected;
    }
}

TEST_F(HistoryExportTest, FileHasTheTitleThenOneLinePerRowWithAndWithoutCoordinates) {
    std::vector<HistoryRecord> records{recordOf(u'O'), recordOf(u'B', 1)};
    // The second record, at 24:00:00 with coordinates, gets no time cell. Under this filter it
    // yields a gamma and a neutron background row, each carrying the formatted coordinates, while
    // the first record shows N/A in both cells.
    records[1].longitude = 30.5;
    records[1].latitude = -50.25;
    records[1].time = timeOf(24, 0, 0);
    for (const bool coordinates : {false, true}) {
        HistoryExportRequest target = request();
        target.withCoordinates = coordinates;
        const HistoryExportResult result = exportDay(records, target, kFilterSystem | kFilterBackground);
        ASSERT_EQ(result.status, HistoryExportStatus::Saved);
        // Text(159) is filled with the text path and the attachments folder out/day/, even though
        // no attachment was copied.
        EXPECT_EQ(result.message(), Text(159).arg(target.targetPath, folder.path() + "/out/day/"));
        const QStringList expected =
            coordinates
                ? QStringList{"KR3950 N1", "10:00:00\tInstrument is on\t\tN/A\tN/A",
                              "\tGamma background\t" + QString::fromLatin1("0.25 \xb5Sv/h") + "\t" +
                                  CDecimalFormat::FormatLongitude(30.5) + "\t" +
                                  CDecimalFormat::FormatLatitude(-50.25),
                              "\tNeutron background\t1.50 cps\t" + CDecimalFormat::FormatLongitude(30.5) +
                                  "\t" + CDecimalFormat::FormatLatitude(-50.25)}
                : QStringList{"KR3950 N1", "10:00:00\tInstrument is on\t",
                              "\tGamma background\t" + QString::fromLatin1("0.25 \xb5Sv/h"),
                              "\tNeutron background\t1.50 cps"};
        EXPECT_EQ(lines(target.targetPath), expected) << coordinates;
        EXPECT_FALSE(QFileInfo::exists(result.attachmentsFolder)) << "made only when needed";
    }
}

TEST_F(HistoryExportTest, AttachmentsAreCopiedOncePerSourceWithTheirExtensions) {
    // A gamma alarm whose spectrum, sound and image share a name; a spectrum-saved event whose
    // spectrum has the alarm's spectrum's file name in another folder; a background event whose three
    // rows share one sound; a neutron alarm whose image is missing.
    HistoryRecord alarm = recordOf(u'G', 1);
    alarm.spectrumName1.assign(QStringLiteral("X"));
    alarm.soundName.assign(QStringLiteral("X"));
    alarm.imageName.assign(QStringLiteral("X"));
    alarm.spectrumPath1 = source("HISTORY/EVENTS/X.xml", "alarm spectrum");
    alarm.soundPath = source("HISTORY/EVENTS/X.wav", "alarm sound");
    alarm.imagePath = source("HISTORY/EVENTS/X.bmp", "alarm image");
    HistoryRecord saved = recordOf(u'U', 2);
    saved.spectrumName1.assign(QStringLiteral("X"));
    saved.soundName.assign(QStringLiteral("S"));
    saved.spectrumPath1 = source("SPECTRUM/X.xml", "saved spectrum");
    saved.soundPath = source("SPECTRUM/S1/S.wav", "saved sound");
    HistoryRecord background = recordOf(u'B', 3);
    background.soundName.assign(QStringLiteral("S"));
    background.soundPath = alarm.soundPath;
    HistoryRecord neutron = recordOf(u'N', 4);
    neutron.imageName.assign(QStringLiteral("M"));
    // Nothing is ever written at this image path, so its copy must fail.
    neutron.imagePath = folder.path() + "/i/HISTORY/EVENTS/M.bmp";

    // A copy of an earlier export is replaced.
    const QString out = folder.path() + "/out/day/";
    // This earlier copy must be overwritten by the alarm's spectrum; that is checked by reading
    // X.xml below.
    ASSERT_TRUE(QDir().mkpath(out));
    QFile stale(out + "X.xml");
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("old export");
    stale.close();

    const HistoryExportResult result = exportDay({alarm, saved, background, neutron}, request());
    ASSERT_EQ(result.status, HistoryExportStatus::SavedWithFailures);
    // Each source is copied once, in record order. The alarm keeps X for all three extensions, and
    // the saved event's clashing X.xml becomes X_2.xml. The background event shares the alarm's
    // sound and adds no copy, and the missing image is listed as not copied.
    const std::vector<HistoryAttachmentCopy> expected = {
        {alarm.spectrumPath1, out + "X.xml", true}, {alarm.soundPath, out + "X.wav", true},
        {alarm.imagePath, out + "X.bmp", true},     {saved.spectrumPath1, out + "X_2.xml", true},
        {saved.soundPath, out + "S.wav", true},     {neutron.imagePath, out + "M.bmp", false},
    };
    ASSERT_EQ(result.copies.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(result.copies[i].source, expected[i].source) << i;
        EXPECT_EQ(result.copies[i].target, expected[i].target) << i;
        EXPECT_EQ(result.copies[i].copied, expected[i].copied) << i;
    }
    EXPECT_EQ(readAll(out + "X.xml"), "alarm spectrum");
    EXPECT_EQ(readAll(out + "X_2.xml"), "saved spectrum");
    EXPECT_EQ(readAll(out + "X.wav"), "alarm sound");
    EXPECT_EQ(readAll(out + "S.wav"), "saved sound");
    EXPECT_FALSE(QFileInfo::exists(out + "M.bmp"));
    EXPECT_EQ(result.failedCopies(), 1);
    // The message names the text file, the attachments folder and the number of copies that
    // failed.
    EXPECT_EQ(result.message(), QString("History was saved into %1 file, but not all additional information "
                                        "files could be saved into %2 folder. Files not saved: 1.")
                                    .arg(result.textPath, out));

    const QStringList text = lines(result.textPath);
    // Each alarm row carries three references, in the order spectrum, sound, image.
    const QString alarmRefs = "\t" + out + "X.xml\t" + out + "X.wav\t" + out + "X.bmp";
    QStringList withReferences;
    // The title line is skipped; for each row, the part from the first tab that precedes an out
    // path is kept, or an empty string when the row has none.
    for (const QString &line : text.mid(1)) {
        const qsizetype firstReference = line.indexOf("\t" + out);
        withReferences << (firstReference < 0 ? QString() : line.mid(firstReference));
    }
    // Gamma alarm: dose and count rows; spectrum saved; background: gamma, count, neutron rows;
    // the neutron alarm with the reference of the image that could not be copied.
    EXPECT_EQ(withReferences, (QStringList{alarmRefs, alarmRefs, "\t" + out + "X_2.xml\t" + out + "S.wav",
                                           "\t" + out + "X.wav", "\t" + out + "X.wav", "\t" + out + "X.wav",
                                           "\t" + out + "M.bmp"}))
        << text.join("\n").toStdString();
}

TEST_F(HistoryExportTest, AFolderThatCannotBeMadeLeavesTheRowsWithoutReferences) {
    HistoryRecord alarm = recordOf(u'G');
    alarm.soundName.assign(QStringLiteral("X"));
    alarm.soundPath = source("HISTORY/EVENTS/X.wav", "sound");
    QFile blocker(folder.path() + "/out/day");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder would go

    // Only alarm rows are exported. The failed copy is still reported, but unlike the missing
    // image above, the row gets no reference because the folder was never made.
    const HistoryExportResult result = exportDay({alarm}, request(), kFilterAlarm);
    ASSERT_EQ(result.status, HistoryExportStatus::SavedWithFailures);
    ASSERT_EQ(result.copies.size(), 1U);
    EXPECT_FALSE(result.copies[0].copied);
    // value(1) is the first row after the title; it ends with the value cell, with no references
    // after it.
    EXPECT_EQ(lines(result.textPath).value(1),
              "10:00:00\tGamma alarm\t" + QString::fromLatin1("0.25 \xb5Sv/h"));
    EXPECT_TRUE(result.message().endsWith(" Files not saved: 1.")) << result.message().toStdString();
}

TEST_F(HistoryExportTest, AFailureOrACancelKeepsTheExistingFile) {
    const QString existing = folder.path() + "/out/day.txt";
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("earlier export");
    file.close();

    // 59 seconds times ten records gives 590 records; the assertion below checks that they make
    // more than 512 rows, enough for three progress calls.
    std::vector<HistoryRecord> records;
    for (int second = 0; second < 59; ++second) {
        for (int i = 0; i < 10; ++i)
            records.push_back(recordOf(u'O', second));
    }
    day = HistoryDay::FromRecords(records);
    const std::vector<HistoryTableRow> rows = BuildHistoryTableRows(day, kFilterMask, true, false);
    ASSERT_GT(rows.size(), 512U);
    std::vector<std::size_t> calls;
    // The callback is given done at 0, 256 and 512, with the total row count each time. It returns
    // false on its third call, which cancels the export.
    const HistoryExportResult cancelled =
        ExportHistoryText(rows, day, request(), [&](std::size_t done, std::size_t total) {
            EXPECT_EQ(total, rows.size());
            calls.push_back(done);
            return calls.size() < 3;
        });
    EXPECT_EQ(cancelled.status, HistoryExportStatus::Cancelled);
    EXPECT_EQ(cancelled.message(), "");
    EXPECT_EQ(calls, (std::vector<std::size_t>{0, 256, 512}));
    // After the cancel the earlier file keeps its content, and out holds no file besides day.txt.
    EXPECT_EQ(readAll(existing), "earlier export");
    EXPECT_EQ(QDir(folder.path() + "/out").entryList(QDir::Files), QStringList{"day.txt"})
        << "no temporary left";

    // A target inside folders that do not exist cannot be written: the status is NotSaved and the
    // message is Text(160).
    const HistoryExportResult missing = exportDay({recordOf(u'O')}, request("no/such/folder/day.txt"));
    EXPECT_EQ(missing.status, HistoryExportStatus::NotSaved);
    EXPECT_EQ(missing.message(), Text(160));
}

TEST_F(HistoryExportTest, TheTextIsInTheCodePageOfTheLanguageWithQuestionMarksForMissingCharacters) {
    HistoryTableRow row;
    row.time = timeOf(7, 58, 3);
    row.eventText = QString::fromUtf8("Гамма-тревога");
    row.valueText = QString::fromUtf8("4,83 мкЗв/ч");
    HistoryTableRow japanese;
    japanese.time = timeOf(7, 58, 3);
    japanese.eventText = QString::fromUtf8("ガンマ警報");
    japanese.valueText = QString::fromUtf8("4.83 µSv/h");
    struct Case {
        int language;
        HistoryTableRow row;
        QByteArray expected;
    };
    // Each expected byte string is written in its language's code page. The title, time, tabs and
    // line ends are plain ASCII in all of them.
    const Case cases[] = {
        {InterfaceLanguage::Russian, row,
         "KR3950 N1\r\n07:58:03\t\xc3\xe0\xec\xec\xe0-\xf2\xf0\xe5\xe2\xee\xe3\xe0\t4,83 "
         "\xec\xea\xc7\xe2/\xf7\r\n"},
        {InterfaceLanguage::Japanese, japanese,
         "KR3950 N1\r\n07:58:03\t\x83K\x83\x93\x83}\x8c\x78\x95\xf1\t4.83 \x83\xcaSv/h\r\n"},
        // English cannot hold Cyrillic: every letter becomes "?" ("#" here), the rest stays.
        {InterfaceLanguage::English, row,
         QByteArray("KR3950 N1\r\n07:58:03\t#####-#######\t4,83 ####/#\r\n").replace('#', '?')},
    };
    for (const Case &c : cases) {
        HistoryExportRequest target = request();
        target.language = c.language;
        // The row is passed directly, with an empty HistoryDay, and is still exported as Saved.
        const HistoryExportResult result = ExportHistoryText({c.row}, HistoryDay(), target);
        ASSERT_EQ(result.status, HistoryExportStatus::Saved) << c.language;
        EXPECT_EQ(readAll(target.targetPath), c.expected) << c.language;
    }
}

namespace {

// A day with every text an export can write: a record of each code of the catalogue and of a code
// outside it, dose rates in each unit (µ, m and none, of Sv/h and R/h) and overloaded, count and neutron
// rates and their overloads, each error code of an error event, rows with and without coordinates.
std::vector<HistoryRecord> recordsWithEveryText() {
    std::vector<HistoryRecord> records;
    // Each added record uses its list index for the time after 10:00, so index 61 gives 10:01:01.
    // Even indices get coordinates and odd ones keep none, so both kinds of row are written.
    const auto add = [&records](char16_t code) -> HistoryRecord & {
        HistoryRecord record = recordOf(code);
        const int second = static_cast<int>(records.size());
        record.time = timeOf(10, second / 60, second % 60);
        if (second % 2 == 0) {
            record.latitude = 59.87972;
            record.longitude = -30.20974;
        }
        records.push_back(record);
        return records.back();
    };
    char16_t errorCode = 0;
    // Each code from 1 to 127 that the catalogue knows gets five records, one per dose rate across
    // the units. The last code of Error kind is kept for the error records.
    for (char16_t code = 1; code < 128; ++code) {
        const EventCatalogueEntry *entry = CEventCatalogue::EntryOfCode(code);
        if (entry == nullptr)
            continue;
        if (entry->rows == EventRowKind::Error)
            errorCode = code;
        for (const double dose : {0.25, 50.0, 2.5e6, 2.0e8, kOverloadValue}) {
            HistoryRecord &record = add(code);
            record.doseRate = dose;
            // An overloaded dose also overloads the count and neutron rates, so their overload
            // texts are exported as well.
            if (dose == kOverloadValue) {
                record.countRate = static_cast<std::int32_t>(kOverloadValue);
                record.neutronRate = kOverloadValue;
            }
        }
    }
    // One record per known error code, each carrying that code's text as its info, on the kept
    // Error-kind event.
    for (const EventErrorCode &error : CEventCatalogue::kErrorCodes)
        add(errorCode).infoText.assign(std::string_view(error.text));
    // Counting down from '~' to the first code the catalogue does not list, the day also gets an
    // event outside the catalogue.
    char16_t unknown = u'~';
    while (CEventCatalogue::EntryOfCode(unknown) != nullptr)
        --unknown;
    add(unknown);
    return records;
}

const int kLanguages[] = {InterfaceLanguage::English, InterfaceLanguage::Russian, InterfaceLanguage::German,
                          InterfaceLanguage::French, InterfaceLanguage::Japanese};

// Every test ends with the English texts, whatever language it loaded.
class HistoryExportLanguageTest : public HistoryExportTest {
protected:
    void TearDown() override { LoadLanguagePack(InterfaceLanguage::English, QString()); }
};

} // namespace

// The export file read back in the language's code page is what the table shows: no text becomes
// "?". Only the micro sign may be written as the Greek small mu, where the code page lacks it.
TEST_F(HistoryExportLanguageTest, EveryTextItWritesKeepsItsCharactersInEachLanguage) {
    const std::vector<HistoryRecord> records = recordsWithEveryText();
    day = HistoryDay::FromRecords(records);
    for (const int language : kLanguages) {
        // The assertion expects loading from the pack folder to report true for every language
        // except English.
        ASSERT_EQ(LoadLanguagePack(language, QStringLiteral(KR3950_PACK_FOLDER)),
                  language != InterfaceLanguage::English);
        for (const bool sievert : {true, false}) {
            SCOPED_TRACE(testing::Message() << "language " << language << (sievert ? " Sv" : " R"));
            // The same day is built into rows in sievert and in roentgen units, always with
            // coordinates.
            const std::vector<HistoryTableRow> rows = BuildHistoryTableRows(day, kFilterMask, sievert, true);
            HistoryExportRequest target = request();
            target.language = language;
            target.withCoordinates = true;
            ASSERT_EQ(ExportHistoryText(rows, day, target).status, HistoryExportStatus::Saved);

            // The expected lines are the title followed by each row as HistoryExportLine formats
            // it.
            QStringList shown{target.instrumentTitle};
            for (const HistoryTableRow &row : rows)
                shown << HistoryExportLine(row, true, HistoryTimeStyle::Clock);
            // Decoding in the language's code page turns the bytes back into text. Mapping Greek
            // mu to the micro sign allows the one substitution that is permitted, and the final
            // empty piece confirms the last CR LF.
            QStringDecoder decoder(CodePageName(language));
            QStringList written = QString(decoder.decode(readAll(target.targetPath)))
                                      .replace(QChar(0x03BC), QChar(0x00B5))
                                      .split(QStringLiteral("\r\n"));
            EXPECT_EQ(written.takeLast(), QString());
            ASSERT_EQ(written.size(), shown.size());
            for (qsizetype i = 0; i < shown.size(); ++i)
                EXPECT_EQ(written[i], shown[i]);
        }
    }
}
