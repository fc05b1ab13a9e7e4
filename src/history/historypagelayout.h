#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <optional>
#include <vector>

class QDate;

namespace kr3950 {

// Text sizes measured with the printer's font, in the printer's device units.
struct HistoryPageMetrics {
    int headerHeight = 0; // height of the header text
    int footerHeight = 0; // height of the footer text
    int lineHeight = 0;   // the font's line height: every row advances by it
};

// The rows one printed page holds, [firstRow, endRow), and its number (from 1).
struct HistoryPageRows {
    int number = 1;
    std::size_t firstRow = 0;
    std::size_t endRow = 0;
};

// Where everything of a printed history page goes, from the page's drawing rectangle:
//   header "Date: <long date>" at (left, headerTop), a line at headerLineY,
//   the column titles at titlesTop, a line at titlesLineY,
//   the rows from rowsTop, one line height apart, until a row's end reaches rowsBottom,
//   a line at footerLineY, the footer "Page: N" at footerTop ending at the right edge.
// The insets (20 at the sides, 50 above and below) and the column positions (each the content
// width times the column's width fraction, truncated) follow the history table's layout, so all
// pages of a print, of its preview and of a PDF are known before the first is drawn.
class HistoryPageLayout {
public:
    HistoryPageLayout(const QRect &page, bool withCoordinates, const HistoryPageMetrics &metrics);

    // x of the time, event and value columns (with coordinates also longitude and latitude).
    const std::vector<int> &columnX() const { return columnX_; }
    // x of the attachment mark.
    int markX() const { return markX_; }
    int left() const { return left_; }
    int right() const { return right_; }
    int headerTop() const { return headerTop_; }
    int headerLineY() const { return headerLineY_; }
    int titlesTop() const { return titlesTop_; }
    int titlesLineY() const { return titlesLineY_; }
    int rowsTop() const { return rowsTop_; }
    int rowsBottom() const { return rowsBottom_; }
    int footerLineY() const { return footerLineY_; }
    int footerTop() const { return footerTop_; }
    int lineHeight() const { return lineHeight_; }
    // x of a footer text of that width: it ends at the right edge.
    int FooterX(int footerWidth) const { return right_ - footerWidth; }
    // y of the n-th row of a page.
    int RowTop(std::size_t indexOnPage) const;

    // Rows on every page: a page takes rows until one ends at or below rowsBottom, and at least
    // one row, so printing always ends.
    std::size_t RowsPerPage() const;
    // The pages of `rowCount` rows in order; an empty table prints one page without rows.
    std::vector<HistoryPageRows> Paginate(std::size_t rowCount) const;

private:
    std::vector<int> columnX_;
    int markX_ = 0;
    int left_ = 0;
    int right_ = 0;
    int headerTop_ = 0;
    int headerLineY_ = 0;
    int titlesTop_ = 0;
    int titlesLineY_ = 0;
    int rowsTop_ = 0;
    int rowsBottom_ = 0;
    int footerLineY_ = 0;
    int footerTop_ = 0;
    int lineHeight_ = 1;
};

// "Date: " and the day in the user's long date format (today when there is no day).
QString HistoryPrintHeaderText(const std::optional<QDate> &day);
// "Page: N".
QString HistoryPrintFooterText(int pageNumber);
// The column titles of the printed columns (no title for the mark).
QStringList HistoryPrintTitles(bool withCoordinates);

} // namespace kr3950
