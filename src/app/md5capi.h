#pragma once

#include <QString>

namespace kr3950 {

// MD5 digest of a password text as lower-case hexadecimal. The digest covers every UTF-8 byte of
// the text, so passwords with non-ASCII characters are not cut short.
class Cmd5Capi {
public:
    virtual ~Cmd5Capi() = default;

    // Sets `digest` to the digest of the text and returns it.
    QString HashText(const QString &text);

    QString digest;
};

} // namespace kr3950
