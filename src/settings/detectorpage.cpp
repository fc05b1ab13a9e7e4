/*
 * Window side of the detector pages. The constructor hooks the model's selectionRefused callback
 * to a handler that focuses the refusing field and shows message 149. The destructor unhooks it,
 * so the model never calls into a destroyed window. FoldRows rearranges the first grid found in
 * the page layout into two side-by-side column sets.
 */
#include "settings/detectorpage.h"

#include "settings/detectorpagemodel.h"

#include "history/numberedmessage.h"

#include <QGridLayout>

namespace kr3950 {

namespace {

constexpr int kParameterOutOfRange = 149;
constexpr int kFoldGap = 16;

} // namespace

CDetectorPage::CDetectorPage(SettingsPageModel &model, int dialogId, const char *context,
                             std::span<const PageRow> rows, QWidget *parent)
    : CSettingsPage(model, dialogId, context, rows, parent) {
    // Only detector models carry the callback. The lambda captures this, which is why the
    // destructor has to clear it.
    if (auto *detector = dynamic_cast<DetectorPageModel *>(&model))
        detector->selectionRefused = [this](int controlId) { SelectionRefused(controlId); };
}

CDetectorPage::~CDetectorPage() {
    if (auto *detector = dynamic_cast<DetectorPageModel *>(&model()))
        detector->selectionRefused = nullptr;
}

void CDetectorPage::FoldRows(int firstMoved) {
    QGridLayout *grid = nullptr;
    for (int i = 0; layout() != nullptr && i < layout()->count() && grid == nullptr; ++i)
        grid = qobject_cast<QGridLayout *>(layout()->itemAt(i)->layout());
    if (grid == nullptr)
        return;
    const int rows = grid->rowCount();
    const int columns = grid->columnCount();
    int top = 0;
    // Leading empty rows (nothing in columns 0 and 1) are skipped, so firstMoved counts from the
    // first row that holds a field.
    while (top < rows && grid->itemAtPosition(top, 0) == nullptr && grid->itemAtPosition(top, 1) == nullptr)
        ++top;
    for (int row = top + firstMoved; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            QLayoutItem *item = grid->itemAtPosition(row, column);
            if (item == nullptr || item->widget() == nullptr)
                continue;
            QWidget *widget = item->widget();
            grid->removeWidget(widget);
            // Each moved row goes up by firstMoved and right past one gap column. For example,
            // with 3 columns and firstMoved 6, the widget at row top+6, column 0 lands at row top,
            // column 4.
            grid->addWidget(widget, row - firstMoved, columns + 1 + column);
        }
    }
    // Column `columns` stays empty and only holds the fold gap.
    grid->setColumnMinimumWidth(columns, kFoldGap);
}

void CDetectorPage::SelectionRefused(int controlId) {
    QWidget *field = controlWidget(controlId);
    if (field != nullptr)
        field->setFocus(Qt::OtherFocusReason);
    ShowNumberedMessage(this, kParameterOutOfRange, MessageKind::Error);
    // The focus is set again after the message so that the field holds it once the message is
    // gone.
    if (field != nullptr)
        field->setFocus(Qt::OtherFocusReason);
}

} // namespace kr3950
