#pragma once

#include "settings/fieldparammodel.h"

#include <optional>

namespace kr3950 {

class SpinParamModel;

// An integer field. Texts read like the C library's base-10 conversion of their leading number
// (no digits: 0) and show as plain decimal digits. A number outside the 32-bit range is invalid
// and stays as typed, so that a long serial number is never cut to the largest integer.
class IntParamModel : public RangedFieldModel<int> {
public:
    explicit IntParamModel(int id) : RangedFieldModel(id, Kind::IntField) {}

    void SetValue(const QString &text) override;
    QString GetValue() override;
    bool Validate() override;
    void SetRangeWithSpin(int a, int b, SpinParamModel *spin);
    void SpinStep(int delta) override;

    // The last number parsed; empty when it lay outside the 32-bit range.
    std::optional<int> value() const { return value_; }

    // The leading base-10 number of a text (blanks first, then an optional sign); 0 when there is
    // none; empty when it does not fit 32 bits.
    static std::optional<int> ParseLeadingInt(const QString &text);

protected:
    void TextChanged() override;

private:
    std::optional<int> value_ = 0;
    SpinParamModel *spin_ = nullptr;
};

} // namespace kr3950
