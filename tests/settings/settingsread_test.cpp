/*
 * Tests how ReadInstrumentSettings fills an InstrumentSettings table and the configuration record
 * from copies of the demo settings files. Each test edits or deletes files first, so a file can be
 * missing, malformed or rearranged. The helpers treat file bytes as text: they remove an element,
 * move it, or replace literal text. The fixture's read sets the technological mode and returns the
 * reader's code. Table-driven tests call SetUp again and reset settings for each case, which
 * restores the demo files and builds a new configuration record. Some tests then call
 * BuildWriteMaps and count map entries, linking the read keys to the later write-back.
 */
#include "settings/readinstrumentsettings.h"
#include "settingstestinstrument.h"

#include "support/qtprinters.h"

#include <QRegularExpression>

using namespace kr3950;
using kr3950::test::SettingsTest;

namespace {

// Path of the owner item within SETTINGS.XML, used to look it up in the settings table.
const QString kOwner = QStringLiteral("InstrumentInformation/Owner");

// Matches only plain start tags without attributes. Self-closing or attributed elements stay, and
// so does content with no match.
void removeElement(QByteArray &content, const char *name) {
    QString text = QString::fromUtf8(content);
    // For "P19" this gives "<P19>.*</P19>". The match is greedy and dot matches newlines, so with
    // two P19 elements everything from the first start tag to the last end tag goes.
    const QString pattern = QStringLiteral("<%1>.*</%1>").arg(QLatin1String(name));
    text.remove(QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption));
    content = text.toUtf8();
}

// Cuts the element out of its place and puts it right after the given end tag.
void moveElementBehind(QByteArray &content, const char *name, const QByteArray &endTag) {
    // Both tags are built without attributes, so an element written with attributes is not found.
    const QByteArray start = QByteArray("<") + name + ">";
    const QByteArray end = QByteArray("</") + name + ">";
    const qsizetype from = content.indexOf(start);
    const qsizetype to = content.indexOf(end, from);
    // ASSERT_* only returns from this void helper, so a missing tag leaves content unchanged and
    // the calling test carries on.
    ASSERT_GE(from, 0);
    ASSERT_GE(to, 0);
    // The element runs from its start tag through its end tag. For example, with from = 10, to =
    // 40 and "</Display>" of 10 bytes, it covers bytes 10 to 49, 40 bytes in all.
    const QByteArray element = content.mid(from, to + end.size() - from);
    content.remove(from, element.size());
    // The end tag is searched after the removal, so the offset is valid in the shortened content.
    // The first occurrence is used.
    const qsizetype behind = content.indexOf(endTag);
    ASSERT_GE(behind, 0);
    content.insert(behind + endTag.size(), "\n  " + element);
}

// Replaces every occurrence; if from is absent the content stays as it was.
void replaceText(QByteArray &content, const QByteArray &from, const QByteArray &to) {
    content.replace(from, to);
}

class ReadSettingsTest : public SettingsTest {
protected:
    // The mode must be set before reading because the reader consults it. The return value is 0 on
    // success. In the cases below, a failure code names the first failing file: 1 for
    // SETTINGS.XML, 2 for GAMMA.XML, 4 for NEUTRON.XML and 8 for GM.XML.
    int read(int technologicalMode) {
        config->technologicalMode = technologicalMode;
        return ReadInstrumentSettings(settings, *config, library);
    }
    // Kept across reads in one test, which lets a test preset an item and check whether the reader
    // overwrites it.
    InstrumentSettings settings;
};

