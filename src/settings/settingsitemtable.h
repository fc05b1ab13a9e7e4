#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace kr3950 {

// The settings files, by the bits that also make up detectorFlags and changedSettingsFiles.
inline constexpr int kSettingsXmlBit = 1;
inline constexpr int kGammaXmlBit = 2;
inline constexpr int kNeutronXmlBit = 4;
inline constexpr int kGmXmlBit = 8;
inline constexpr int kAllSettingsFileBits = kSettingsXmlBit | kGammaXmlBit | kNeutronXmlBit | kGmXmlBit;
// The files in the order they are read, written and taken into use.
inline constexpr int kSettingsFileBitsInOrder[] = {kSettingsXmlBit, kGammaXmlBit, kNeutronXmlBit, kGmXmlBit};

inline constexpr int kSettingsItemCount = 224;

// When the write-back puts an item into its file.
enum class WrittenRule { Never, TechnologicalModeOnly, Always };

// One row of the item table. `path` is the element path below the file's root element, e.g.
// "InstrumentParameters/Alarm/Sound"; in GAMMA.XML, NEUTRON.XML and GM.XML the top element
// DetectorParameters is the one whose only attribute is the file's DetectorType.
struct SettingsItemInfo {
    int fileBit = 0;
    QString path;
    bool technological = false; // read and written only in technological mode
    WrittenRule written = WrittenRule::Always;
};

// The 224 items in record order.
const std::vector<SettingsItemInfo> &SettingsItemTable();

// Index of the item of `fileBit` with this element path.
std::optional<int> FindSettingsItem(int fileBit, QStringView path);
// The same for paths the program itself names; a wrong name is a programming error.
int SettingsItemIndex(int fileBit, QStringView path);

// "SETTINGS.XML", "GAMMA.XML", "NEUTRON.XML", "GM.XML"; empty for any other bit.
QString SettingsFileName(int fileBit);
// The bit of a file name (letter case as written), or 0.
int SettingsFileBit(QStringView fileName);

// The file's filter of the top element DetectorParameters (DetectorType="CsI" ...), empty for
// SETTINGS.XML.
QString DetectorTypeAttribute(int fileBit);

// The item's name as the command line shows it: "GAMMA.XML:DetectorParameters/Calibration/ENER1".
QString SettingsItemName(int index);

// The item of a name as SettingsItemName gives it, or nullopt.
std::optional<int> FindSettingsItemByName(QStringView name);

// Whether the write-back puts the item into its file in the given mode.
bool IsItemWritten(const SettingsItemInfo &item, bool technologicalMode);

} // namespace kr3950
