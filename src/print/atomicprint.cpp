#include "print/atomicprint.h"

#include "app/atomicfile.h"
#include "app/completepdf.h"
#include "print/historypagepainter.h"

#include <QPrinter>

namespace kr3950 {

std::optional<int> PrintAtomically(const CHistoryPagePainter &painter, QPrinter &printer) {
    const QString target = printer.outputFileName();
    if (printer.outputFormat() != QPrinter::PdfFormat || target.isEmpty())
        return painter.Print(printer);
    AtomicFile file(target);
    if (!file.open())
        return std::nullopt;
    // The PDF writer opens the file by name and does not tell of a failed write: the finished file
    // is checked instead.
    printer.setOutputFileName(file.temporaryPath());
    const std::optional<int> pages = painter.Print(printer);
    printer.setOutputFileName(target);
    if (!pages || !IsCompletePdfFile(file.temporaryPath()) || !file.commit())
        return std::nullopt;
    return pages;
}

} // namespace kr3950
