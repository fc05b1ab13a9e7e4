#include "settings/detectorpage.h"

#include "settings/detectorpagemodel.h"

#include "history/numberedmessage.h"

namespace kr3950 {

namespace {

constexpr int kParameterOutOfRange = 149;

} // namespace

CDetectorPage::CDetectorPage(SettingsPageModel &model, int dialogId, const char *context,
                             std::span<const PageRow> rows, QWidget *parent)
    : CSettingsPage(model, dialogId, context, rows, parent) {
    if (auto *detector = dynamic_cast<DetectorPageModel *>(&model))
        detector->selectionRefused = [this](int controlId) { SelectionRefused(controlId); };
}

CDetectorPage::~CDetectorPage() {
    if (auto *detector = dynamic_cast<DetectorPageModel *>(&model()))
        detector->selectionRefused = nullptr;
}

void CDetectorPage::SelectionRefused(int controlId) {
    QWidget *field = controlWidget(controlId);
    if (field != nullptr)
        field->setFocus(Qt::OtherFocusReason);
    ShowNumberedMessage(this, kParameterOutOfRange, MessageKind::Error);
    if (field != nullptr)
        field->setFocus(Qt::OtherFocusReason);
}

} // namespace kr3950
