#pragma once

#include "settings/settingsitem.h"
#include "settings/settingsitemtable.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <map>

namespace kr3950 {

// Path key -> value to write, ordered by plain UTF-16 code-unit comparison. An insert of a key that
// is already present keeps the first value.
using SettingsWriteMap = std::map<QString, QString>;

// The in-memory copy of every setting the program can show or change: the 224 items in record
// order (see settingsitemtable.h), the four write maps and the mask of the files whose values were
// changed. Values stay texts end to end.
class InstrumentSettings {
public:
    SettingsItem &item(int index) { return items_.at(index); }
    const SettingsItem &item(int index) const { return items_.at(index); }
    // The item of `fileBit` with this element path; a wrong name is a programming error.
    SettingsItem &item(int fileBit, QStringView path) { return items_.at(SettingsItemIndex(fileBit, path)); }
    const SettingsItem &item(int fileBit, QStringView path) const {
        return items_.at(SettingsItemIndex(fileBit, path));
    }

    // The write map of one file bit (1, 2, 4 or 8).
    SettingsWriteMap &writeMap(int fileBit);
    const SettingsWriteMap &writeMap(int fileBit) const;

    SettingsWriteMap settingsWriteMap;
    SettingsWriteMap gammaWriteMap;
    SettingsWriteMap neutronWriteMap;
    SettingsWriteMap gmWriteMap;

    // Bits of the files whose values a page changed; the write-back writes exactly these.
    int changedSettingsFiles = 0;

    // What the last read found, so that a later write can tell the user's changes from changes
    // made on the instrument meanwhile: every item's value and a digest of each file's content
    // (empty for a file that was not read).
    const QString &readValue(int index) const { return readValues_.at(index); }
    const QByteArray &readDigest(int fileBit) const { return readDigests_.at(fileSlot(fileBit)); }
    void SetReadDigest(int fileBit, const QByteArray &digest) { readDigests_.at(fileSlot(fileBit)) = digest; }
    void ClearReadDigests() { readDigests_ = {}; }
    // Takes the current values as the values read.
    void KeepReadValues();

private:
    static std::size_t fileSlot(int fileBit);

    std::array<SettingsItem, kSettingsItemCount> items_;
    std::array<QString, kSettingsItemCount> readValues_;
    std::array<QByteArray, 4> readDigests_;
};

// Fills the four write maps from scratch with the items written in the given mode, in the
// insertion order that decides which item wins when two share a path key.
void BuildWriteMaps(InstrumentSettings &settings, bool technologicalMode);

} // namespace kr3950
