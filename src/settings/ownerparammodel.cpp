/*
 * Checks an owner name character by character against a fixed set and against kMaxLength. Validate
 * runs the base text check and ignores its answer, then calls SetInvalid with the opposite of this
 * check's result; GetValue validates first and passes the value through Checked.
 */
#include "settings/ownerparammodel.h"

#include <algorithm>

namespace kr3950 {

namespace {

bool isAllowedCharacter(char16_t c) {
    const bool asciiLetterOrDigit =
        (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
    // Only U+0410 to U+044F count, so Cyrillic letters outside that range, such as Ё and ё, are
    // refused.
    const bool cyrillicLetter = c >= u'\u0410' && c <= u'\u044F';
    return asciiLetterOrDigit || cyrillicLetter || c == u' ' || c == u'.' || c == u',' || c == u'-' ||
           c == u'\'';
}

} // namespace

bool OwnerParamModel::IsAllowed(const QString &owner) {
    return owner.size() <= kMaxLength &&
           std::all_of(owner.cbegin(), owner.cend(), [](QChar c) { return isAllowedCharacter(c.unicode()); });
}

bool OwnerParamModel::Validate() {
    TextParamModel::Validate();
    const bool valid = IsAllowed(value());
    SetInvalid(!valid);
    return valid;
}

QString OwnerParamModel::GetValue() {
    const bool valid = Validate();
    return Checked(valid, value());
}

} // namespace kr3950
