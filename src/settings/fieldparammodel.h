#pragma once

#include "settings/paramcontrolmodel.h"

#include <algorithm>

namespace kr3950 {

// An edit field: the text it shows and whether its last validation failed. Every change of the
// text tells the page, whether typed or set by the page (filling a page therefore marks it
// changed until the page clears its flag). Only Validate decides the invalid state; SetRange
// clears it; SetValue and typing leave it as it is.
class FieldParamModel : public ParamControlModel {
public:
    using ParamControlModel::ParamControlModel;

    const QString &text() const { return text_; }
    bool invalid() const { return invalid_; }

    // What the user typed.
    void Type(const QString &text) { SetText(text); }

    virtual void SetValue(const QString &text) = 0;
    // Validates and answers the value text; throws InvalidParameterError when it is not allowed.
    virtual QString GetValue() = 0;
    virtual bool Validate() = 0;

    // One click of the spin bound to this field (+1 up, -1 down); fields without one ignore it.
    virtual void SpinStep(int delta) { (void)delta; }

    QString StateText() const override { return text_; }

protected:
    void SetText(const QString &text);
    void SetInvalid(bool invalid);
    // Answers the value text, or throws when `valid` is false.
    QString Checked(bool valid, const QString &value) const;
    virtual void TextChanged() {}

private:
    QString text_;
    bool invalid_ = false;
};

// The range part every field type shares: the smaller and the larger bound, and no range at all
// when both are equal.
template <typename T> class RangedFieldModel : public FieldParamModel {
public:
    using FieldParamModel::FieldParamModel;

    void SetRange(const T &a, const T &b) {
        SetInvalid(false);
        minimum_ = std::min(a, b);
        maximum_ = std::max(a, b);
        hasRange_ = a != b;
    }
    bool hasRange() const { return hasRange_; }
    const T &minimum() const { return minimum_; }
    const T &maximum() const { return maximum_; }

protected:
    bool InRange(const T &value) const { return !hasRange_ || (minimum_ <= value && value <= maximum_); }

private:
    bool hasRange_ = false;
    T minimum_{};
    T maximum_{};
};

} // namespace kr3950