TEST_F(ReadSettingsTest, DemoInstrumentFillsItemsAndIdentity) {
    ASSERT_EQ(read(1), 0);
    EXPECT_EQ(config->detectorFlags, 7);
    EXPECT_EQ(config->instrumentTitle, "KR3950GN N100234");
    EXPECT_EQ(config->instrumentModel, "KR3950GN");
    EXPECT_EQ(config->instrumentId, "100234");
    EXPECT_TRUE(config->sievertUnits);
    EXPECT_TRUE(config->searchModeEnabled);
    EXPECT_TRUE(config->syncInstrumentClock);
    EXPECT_EQ(settings.item(kSettingsXmlBit, kOwner).value, "Port Authority, St. John's");
    // The key repeats the element path in upper case, joined with backslashes, with the root
    // element and its Modified attribute at the front.
    EXPECT_EQ(settings.item(kGammaXmlBit, u"CalibrationData/P3/K1").pathKey,
              "\\PARAMETERS MODIFIED=\"02.01.2010 08:12:02\"\\CALIBRATIONDATA\\P3\\K1");
    EXPECT_EQ(settings.item(kGammaXmlBit, u"CalibrationData/P3/K1").value, "0.836");
    // The detector's own AutoCalMin1 and the table's are different elements.
    EXPECT_EQ(settings.item(kGammaXmlBit, u"DetectorParameters/AutoCalMin1").value, "13");
    EXPECT_EQ(settings.item(kGammaXmlBit, u"DetectorParameters/Thresholds/T11").value, "860");
    EXPECT_EQ(settings.item(kNeutronXmlBit, u"DetectorParameters/HiLevel").value, "950");
    // Every item in the table must have a key except the GM ones, because GM.XML is not read for
    // this model.
    for (int index = 0; index < kSettingsItemCount; ++index) {
        const bool gmItem = SettingsItemTable()[index].fileBit == kGmXmlBit; // the model has no GM counter
        EXPECT_EQ(settings.item(index).pathKey.isEmpty(), gmItem) << SettingsItemName(index).toStdString();
    }

    // With technological items included, the maps are larger than the normal-mode sizes in the
    // next test (179 against 127, 29 against 28).
    BuildWriteMaps(settings, true);
    EXPECT_EQ(settings.gammaWriteMap.size(), 179u);
    EXPECT_EQ(settings.settingsWriteMap.size(), 29u);
    EXPECT_EQ(settings.neutronWriteMap.size(), 7u);
}

TEST_F(ReadSettingsTest, OutsideTechnologicalModeDetectorItemsKeepTheirValues) {
    // A preset key and value show whether the reader leaves this item alone.
    SettingsItem &threshold = settings.item(kGammaXmlBit, u"DetectorParameters/Thresholds/T1");
    threshold = {"\\OLD", "kept"};
    ASSERT_EQ(read(0), 0);
    EXPECT_EQ(threshold.value, "kept");
    EXPECT_EQ(threshold.pathKey, "\\OLD");
    // Other detector items, such as the neutron serial, are still read in normal mode.
    EXPECT_EQ(settings.item(kNeutronXmlBit, u"DetectorParameters/Serial").value, "31187");

    // The one kept technological item shares no key with the written ones, so the sizes hold.
    BuildWriteMaps(settings, false);
    EXPECT_EQ(settings.gammaWriteMap.size(), 127u);
    EXPECT_EQ(settings.settingsWriteMap.size(), 28u);
}

