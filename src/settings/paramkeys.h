#pragma once

class QEvent;
class QWidget;

namespace kr3950 {

// Marks a widget as a page whose parameter controls move the focus among themselves.
void MarkParamPage(QWidget *page);

// The keys every parameter control takes for itself, so that the sheet never acts on them while a
// control has the focus: Enter and Down move the focus to the next visible, enabled control of the
// page in tab order (wrapping), Up to the previous one (also in a closed list), Tab and Escape do
// nothing. Answers true when the event was such a key.
bool HandleParamControlKey(QWidget *control, QEvent *event);

// Moves the focus from `control` to the next (or previous) control of its page that takes it.
void FocusNeighbourControl(QWidget *control, bool forward);

} // namespace kr3950
