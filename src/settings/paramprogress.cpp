/*
 * Shows a ProgressParamModel in a QProgressBar. Each viewChanged copies the range, position,
 * visibility and enabled state into the bar, and the destructor clears the callback so the model
 * stops calling a deleted bar.
 */
#include "settings/paramprogress.h"

#include "settings/progressparammodel.h"

namespace kr3950 {

CParamProgress::CParamProgress(ProgressParamModel &model, QWidget *parent)
    : QProgressBar(parent), model_(model) {
    setObjectName(QStringLiteral("progress%1").arg(model.id()));
    setTextVisible(false);
    model_.viewChanged = [this] { Refresh(); };
    Refresh();
}

CParamProgress::~CParamProgress() {
    model_.viewChanged = nullptr;
}

void CParamProgress::Refresh() {
    setRange(model_.minimum(), model_.maximum());
    setValue(model_.position());
    setVisible(model_.visible());
    setEnabled(model_.enabled());
}

} // namespace kr3950
