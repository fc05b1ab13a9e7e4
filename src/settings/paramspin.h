#pragma once

#include <QWidget>

class QToolButton;

namespace kr3950 {

class SpinParamModel;

// The up-down arrows beside a field: each click steps the field through the spin model. The
// arrows never take the focus, so the keys stay with the fields.
class CParamSpin : public QWidget {
    Q_OBJECT
public:
    CParamSpin(SpinParamModel &model, QWidget *parent);
    ~CParamSpin() override;

    QToolButton *upButton() const { return up_; }
    QToolButton *downButton() const { return down_; }

private:
    void Refresh();

    SpinParamModel &model_;
    QToolButton *up_;
    QToolButton *down_;
};

} // namespace kr3950
