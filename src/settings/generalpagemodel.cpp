/*
 * Models the General settings page. The constructor registers each control under its id, and under
 * its settings-file path where it has one, and keeps typed pointers to them. Fill copies file
 * items into the controls: it builds the combined model and serial text, fills the language list,
 * and sets both volume ranges with their spins. Store writes the values back, changing the
 * instrument id only when that field is enabled and the serial label can still be found.
 * OnParamChanged runs on each control change, to keep an alarm box checked.
 */
#include "settings/generalpagemodel.h"

#include "settings/checkparammodel.h"
#include "settings/comboparammodel.h"
#include "settings/intparammodel.h"
#include "settings/ownerparammodel.h"
#include "settings/settingsitemtable.h"
#include "settings/spinparammodel.h"
#include "settings/textparammodel.h"
#include "settings/valuewords.h"

#include "app/appconfig.h"
#include "app/stringtable.h"

#include <algorithm>

namespace kr3950 {

namespace {

// The same id as the owner field added in the constructor.
constexpr int kFocusControl = 1009;
constexpr int kSerialNumberText = 152; // "S/N:"
// The main volume cannot be set below 1, while the effects volume can go down to 0.
constexpr int kVolumeMinimum = 1;
constexpr int kVolumeMaximum = 9;
constexpr int kEffectsVolumeMinimum = 0;
constexpr int kEffectsVolumeMaximum = 9;

constexpr char16_t kInstrumentModel[] = u"InstrumentInformation/InstrumentModel";
constexpr char16_t kInstrumentId[] = u"InstrumentInformation/InstrumentID";
constexpr char16_t kOwner[] = u"InstrumentInformation/Owner";
constexpr char16_t kVolume[] = u"InstrumentParameters/Volume";
constexpr char16_t kEffectsVolume[] = u"InstrumentParameters/EffectsVolume";
constexpr char16_t kInterfaceLanguage[] = u"InstrumentParameters/InterfaceLanguage";

// Pairs a check box id with its file path. The order in kAlarmBoxes is the order of alarms_.
struct AlarmBox {
    int id;
    const char16_t *path;
};
constexpr std::array<AlarmBox, 3> kAlarmBoxes = {{
    {1010, u"InstrumentParameters/Alarm/Sound"},
    {1004, u"InstrumentParameters/Alarm/Vibro"},
    {1005, u"InstrumentParameters/Alarm/Visual"},
}};

// The language list in its order: the shown text and the word the file holds.
struct LanguageRow {
    // A string table id for the shown name, and a ValueWord id for the stored word.
    int text;
    int word;
};
// The index in this array is the list entry's index, used both ways by LanguageEntry and
// LanguageValue.
constexpr std::array<LanguageRow, 5> kLanguages = {{
    {142, kWordEnglish},
    {141, kWordRussian},
    {223, kWordGerman},
    {224, kWordFrench},
    {225, kWordJapanese},
}};

} // namespace

GeneralPageModel::GeneralPageModel(SettingsPageContext context)
    : SettingsPageModel(context, kSettingsXmlBit) {
    information_ = &Add<TextParamModel>(1008, kInstrumentId);
    owner_ = &Add<OwnerParamModel>(1009, kOwner);
    language_ = &Add<ComboParamModel>(1012, kInterfaceLanguage);
    volume_ = &Add<IntParamModel>(1013, kVolume);
    volumeSpin_ = &Add<SpinParamModel>(1016);
    effectsVolume_ = &Add<IntParamModel>(1017, kEffectsVolume);
    effectsVolumeSpin_ = &Add<SpinParamModel>(1018);
    for (std::size_t i = 0; i < kAlarmBoxes.size(); ++i)
        alarms_[i] = &Add<CheckParamModel>(kAlarmBoxes[i].id, kAlarmBoxes[i].path);
    SetFocusId(kFocusControl);
}

// English is looked for first, so a value naming two languages counts as English.
int GeneralPageModel::LanguageEntry(const QString &value) {
    // Returns the first row whose word appears anywhere in value, as a case-sensitive substring.
    // No match gives -1.
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        if (value.contains(ValueWord(kLanguages[i].word)))
            return int(i);
    }
    return -1;
}

// Anything but one of the other four languages is stored as English.
QString GeneralPageModel::LanguageValue(int entry) {
    // The bounds test keeps -1, or any index past 4, from reading outside kLanguages.
    const bool listed = entry >= 0 && entry < int(kLanguages.size());
    return ValueWord(listed ? kLanguages[std::size_t(entry)].word : kWordEnglish);
}

void GeneralPageModel::Fill() {
    // With model "X", the text "S/N:" and id "123", the field shows "X S/N:123".
    information_->SetValue(Item(kInstrumentModel) + QLatin1Char(' ') + Text(kSerialNumberText) +
                           Item(kInstrumentId));
    // The identity can only be edited in technological mode, and Store writes it back only then.
    information_->SetEnabled(config().technologicalMode != 0);
    owner_->SetValue(Item(kOwner));
    QStringList languages;
    for (const LanguageRow &row : kLanguages)
        languages << Text(row.text);
    language_->SetEntries(languages);
    language_->SetCurrent(LanguageEntry(Item(kInterfaceLanguage)));
    volume_->SetRangeWithSpin(kVolumeMinimum, kVolumeMaximum, volumeSpin_);
    volume_->SetValue(Item(kVolume));
    effectsVolume_->SetRangeWithSpin(kEffectsVolumeMinimum, kEffectsVolumeMaximum, effectsVolumeSpin_);
    effectsVolume_->SetValue(Item(kEffectsVolume));
    for (std::size_t i = 0; i < kAlarmBoxes.size(); ++i)
        alarms_[i]->SetValue(Item(kAlarmBoxes[i].path));
}

void GeneralPageModel::Store() {
    // The model part is never written back; only the text after the label is kept.
    if (information_->enabled()) {
        const QString information = information_->GetValue();
        const QString serialNumber = Text(kSerialNumberText);
        // "X S/N: 456" stores "456". If the user erased the label, at is -1 and the id stays as it
        // was.
        const qsizetype at = information.indexOf(serialNumber);
        if (at >= 0)
            Item(kInstrumentId) = information.mid(at + serialNumber.size()).trimmed();
    }
    Item(kOwner) = owner_->GetValue();
    Item(kVolume) = volume_->GetValue();
    Item(kEffectsVolume) = effectsVolume_->GetValue();
    // No chosen entry (-1) stores English.
    Item(kInterfaceLanguage) = LanguageValue(language_->current());
    for (std::size_t i = 0; i < kAlarmBoxes.size(); ++i)
        Item(kAlarmBoxes[i].path) = alarms_[i]->GetValue();
}

// The instrument must give an alarm some way: clearing the last box checks it again.
void GeneralPageModel::OnParamChanged(ParamControlModel *sender) {
    // Runs for a change from any control, not only the alarm boxes.
    const bool anyChecked = std::any_of(alarms_.cbegin(), alarms_.cend(),
                                        [](const CheckParamModel *box) { return box->checked(); });
    if (anyChecked)
        return;
    // Only the box that caused the change is checked again. If the sender is not an alarm box,
    // every box stays clear.
    for (CheckParamModel *box : alarms_) {
        if (box == sender)
            box->SetChecked(true);
    }
}

} // namespace kr3950
