/*
 * Binds a QLineEdit to a FieldParamModel in both directions. The model's viewChanged callback
 * redraws the field, and each user edit goes to the model's Type. The destructor clears the
 * callback so the model never calls into a destroyed widget.
 */
#include "settings/baseeditparams.h"

#include "settings/fieldparammodel.h"
#include "settings/paramkeys.h"

namespace kr3950 {

namespace {

const QColor kInvalidBackground(255, 180, 180);

} // namespace

CBaseEditParams::CBaseEditParams(FieldParamModel &model, QWidget *parent) : QLineEdit(parent), model_(model) {
    setObjectName(QStringLiteral("edit%1").arg(model.id()));
    model_.viewChanged = [this] { Refresh(); };
    // textEdited fires only for user edits, not for setText, so Refresh never feeds text back into
    // Type.
    connect(this, &QLineEdit::textEdited, this, [this](const QString &text) { model_.Type(text); });
    Refresh();
}

CBaseEditParams::~CBaseEditParams() {
    model_.viewChanged = nullptr;
}

bool CBaseEditParams::event(QEvent *event) {
    return HandleParamControlKey(this, event) || QLineEdit::event(event);
}

void CBaseEditParams::Refresh() {
    // The text is compared first because setText moves the cursor and clears undo, which would
    // disturb typing whenever Type triggers a refresh.
    if (text() != model_.text())
        setText(model_.text());
    if (model_.invalid()) {
        QPalette colours = palette();
        colours.setColor(QPalette::Base, kInvalidBackground);
        colours.setColor(QPalette::Text, Qt::black);
        setPalette(colours);
    } else {
        // A default QPalette restores the normal colours once the value is no longer invalid.
        setPalette(QPalette());
    }
    setVisible(model_.visible());
    setEnabled(model_.enabled());
}

} // namespace kr3950
