/*
 * Checks how PasswordRules judges a typed entry against a stored digest, and how it builds the
 * digest of a new password from an entry and its confirmation. Both trim white space at the ends
 * of an entry before hashing, treat a blank entry as no password, and compare case-sensitively.
 */
#include "maintenance/passwordrules.h"

#include "app/md5capi.h"
#include "support/qtprinters.h"

#include <gtest/gtest.h>

using namespace kr3950;

namespace {

TEST(PasswordRules, EntriesCountWithoutTheWhiteSpaceAtTheirEnds) {
    const QString digest = Cmd5Capi().HashText("pass word");
    struct Case {
        const char *entry;
        QString hash;
        bool matches;
    };
    // An uppercase copy of the right digest fails, so digests compare exactly as stored. The
    // doubled inner space fails because only the ends are trimmed.
    const Case cases[] = {
        {"pass word", digest, true},
        {" \tpass word \r\n", digest, true},
        {"pass  word", digest, false},
        {"   ", Cmd5Capi().HashText("   "), false}, // blank entries are never hashed
        {"", Cmd5Capi().HashText(""), false},
        {"pass word", digest.toUpper(), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PasswordRules::Matches(QString::fromLatin1(c.entry), c.hash), c.matches) << c.entry;
}

TEST(PasswordRules, NewPasswordNeedsAnEqualConfirmation) {
    // The first entry is trimmed before the comparison, so " abc " confirms "abc" and the result
    // is the digest of abc.
    EXPECT_EQ(PasswordRules::NewPasswordDigest(" abc ", "abc"), Cmd5Capi().HashText("abc"));
    EXPECT_EQ(PasswordRules::NewPasswordDigest("abc", "abd"), std::nullopt);
    EXPECT_EQ(PasswordRules::NewPasswordDigest("abc", "ABC"), std::nullopt);
    EXPECT_EQ(PasswordRules::NewPasswordDigest("  ", "  "), std::nullopt);
}

} // namespace
