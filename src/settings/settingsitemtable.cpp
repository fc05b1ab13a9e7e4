/*
 * Defines the 224 settings items once, in record order, and looks them up by file and element path
 * or by a command-line name. buildTable fills the static table on first use, file by file, so an
 * item's index is its position. A second static hash, built from that table, maps a "bit:path" key
 * to the index. The name functions translate between file bits and file names, and IsItemWritten
 * combines an item's rule with its technological flag to decide the write-back.
 */
#include "settings/settingsitemtable.h"

#include <QHash>
#include <QStringList>

#include <cstdlib>

namespace kr3950 {

namespace {

// Accumulates rows. Every row added through addUnder or addNumbered gets WrittenRule::Always, so
// only add can give another rule.
struct TableBuilder {
    std::vector<SettingsItemInfo> items;

    void add(int fileBit, const QString &path, bool technological = false,
             WrittenRule written = WrittenRule::Always) {
        items.push_back({fileBit, path, technological, written});
    }
    void addUnder(int fileBit, const QString &parent, const QStringList &leaves, bool technological) {
        for (const QString &leaf : leaves)
            add(fileBit, parent + QLatin1Char('/') + leaf, technological);
    }
    // Numbers run from 1 to count: prefix "T" with count 11 under Thresholds gives T1 through T11.
    void addNumbered(int fileBit, const QString &parent, const QString &prefix, int count,
                     bool technological) {
        for (int n = 1; n <= count; ++n)
            add(fileBit, parent + QLatin1Char('/') + prefix + QString::number(n), technological);
    }
};

void addSettingsXml(TableBuilder &table) {
    const int file = kSettingsXmlBit;
    // The model is read but never written back.
    table.add(file, QStringLiteral("InstrumentInformation/InstrumentModel"), false, WrittenRule::Never);
    table.add(file, QStringLiteral("InstrumentInformation/InstrumentID"), false,
              WrittenRule::TechnologicalModeOnly);
    table.add(file, QStringLiteral("InstrumentInformation/Owner"));
    table.add(file, QStringLiteral("InstrumentParameters/Units/DER"));
    table.addUnder(file, QStringLiteral("InstrumentParameters/Alarm"), {"Sound", "Visual", "Vibro"}, false);
    table.addUnder(file, QStringLiteral("InstrumentParameters/Display"), {"Brightness", "Contrast"}, false);
    table.addUnder(file, QStringLiteral("InstrumentParameters/Backlight"), {"Battery", "ExtPower"}, false);
    table.addUnder(file, QStringLiteral("InstrumentParameters"),
                   {"BatteryType", "LabelTimeout", "Volume", "IdStartTimeout", "IdSkipTimeout",
                    "InterfaceLanguage", "HistTimer", "MenuTimeout", "SearchMode", "HistLoop",
                    "EffectsVolume"},
                   false);
    table.addUnder(file, QStringLiteral("InstrumentParameters/DERThresholds"), {"DER1", "DER2"}, false);
    table.addUnder(file, QStringLiteral("IdentificationParameters"),
                   {"Sensitivity", "Library", "AbsorberThickness", "AbsorberMaterial", "MatrixThickness",
                    "MatrixMaterial"},
                   false);
}

void addGammaXml(TableBuilder &table) {
    const int file = kGammaXmlBit;
    const QString detector = QStringLiteral("DetectorParameters");
    table.add(file, QStringLiteral("DetectorParameters/Sigma"));
    // The serial is written back only in technological mode.
    table.add(file, QStringLiteral("DetectorParameters/Serial"), false, WrittenRule::TechnologicalModeOnly);
    table.addUnder(file, QStringLiteral("DetectorParameters/Calibration"),
                   {"A", "B", "C", "FWHM1", "FWHM2", "ENER1", "ENER2"}, false);
    // The calibration points are held as five arrays of 19: all A, then all B, dFWHM, K1, K2.
    for (const char *leaf : {"A", "B", "dFWHM", "K1", "K2"}) {
        for (int point = 1; point <= 19; ++point)
            table.add(file, QStringLiteral("CalibrationData/P%1/%2").arg(point).arg(QLatin1String(leaf)));
    }
    for (int source = 1; source <= 3; ++source) {
        table.addUnder(file, QStringLiteral("AutoCalTable/Source%1").arg(source),
                       {"AutoCalSource", "AutoCalMin1", "AutoCalMax1", "AutoCalEner1", "AutoCalMin2",
                        "AutoCalMax2", "AutoCalEner2", "AutoCalFWHMcoef"},
                       false);
    }
    // Passed true, so these rows are technological, like the threshold and coefficient rows after
    // them.
    table.addUnder(file, detector,
                   {"MaxCalibrationTime",
                    "MinCalibrationCounts",
                    "AmHiThreshold",
                    "CsHiThreshold",
                    "CoHiThreshold",
                    "CsLoThreshold",
                    "CoLoThreshold",
                    "ShutdownTimeout",
                    "FAPCoefficient",
                    "InitThreshold",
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
                    "AutoCalEner2"},
                   true);
    table.addNumbered(file, QStringLiteral("DetectorParameters/Thresholds"), QStringLiteral("T"), 11, true);
    table.addNumbered(file, QStringLiteral("DetectorParameters/DERCoefficients"), QStringLiteral("C"), 12,
                      true);
    table.addUnder(file, detector, {"AutoCalibration", "AutoCalSigma", "AutoCalUp", "AutoCalDown"}, true);
}

void addGmXml(TableBuilder &table) {
    table.addUnder(kGmXmlBit, QStringLiteral("DetectorParameters"),
                   {"arg_A", "arg_C", "HV", "delta", "xDER", "xAlfa", "xBeta", "datasource"}, true);
}

void addNeutronXml(TableBuilder &table) {
    const int file = kNeutronXmlBit;
    table.add(file, QStringLiteral("DetectorParameters/CalibrationTime"), true);
    table.add(file, QStringLiteral("DetectorParameters/Sigma"));
    table.add(file, QStringLiteral("DetectorParameters/Serial"), false, WrittenRule::TechnologicalModeOnly);
    table.addUnder(file, QStringLiteral("DetectorParameters"),
                   {"HiThreshold", "LoThreshold", "LoLevel", "HiLevel"}, true);
}

// The call order fixes record indices: SETTINGS.XML gets rows 0 through 29, GAMMA.XML 30 through
// 208, GM.XML 209 through 216 and NEUTRON.XML 217 through 223. GM comes before NEUTRON here,
// although kSettingsFileBitsInOrder lists NEUTRON first.
std::vector<SettingsItemInfo> buildTable() {
    TableBuilder table;
    addSettingsXml(table);
    addGammaXml(table);
    addGmXml(table);
    addNeutronXml(table);
    return std::move(table.items);
}

// Example: gamma's Sigma becomes "2:DetectorParameters/Sigma". The bit prefix keeps equal paths of
// different files apart.
QString lookupKey(int fileBit, QStringView path) {
    return QString::number(fileBit) + QLatin1Char(':') + path.toString();
}

const QHash<QString, int> &itemIndexByKey() {
    // Built once, on first call, from the table. QHash::insert would keep the later index if two
    // rows shared a key.
    static const QHash<QString, int> index = [] {
        QHash<QString, int> byKey;
        const std::vector<SettingsItemInfo> &items = SettingsItemTable();
        for (int i = 0; i < int(items.size()); ++i)
            byKey.insert(lookupKey(items[i].fileBit, items[i].path), i);
        return byKey;
    }();
    return index;
}

} // namespace

// As a function-local static, the table is built on the first call and shared read-only
// afterwards.
const std::vector<SettingsItemInfo> &SettingsItemTable() {
    static const std::vector<SettingsItemInfo> table = buildTable();
    return table;
}

std::optional<int> FindSettingsItem(int fileBit, QStringView path) {
    const auto found = itemIndexByKey().constFind(lookupKey(fileBit, path));
    if (found == itemIndexByKey().constEnd())
        return std::nullopt;
    return found.value();
}

// An unknown item ends the program through qFatal; abort keeps control from ever reaching the
// dereference.
int SettingsItemIndex(int fileBit, QStringView path) {
    const std::optional<int> index = FindSettingsItem(fileBit, path);
    if (!index) {
        qFatal("unknown settings item %d:%s", fileBit, qPrintable(path.toString()));
        std::abort();
    }
    return *index;
}

QString SettingsFileName(int fileBit) {
    // Only these four single bits have a name; a combination such as 3, or 0, gives an empty
    // string.
    switch (fileBit) {
    case kSettingsXmlBit:
        return QStringLiteral("SETTINGS.XML");
    case kGammaXmlBit:
        return QStringLiteral("GAMMA.XML");
    case kNeutronXmlBit:
        return QStringLiteral("NEUTRON.XML");
    case kGmXmlBit:
        return QStringLiteral("GM.XML");
    default:
        return QString();
    }
}

// Exact, case-sensitive match against the four names, so "gamma.xml" gives 0, as does an empty
// name.
int SettingsFileBit(QStringView fileName) {
    for (int bit : kSettingsFileBitsInOrder) {
        if (fileName == SettingsFileName(bit))
            return bit;
    }
    return 0;
}

QString DetectorTypeAttribute(int fileBit) {
    switch (fileBit) {
    case kGammaXmlBit:
        return QStringLiteral("DetectorType=\"CsI\"");
    case kNeutronXmlBit:
        return QStringLiteral("DetectorType=\"LiI\"");
    case kGmXmlBit:
        return QStringLiteral("DetectorType=\"GM\"");
    default:
        return QString();
    }
}

QString SettingsItemName(int index) {
    // at throws std::out_of_range for an index outside the table.
    const SettingsItemInfo &item = SettingsItemTable().at(index);
    return SettingsFileName(item.fileBit) + QLatin1Char(':') + item.path;
}

std::optional<int> FindSettingsItemByName(QStringView name) {
    // Splits at the first colon: "GM.XML:DetectorParameters/HV" gives bit 8 and path
    // "DetectorParameters/HV". A missing colon or an unknown file name gives nullopt before any
    // lookup.
    const qsizetype colon = name.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return std::nullopt;
    const int fileBit = SettingsFileBit(name.left(colon));
    if (fileBit == 0)
        return std::nullopt;
    return FindSettingsItem(fileBit, name.mid(colon + 1));
}

bool IsItemWritten(const SettingsItemInfo &item, bool technologicalMode) {
    switch (item.written) {
    case WrittenRule::Never:
        return false;
    case WrittenRule::TechnologicalModeOnly:
        return technologicalMode;
    case WrittenRule::Always:
        // Always still holds back technological rows outside technological mode: GM's HV is
        // written only in that mode, Owner in both.
        return technologicalMode || !item.technological;
    }
    // Reached only for a value outside the three enumerators.
    return false;
}

} // namespace kr3950