TEST_F(ReadSettingsTest, FirstFailingFileIsAnswered) {
    struct Case {
        const char *name;
        std::function<void(ReadSettingsTest &)> prepare;
        int normalResult;
        int technologicalResult;
    };
    // Each case runs in both modes. "No Thresholds" fails only in technological mode, so that
    // group is needed only there. A GM model needs GM.XML but not NEUTRON.XML. A lower-case filter
    // name still reads, while an extra attribute on the detector element fails NEUTRON.XML.
    const Case cases[] = {
        {"no SETTINGS.XML", [](ReadSettingsTest &t) { t.RemoveFile("SETTINGS.XML"); }, 1, 1},
        {"no P19",
         [](ReadSettingsTest &t) { t.EditFile("GAMMA.XML", [](QByteArray &c) { removeElement(c, "P19"); }); },
         2, 2},
        {"no Thresholds",
         [](ReadSettingsTest &t) {
             t.EditFile("GAMMA.XML", [](QByteArray &c) { removeElement(c, "Thresholds"); });
         },
         0, 2},
        {"malformed GAMMA.XML",
         [](ReadSettingsTest &t) {
             // Renaming one end tag leaves the start tag unclosed, so GAMMA.XML no longer parses.
             t.EditFile("GAMMA.XML", [](QByteArray &c) { replaceText(c, "</Sigma>", "</Sigmx>"); });
         },
         2, 2},
        {"no NEUTRON.XML", [](ReadSettingsTest &t) { t.RemoveFile("NEUTRON.XML"); }, 4, 4},
        {"GM model without GM.XML",
         [](ReadSettingsTest &t) {
             t.EditFile("SETTINGS.XML", [](QByteArray &c) { replaceText(c, ">KR3950GN<", ">KR3950M<"); });
             t.RemoveFile("GM.XML");
         },
         8, 8},
        {"GM model without NEUTRON.XML",
         [](ReadSettingsTest &t) {
             t.EditFile("SETTINGS.XML", [](QByteArray &c) { replaceText(c, ">KR3950GN<", ">KR3950M<"); });
             t.RemoveFile("NEUTRON.XML");
         },
         0, 0},
        {"CsI filter in lower case in the file",
         [](ReadSettingsTest &t) {
             t.EditFile("GAMMA.XML", [](QByteArray &c) { replaceText(c, "\"CsI\"", "\"csi\""); });
         },
         0, 0},
        {"detector element with a second attribute",
         [](ReadSettingsTest &t) {
             t.EditFile("NEUTRON.XML",
                        [](QByteArray &c) { replaceText(c, "\"LiI\"", "\"LiI\" Version=\"2\""); });
         },
         4, 4},
    };
    for (const Case &c : cases) {
        for (int mode : {0, 1}) {
            SCOPED_TRACE(std::string(c.name) + (mode ? " technological" : ""));
            // Restores the demo files and the configuration record. Settings is a fixture member
            // and must be reset by hand.
            SetUp();
            settings = InstrumentSettings();
            c.prepare(*this);
            EXPECT_EQ(read(mode), mode ? c.technologicalResult : c.normalResult);
        }
    }
}

// Groups written after the end of the group that holds them are still found (and their items
// keep a key that the write-back finds again).
TEST_F(ReadSettingsTest, GroupsMovedBehindTheirParentAreRead) {
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode ? "technological" : "normal");
        SetUp();
        settings = InstrumentSettings();
        // Both groups end up as siblings placed after their former parent.
        EditFile("SETTINGS.XML",
                 [](QByteArray &c) { moveElementBehind(c, "Display", "</InstrumentParameters>"); });
        EditFile("GAMMA.XML",
                 [](QByteArray &c) { moveElementBehind(c, "Thresholds", "</DetectorParameters>"); });
        ASSERT_EQ(read(mode), 0);
        EXPECT_EQ(settings.item(kSettingsXmlBit, u"InstrumentParameters/Display/Brightness").value, "6");
        // The key has no INSTRUMENTPARAMETERS part: it follows where the group now stands in the
        // file, directly under the root, so the write-back finds it there.
        EXPECT_EQ(settings.item(kSettingsXmlBit, u"InstrumentParameters/Display/Brightness").pathKey,
                  "\\PARAMETERS MODIFIED=\"02.01.2010 08:12:02\"\\DISPLAY\\BRIGHTNESS");
        // Thresholds are read only in technological mode.
        if (mode) {
            EXPECT_EQ(settings.item(kGammaXmlBit, u"DetectorParameters/Thresholds/T11").value, "860");
        }
        // Items after the moved group are read from where they stand.
        EXPECT_EQ(
            settings.item(kSettingsXmlBit, u"InstrumentParameters/DERThresholds/DER2").pathKey.isEmpty(),
            false);
    }
}

