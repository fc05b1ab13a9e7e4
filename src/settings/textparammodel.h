#pragma once

#include "settings/fieldparammodel.h"

namespace kr3950 {

// A free text field: the trimmed text, always valid. A range compares texts code unit by code
// unit and is never checked.
class TextParamModel : public RangedFieldModel<QString> {
public:
    explicit TextParamModel(int id) : RangedFieldModel(id, Kind::TextField) {}

    void SetValue(const QString &text) override { SetText(text.trimmed()); }
    QString GetValue() override {
        Validate();
        return value_;
    }
    bool Validate() override {
        value_ = text().trimmed();
        SetInvalid(false);
        return true;
    }
    const QString &value() const { return value_; }

private:
    QString value_;
};

} // namespace kr3950
