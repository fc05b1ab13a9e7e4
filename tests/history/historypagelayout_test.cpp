#include "history/historypagelayout.h"

#include "support/qtprinters.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QLocale>

using namespace kr3950;

namespace {

// Every text 10 units high: a 1000 x 1400 page keeps its rows between y 100 and 1310,
// room for exactly 121 rows.
constexpr HistoryPageMetrics kTenHigh{10, 10, 10};
const QRect kPage(0, 0, 1000, 1400);

TEST(HistoryPageLayout, ColumnsAreTheContentWidthTimesTheFractionsTruncated) {
    struct Case {
        bool withCoordinates;
        std::vector<int> columnX;
        int markX;
    };
    // Content width 960: 0.15, 0.40, 0.16 (153.6), 0.12 (115.2), 0.12; without 0.15, 0.55, 0.25.
    const Case cases[] = {
        {true, {20, 164, 548, 701, 816}, 931},
        {false, {20, 164, 692}, 932},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.withCoordinates);
        const HistoryPageLayout layout(kPage, c.withCoordinates, kTenHigh);
        EXPECT_EQ(layout.columnX(), c.columnX);
        EXPECT_EQ(layout.markX(), c.markX);
        EXPECT_EQ(layout.left(), 20);
        EXPECT_EQ(layout.right(), 980);
    }
}

TEST(HistoryPageLayout, HeaderTitlesAndFooterStackFromTheInsets) {
    // A page whose rectangle does not start at 0 keeps the same insets from its edges.
    const HistoryPageLayout layout(QRect(100, 200, 1000, 1400), false, HistoryPageMetrics{12, 8, 10});
    EXPECT_EQ(layout.left(), 120);
    EXPECT_EQ(layout.right(), 1080);
    EXPECT_EQ(layout.headerTop(), 250);
    EXPECT_EQ(layout.headerLineY(), 274);
    EXPECT_EQ(layout.titlesTop(), 286);
    EXPECT_EQ(layout.titlesLineY(), 298);
    EXPECT_EQ(layout.rowsTop(), 310);
    EXPECT_EQ(layout.footerTop(), 1534);
    EXPECT_EQ(layout.footerLineY(), 1526);
    EXPECT_EQ(layout.rowsBottom(), 1518);
    EXPECT_EQ(layout.FooterX(70), 1010);
    // Every row advances by the line height, whatever its text.
    EXPECT_EQ(layout.RowTop(0), 310);
    EXPECT_EQ(layout.RowTop(3), 340);
}

TEST(HistoryPageLayout, RowsSplitIntoPagesWhereTheyReachTheBottom) {
    struct Case {
        const char *name;
        QRect page;
        std::size_t rows;
        std::vector<std::pair<std::size_t, std::size_t>> pages; // first row, end row
    };
    const Case cases[] = {
        {"one row: one page", kPage, 1, {{0, 1}}},
        {"no rows: one page with header and footer", kPage, 0, {{0, 0}}},
        {"rows end exactly at the bottom with the last row", kPage, 121, {{0, 121}}},
        {"rows end exactly at the bottom before the last row", kPage, 122, {{0, 121}, {121, 122}}},
        // One unit more: the 122nd row starts above the bottom and is still drawn on the page.
        {"a row starting above the bottom stays", QRect(0, 0, 1000, 1401), 122, {{0, 122}}},
        {"three pages", kPage, 243, {{0, 121}, {121, 242}, {242, 243}}},
        // No room between header and footer: one row per page, so printing still ends.
        {"no room for rows", QRect(0, 0, 1000, 150), 3, {{0, 1}, {1, 2}, {2, 3}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (bool withCoordinates : {false, true}) {
            const HistoryPageLayout layout(c.page, withCoordinates, kTenHigh);
            const std::vector<HistoryPageRows> pages = layout.Paginate(c.rows);
            ASSERT_EQ(pages.size(), c.pages.size());
            for (std::size_t i = 0; i < pages.size(); ++i) {
                EXPECT_EQ(pages[i].number, static_cast<int>(i) + 1);
                EXPECT_EQ(pages[i].firstRow, c.pages[i].first);
                EXPECT_EQ(pages[i].endRow, c.pages[i].second);
            }
        }
    }
}

TEST(HistoryPageLayout, HeaderFooterAndTitleTexts) {
    EXPECT_EQ(HistoryPrintFooterText(1), "Page: 1");
    EXPECT_EQ(HistoryPrintFooterText(12), "Page: 12");
    const QDate day(2010, 1, 2);
    EXPECT_EQ(HistoryPrintHeaderText(day), "Date: " + QLocale::system().toString(day, QLocale::LongFormat));
    EXPECT_EQ(HistoryPrintHeaderText(std::nullopt),
              "Date: " + QLocale::system().toString(QDate::currentDate(), QLocale::LongFormat));
    EXPECT_EQ(HistoryPrintHeaderText(QDate()), HistoryPrintHeaderText(std::nullopt));
    EXPECT_EQ(HistoryPrintTitles(true), (QStringList{"TIME", "EVENT", "VALUE", "LONGITUDE", "LATITUDE"}));
    EXPECT_EQ(HistoryPrintTitles(false), (QStringList{"TIME", "EVENT", "VALUE"}));
}

} // namespace
