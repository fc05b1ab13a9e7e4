#pragma once

#include "settings/paramcontrolmodel.h"

namespace kr3950 {

// A text of a page that the page sets and the user cannot edit (a label that follows a value).
class StaticTextModel : public ParamControlModel {
public:
    explicit StaticTextModel(int id) : ParamControlModel(id, Kind::StaticText) {}

    const QString &text() const { return text_; }
    void SetText(const QString &text) {
        text_ = text;
        NotifyView();
    }

    QString StateText() const override { return text_; }

private:
    QString text_;
};

} // namespace kr3950
