#pragma once

#include <QCheckBox>

namespace kr3950 {

class CheckParamModel;

// A check box showing a check model; a click of the user goes to the model, which tells the page.
class CCheckBox : public QCheckBox {
    Q_OBJECT
public:
    CCheckBox(CheckParamModel &model, const QString &text, QWidget *parent);
    ~CCheckBox() override;

protected:
    bool event(QEvent *event) override;

private:
    void Refresh();

    CheckParamModel &model_;
};

} // namespace kr3950
