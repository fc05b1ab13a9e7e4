/*
 * Builds, for each of the four settings files, the map of item values to write back, keyed by path
 * key. Each file has a fixed list of item paths. Each path is looked up in the item table and
 * skipped unless IsItemWritten allows it in the current mode. Its current value is then inserted
 * under the item's path key.
 */
#include "settings/instrumentsettings.h"

#include <QStringList>

namespace kr3950 {

namespace {

// The insertion order matters only when two items share a path key: the first one inserted wins.
QStringList settingsXmlOrder() {
    QStringList order{"InstrumentInformation/InstrumentID", "InstrumentInformation/Owner"};
    for (const char *leaf : {"AbsorberMaterial", "AbsorberThickness", "Library", "MatrixMaterial",
                             "MatrixThickness", "Sensitivity"})
        order << QStringLiteral("IdentificationParameters/") + QLatin1String(leaf);
    order << "InstrumentParameters/Volume"
          << "InstrumentParameters/Units/DER";
    for (const char *leaf : {"SearchMode", "MenuTimeout", "LabelTimeout", "InterfaceLanguage",
                             "IdStartTimeout", "IdSkipTimeout", "HistTimer", "HistLoop", "EffectsVolume"})
        order << QStringLiteral("InstrumentParameters/") + QLatin1String(leaf);
    order << "InstrumentParameters/Display/Contrast"
          << "InstrumentParameters/Display/Brightness"
          << "InstrumentParameters/DERThresholds/DER1"
          << "InstrumentParameters/DERThresholds/DER2"
          << "InstrumentParameters/BatteryType"
          << "InstrumentParameters/Backlight/ExtPower"
          << "InstrumentParameters/Backlight/Battery"
          << "InstrumentParameters/Alarm/Visual"
          << "InstrumentParameters/Alarm/Vibro"
          << "InstrumentParameters/Alarm/Sound";
    return order;
}

QStringList gammaXmlOrder() {
    QStringList order;
    for (const char *leaf : {"A", "B", "C", "ENER1", "ENER2", "FWHM1", "FWHM2"})
        order << QStringLiteral("DetectorParameters/Calibration/") + QLatin1String(leaf);
    order << "DetectorParameters/Sigma";
    // Nineteen points with five leaves each give 95 paths, CalibrationData/P1/A through
    // CalibrationData/P19/K2, point by point.
    for (int point = 1; point <= 19; ++point) {
        for (const char *leaf : {"A", "B", "dFWHM", "K1", "K2"})
            order << QStringLiteral("CalibrationData/P%1/%2").arg(point).arg(QLatin1String(leaf));
    }
    // Three sources with eight leaves each give 24 paths, from AutoCalTable/Source1/AutoCalSource
    // to AutoCalTable/Source3/AutoCalFWHMcoef.
    for (int source = 1; source <= 3; ++source) {
        for (const char *leaf : {"AutoCalSource", "AutoCalMin1", "AutoCalMax1", "AutoCalMin2", "AutoCalMax2",
                                 "AutoCalEner1", "AutoCalEner2", "AutoCalFWHMcoef"})
            order << QStringLiteral("AutoCalTable/Source%1/%2").arg(source).arg(QLatin1String(leaf));
    }
    // Technological items (left out of the map outside that mode by IsItemWritten).
    for (const char *leaf : {"Serial",
                             "AmHiThreshold",
                             "CoHiThreshold",
                             "CoLoThreshold",
                             "CsHiThreshold",
                             "CsLoThreshold",
                             "FAPCoefficient",
                             "InitThreshold",
                             "MaxCalibrationTime",
                             "MinCalibrationCounts",
                             "ShutdownTimeout",
                             "L1",
                             "L2",
                             "Shift",
                             "K_Am",
                             "K_Co",
                             "K_Temp",
                             "NegSpikeThres",
                             "AutoCalMin1",
                             "AutoCalMax1",
                             "AutoCalEner1",
                             "AutoCalFWHMcoef",
                             "AutoCalMin2",
                             "AutoCalMax2",
                             "AutoCalEner2"})
        order << QStringLiteral("DetectorParameters/") + QLatin1String(leaf);
    // T1 to T11 are the same eleven items the CsI thresholds page edits.
    for (int n = 1; n <= 11; ++n)
        order << QStringLiteral("DetectorParameters/Thresholds/T%1").arg(n);
    // DER coefficients C1 to C12, in number order.
    for (int n = 1; n <= 12; ++n)
        order << QStringLiteral("DetectorParameters/DERCoefficients/C%1").arg(n);
    for (const char *leaf : {"AutoCalibration", "AutoCalSigma", "AutoCalUp", "AutoCalDown"})
        order << QStringLiteral("DetectorParameters/") + QLatin1String(leaf);
    return order;
}

QStringList neutronXmlOrder() {
    QStringList order;
    for (const char *leaf :
         {"Sigma", "CalibrationTime", "HiThreshold", "LoThreshold", "HiLevel", "LoLevel", "Serial"})
        order << QStringLiteral("DetectorParameters/") + QLatin1String(leaf);
    return order;
}

QStringList gmXmlOrder() {
    QStringList order;
    // The GM detector file's items, in this order.
    for (const char *leaf : {"arg_A", "arg_C", "HV", "delta", "xDER", "xAlfa", "xBeta", "datasource"})
        order << QStringLiteral("DetectorParameters/") + QLatin1String(leaf);
    return order;
}

void buildWriteMap(InstrumentSettings &settings, int fileBit, const QStringList &order,
                   bool technologicalMode) {
    SettingsWriteMap &map = settings.writeMap(fileBit);
    // Clearing first means a rebuild replaces the whole map, so items from an earlier build, or
    // from the other mode, do not linger.
    map.clear();
    for (const QString &path : order) {
        // The index serves twice: it selects the item's table entry for the mode check and the
        // item's current value in settings.
        const int index = SettingsItemIndex(fileBit, path);
        if (!IsItemWritten(SettingsItemTable()[index], technologicalMode))
            continue;
        const SettingsItem &item = settings.item(index);
        // try_emplace leaves an existing key untouched, which is how the earlier path in the order
        // list keeps its value.
        map.try_emplace(item.pathKey, item.value);
    }
}

} // namespace

// Must run before each write, since the writer reads only these maps. technologicalMode decides
// through IsItemWritten whether the technological GAMMA.XML items are included.
void BuildWriteMaps(InstrumentSettings &settings, bool technologicalMode) {
    buildWriteMap(settings, kSettingsXmlBit, settingsXmlOrder(), technologicalMode);
    buildWriteMap(settings, kGammaXmlBit, gammaXmlOrder(), technologicalMode);
    buildWriteMap(settings, kNeutronXmlBit, neutronXmlOrder(), technologicalMode);
    // All four maps are built whatever detectors the model has. Which files are actually written
    // is decided at write time from the detector flags.
    buildWriteMap(settings, kGmXmlBit, gmXmlOrder(), technologicalMode);
}

} // namespace kr3950
