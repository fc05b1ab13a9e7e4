#pragma once

#include <QString>

#include <optional>

namespace kr3950 {

// The checks of the password dialogs. An entry counts without the white space at its ends; an
// entry of nothing but blanks is refused and never hashed. Digests compare as exact text, so a
// digest written in upper-case hexadecimal never matches.
class PasswordRules {
public:
    static QString Stripped(const QString &entry);
    // The entry is the password whose digest is `passwordHash`.
    static bool Matches(const QString &entry, const QString &passwordHash);
    // The digest of a new password entered twice; nullopt when the first entry is blank or the
    // second differs from it.
    static std::optional<QString> NewPasswordDigest(const QString &entry, const QString &confirmation);
};

} // namespace kr3950
