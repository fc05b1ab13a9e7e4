/*
 * Checks three parts of the settings model: the item table that maps 1-based record numbers to
 * "FILE:path" names, the detection of model flags from model text, and the building of the
 * per-file write maps from an InstrumentSettings. The table test checks the mapping in both
 * directions, so the name at index number-1 and the index found for that name must agree. The
 * write-map test fills items directly through InstrumentSettings::item and then calls
 * BuildWriteMaps twice, once in technological mode and once outside it, to show which item each
 * shared key keeps.
 */
#include "settings/instrumentsettings.h"
#include "settings/readinstrumentsettings.h"

#include "support/qtprinters.h"

#include <gtest/gtest.h>

using namespace kr3950;

namespace {

// The samples sit where the file prefix changes: 30 is the last SETTINGS.XML item shown and 31 the
// first GAMMA.XML one, and likewise 209/210 and 217/218, so a shift in any file's block is caught.
TEST(SettingsItemTableTest, ItemsStandInRecordOrder) {
    struct Case {
        int number; // 1-based record number
        const char *name;
    };
    const Case cases[] = {
        {1, "SETTINGS.XML:InstrumentInformation/InstrumentModel"},
        {4, "SETTINGS.XML:InstrumentParameters/Units/DER"},
        {7, "SETTINGS.XML:InstrumentParameters/Alarm/Vibro"},
        {30, "SETTINGS.XML:IdentificationParameters/MatrixMaterial"},
        {31, "GAMMA.XML:DetectorParameters/Sigma"},
        {39, "GAMMA.XML:DetectorParameters/Calibration/ENER2"},
        {40, "GAMMA.XML:CalibrationData/P1/A"},
        {59, "GAMMA.XML:CalibrationData/P1/B"},
        {134, "GAMMA.XML:CalibrationData/P19/K2"},
        {135, "GAMMA.XML:AutoCalTable/Source1/AutoCalSource"},
        {158, "GAMMA.XML:AutoCalTable/Source3/AutoCalFWHMcoef"},
        {159, "GAMMA.XML:DetectorParameters/MaxCalibrationTime"},
        {176, "GAMMA.XML:DetectorParameters/AutoCalMin1"},
        {183, "GAMMA.XML:DetectorParameters/Thresholds/T1"},
        {205, "GAMMA.XML:DetectorParameters/DERCoefficients/C12"},
        {209, "GAMMA.XML:DetectorParameters/AutoCalDown"},
        {210, "GM.XML:DetectorParameters/arg_A"},
        {217, "GM.XML:DetectorParameters/datasource"},
        {218, "NEUTRON.XML:DetectorParameters/CalibrationTime"},
        {224, "NEUTRON.XML:DetectorParameters/HiLevel"},
    };
    // This is an ASSERT, so on a size mismatch the loop never indexes past the table.
    ASSERT_EQ(SettingsItemTable().size(), size_t(kSettingsItemCount));
    for (const Case &c : cases) {
        EXPECT_EQ(SettingsItemName(c.number - 1), c.name);
        // The lookup takes a QString and returns a 0-based index, so 1-based record 31 must come
        // back as 30.
        EXPECT_EQ(FindSettingsItemByName(QString::fromUtf8(c.name)), c.number - 1);
    }
    // A path not in the table, a lowercase file prefix and a path with no file prefix all give a
    // false result, so the prefix is part of the match and its case counts.
    EXPECT_FALSE(FindSettingsItemByName(u"SETTINGS.XML:InstrumentParameters/Sound"));
    EXPECT_FALSE(FindSettingsItemByName(u"settings.xml:InstrumentInformation/Owner"));
    EXPECT_FALSE(FindSettingsItemByName(u"InstrumentInformation/Owner"));
}

// Read as bits, every text yields at least 3, "GN" adds 4 and "M" adds 8, and both together give
// 15. The match ignores case ("kr3950gn-2" gives 7), but "KR3950-GN" gives only 3.
TEST(DetectModelFlagsTest, ModelTextGivesTheChannels) {
    struct Case {
        const char *model;
        int flags;
    };
    const Case cases[] = {{"KR3950GN", 7}, {"kr3950gn-2", 7},        {"KR3950M", 11}, {"KR3950", 3},
                          {"", 3},         {"KR3950GN KR3950M", 15}, {"KR3950-GN", 3}};
    for (const Case &c : cases)
        EXPECT_EQ(DetectModelFlags(c.model), c.flags) << c.model;
}

TEST(BuildWriteMapsTest, FirstInsertedItemWinsASharedKey) {
    InstrumentSettings settings;
    auto set = [&](int fileBit, const char *path, const char *key, const char *value) {
        settings.item(fileBit, QString::fromUtf8(path)) = {key, value};
    };
    // InstrumentID comes before Owner, calibration A before Sigma, Sigma before Serial (neutron).
    set(kSettingsXmlBit, "InstrumentInformation/InstrumentID", "\\K", "id");
    set(kSettingsXmlBit, "InstrumentInformation/Owner", "\\K", "owner");
    set(kGammaXmlBit, "DetectorParameters/Sigma", "\\G", "sigma");
    set(kGammaXmlBit, "DetectorParameters/Calibration/A", "\\G", "a");
    set(kNeutronXmlBit, "DetectorParameters/Serial", "\\N", "serial");
    set(kNeutronXmlBit, "DetectorParameters/Sigma", "\\N", "sigma");
    // Never written, whatever its key.
    set(kSettingsXmlBit, "InstrumentInformation/InstrumentModel", "\\M", "model");

    // The kept values do not follow the order of the set() calls: for "\\G", Sigma is set before
    // Calibration/A, yet "a" is kept, which matches the order given in the comment above.
    BuildWriteMaps(settings, true);
    EXPECT_EQ(settings.settingsWriteMap.at("\\K"), "id");
    EXPECT_EQ(settings.gammaWriteMap.at("\\G"), "a");
    EXPECT_EQ(settings.neutronWriteMap.at("\\N"), "sigma");
    EXPECT_EQ(settings.settingsWriteMap.count("\\M"), 0u);

    BuildWriteMaps(settings, false); // InstrumentID is written only in technological mode
    EXPECT_EQ(settings.settingsWriteMap.at("\\K"), "owner");
}

} // namespace