TEST_F(ReadSettingsTest, IdentityStaysAfterALaterFailureButNothingElseIsSet) {
    RemoveFile("GAMMA.XML");
    // A unit other than the one in the demo file turns sievertUnits off, and this check shows the
    // identity is read before GAMMA.XML fails.
    EditFile("SETTINGS.XML",
             [](QByteArray &c) { replaceText(c, "<DER>\xC2\xB5Sv/h</DER>", "<DER>mR/h</DER>"); });
    // A successful read would set these, as the first test shows for syncInstrumentClock. After
    // the failure they must keep the preset values.
    config->syncInstrumentClock = false;
    config->batteryCharge = -5;
    config->sievertUnits = true;
    ASSERT_EQ(read(0), 2);
    EXPECT_EQ(config->instrumentTitle, "KR3950GN N100234");
    EXPECT_EQ(config->detectorFlags, 7);
    EXPECT_FALSE(config->sievertUnits);
    EXPECT_FALSE(config->syncInstrumentClock);
    EXPECT_EQ(config->batteryCharge, -5);
}

TEST_F(ReadSettingsTest, AllFourFilesOfAModelWithBothChannels) {
    // A model text naming both variants makes the reader also read GM.XML.
    EditFile("SETTINGS.XML", [](QByteArray &c) { replaceText(c, ">KR3950GN<", ">KR3950GN/KR3950M<"); });
    ASSERT_EQ(read(1), 0);
    EXPECT_EQ(config->detectorFlags, 15);
    EXPECT_EQ(settings.item(kGmXmlBit, u"DetectorParameters/xDER").value, "0.000245000");
    BuildWriteMaps(settings, true);
    EXPECT_EQ(settings.gmWriteMap.size(), 8u);
}

TEST_F(ReadSettingsTest, ValuesAsTheFileHoldsThem) {
    struct Case {
        const char *from;
        const char *to;
        const char *path;
        const char *value;
    };
    // Entities are decoded, an empty element gives an empty value, and surrounding spaces are
    // kept.
    const Case cases[] = {
        {"<Owner>Port Authority, St. John's</Owner>", "<Owner>A &amp; B</Owner>",
         "InstrumentInformation/Owner", "A & B"},
        {"<Owner>Port Authority, St. John's</Owner>", "<Owner/>", "InstrumentInformation/Owner", ""},
        {"<Owner>Port Authority, St. John's</Owner>", "<Owner>  x </Owner>", "InstrumentInformation/Owner",
         "  x "},
        // A second element of the same name: the first one counts.
        {"<Volume>7</Volume>", "<Volume>7</Volume><Volume>3</Volume>", "InstrumentParameters/Volume", "7"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.to);
        SetUp();
        EditFile("SETTINGS.XML", [&](QByteArray &content) { replaceText(content, c.from, c.to); });
        ASSERT_EQ(read(0), 0);
        EXPECT_EQ(settings.item(kSettingsXmlBit, QString::fromUtf8(c.path)).value, c.value);
        // An empty element still gets a key, so a later write can fill it.
        EXPECT_FALSE(settings.item(kSettingsXmlBit, QString::fromUtf8(c.path)).pathKey.isEmpty());
    }
}

TEST_F(ReadSettingsTest, SearchModeAndOnlineStatus) {
    struct Case {
        const char *searchMode;
        bool connected;
        bool enabled;
    };
    // Only "Disable" turns search mode off; an empty value counts as enabled.
    const Case cases[] = {{"Disable", true, false}, {"", false, true}, {"Enable", false, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.searchMode);
        SetUp();
        // Instrument control text that decides whether the emulated instrument reports itself as
        // connected.
        instrument.SetControl(c.connected ? "[instrument]\nconnected=1\n" : "[instrument]\nconnected=0\n");
        EditFile("SETTINGS.XML", [&](QByteArray &content) {
            replaceText(content, "<SearchMode>Enable</SearchMode>",
                        QByteArray("<SearchMode>") + c.searchMode + "</SearchMode>");
        });
        // With -1 preset, the checks show whether the read resets these to 0 when offline or sets
        // a reading when connected.
        config->batteryCharge = -1;
        config->instrumentTemperature = -1;
        ASSERT_EQ(read(0), 0);
        EXPECT_EQ(config->searchModeEnabled, c.enabled);
        if (!c.connected) {
            EXPECT_EQ(config->batteryCharge, 0);
            EXPECT_EQ(config->instrumentTemperature, 0);
        } else {
            EXPECT_GE(config->batteryCharge, 0);
        }
    }
}

} // namespace
