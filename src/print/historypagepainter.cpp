/*
 * Prints the history pages with QPainter in the device's own units. Print opens the painter on the
 * printer and builds one HistoryPageLayout with LayoutFor from the device size and the painter's
 * font. It lets that layout split source_.rowCount rows into pages and hands each page to
 * PaintPage. PaintPage draws the header, the column titles, the rows fetched one by one through
 * source_.cells, and the footer, with ruled lines between them. The two free functions set up the
 * printer's page before printing.
 */
#include "print/historypagepainter.h"

#include <QFontMetrics>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPen>
#include <QPrinter>

#include <algorithm>

namespace kr3950 {

namespace {

// Margins of the paper around the drawing area.
constexpr double kMarginMm = 10.0;
// Width of the ruled lines: a tenth of a millimetre, which a 1200 dpi page still shows.
constexpr double kLineWidthMm = 0.1;
constexpr double kMmPerInch = 25.4;
// Room kept free between a cell's text and the next column.
constexpr int kCellGapDivisor = 4; // a quarter of the line height

// width 0 means "no limit": the header and footer pass 0 so they are always drawn in full.
void drawText(QPainter &painter, int x, int y, int width, const QString &text) {
    const QFontMetrics metrics = painter.fontMetrics();
    // A text wider than its column is shortened rather than drawn over the next one.
    const QString shown = width > 0 ? metrics.elidedText(text, Qt::ElideRight, width) : text;
    // QPainter::drawText takes a baseline point, so adding the ascent makes y the top of the text
    // line.
    painter.drawText(QPoint(x, y + metrics.ascent()), shown);
}

} // namespace

CHistoryPagePainter::CHistoryPagePainter(HistoryPrintSource source) : source_(std::move(source)) {}

HistoryPageLayout CHistoryPagePainter::LayoutFor(const QPainter &painter) const {
    const QFontMetrics metrics = painter.fontMetrics();
    const QRect page(0, 0, painter.device()->width(), painter.device()->height());
    // The layout's sizes come from these font metrics, so LayoutFor and PaintPage must run with
    // the same painter font or rows would not fit the spacing.
    return HistoryPageLayout(page, source_.withCoordinates,
                             HistoryPageMetrics{metrics.height(), metrics.height(), metrics.lineSpacing()});
}

void CHistoryPagePainter::PaintPage(QPainter &painter, const HistoryPageLayout &layout,
                                    const HistoryPageRows &page) const {
    const QFontMetrics metrics = painter.fontMetrics();
    // A device reporting a logical dpi of 0 is read as 1.
    const int dpi = std::max(1, painter.device()->logicalDpiY());
    QPen pen(Qt::black);
    // Worked example: at 1200 dpi, 1200 * 0.1 / 25.4 = 4.7, truncated to 4 device pixels; at 150
    // dpi the result is 0.59, truncated to 0, and the max makes the pen 1 pixel wide.
    pen.setWidth(std::max(1, static_cast<int>(dpi * kLineWidthMm / kMmPerInch)));
    painter.setPen(pen);

    // Column i ends where the next begins; the last one (before the mark) at the mark.
    std::vector<int> columnEnds(layout.columnX().begin() + 1, layout.columnX().end());
    columnEnds.push_back(layout.markX());
    const int gap = layout.lineHeight() / kCellGapDivisor;
    // cells.value yields an empty string for a missing index, so a short cell list draws blanks
    // instead of failing.
    const auto drawCells = [&](const QStringList &cells, int y) {
        for (std::size_t column = 0; column < layout.columnX().size(); ++column) {
            const int x = layout.columnX()[column];
            drawText(painter, x, y, columnEnds[column] - x - gap,
                     cells.value(static_cast<qsizetype>(column)));
        }
    };

    drawText(painter, layout.left(), layout.headerTop(), 0, HistoryPrintHeaderText(source_.day));
    painter.drawLine(layout.left(), layout.headerLineY(), layout.right(), layout.headerLineY());
    drawCells(HistoryPrintTitles(source_.withCoordinates), layout.titlesTop());
    painter.drawLine(layout.left(), layout.titlesLineY(), layout.right(), layout.titlesLineY());

    // The mark is the cell after the last column: with 3 columns it is cells[3], drawn from markX
    // to the right edge.
    const qsizetype markIndex = static_cast<qsizetype>(layout.columnX().size());
    for (std::size_t row = page.firstRow; row < page.endRow; ++row) {
        // Without a cells function the rows are drawn empty, one line height each.
        const QStringList cells = source_.cells ? source_.cells(row) : QStringList();
        // RowTop takes the row's index within this page, not its index in the whole source.
        const int y = layout.RowTop(row - page.firstRow);
        drawCells(cells, y);
        drawText(painter, layout.markX(), y, layout.right() - layout.markX(), cells.value(markIndex));
    }

    const QString footer = HistoryPrintFooterText(page.number);
    painter.drawLine(layout.left(), layout.footerLineY(), layout.right(), layout.footerLineY());
    drawText(painter, layout.FooterX(metrics.horizontalAdvance(footer)), layout.footerTop(), 0, footer);
}

std::optional<int> CHistoryPagePainter::Print(QPrinter &printer) const {
    QPainter painter;
    if (!painter.begin(&printer))
        return std::nullopt;
    const HistoryPageLayout layout = LayoutFor(painter);
    const std::vector<HistoryPageRows> pages = layout.Paginate(source_.rowCount);
    for (const HistoryPageRows &page : pages) {
        // Only the pages after the first start with newPage; if the printer refuses one, the
        // painter is ended and nothing is counted as printed.
        if (page.number > 1 && !printer.newPage()) {
            painter.end();
            return std::nullopt;
        }
        PaintPage(painter, layout, page);
    }
    // end() finishes the output, so a failure there is reported like a failed start.
    if (!painter.end())
        return std::nullopt;
    return static_cast<int>(pages.size());
}

void SetHistoryPageMargins(QPrinter &printer) {
    printer.setPageMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter);
}

void SetUpHistoryPdf(QPrinter &printer, const QString &path) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    SetHistoryPageMargins(printer);
}

} // namespace kr3950
