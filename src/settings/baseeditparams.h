#pragma once

#include <QLineEdit>

namespace kr3950 {

class FieldParamModel;

// An edit field showing a field model: the model's text, its invalid colour (RGB 255, 180, 180
// with black text), its visible and enabled state. What the user types goes to the model, which
// tells the page.
class CBaseEditParams : public QLineEdit {
    Q_OBJECT
public:
    CBaseEditParams(FieldParamModel &model, QWidget *parent);
    ~CBaseEditParams() override;

    FieldParamModel &model() const { return model_; }

protected:
    bool event(QEvent *event) override;

private:
    void Refresh();

    FieldParamModel &model_;
};

} // namespace kr3950
