/*
 * Shared helpers of the detector pages. A row with a format becomes a decimal field and a row
 * without one becomes an integer field. Filling sets the format and range before the value, and
 * storing turns the field's text into the file's full-stop form. FollowList passes a refused list
 * change on to the selectionRefused callback that the window sets.
 */
#include "settings/detectorpagemodel.h"

#include "settings/doubleparammodel.h"
#include "settings/intparammodel.h"
#include "settings/tableroweditor.h"

#include <cmath>

namespace kr3950 {

QString DetectorPageModel::WithFullStop(QString text) {
    return text.replace(QLatin1Char(','), QLatin1Char('.'));
}

FieldParamModel &DetectorPageModel::AddNumberField(const NumberFieldRow &row) {
    // A null format is what selects the integer field, so decimal rows must always carry a format.
    if (row.format == nullptr)
        return Add<IntParamModel>(row.id, row.path);
    return Add<DoubleParamModel>(row.id, row.path);
}

FieldParamModel &DetectorPageModel::AddTableField(const NumberFieldRow &row) {
    // No path is passed: these fields take their values from the page's own table rather than from
    // a file item.
    if (row.format == nullptr)
        return Add<IntParamModel>(row.id);
    return Add<DoubleParamModel>(row.id);
}

void DetectorPageModel::SetFormatAndRange(FieldParamModel &field, const NumberFieldRow &row,
                                          SpinParamModel *spin) {
    if (field.kind() == ParamControlModel::Kind::DoubleField) {
        auto &decimal = static_cast<DoubleParamModel &>(field);
        decimal.SetFormat(row.format);
        decimal.SetRangeWithSpin(row.minimum, row.maximum, spin);
    } else {
        auto &integer = static_cast<IntParamModel &>(field);
        // Integer bounds are rounded to nearest, with halves away from zero: a minimum of -0.5
        // becomes -1 and a maximum of 9.5 becomes 10.
        integer.SetRangeWithSpin(int(std::lround(row.minimum)), int(std::lround(row.maximum)), spin);
    }
}

void DetectorPageModel::FillNumberField(FieldParamModel &field, const NumberFieldRow &row,
                                        const QString &value, SpinParamModel *spin) {
    // The format and range go first so that the value is shown in the row's format.
    SetFormatAndRange(field, row, spin);
    field.SetValue(value);
}

QString DetectorPageModel::StoredText(FieldParamModel &field) {
    return WithFullStop(field.GetValue());
}

void DetectorPageModel::FillFromItem(FieldParamModel &field, const NumberFieldRow &row,
                                     SpinParamModel *spin) {
    FillNumberField(field, row, Item(row.path), spin);
}

void DetectorPageModel::StoreToItem(FieldParamModel &field, const NumberFieldRow &row) {
    Item(row.path) = StoredText(field);
}

void DetectorPageModel::FollowList(TableRowEditor &editor) {
    const int refused = editor.FollowList();
    // Zero means the change was taken. A refusal while no callback is set is dropped.
    if (refused != 0 && selectionRefused)
        selectionRefused(refused);
}

} // namespace kr3950
