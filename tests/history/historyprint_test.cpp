// kr3950ctl history print: the day's table as a PDF, read back with poppler's pdfinfo and pdftotext.

#include "support/ctlrunner.h"
#include "support/pdftext.h"
#include "support/qtprinters.h"
#include "support/tempinstrument.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

using kr3950::test::CtlResult;
using kr3950::test::CtlRunner;
using kr3950::test::TempInstrument;

using kr3950::test::PdfComparable;
using kr3950::test::PdfPageCount;
using kr3950::test::PdfPageText;

// Copies the demo instrument into a temporary folder, runs kr3950ctl against that copy, and writes
// PDFs to a separate temporary folder.
class HistoryPrintTest : public testing::Test {
protected:
    void SetUp() override {
        // Failing here stops the test when the tool or the output folder is not available.
        ASSERT_TRUE(ctl.ready());
        ASSERT_TRUE(out.isValid());
        kr3950::test::CopyDemoInstrument(instrument);
        root = instrument.root();
    }

    // Every command runs with the instrument copy as its root.
    CtlResult run(const QStringList &arguments) { return ctl.Run(arguments, root); }

    // The rows `history show` prints for the same day and options, each as its non-empty cells
    // (time, event, value, coordinates) without the attachment mark.
    std::vector<QStringList> shownRows(const QString &day, const QStringList &options) {
        const CtlResult shown = run(QStringList{"history", "show", day} + options);
        EXPECT_EQ(shown.exitCode, 0) << shown.err.toStdString();
        std::vector<QStringList> rows;
        for (const QString &line : shown.lines()) {
            QStringList cells = line.split('\t');
            // The last tab-separated cell is the attachment mark. Dropping empty cells means rows
            // without coordinates leave no gaps for the regular expressions below.
            cells.removeLast();
            cells.removeAll(QString());
            rows.push_back(cells);
        }
        return rows;
    }

    // Checks every page: the header with the long date, the titles, "Page: N", and that the rows
    // come in order, each on a line of its own holding all its cells in column order.
    void expectPages(const QString &pdf, int pages, const QString &date, const QStringList &titles,
                     const std::vector<QStringList> &rows) {
        // Page counts are compared first, so the page loop cannot read pages that do not exist.
        ASSERT_EQ(PdfPageCount(pdf), pages);
        std::size_t next = 0;
        for (int page = 1; page <= pages; ++page) {
            SCOPED_TRACE(page);
            const QStringList lines = PdfPageText(pdf, page).split('\n');
            ASSERT_FALSE(lines.isEmpty());
            EXPECT_TRUE(lines.filter(PdfComparable("Date: " + date)).size() == 1)
                << lines.join('\n').toStdString();
            // The titles must fill one whole line, separated only by whitespace.
            EXPECT_EQ(lines.filter(QRegularExpression("^\\s*" + titles.join("\\s+") + "\\s*$")).size(), 1)
                << lines.join('\n').toStdString();
            // Leading whitespace is required, because the page number stands away from the left
            // margin.
            EXPECT_EQ(lines.filter(QRegularExpression(QString("^\\s+Page: %1\\s*$").arg(page))).size(), 1);
            const std::size_t firstRow = next;
            // Rows are matched in order: next advances only on a line holding the next expected
            // row. That row may end in a plus sign, which shownRows has dropped.
            for (const QString &line : lines) {
                if (next == rows.size())
                    break;
                QStringList escaped;
                for (const QString &cell : rows[next])
                    escaped << QRegularExpression::escape(PdfComparable(cell));
                if (line.contains(QRegularExpression("^\\s*" + escaped.join("\\s+") + "\\s*(\\+\\s*)?$")))
                    ++next;
            }
            // Every page must carry at least one row, so no page is empty between header and
            // footer.
            EXPECT_GT(next, firstRow) << "no row on the page";
        }
        // Names the first row not found; min keeps the index inside the list when every row was
        // found.
        EXPECT_EQ(next, rows.size()) << "row not found: "
                                     << rows[std::min(next, rows.size() - 1)].join(' ').toStdString();
    }

