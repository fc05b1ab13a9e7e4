/*
 * Turns a page's drawing rectangle and the printer font's measurements into fixed positions, then
 * splits the table's rows into numbered pages and builds the header, footer and title texts. The
 * constructor stacks the header bands down from the top inset and the footer bands up from the
 * bottom inset; rows fill the gap between them. RowsPerPage and Paginate use only the stored
 * rowsTop_, rowsBottom_ and lineHeight_.
 */
#include "history/historypagelayout.h"

#include "app/stringtable.h"
#include "history/historycolumns.h"

#include <QDate>
#include <QLocale>

#include <algorithm>

namespace kr3950 {

namespace {

// String table ids passed to Text for the footer and header labels.
constexpr int kPageText = 163;
constexpr int kDateText = 164;

// Insets of the drawing rectangle: at the sides, and above the header and below the footer.
constexpr int kSideInset = 20;
constexpr int kEndInset = 50;

} // namespace

HistoryPageLayout::HistoryPageLayout(const QRect &page, bool withCoordinates,
                                     const HistoryPageMetrics &metrics)
    : lineHeight_(std::max(1, metrics.lineHeight)) {
    // The rectangle's right and bottom edges as exclusive ends.
    const int pageRight = page.left() + page.width();
    const int pageBottom = page.top() + page.height();
    const int contentWidth = page.width() - 2 * kSideInset;
    left_ = page.left() + kSideInset;
    right_ = pageRight - kSideInset;

    const std::vector<double> fractions = HistoryColumnFractions(withCoordinates);
    // Every column but the mark gets a position; the mark follows the last one.
    int x = left_;
    // Stops one short of the last fraction, which belongs to the mark: with 4 fractions, 3 columns
    // get positions.
    for (std::size_t column = 0; column + 1 < fractions.size(); ++column) {
        columnX_.push_back(x);
        x += static_cast<int>(contentWidth * fractions[column]);
    }
    markX_ = x;

    const int header = metrics.headerHeight;
    // Each gap is a whole header height, so a taller font pushes rowsTop_ further down.
    int top = page.top() + kEndInset;
    headerTop_ = top;
    top += 2 * header;
    headerLineY_ = top;
    top += header;
    titlesTop_ = top;
    top += header;
    titlesLineY_ = top;
    top += header;
    rowsTop_ = top;

    const int footer = metrics.footerHeight;
    int bottom = pageBottom - kEndInset;
    bottom -= 2 * footer;
    footerTop_ = bottom;
    bottom -= footer;
    footerLineY_ = bottom;
    bottom -= footer;
    rowsBottom_ = bottom;
}

int HistoryPageLayout::RowTop(std::size_t indexOnPage) const {
    return rowsTop_ + static_cast<int>(indexOnPage) * lineHeight_;
}

std::size_t HistoryPageLayout::RowsPerPage() const {
    const long long room = static_cast<long long>(rowsBottom_) - rowsTop_;
    // A page too small for any row still takes one, so Paginate always advances.
    if (room <= 0)
        return 1;
    // Rounds up, so the last row may cross rowsBottom_: room 100 with lineHeight 30 gives 4 rows.
    return static_cast<std::size_t>((room + lineHeight_ - 1) / lineHeight_);
}

std::vector<HistoryPageRows> HistoryPageLayout::Paginate(std::size_t rowCount) const {
    const std::size_t perPage = RowsPerPage();
    std::vector<HistoryPageRows> pages;
    std::size_t first = 0;
    // The do-while makes an empty table one page {1, 0, 0}; 10 rows at 4 per page give [0,4),
    // [4,8), [8,10).
    do {
        const std::size_t end = std::min(rowCount, first + perPage);
        pages.push_back({static_cast<int>(pages.size()) + 1, first, end});
        first = end;
    } while (first < rowCount);
    return pages;
}

QString HistoryPrintHeaderText(const std::optional<QDate> &day) {
    // An invalid date is treated like no day and prints today.
    const QDate date = day && day->isValid() ? *day : QDate::currentDate();
    return Text(kDateText) + QLatin1Char(' ') + QLocale::system().toString(date, QLocale::LongFormat);
}

QString HistoryPrintFooterText(int pageNumber) {
    return Text(kPageText) + QString::asprintf(" %d", pageNumber);
}

QStringList HistoryPrintTitles(bool withCoordinates) {
    QStringList titles;
    for (const HistoryColumn column : HistoryColumns(withCoordinates)) {
        if (column != HistoryColumn::Mark)
            titles << HistoryColumnHeader(column);
    }
    return titles;
}

} // namespace kr3950
