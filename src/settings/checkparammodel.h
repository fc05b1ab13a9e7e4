#pragma once

#include "settings/paramcontrolmodel.h"

namespace kr3950 {

// A check box whose value is one of two words: the checked word "Enable" and the unchecked word
// "Disable", always in English, the words the instrument understands.
class CheckParamModel : public ParamControlModel {
public:
    explicit CheckParamModel(int id);

    bool checked() const { return checked_; }
    // Set by the page: no notification.
    void SetChecked(bool checked);
    // A click of the user: the box changes and tells the page, itself as the sender.
    void Click();

    // The checked or the unchecked word.
    QString GetValue() const { return checked_ ? checkedWord_ : uncheckedWord_; }
    // Checked exactly when the text, lower-cased, is the checked word lower-cased.
    void SetValue(const QString &text);

    QString StateText() const override { return checked_ ? QStringLiteral("1") : QStringLiteral("0"); }

private:
    QString checkedWord_;
    QString uncheckedWord_;
    bool checked_ = false;
};

} // namespace kr3950
