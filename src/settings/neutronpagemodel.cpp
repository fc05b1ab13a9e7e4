#include "settings/neutronpagemodel.h"

#include "settings/fieldparammodel.h"
#include "settings/settingsitemtable.h"
#include "settings/spinparammodel.h"

#include "app/appconfig.h"

namespace kr3950 {

namespace {

constexpr std::size_t kSerialRow = 0;
constexpr std::size_t kSigmaRow = 1;
constexpr std::size_t kFirstTechnologicalRow = 2;
constexpr int kSigmaSpin = 1040;

} // namespace

// In page order; the store order is Sigma, Serial, then the technological fields.
const std::array<NumberFieldRow, 7> NeutronPageModel::kRows = {{
    {1038, u"DetectorParameters/Serial", nullptr, 0, 0},
    {1039, u"DetectorParameters/Sigma", "%0.1f", 1, 9.9},
    {1033, u"DetectorParameters/CalibrationTime", nullptr, 0, 0},
    {1034, u"DetectorParameters/HiThreshold", nullptr, 0, 0},
    {1035, u"DetectorParameters/LoThreshold", nullptr, 0, 0},
    {1036, u"DetectorParameters/HiLevel", nullptr, 0, 0},
    {1037, u"DetectorParameters/LoLevel", nullptr, 0, 0},
}};

NeutronPageModel::NeutronPageModel(SettingsPageContext context) : DetectorPageModel(context, kNeutronXmlBit) {
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        fields_[i] = &AddNumberField(kRows[i]);
        if (i == kSigmaRow)
            sigmaSpin_ = &Add<SpinParamModel>(kSigmaSpin);
    }
    SetFocusId(kRows[kSigmaRow].id);
}

// Outside technological mode the technological items were not read: their fields are hidden and
// left empty.
void NeutronPageModel::Fill() {
    const bool technological = config().technologicalMode != 0;
    fields_[kSerialRow]->SetEnabled(technological);
    FillFromItem(*fields_[kSerialRow], kRows[kSerialRow]);
    FillFromItem(*fields_[kSigmaRow], kRows[kSigmaRow], sigmaSpin_);
    for (std::size_t i = kFirstTechnologicalRow; i < kRows.size(); ++i) {
        fields_[i]->SetVisible(technological);
        if (technological)
            FillFromItem(*fields_[i], kRows[i]);
    }
}

// Outside technological mode the hidden empty fields store 0; the write-back leaves those items
// out of the file in that mode.
void NeutronPageModel::Store() {
    StoreToItem(*fields_[kSigmaRow], kRows[kSigmaRow]);
    if (fields_[kSerialRow]->enabled())
        StoreToItem(*fields_[kSerialRow], kRows[kSerialRow]);
    for (std::size_t i = kFirstTechnologicalRow; i < kRows.size(); ++i)
        StoreToItem(*fields_[i], kRows[i]);
}

} // namespace kr3950
