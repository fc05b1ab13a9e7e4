#pragma once

#include "settings/fieldparammodel.h"

#include <optional>

namespace kr3950 {

class SpinParamModel;

// A decimal field. Texts are trimmed, take the interface language's decimal point for "," and "."
// and read as their leading number (none: 0); the field shows the number with its display format
// ("%f" until a page sets one). Infinity, NaN and numbers too large for a double are invalid and
// stay as typed, so that no such text ever reaches an instrument file.
class DoubleParamModel : public RangedFieldModel<double> {
public:
    static constexpr int kDefaultSpinScale = 10;

    explicit DoubleParamModel(int id) : RangedFieldModel(id, Kind::DoubleField) {}

    void SetValue(const QString &text) override;
    QString GetValue() override;
    bool Validate() override;
    // The spin's range is the bounds times `scale`, truncated; each click moves the value by one
    // step of 1/scale.
    void SetRangeWithSpin(double a, double b, SpinParamModel *spin, int scale = kDefaultSpinScale);
    void SpinStep(int delta) override;

    void SetFormat(const char *format) { format_ = format; }
    const char *format() const { return format_; }
    // The last number parsed; empty when it was not a finite number.
    std::optional<double> value() const { return value_; }

    // The leading number of a field text (trimmed, normalised); empty when it is infinite, NaN or
    // too large for a double.
    static std::optional<double> ParseDecimal(const QString &text);

protected:
    void TextChanged() override;

private:
    std::optional<double> value_ = 0.0;
    const char *format_ = "%f";
    SpinParamModel *spin_ = nullptr;
    int scale_ = kDefaultSpinScale;
};

} // namespace kr3950
