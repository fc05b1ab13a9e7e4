#pragma once

#include <QLabel>

namespace kr3950 {

class StaticTextModel;

// A label showing a static text model: the page changes its text, the user cannot.
class CParamStaticText : public QLabel {
    Q_OBJECT
public:
    CParamStaticText(StaticTextModel &model, QWidget *parent);
    ~CParamStaticText() override;

private:
    void Refresh();

    StaticTextModel &model_;
};

} // namespace kr3950
