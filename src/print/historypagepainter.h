#pragma once

#include "history/historypagelayout.h"

#include <QDate>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <optional>

class QPainter;
class QPrinter;

namespace kr3950 {

// What a history print shows: the day of the header, the columns and the rows' cell texts.
struct HistoryPrintSource {
    std::optional<QDate> day; // the header's date; today when there is none or it is no date
    bool withCoordinates = false;
    std::size_t rowCount = 0;
    // The cells of a row: time, event, value, with coordinates longitude and latitude, then the mark.
    std::function<QStringList(std::size_t row)> cells;
};

// Draws the pages of a history print with QPainter in the device's own units and the painter's
// default font, as HistoryPageLayout places them: header, titles, rows, footer and the lines.
class CHistoryPagePainter {
public:
    explicit CHistoryPagePainter(HistoryPrintSource source);

    // The layout of every page on the painter's device (its whole drawing area).
    HistoryPageLayout LayoutFor(const QPainter &painter) const;
    void PaintPage(QPainter &painter, const HistoryPageLayout &layout, const HistoryPageRows &page) const;
    // Prints all pages; answers the number printed, or nullopt when the printer did not start
    // (no output file, no printer).
    std::optional<int> Print(QPrinter &printer) const;

private:
    HistoryPrintSource source_;
};

// The page set-up of a history print: 10 mm margins on every side.
void SetHistoryPageMargins(QPrinter &printer);
// A PDF printer for `path`: A4 portrait, high resolution, the history margins.
void SetUpHistoryPdf(QPrinter &printer, const QString &path);

} // namespace kr3950
