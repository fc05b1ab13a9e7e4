/*
 * Keeps a list's entries and its selected index, turning any index out of range into -1. The view
 * is told of every change, and the page only of a selection by the user that moves the index.
 */
#include "settings/comboparammodel.h"

namespace kr3950 {

void ComboParamModel::SetEntries(const QStringList &entries) {
    entries_ = entries;
    // New entries drop the selection, because the old index may not fit them.
    current_ = -1;
    NotifyView();
}

void ComboParamModel::SetCurrent(int index) {
    current_ = index >= 0 && index < entries_.size() ? index : -1;
    NotifyView();
}

void ComboParamModel::Select(int index) {
    const int previous = current_;
    SetCurrent(index);
    if (current_ != previous)
        NotifyParamChanged(this);
}

QString ComboParamModel::currentText() const {
    return current_ >= 0 ? entries_.at(current_) : QString();
}

int ComboParamModel::FindExact(const QString &text) const {
    return int(entries_.indexOf(text));
}

int ComboParamModel::FindPrefix(const QString &text) const {
    const int count = int(entries_.size());
    // The search starts at entry 1 and ends at entry 0. With entries "a", "ab", "b" and the text
    // "a", it answers 1. With no entries the loop never runs, so % 0 is never reached.
    for (int step = 1; step <= count; ++step) {
        const int index = step % count;
        if (entries_.at(index).startsWith(text, Qt::CaseInsensitive))
            return index;
    }
    return -1;
}

} // namespace kr3950
