// kr3950ctl's history writers on a full disk: the child runs with a lowered file size limit, so a
// write past it fails (EFBIG) as on a full disk (ENOSPC). The command exits 1 without its success
// output, and every file of the earlier run (text, attachment copies, track, PDF) keeps every byte
// with no temporary file beside them.

#include "history/historyparser.h"
#include "support/ctlrunner.h"
#include "support/qtprinters.h"
#include "support/tempinstrument.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include <cstdio>
#include <string>

namespace {

using kr3950::CHistoryParser;
using kr3950::test::CtlResult;
using kr3950::test::CtlRunner;
using kr3950::test::TempInstrument;

constexpr char kLargeDay[] = "01JAN11.LOG";
constexpr int kLargeDayLines = 6000;

// A day of background records with coordinates, one a second.
QByteArray largeDay() {
    std::string content;
    for (int line = 0; line < kLargeDayLines; ++line) {
        char text[96];
        std::snprintf(text, sizeof text, "%02d:%02d:%02d,B,0.%02d,%d,,,59.%06d,30.%06d,,,,*", line / 3600,
                      line / 60 % 60, line % 60, 10 + line % 80, 40 + line % 30, 880000 + line,
                      200000 + line);
        char checksum[4];
        std::snprintf(checksum, sizeof checksum, "%02X", CHistoryParser::LineChecksum(text));
        content += std::string(text) + checksum + "\r\n";
    }
    return QByteArray::fromStdString(content);
}

// Every file below the folder (hidden ones too) with its content, by relative path.
QMap<QString, QByteArray> filesBelow(const QString &folder) {
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        files.insert(path.mid(folder.size()),
                     file.open(QIODevice::ReadOnly) ? file.readAll() : "<unreadable>");
    }
    return files;
}

} // namespace

TEST(HistoryCtlFullDisk, ExportTrackAndPrintFailAndKeepTheEarlierFiles) {
    CtlRunner ctl(KR3950CTL_PATH);
    ASSERT_TRUE(ctl.ready());
    TempInstrument instrument;
    kr3950::test::CopyDemoInstrument(instrument);
    instrument.WriteFile(QString("HISTORY/") + kLargeDay, largeDay());

    struct Command {
        const char *name;
        QStringList arguments; // OUT stands for the output folder
        const char *successOutput;
        const char *failureText;
    };
    const Command commands[] = {
        {"export",
         {"history", "export", "DAY", "OUT", "--file", "day.txt"},
         "History was successfully saved",
         "ERROR! Cannot save the history!"},
        {"track", {"history", "track", "DAY", "OUT/day.gpx"}, "points", "cannot write"},
        {"print", {"history", "print", "DAY", "--pdf", "OUT/day.pdf"}, "pages", "cannot write"},
    };
    // A small output fails at its first write, a large one midway.
    struct Day {
        const char *name;
        long long limit;
    };
    const Day days[] = {{"02JAN10.LOG", 64}, {kLargeDay, 96 * 1024}};
    for (const Day &day : days) {
        for (const Command &command : commands) {
            SCOPED_TRACE(std::string(command.name) + " " + day.name);
            QTemporaryDir out;
            ASSERT_TRUE(out.isValid());
            QStringList arguments = command.arguments;
            for (QString &argument : arguments)
                argument.replace("DAY", day.name).replace("OUT", out.path());

            const CtlResult earlier = ctl.Run(arguments, instrument.root());
            ASSERT_EQ(earlier.exitCode, 0) << earlier.err.toStdString();
            ASSERT_TRUE(earlier.out.contains(command.successOutput));
            const QMap<QString, QByteArray> before = filesBelow(out.path());
            qint64 largest = 0;
            for (const QByteArray &content : before)
                largest = std::max(largest, qint64(content.size()));
            ASSERT_GT(largest, 2 * day.limit) << "the output passes the limit";

            const CtlResult full = ctl.RunWithFileSizeLimit(arguments, instrument.root(), day.limit);
            EXPECT_EQ(full.exitCode, 1) << full.out.toStdString();
            EXPECT_FALSE(full.out.contains(command.successOutput)) << full.out.toStdString();
            EXPECT_TRUE(full.err.contains(command.failureText)) << full.err.toStdString();
            EXPECT_EQ(filesBelow(out.path()), before);
        }
    }
}
