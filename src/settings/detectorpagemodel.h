#pragma once

#include "settings/settingspagemodel.h"

#include <functional>

namespace kr3950 {

class FieldParamModel;
class SpinParamModel;
class TableRowEditor;

// One number field of a detector page over one item of the page's file.
struct NumberFieldRow {
    int id;
    const char16_t *path; // below the file's root element
    const char *format;   // display format of a decimal field; nullptr for an integer field
    double minimum;       // equal bounds: no range, any text stores as its number
    double maximum;
};

// What the detector pages share: integer and decimal fields built from rows, decimal values
// stored with a full stop whatever the interface language, and the lists that choose which row
// of a page's own table the fields show.
class DetectorPageModel : public SettingsPageModel {
public:
    using SettingsPageModel::SettingsPageModel;

    // Told when a list change was refused because the shown field `controlId` holds a value that
    // cannot go into the page's table; the list shows its previous entry again and the field is
    // marked invalid.
    std::function<void(int controlId)> selectionRefused;

    // The text with every comma turned into a full stop, the decimal point of the settings files.
    static QString WithFullStop(QString text);

protected:
    // An integer field for a row without a format, else a decimal field, editing the row's item.
    FieldParamModel &AddNumberField(const NumberFieldRow &row);
    // The same for a field that shows a column of the page's own table (the row's path names the
    // column).
    FieldParamModel &AddTableField(const NumberFieldRow &row);
    // Sets the field's format and range, with the spin (scale 10) when given.
    static void SetFormatAndRange(FieldParamModel &field, const NumberFieldRow &row,
                                  SpinParamModel *spin = nullptr);
    // The same, then shows `value`.
    static void FillNumberField(FieldParamModel &field, const NumberFieldRow &row, const QString &value,
                                SpinParamModel *spin = nullptr);
    // The field's value as the file keeps it; throws InvalidParameterError when it is not allowed.
    static QString StoredText(FieldParamModel &field);

    // The fields of a row of this page's file: filled from and stored to the row's item.
    void FillFromItem(FieldParamModel &field, const NumberFieldRow &row, SpinParamModel *spin = nullptr);
    void StoreToItem(FieldParamModel &field, const NumberFieldRow &row);

    // The editor's list chose another entry: the shown row goes into the table and the chosen one
    // is shown, or the change is refused (see selectionRefused).
    void FollowList(TableRowEditor &editor);
};

} // namespace kr3950
