#pragma once
#include <cstddef>
namespace kr3950 {
struct StringEntry {
    int id;
    const char *text;
}; // UTF-8
// The program's own (English) texts, sorted by id, ids unique.
extern const StringEntry kEnglishStrings[];
extern const std::size_t kEnglishStringCount;
} // namespace kr3950
