/*
 * Models the History page: the history interval with its spin, a two-entry cyclic list and a
 * clock-sync box. Fill and Store map the first two to settings items, and the box to a program
 * configuration flag.
 */
#include "settings/historypagemodel.h"

#include "settings/checkparammodel.h"
#include "settings/comboparammodel.h"
#include "settings/intparammodel.h"
#include "settings/settingsitemtable.h"
#include "settings/spinparammodel.h"
#include "settings/valuewords.h"

#include "app/appconfig.h"
#include "app/stringtable.h"

namespace kr3950 {

namespace {

constexpr int kIntervalMinimum = 60;
constexpr int kIntervalMaximum = 60000;
constexpr int kEnableText = 151;
constexpr int kDisableText = 150;
// The entry indices follow the order given to SetEntries in Fill: Enable first, then Disable.
constexpr int kCyclicEntry = 0;
constexpr int kNotCyclicEntry = 1;
constexpr char16_t kHistTimer[] = u"InstrumentParameters/HistTimer";
constexpr char16_t kHistLoop[] = u"InstrumentParameters/HistLoop";

} // namespace

HistoryPageModel::HistoryPageModel(SettingsPageContext context)
    : SettingsPageModel(context, kSettingsXmlBit) {
    interval_ = &Add<IntParamModel>(1010, kHistTimer);
    intervalSpin_ = &Add<SpinParamModel>(1014);
    cyclic_ = &Add<ComboParamModel>(1012, kHistLoop);
    // This box has no item path; it reads and writes config().syncInstrumentClock instead.
    syncClock_ = &Add<CheckParamModel>(1004);
}

void HistoryPageModel::Fill() {
    interval_->SetRangeWithSpin(kIntervalMinimum, kIntervalMaximum, intervalSpin_);
    interval_->SetValue(Item(kHistTimer));
    cyclic_->SetEntries({Text(kEnableText), Text(kDisableText)});
    // Any HistLoop value that contains the enable word selects cyclic. Anything else, an empty
    // value included, selects not cyclic.
    cyclic_->SetCurrent(Item(kHistLoop).contains(ValueWord(kWordEnable)) ? kCyclicEntry : kNotCyclicEntry);
    syncClock_->SetChecked(config().syncInstrumentClock);
}

void HistoryPageModel::Store() {
    Item(kHistTimer) = interval_->GetValue();
    // Only the Disable entry stores the disable word; no chosen entry (-1) stores enable.
    Item(kHistLoop) = ValueWord(cyclic_->current() == kNotCyclicEntry ? kWordDisable : kWordEnable);
    config().syncInstrumentClock = syncClock_->checked();
}

} // namespace kr3950
