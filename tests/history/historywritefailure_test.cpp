// The history's file writers on a full disk: a lowered file size limit in a child process makes
// every write past it fail (EFBIG), as ENOSPC does on a full disk. The failure is reported, the
// file of an earlier run keeps every byte and no temporary file stays beside it.

#include "history/historyexport.h"
#include "history/historytrackexport.h"

#include "app/decimalformat.h"
#include "app/stringtable.h"

#include "support/filesizelimit.h"
#include "support/qtprinters.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

using namespace kr3950;
using kr3950::test::ExitCodeUnderFileSizeLimit;
using kr3950::test::FolderEntries;

namespace {

constexpr char kEarlier[] = "earlier file of the same name, longer than the small limit";

QByteArray readAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// `count` background records one second apart with coordinates.
HistoryDay dayOf(int count) {
    std::vector<HistoryRecord> records;
    for (int i = 0; i < count; ++i) {
        HistoryRecord record;
        record.time.hour = static_cast<std::uint16_t>(i / 3600);
        record.time.minute = static_cast<std::uint16_t>(i / 60 % 60);
        record.time.second = static_cast<std::uint16_t>(i % 60);
        record.code = u'B';
        record.doseRate = 0.12 + i * 0.001;
        record.countRate = 40 + i;
        record.latitude = 59.88 + i * 1e-5;
        record.longitude = 30.2 + i * 1e-5;
        records.push_back(record);
    }
    return HistoryDay::FromRecords(records);
}

KR3950DateTime dateOfDay() {
    KR3950DateTime date{};
    date.year = 2010;
    date.month = 3;
    date.day = 11;
    return date;
}

// Writes `day` into `target`; answers 0 when the writer reported the failure as it should.
using Writer = std::function<int(const HistoryDay &day, const QString &target)>;

int exportText(const HistoryDay &day, const QString &target) {
    HistoryExportRequest request;
    request.targetPath = target;
    request.instrumentTitle = "KR3950 N1";
    request.withCoordinates = true;
    const HistoryExportResult result =
        ExportHistoryText(BuildHistoryTableRows(day, kFilterMask, true, true), day, request);
    return result.status == HistoryExportStatus::NotSaved && result.message() == Text(160) ? 0 : 1;
}

Writer trackOf(TrackFormat format) {
    return [format](const HistoryDay &day, const QString &target) {
        return WriteTrack(TrackPointsOfDay(day, dateOfDay(), kFilterMask, true), format, target) ? 1 : 0;
    };
}

} // namespace

TEST(HistoryWriteFailure, ExportAndTrackReportTheFailureAndKeepTheEarlierFile) {
    struct WriterCase {
        const char *name;
        Writer write;
    };
    const WriterCase writers[] = {
        {"day.txt", exportText},
        {"day.gpx", trackOf(TrackFormat::Gpx)},
        {"day.geojson", trackOf(TrackFormat::GeoJson)},
    };
    // A small file fails at its only write, when it is complete; a large one midway.
    struct Size {
        const char *name;
        int records;
        long long limit;
    };
    const Size sizes[] = {{"small", 3, 16}, {"large", 20000, 256 * 1024}};
    for (const Size &size : sizes) {
        const HistoryDay day = dayOf(size.records);
        for (const WriterCase &writer : writers) {
            SCOPED_TRACE(std::string(writer.name) + ", " + size.name);
            QTemporaryDir folder;
            ASSERT_TRUE(folder.isValid());
            const QString target = folder.path() + "/" + writer.name;
            ASSERT_TRUE(writeFile(target, kEarlier));
            // Without the limit the file is written (and large enough to fail midway).
            const QString unlimited = folder.path() + "/unlimited";
            ASSERT_TRUE(QDir().mkpath(unlimited));
            ASSERT_EQ(writer.write(day, unlimited + "/" + writer.name), 1);
            ASSERT_GT(QFileInfo(unlimited + "/" + writer.name).size(), 2 * size.limit);

            EXPECT_EQ(ExitCodeUnderFileSizeLimit(size.limit, [&] { return writer.write(day, target); }), 0);
            EXPECT_EQ(readAll(target), kEarlier);
            EXPECT_EQ(FolderEntries(folder.path()), (QStringList{writer.name, "unlimited"}));
        }
    }
}

// An attachment copy that fails midway keeps the copy of the earlier export; the text is written.
TEST(HistoryWriteFailure, AFailedAttachmentCopyKeepsTheEarlierCopy) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString sound = folder.path() + "/X.wav";
    ASSERT_TRUE(writeFile(sound, QByteArray(1024 * 1024, 'w')));
    const QString copies = folder.path() + "/out/day/";
    ASSERT_TRUE(QDir().mkpath(copies));
    ASSERT_TRUE(writeFile(copies + "X.wav", "sound of the earlier export"));

    HistoryRecord alarm;
    alarm.code = u'G';
    alarm.doseRate = 2.5;
    alarm.latitude = kNoCoordinate;
    alarm.longitude = kNoCoordinate;
    alarm.soundName.assign(QStringLiteral("X"));
    alarm.soundPath = sound;
    const HistoryDay day = HistoryDay::FromRecords({alarm});
    HistoryExportRequest request;
    request.targetPath = folder.path() + "/out/day.txt";
    request.instrumentTitle = "KR3950 N1";

    const int exitCode = ExitCodeUnderFileSizeLimit(256 * 1024, [&] {
        const HistoryExportResult result =
            ExportHistoryText(BuildHistoryTableRows(day, kFilterMask, true, false), day, request);
        const bool failedCopy = result.copies.size() == 1 && !result.copies[0].copied;
        return result.status == HistoryExportStatus::SavedWithFailures && failedCopy ? 0 : 1;
    });
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(readAll(copies + "X.wav"), "sound of the earlier export");
    EXPECT_EQ(FolderEntries(copies), QStringList{"X.wav"});
    EXPECT_TRUE(readAll(request.targetPath).startsWith("KR3950 N1\r\n"));
}
