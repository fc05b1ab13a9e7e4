/*
 * Parses an integer field's text and keeps the parsed number, the field's invalid mark and an
 * attached spin in step: a text change moves the spin, and a spin step writes the text.
 */
#include "settings/intparammodel.h"

#include "settings/spinparammodel.h"

#include <limits>

namespace kr3950 {

std::optional<int> IntParamModel::ParseLeadingInt(const QString &text) {
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    // The loop stops once the magnitude passes INT_MAX + 1, so the long long never overflows; the
    // one extra lets "-2147483648" through, whose magnitude 2147483648 is not above the limit and
    // fits once negated.
    constexpr long long kLimit = static_cast<long long>(std::numeric_limits<int>::max()) + 1;
    long long magnitude = 0;
    for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i) {
        magnitude = magnitude * 10 + (text[i].unicode() - '0');
        if (magnitude > kLimit)
            return std::nullopt;
    }
    const long long number = negative ? -magnitude : magnitude;
    // Catches "+2147483648", which passed the magnitude check but is above INT_MAX.
    if (number > std::numeric_limits<int>::max() || number < std::numeric_limits<int>::min())
        return std::nullopt;
    return int(number);
}

void IntParamModel::SetValue(const QString &text) {
    const QString trimmed = text.trimmed();
    const std::optional<int> number = ParseLeadingInt(trimmed);
    // A number shows as plain digits, so " 007x" becomes "7" and "abc" becomes "0"; only an
    // out-of-range text stays as typed.
    SetText(number ? QString::number(*number) : trimmed);
}

bool IntParamModel::Validate() {
    value_ = ParseLeadingInt(text().trimmed());
    const bool valid = value_.has_value() && InRange(*value_);
    SetInvalid(!valid);
    return valid;
}

QString IntParamModel::GetValue() {
    const bool valid = Validate();
    return Checked(valid, valid ? QString::number(*value_) : QString());
}

void IntParamModel::SetRangeWithSpin(int a, int b, SpinParamModel *spin) {
    spin_ = spin;
    if (spin_ != nullptr)
        spin_->Attach(this, a, b);
    SetRange(a, b);
    TextChanged();
}

void IntParamModel::TextChanged() {
    value_ = ParseLeadingInt(text().trimmed());
    // A text outside the 32-bit range leaves the spin where it was.
    if (spin_ != nullptr && value_)
        spin_->SetPosition(*value_);
}

// The spin writes its buddy's text itself: the position one step on, as plain digits.
void IntParamModel::SpinStep(int delta) {
    if (spin_ == nullptr)
        return;
    SetText(QString::number(spin_->Clamped(static_cast<long long>(spin_->position()) + delta)));
}

} // namespace kr3950
