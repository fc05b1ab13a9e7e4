/*
 * Reads the neutron and GM detector files into the instrument settings, passing each file's bit
 * with its items. A file that cannot be opened, or an item list that fails to read, makes the
 * reader return false.
 */
#include "settings/settingsfilereaders.h"

#include "app/appconfig.h"

namespace kr3950 {

bool ReadNeutronXml(InstrumentSettings &settings, const AppConfig &config) {
    CXmlFileReader reader(config.neutronXmlPath);
    if (!reader.ok())
        return false;
    // Technological items are read only in technological mode, and their failure stops the reader
    // before Sigma and Serial. Sigma and Serial are read in every mode.
    if (config.technologicalMode != 0 &&
        !ReadSettingsItems(reader, settings, kNeutronXmlBit,
                           {"DetectorParameters/CalibrationTime", "DetectorParameters/HiThreshold",
                            "DetectorParameters/LoThreshold", "DetectorParameters/LoLevel",
                            "DetectorParameters/HiLevel"}))
        return false;
    return ReadSettingsItems(reader, settings, kNeutronXmlBit,
                             {"DetectorParameters/Sigma", "DetectorParameters/Serial"});
}

bool ReadGmXml(InstrumentSettings &settings, const AppConfig &config) {
    CXmlFileReader reader(config.gmXmlPath);
    if (!reader.ok())
        return false;
    // Outside technological mode the GM file is only opened and nothing is read from it, so
    // success depends on opening alone.
    return config.technologicalMode == 0 ||
           ReadSettingsItems(reader, settings, kGmXmlBit,
                             {"DetectorParameters/arg_A", "DetectorParameters/arg_C", "DetectorParameters/HV",
                              "DetectorParameters/delta", "DetectorParameters/xDER",
                              "DetectorParameters/xAlfa", "DetectorParameters/xBeta",
                              "DetectorParameters/datasource"});
}

} // namespace kr3950
