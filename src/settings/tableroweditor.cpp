/*
 * Edits one row of a page's table at a time through a list and fields. Show copies a row into the
 * fields, and MoveShown copies the field values back into the table. FollowList does both when the
 * list's choice changes. ShowCell and ItemOf link items to fields. shown_ always names the row the
 * fields hold, which may differ from the list's current entry.
 */
#include "settings/tableroweditor.h"

#include "settings/comboparammodel.h"
#include "settings/fieldparammodel.h"
#include "settings/pageitemtable.h"

#include <QStringList>

namespace kr3950 {

TableRowEditor::TableRowEditor(PageItemTable &table, ComboParamModel &list, std::vector<Field> fields)
    : table_(table), list_(list), fields_(std::move(fields)) {}

void TableRowEditor::Show(int row) {
    shown_ = row;
    // A row outside the table is still remembered, and then MoveShown and ItemOf do nothing for
    // it.
    if (row < 0 || row >= table_.rowCount())
        return;
    for (const Field &field : fields_)
        field.field->SetValue(table_.value(row, field.column));
}

void TableRowEditor::MoveShown() {
    if (shown_ < 0 || shown_ >= table_.rowCount())
        return;
    // Every value is read before anything is written, so a GetValue that throws leaves the table
    // unchanged.
    QStringList values;
    for (const Field &field : fields_)
        values << field.field->GetValue();
    for (std::size_t i = 0; i < fields_.size(); ++i)
        table_.SetValue(shown_, fields_[i].column, values.at(qsizetype(i)));
}

int TableRowEditor::FollowList() {
    try {
        MoveShown();
    } catch (const InvalidParameterError &error) {
        // The list goes back to the row the fields still hold, so that the list and the fields
        // agree again.
        list_.SetCurrent(shown_);
        return error.controlId;
    }
    Show(list_.current());
    return 0;
}

ParamControlModel *TableRowEditor::ShowCell(int row, int column) {
    list_.Select(row);
    for (const Field &field : fields_) {
        if (field.column == column)
            return field.field;
    }
    // No field shows this column, so the list itself stands for it.
    return &list_;
}

QString TableRowEditor::ItemOf(int controlId) const {
    if (shown_ < 0 || shown_ >= table_.rowCount())
        return QString();
    for (const Field &field : fields_) {
        if (field.field->id() == controlId)
            return table_.ItemPath(shown_, field.column);
    }
    return QString();
}

} // namespace kr3950
