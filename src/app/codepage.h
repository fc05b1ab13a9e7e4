#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace kr3950 {

// 8-bit text files the program writes for other programs (the GBS spectrum file, the history
// export) use the code page of the interface language: windows-1252 for English, German and
// French, windows-1251 for Russian, windows-31j (Shift_JIS) for Japanese.
const char *CodePageName(int language);

// The text in the interface language's code page; nullopt when a character cannot be represented.
std::optional<QByteArray> EncodeInCodePage(const QString &text, int language);

} // namespace kr3950
