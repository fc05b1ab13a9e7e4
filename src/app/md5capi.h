#pragma once

#include <QString>

namespace kr3950 {

// MD5 digest of a password text as lower-case hexadecimal. The text is converted to the interface
// language's 8-bit code page first (windows-1252, windows-1251 or windows-31j), as ini files of
// other installations carry it, and every byte of the converted text is hashed (a two-byte
// Japanese character counts twice). A text the code page cannot hold is hashed as UTF-8, so two
// different passwords never meet in one replacement character.
class Cmd5Capi {
public:
    virtual ~Cmd5Capi() = default;

    // Sets `digest` to the digest of the text and returns it, for the current interface language.
    QString HashText(const QString &text);
    // The same for the given interface language (0 English ... 4 Japanese).
    QString HashText(const QString &text, int language);

    QString digest;
};

} // namespace kr3950
