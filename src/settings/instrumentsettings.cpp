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
    return const_cast<InstrumentSettings *>(this)->writeMap(fileBit);
}

} // namespace kr3950
