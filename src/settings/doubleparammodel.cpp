#include "settings/doubleparammodel.h"

#include "settings/spinparammodel.h"

#include "app/decimalformat.h"
#include "app/interfacelanguage.h"

#include <QByteArray>

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>

#include <locale.h>

namespace kr3950 {

namespace {

// The spin of a decimal field keeps its range and position in 16 bits.
constexpr double kSpinLowest = std::numeric_limits<short>::min();
constexpr double kSpinHighest = std::numeric_limits<short>::max();

int spinBound(double value, int scale) {
    return int(std::trunc(std::clamp(value * scale, kSpinLowest, kSpinHighest)));
}

// Whether the leading number of a normalised text is too large for a double. The conversion the
// program uses answers 0 for such a text; the C library's conversion in the C locale tells.
bool overflows(const QString &normalized) {
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    QString text = normalized.trimmed();
    text.replace(InterfaceLanguage::DecimalPoint(), QLatin1Char('.'));
    const QByteArray ascii = text.toLatin1();
    errno = 0;
    const double value = strtod_l(ascii.constData(), nullptr, cLocale);
    return errno == ERANGE && std::isinf(value);
}

} // namespace

std::optional<double> DoubleParamModel::ParseDecimal(const QString &text) {
    const QString normalized = CDecimalFormat::NormalizeDecimal(text.trimmed());
    const double value = CDecimalFormat::StringToDouble(normalized);
    if (!std::isfinite(value) || overflows(normalized))
        return std::nullopt;
    return value;
}

void DoubleParamModel::SetValue(const QString &text) {
    const std::optional<double> number = ParseDecimal(text);
    SetText(number ? CDecimalFormat::FormatNumber(format_, *number) : text.trimmed());
}

bool DoubleParamModel::Validate() {
    value_ = ParseDecimal(text());
    const bool valid = value_.has_value() && InRange(*value_);
    SetInvalid(!valid);
    return valid;
}

QString DoubleParamModel::GetValue() {
    const bool valid = Validate();
    return Checked(valid, valid ? CDecimalFormat::FormatNumber(format_, *value_) : QString());
}

void DoubleParamModel::SetRangeWithSpin(double a, double b, SpinParamModel *spin, int scale) {
    spin_ = spin;
    scale_ = scale;
    if (spin_ != nullptr)
        spin_->Attach(this, spinBound(a, scale), spinBound(b, scale));
    SetRange(a, b);
    TextChanged();
}

void DoubleParamModel::TextChanged() {
    value_ = ParseDecimal(text());
    if (spin_ != nullptr && value_)
        spin_->SetPosition(spinBound(*value_, scale_));
}

// The decimal spin does not write its buddy's text: the field shows the new position divided by
// the scale.
void DoubleParamModel::SpinStep(int delta) {
    if (spin_ == nullptr || scale_ == 0)
        return;
    const int position = spin_->Clamped(static_cast<long long>(spin_->position()) + delta);
    SetValue(CDecimalFormat::FormatNumber("%f", double(position) / scale_));
}

} // namespace kr3950
