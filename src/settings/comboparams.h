#pragma once

#include <QComboBox>

namespace kr3950 {

class ComboParamModel;

// A drop-down list showing a list model; a selection of the user goes to the model, which tells
// the page.
class CComboParams : public QComboBox {
    Q_OBJECT
public:
    CComboParams(ComboParamModel &model, QWidget *parent);
    ~CComboParams() override;

protected:
    bool event(QEvent *event) override;

private:
    void Refresh();

    ComboParamModel &model_;
};

} // namespace kr3950
