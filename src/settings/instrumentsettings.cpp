/*
 * Maps a file bit to its write map and to its slot among the read digests, and copies the current
 * item values into the read values. Both switches send any bit other than the gamma, neutron and
 * GM bits to the settings file.
 */
#include "settings/instrumentsettings.h"

namespace kr3950 {

SettingsWriteMap &InstrumentSettings::writeMap(int fileBit) {
    switch (fileBit) {
    case kGammaXmlBit:
        return gammaWriteMap;
    case kNeutronXmlBit:
        return neutronWriteMap;
    case kGmXmlBit:
        return gmWriteMap;
    default:
        return settingsWriteMap;
    }
}

const SettingsWriteMap &InstrumentSettings::writeMap(int fileBit) const {
    // Reuses the non-const switch; the cast only selects that overload and changes nothing.
    return const_cast<InstrumentSettings *>(this)->writeMap(fileBit);
}

void InstrumentSettings::KeepReadValues() {
    for (std::size_t i = 0; i < items_.size(); ++i)
        readValues_[i] = items_[i].value;
}

std::size_t InstrumentSettings::fileSlot(int fileBit) {
    switch (fileBit) {
    case kGammaXmlBit:
        return 1;
    case kNeutronXmlBit:
        return 2;
    case kGmXmlBit:
        return 3;
    default:
        return 0;
    }
}

} // namespace kr3950
