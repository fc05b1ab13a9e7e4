/*
 * Checks the static layouts of the on-line measurement windows. It covers how dialog-unit
 * templates become pixel rectangles and window sizes, and that every control gets a distinct
 * object name and the right kind of text or title. It also checks that the neutron-channel flag
 * bit picks template 340 over 339, and which control ids the alarm colours red or the
 * technological mode hides. Each test walks the two layouts from GammaWindowLayout and
 * GammaNeutronWindowLayout, or a range of control ids, and compares them with fixed expectations.
 */
#include "app/appconfig.h"
#include "online/onlinewindowlayout.h"

#include "support/qtprinters.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace kr3950;

// Template rectangles scale by 1.5 across and 1.625 down, and the edges are rounded before width
// and height are taken. For example, 17 and 17 + 205 = 222 units give 26 and 333, so the width is
// 333 − 26 = 307; 82 and 118 units give 133 and 192, so the height is 59.
TEST(OnlineWindowLayoutTest, TemplatesConvertFromDialogUnitsToPixels) {
    struct Case {
        const OnlineWindowLayout *layout;
        int controlId;
        QRect pixels;
    };
    const OnlineWindowLayout &gamma = GammaWindowLayout();
    const OnlineWindowLayout &gammaNeutron = GammaNeutronWindowLayout();
    const Case cases[] = {
        // 17, 82, 205, 36 units: 25.5 → 26, 133.25 → 133, right 333, bottom 191.75 → 192.
        {&gamma, 1030, QRect(26, 133, 307, 59)},
        // 22, 87, 205, 36: 33, 141.375 → 141, right 340.5 → 341, bottom 199.875 → 200.
        {&gammaNeutron, 1030, QRect(33, 141, 308, 59)},
        {&gammaNeutron, 1041, QRect(33, 453, 308, 59)},
        {&gamma, 1027, QRect(26, 73, 226, 49)},
        {&gamma, 1031, QRect(11, 50, 339, 156)},
        {&gammaNeutron, 1025, QRect(198, 566, 171, 17)},
    };
    for (const Case &c : cases) {
        const OnlineControl *control = FindOnlineControl(*c.layout, c.controlId);
        ASSERT_NE(control, nullptr) << c.controlId;
        EXPECT_EQ(ControlPixelRect(*control), c.pixels) << c.layout->templateId << " " << c.controlId;
    }
    EXPECT_EQ(WindowPixelSize(gamma), QSize(360, 312));
    EXPECT_EQ(WindowPixelSize(gammaNeutron), QSize(375, 592));
    // Control 1041 is the second chart, present only in the gamma-neutron layout, so looking it up
    // in the gamma layout must fail.
    EXPECT_EQ(FindOnlineControl(gamma, 1041), nullptr);
    EXPECT_EQ(FindOnlineControl(gamma, 0), nullptr) << "id-less group boxes are not found by id";
}

TEST(OnlineWindowLayoutTest, EveryControlHasItsOwnNameAndEveryTextItsSource) {
    // The twelve strings are all different, so the number of distinct texts a layout shows tells
    // how many OnlineTexts fields it draws from: 8 for the gamma window, 12 with the neutron
    // channel.
    const OnlineTexts texts{"gs", "gv", "ge", "gu", "cr", "t", "d", "tm", "ns", "nv", "ne", "nu"};
    for (const OnlineWindowLayout *layout : {&GammaWindowLayout(), &GammaNeutronWindowLayout()}) {
        QSet<QString> names;
        QSet<QString> shown;
        for (const OnlineControl &control : layout->controls) {
            const QString name = OnlineControlObjectName(control);
            EXPECT_FALSE(names.contains(name)) << name.toStdString();
            names.insert(name);
            const std::optional<QString> text = OnlineControlText(texts, control.id);
            // Only Text controls get a string from OnlineControlText; charts and group boxes get
            // nullopt, and only group boxes carry a title.
            EXPECT_EQ(text.has_value(), control.kind == OnlineControlKind::Text) << name.toStdString();
            if (text)
                shown.insert(*text);
            EXPECT_EQ(control.title != nullptr, control.kind == OnlineControlKind::GroupBox)
                << name.toStdString();
        }
        EXPECT_EQ(shown.size(), layout->neutronChannel ? 12 : 8) << layout->templateId;
        // Object names are the kind prefix followed by the control id, as in text1027, chart1030
        // and group1031.
        EXPECT_TRUE(names.contains("text1027") && names.contains("chart1030") && names.contains("group1031"));
    }
}

TEST(OnlineWindowLayoutTest, TheNeutronChannelBitChoosesTheWindow) {
    struct Case {
        int flags;
        int templateId;
    };
    // Only NeutronXmlBit decides the template: with it 340, without it 339, whatever the settings,
    // gamma or GM bits; the neutron bit alone is enough.
    const Case cases[] = {
        {AppConfig::SettingsXmlBit | AppConfig::GammaXmlBit, 339},
        {AppConfig::SettingsXmlBit | AppConfig::GammaXmlBit | AppConfig::NeutronXmlBit, 340},
        {AppConfig::SettingsXmlBit | AppConfig::GammaXmlBit | AppConfig::GmXmlBit, 339},
        {AppConfig::NeutronXmlBit, 340},
    };
    for (const Case &c : cases)
        EXPECT_EQ(OnlineWindowLayoutFor(c.flags).templateId, c.templateId) << c.flags;
}

TEST(OnlineWindowLayoutTest, AlarmColoursOnlyTheGammaStateValueAndMeasurementTitle) {
    // Across ids 1024 to 1041, only 1026, 1027 and 1031 turn 0xFF0000 when the alarm flag is true,
    // and nothing is coloured when it is false.
    for (int id = 1024; id <= 1041; ++id) {
        const bool coloured = id == 1026 || id == 1027 || id == 1031;
        EXPECT_EQ(OnlineControlTextRgb(id, true),
                  coloured ? std::optional<unsigned>(0xFF0000U) : std::nullopt)
            << id;
        EXPECT_EQ(OnlineControlTextRgb(id, false), std::nullopt) << id;
    }
    EXPECT_EQ(OnlineControlTextRgb(0, true), std::nullopt);
}

TEST(OnlineWindowLayoutTest, CountRateAndTemperatureShowOnlyInTheTechnologicalMode) {
    // Ids 1032 to 1035 are hidden when the technological mode is 0; with mode 1 every id shows,
    // and id 0 shows in either mode.
    for (int id = 1024; id <= 1041; ++id) {
        const bool technological = id >= 1032 && id <= 1035;
        EXPECT_EQ(IsOnlineControlShown(id, 0), !technological) << id;
        EXPECT_TRUE(IsOnlineControlShown(id, 1)) << id;
    }
    EXPECT_TRUE(IsOnlineControlShown(0, 0));
}