    CtlRunner ctl{KR3950CTL_PATH};
    TempInstrument instrument;
    QTemporaryDir out;
    QString root;
};

TEST_F(HistoryPrintTest, PrintShowsHeaderTitlesEveryRowAndPageNumbers) {
    // A long day: the demo day's records ten times over fill several pages.
    QByteArray day = instrument.ReadFile("HISTORY/02JAN10.LOG");
    // Ten copies of the demo day make a day long enough to span several pages.
    instrument.WriteFile("HISTORY/03JAN10.LOG", day.repeated(10));
    struct Case {
        const char *day;
        QStringList options;
        QStringList titles;
        bool severalPages;
    };
    const Case cases[] = {
        {"02JAN10.LOG", {}, {"TIME", "EVENT", "VALUE"}, false},
        {"02JAN10.LOG",
         {"--gps", "--filter", "15"},
         {"TIME", "EVENT", "VALUE", "LONGITUDE", "LATITUDE"},
         false},
        {"03JAN10.LOG", {}, {"TIME", "EVENT", "VALUE"}, true},
        {"03JAN10.LOG", {"--gps"}, {"TIME", "EVENT", "VALUE", "LONGITUDE", "LATITUDE"}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.day << ' ' << c.options.join(' ').toStdString());
        const QString pdf = out.path() + "/day.pdf";
        const CtlResult result = run(QStringList{"history", "print", c.day, "--pdf", pdf} + c.options);
        ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
        // Standard output must be exactly one "pages", tab, number line.
        const QRegularExpressionMatch pages = QRegularExpression("^pages\t(\\d+)\n$").match(result.out);
        ASSERT_TRUE(pages.hasMatch()) << result.out.toStdString();
        const int pageCount = pages.captured(1).toInt();
        EXPECT_EQ(pageCount > 1, c.severalPages) << pageCount;
        // All days here are in January 2010, so the day number comes from the first two characters
        // of the name.
        const QDate date(2010, 1, QString(c.day).left(2).toInt());
        expectPages(pdf, pageCount, QLocale::system().toString(date, QLocale::LongFormat), c.titles,
                    shownRows(c.day, c.options));
    }
}

TEST_F(HistoryPrintTest, ADayWithoutDateIsPrintedUnderToday) {
    // The copy gets a name with an unknown month, so the day has no valid date and the header
    // falls back to today.
    QFile::copy(root + "HISTORY/02JAN10.LOG", root + "HISTORY/05xyz10.log");
    const QString pdf = out.path() + "/nodate.pdf";
    const CtlResult result = run({"history", "print", "05xyz10.log", "--pdf", pdf});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(result.out, "pages\t1\n");
    expectPages(pdf, 1, QLocale::system().toString(QDate::currentDate(), QLocale::LongFormat),
                {"TIME", "EVENT", "VALUE"}, shownRows("05xyz10.log", {}));
}

TEST_F(HistoryPrintTest, PrintRefusesWhatItCannotReadOrWrite) {
    struct Case {
        QStringList arguments;
        int exitCode;
    };
    const QString pdf = out.path() + "/x.pdf";
    // Exit code 1 is for a PDF that cannot be written or a day that cannot be read. Exit code 2 is
    // for a missing file name or --pdf value, or a bad filter.
    const Case cases[] = {
        {{"02JAN10.LOG", "--pdf", out.path() + "/missing/x.pdf"}, 1},
        {{"NOSUCH.LOG", "--pdf", pdf}, 1},
        {{"02JAN10.LOG"}, 2},
        {{"02JAN10.LOG", "--pdf"}, 2},
        {{"--pdf", pdf}, 2},
        {{"02JAN10.LOG", "--pdf", pdf, "--filter", "x"}, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const CtlResult result = run(QStringList{"history", "print"} + c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << result.err.toStdString();
        EXPECT_TRUE(result.out.isEmpty());
        // No case writes to this path; the first case aims at a folder that does not exist.
        EXPECT_FALSE(QFile::exists(pdf));
    }
}

} // namespace
