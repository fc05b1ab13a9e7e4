#pragma once

#include <optional>

class QPrinter;

namespace kr3950 {

class CHistoryPagePainter;

// Prints the history pages as CHistoryPagePainter::Print does. A printer set to a PDF file prints
// into a temporary file beside it, which takes the file's place only when the printer ended well
// and the PDF is complete; otherwise (a full disk) the answer is nullopt and an existing file keeps
// its content.
std::optional<int> PrintAtomically(const CHistoryPagePainter &painter, QPrinter &printer);

} // namespace kr3950
