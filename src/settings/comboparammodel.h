#pragma once

#include "settings/paramcontrolmodel.h"

#include <QStringList>

namespace kr3950 {

// A drop-down list: its entries and the current one (-1: none). The page fills, selects and reads
// it; a new selection by the user tells the page, the list itself as the sender.
class ComboParamModel : public ParamControlModel {
public:
    explicit ComboParamModel(int id) : ParamControlModel(id, Kind::List) {}

    const QStringList &entries() const { return entries_; }
    void SetEntries(const QStringList &entries);
    int current() const { return current_; }
    // Set by the page: no notification. Out of range: no selection.
    void SetCurrent(int index);
    // A selection of the user; a new entry tells the page.
    void Select(int index);
    // The current entry's text, empty when none is selected.
    QString currentText() const;

    // The entry with exactly this text, or -1.
    int FindExact(const QString &text) const;
    // The list's own search for a typed value: the first entry that begins with the text (letter
    // case ignored), looking from entry 1 on and wrapping to entry 0; -1 when none does.
    int FindPrefix(const QString &text) const;

    QString StateText() const override { return currentText(); }

private:
    QStringList entries_;
    int current_ = -1;
};

} // namespace kr3950
