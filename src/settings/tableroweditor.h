#pragma once

#include <QString>

#include <vector>

namespace kr3950 {

class ComboParamModel;
class FieldParamModel;
class ParamControlModel;
class PageItemTable;

// A list that chooses a row of a page's own table and the fields that show that row. The row
// shown is remembered apart from the list's choice, so that a change of the list knows where the
// shown values belong.
class TableRowEditor {
public:
    struct Field {
        FieldParamModel *field;
        int column;
    };

    TableRowEditor(PageItemTable &table, ComboParamModel &list, std::vector<Field> fields);

    ComboParamModel &list() const { return list_; }
    int shownRow() const { return shown_; }

    // Shows the row's values in the fields and remembers it as the row shown; a row outside the
    // table is only remembered.
    void Show(int row);
    // Moves the shown fields' values into the table at the row shown (when it lies in the table),
    // all of them or, when one is not allowed, none: then throws InvalidParameterError for the
    // first such field, which is marked invalid.
    void MoveShown();
    // The list chose an entry: moves the shown values and shows the chosen row; answers 0. When a
    // shown value is not allowed the table stays as it was, the list returns to the row shown and
    // the answer is the field's control id.
    int FollowList();

    // The user's choice of the row in the list; answers the field that shows the column there, or
    // the list itself for a column no field shows (the row's name).
    ParamControlModel *ShowCell(int row, int column);
    // The element path of the item that the field with this control id shows; empty for none.
    QString ItemOf(int controlId) const;

private:
    PageItemTable &table_;
    ComboParamModel &list_;
    std::vector<Field> fields_;
    int shown_ = -1;
};

} // namespace kr3950
