/*
 * Checks for the password dialogs: each entry is trimmed, then hashed with Cmd5Capi only when
 * something is left, and the digest is compared as exact text or returned.
 */
#include "maintenance/passwordrules.h"

#include "app/md5capi.h"

namespace kr3950 {

QString PasswordRules::Stripped(const QString &entry) {
    return entry.trimmed();
}

bool PasswordRules::Matches(const QString &entry, const QString &passwordHash) {
    const QString password = Stripped(entry);
    // The isEmpty test is evaluated first, so a blank entry is never hashed and never matches,
    // whatever digest is stored.
    return !password.isEmpty() && Cmd5Capi().HashText(password) == passwordHash;
}

std::optional<QString> PasswordRules::NewPasswordDigest(const QString &entry, const QString &confirmation) {
    const QString password = Stripped(entry);
    if (password.isEmpty() || Stripped(confirmation) != password)
        return std::nullopt;
    return Cmd5Capi().HashText(password);
}

} // namespace kr3950
