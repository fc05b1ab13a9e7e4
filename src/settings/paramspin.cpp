/*
 * Builds two fixed-size arrow buttons stacked with no margin or spacing, and each click steps the
 * spin model by +1 or -1. The widget itself only mirrors the model's visibility and enabled state,
 * and it clears the model's callback when it is destroyed.
 */
#include "settings/paramspin.h"

#include "settings/spinparammodel.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace kr3950 {

namespace {

constexpr int kArrowWidth = 16;
constexpr int kArrowHeight = 11;

QToolButton *arrowButton(Qt::ArrowType arrow, const QString &name, QWidget *parent) {
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setArrowType(arrow);
    // Because the arrows never take the focus, clicking them leaves the keyboard focus on the
    // field.
    button->setFocusPolicy(Qt::NoFocus);
    // A held button keeps sending clicked, and each click is one step.
    button->setAutoRepeat(true);
    button->setFixedSize(kArrowWidth, kArrowHeight);
    return button;
}

} // namespace

CParamSpin::CParamSpin(SpinParamModel &model, QWidget *parent)
    : QWidget(parent), model_(model), up_(arrowButton(Qt::UpArrow, QStringLiteral("up"), this)),
      down_(arrowButton(Qt::DownArrow, QStringLiteral("down"), this)) {
    setObjectName(QStringLiteral("spin%1").arg(model.id()));
    setFocusPolicy(Qt::NoFocus);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(up_);
    layout->addWidget(down_);
    connect(up_, &QToolButton::clicked, this, [this] { model_.Step(1); });
    connect(down_, &QToolButton::clicked, this, [this] { model_.Step(-1); });
    model_.viewChanged = [this] { Refresh(); };
    Refresh();
}

CParamSpin::~CParamSpin() {
    model_.viewChanged = nullptr;
}

void CParamSpin::Refresh() {
    setVisible(model_.visible());
    setEnabled(model_.enabled());
}

} // namespace kr3950
