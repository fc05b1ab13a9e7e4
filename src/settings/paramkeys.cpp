/*
 * Gives parameter controls their own key handling. Enter, Down and Up move the focus along the
 * window's focus chain to the nearest control inside the same page that can take it, and Tab,
 * Backtab and Escape are swallowed. The page is the nearest ancestor marked by MarkParamPage, or
 * the window when there is none.
 */
#include "settings/paramkeys.h"

#include <QKeyEvent>
#include <QVariant>
#include <QWidget>

namespace kr3950 {

namespace {

constexpr char kParamPageProperty[] = "kr3950ParamPage";

QWidget *pageOf(QWidget *control) {
    for (QWidget *widget = control->parentWidget(); widget != nullptr; widget = widget->parentWidget()) {
        if (widget->property(kParamPageProperty).toBool())
            return widget;
    }
    return control->window();
}

bool takesFocus(const QWidget *widget, const QWidget *page) {
    // Hidden and disabled widgets, widgets without tab focus and widgets that hand their focus to
    // a proxy are all passed over.
    return page->isAncestorOf(widget) && widget->isVisibleTo(page) && widget->isEnabled() &&
           (widget->focusPolicy() & Qt::TabFocus) != 0 && widget->focusProxy() == nullptr;
}

} // namespace

void MarkParamPage(QWidget *page) {
    page->setProperty(kParamPageProperty, true);
}

void FocusNeighbourControl(QWidget *control, bool forward) {
    QWidget *page = pageOf(control);
    // The focus chain runs through the whole window and is circular: walking it wraps.
    for (QWidget *widget = control;;) {
        widget = forward ? widget->nextInFocusChain() : widget->previousInFocusChain();
        // Coming back to the control ends the walk when no other widget qualifies; the null check
        // stops it on an open chain.
        if (widget == nullptr || widget == control)
            return;
        if (takesFocus(widget, page)) {
            widget->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

bool HandleParamControlKey(QWidget *control, QEvent *event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    // Alt+Down and Alt+Up stay with the control: they open and close a list.
    if ((key->modifiers() & Qt::AltModifier) != 0)
        return false;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
        FocusNeighbourControl(control, true);
        break;
    case Qt::Key_Up:
        FocusNeighbourControl(control, false);
        break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    // These keys are consumed with no action, so the sheet never acts on them.
    case Qt::Key_Escape:
        break;
    default:
        return false;
    }
    event->accept();
    return true;
}

} // namespace kr3950
