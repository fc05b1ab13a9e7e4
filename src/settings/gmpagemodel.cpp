#include "settings/gmpagemodel.h"

#include "settings/comboparammodel.h"
#include "settings/fieldparammodel.h"
#include "settings/intparammodel.h"
#include "settings/settingsitemtable.h"

#include "app/stringtable.h"

namespace kr3950 {

namespace {

constexpr char16_t kDataSource[] = u"DetectorParameters/datasource";
// "Gamma+GM", "Gamma", "GM": the entry's index is the value in the file.
constexpr int kDataSourceTexts[] = {212, 213, 214};

} // namespace

// In page and store order; none has a range.
const std::array<NumberFieldRow, 7> GMPageModel::kRows = {{
    {1013, u"DetectorParameters/arg_A", "%0.1f", 0, 0},
    {1010, u"DetectorParameters/arg_C", "%0.1f", 0, 0},
    {1011, u"DetectorParameters/HV", nullptr, 0, 0},
    {1012, u"DetectorParameters/delta", nullptr, 0, 0},
    {1014, u"DetectorParameters/xDER", "%0.9f", 0, 0},
    {1015, u"DetectorParameters/xAlfa", "%0.1f", 0, 0},
    {1016, u"DetectorParameters/xBeta", "%0.1f", 0, 0},
}};

GMPageModel::GMPageModel(SettingsPageContext context) : DetectorPageModel(context, kGmXmlBit) {
    for (std::size_t i = 0; i < kRows.size(); ++i)
        fields_[i] = &AddNumberField(kRows[i]);
    dataSource_ = &Add<ComboParamModel>(kDataSourceList, kDataSource);
    SetFocusId(kRows.front().id);
}

void GMPageModel::Fill() {
    for (std::size_t i = 0; i < kRows.size(); ++i)
        FillFromItem(*fields_[i], kRows[i]);
    QStringList entries;
    for (int text : kDataSourceTexts)
        entries << Text(text);
    dataSource_->SetEntries(entries);
    // The value reads like the C library's conversion of its leading number; one outside the list
    // leaves no entry chosen.
    const std::optional<int> value = IntParamModel::ParseLeadingInt(Item(kDataSource));
    dataSource_->SetCurrent(value.value_or(-1));
}

// With no entry chosen the value stays as the file has it: the file knows only 0, 1 and 2.
void GMPageModel::Store() {
    for (std::size_t i = 0; i < kRows.size(); ++i)
        StoreToItem(*fields_[i], kRows[i]);
    if (dataSource_->current() >= 0)
        Item(kDataSource) = QString::number(dataSource_->current());
}

} // namespace kr3950
