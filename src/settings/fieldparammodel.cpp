/*
 * Implements the text, invalid-flag and checked-value steps that all fields share. Setting the
 * text first runs the subclass hook, then updates the view, then tells the page.
 */
#include "settings/fieldparammodel.h"

namespace kr3950 {

void FieldParamModel::SetText(const QString &text) {
    text_ = text;
    TextChanged();
    NotifyView();
    NotifyParamChanged(nullptr);
}

void FieldParamModel::SetInvalid(bool invalid) {
    // An unchanged flag returns early, so the view is not refreshed for nothing.
    if (invalid_ == invalid)
        return;
    invalid_ = invalid;
    NotifyView();
}

QString FieldParamModel::Checked(bool valid, const QString &value) const {
    if (!valid)
        throw InvalidParameterError{id()};
    return value;
}

} // namespace kr3950
