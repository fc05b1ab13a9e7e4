/*
 * Mirrors a StaticTextModel in a QLabel. Each viewChanged copies the model's text, visibility and
 * enabled state, and the destructor detaches the callback so the model never calls a deleted
 * label.
 */
#include "settings/paramstatictext.h"

#include "settings/statictextmodel.h"

namespace kr3950 {

CParamStaticText::CParamStaticText(StaticTextModel &model, QWidget *parent) : QLabel(parent), model_(model) {
    setObjectName(QStringLiteral("text%1").arg(model.id()));
    model_.viewChanged = [this] { Refresh(); };
    Refresh();
}

CParamStaticText::~CParamStaticText() {
    model_.viewChanged = nullptr;
}

void CParamStaticText::Refresh() {
    setText(model_.text());
    setVisible(model_.visible());
    setEnabled(model_.enabled());
}

} // namespace kr3950
