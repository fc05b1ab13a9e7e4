#pragma once

#include <QProgressBar>

namespace kr3950 {

class ProgressParamModel;

// A progress bar showing a progress model, without a text of its own (the page shows the value
// beside it).
class CParamProgress : public QProgressBar {
    Q_OBJECT
public:
    CParamProgress(ProgressParamModel &model, QWidget *parent);
    ~CParamProgress() override;

private:
    void Refresh();

    ProgressParamModel &model_;
};

} // namespace kr3950
