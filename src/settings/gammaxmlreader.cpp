/*
 * Reads the gamma detector's XML file into the instrument settings. The file path comes from the
 * configuration. A user list of paths under DetectorParameters, CalibrationData and AutoCalTable
 * is always read. A technological list of thresholds, coefficients and auto-calibration limits
 * follows only in technological mode. Both lists are built once, on the first call, and kept in
 * function statics. The two reads share one reader and the same kGammaXmlBit.
 */
#include "settings/settingsfilereaders.h"

#include "app/appconfig.h"

namespace kr3950 {

namespace {

// Joins each leaf to the parent with a slash, keeping the order of the leaves;
// "DetectorParameters" with "Serial" gives "DetectorParameters/Serial".
QStringList detectorPaths(const QString &parent, std::initializer_list<const char *> leaves) {
    QStringList paths;
    for (const char *leaf : leaves)
        paths << parent + QLatin1Char('/') + QLatin1String(leaf);
    return paths;
}

// Read outside and inside technological mode.
QStringList userItems() {
    // The user list holds 2 + 7 + 19×5 + 3×8 = 128 paths in all.
    QStringList paths = detectorPaths(QStringLiteral("DetectorParameters"), {"Serial", "Sigma"});
    paths << detectorPaths(QStringLiteral("DetectorParameters/Calibration"),
                           {"A", "B", "C", "ENER1", "ENER2", "FWHM1", "FWHM2"});
    // Points P1 to P19, such as CalibrationData/P7/dFWHM.
    for (int point = 1; point <= 19; ++point)
        paths << detectorPaths(QStringLiteral("CalibrationData/P%1").arg(point),
                               {"A", "B", "dFWHM", "K1", "K2"});
    // Sources 1 to 3, such as AutoCalTable/Source2/AutoCalMax1. The same leaf names also appear
    // straight under DetectorParameters in the technological list, but as different paths.
    for (int source = 1; source <= 3; ++source)
        paths << detectorPaths(QStringLiteral("AutoCalTable/Source%1").arg(source),
                               {"AutoCalSource", "AutoCalMin1", "AutoCalMin2", "AutoCalMax1", "AutoCalMax2",
                                "AutoCalEner1", "AutoCalEner2", "AutoCalFWHMcoef"});
    return paths;
}

QStringList technologicalItems() {
    // Twenty-eight leaves under DetectorParameters, plus 11 thresholds and 12 DER coefficients,
    // make 51 technological paths.
    QStringList paths = detectorPaths(QStringLiteral("DetectorParameters"), {"AmHiThreshold",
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
                                                                             "AutoCalibration",
                                                                             "AutoCalSigma",
                                                                             "AutoCalUp",
                                                                             "AutoCalDown",
                                                                             "NegSpikeThres",
                                                                             "AutoCalMin1",
                                                                             "AutoCalMax1",
                                                                             "AutoCalEner1",
                                                                             "AutoCalFWHMcoef",
                                                                             "AutoCalMin2",
                                                                             "AutoCalMax2",
                                                                             "AutoCalEner2"});
    // Thresholds have no leaf of their own, for example DetectorParameters/Thresholds/T11.
    for (int n = 1; n <= 11; ++n)
        paths << QStringLiteral("DetectorParameters/Thresholds/T%1").arg(n);
    // The coefficients run C1 to C12, for example DetectorParameters/DERCoefficients/C12.
    for (int n = 1; n <= 12; ++n)
        paths << QStringLiteral("DetectorParameters/DERCoefficients/C%1").arg(n);
    return paths;
}

} // namespace

bool ReadGammaXml(InstrumentSettings &settings, const AppConfig &config) {
    // Built on the first call only; later calls reuse the same lists.
    static const QStringList user = userItems();
    static const QStringList technological = technologicalItems();
    CXmlFileReader reader(config.gammaXmlPath);
    // If the file does not open, or the user list fails to read, the call returns false before any
    // technological item is read.
    if (!reader.ok() || !ReadSettingsItems(reader, settings, kGammaXmlBit, user))
        return false;
    // A technologicalMode of 0 counts as success after the user list alone. Any other value also
    // needs the technological list to read.
    return config.technologicalMode == 0 || ReadSettingsItems(reader, settings, kGammaXmlBit, technological);
}

} // namespace kr3950
