/*
 * Holds the two on-line window templates as constant tables, plus the lookups over them. Each
 * entry is built by the text, group or chart helper with its position in dialog units.
 * WindowPixelSize and ControlPixelRect turn those units into pixels. A control's id ties it to its
 * OnlineTexts member (OnlineControlText), to the alarm colour (OnlineControlTextRgb) and to the
 * technological-mode rule (IsOnlineControlShown). Both tables use the same id for the same
 * reading, so these mappings serve either window. OnlineWindowLayoutFor picks the table from the
 * detector flags.
 */
#include "online/onlinewindowlayout.h"

#include "app/appconfig.h"
#include "app/dialogunits.h"

#include <QCoreApplication>

namespace kr3950 {

namespace {

using Kind = OnlineControlKind;
using Align = OnlineTextAlignment;
using Font = OnlineFont;

// These ids are shared by both templates. IsOnlineControlShown depends on 1032 to 1035 being one
// contiguous range.
constexpr int kDateText = 1024;
constexpr int kTimeText = 1025;
constexpr int kGammaStateText = 1026;
constexpr int kGammaValueText = 1027;
constexpr int kGammaErrorText = 1028;
constexpr int kGammaUnitText = 1029;
constexpr int kMeasurementGroup = 1031;
constexpr int kCountRateGroup = 1032;
constexpr int kCountRateText = 1033;
constexpr int kTemperatureGroup = 1034;
constexpr int kTemperatureText = 1035;
constexpr int kNeutronStateText = 1036;
constexpr int kNeutronValueText = 1037;
constexpr int kNeutronErrorText = 1038;
constexpr int kNeutronUnitText = 1039;

// QT_TRANSLATE_NOOP only marks the string for translation under that context and keeps the source
// text. The window translates it when it uses it.
constexpr const char *kMeasurementTitle = QT_TRANSLATE_NOOP("kr3950::COnlineMeasViewBase", "MEASUREMENT:");
constexpr const char *kCountRateTitle = QT_TRANSLATE_NOOP("kr3950::COnlineMeasViewBase", "COUNT RATE (CPS):");
constexpr const char *kTemperatureTitle =
    QT_TRANSLATE_NOOP("kr3950::COnlineMeasViewBase", "TEMPERATURE (DEG):");
constexpr const char *kGammaChannelTitle = QT_TRANSLATE_NOOP("kr3950::COnlineMeasViewBase", "GAMMA CHANNEL");
constexpr const char *kNeutronChannelTitle =
    QT_TRANSLATE_NOOP("kr3950::COnlineMeasViewBase", "NEUTRON CHANNEL");
constexpr const char *kNeutronCountRateTitle =
    QT_TRANSLATE_NOOP("kr3950::COnlineMeasViewBase", "COUNT RATE:");

// Text controls carry no title and no name, so their object name is always derived from the id.
constexpr OnlineControl text(int id, Align alignment, int x, int y, int width, int height, Font font) {
    return {id, Kind::Text, alignment, x, y, width, height, font, nullptr, nullptr};
}
// A group gets a name only when given one; the named channel groups in the second table use id 0.
constexpr OnlineControl group(int id, const char *title, int x, int y, int width, int height,
                              const char *name = nullptr) {
    return {id, Kind::GroupBox, Align::Left, x, y, width, height, Font::Dialog, title, name};
}
constexpr OnlineControl chart(int id, int x, int y, int width, int height) {
    // Charts are matched to their buffers by id: 1030 for gamma, 1041 for neutron.
    return {id, Kind::TrendChart, Align::Left, x, y, width, height, Font::Dialog, nullptr, nullptr};
}

// Template 339, 240 x 192 units.
constexpr OnlineControl kGammaControls[] = {
    text(kGammaStateText, Align::Centre, 7, 7, 226, 11, Font::Small),
    group(kMeasurementGroup, kMeasurementTitle, 7, 31, 226, 96),
    text(kGammaValueText, Align::Right, 17, 45, 151, 30, Font::Big),
    text(kGammaErrorText, Align::Right, 168, 45, 54, 15, Font::Small),
    text(kGammaUnitText, Align::Right, 168, 60, 54, 15, Font::Small),
    chart(1030, 17, 82, 205, 36),
    group(kCountRateGroup, kCountRateTitle, 7, 135, 91, 37),
    text(kCountRateText, Align::Centre, 17, 146, 74, 15, Font::Small),
    group(kTemperatureGroup, kTemperatureTitle, 142, 135, 91, 37),
    text(kTemperatureText, Align::Centre, 148, 146, 74, 15, Font::Small),
    text(kDateText, Align::Left, 7, 174, 113, 11, Font::Small),
    text(kTimeText, Align::Right, 120, 174, 113, 11, Font::Small),
};

// Template 340, 250 x 364 units: the gamma channel above the neutron channel.
constexpr OnlineControl kGammaNeutronControls[] = {
    group(0, kGammaChannelTitle, 6, 6, 240, 180, "groupGammaChannel"),
    text(kGammaStateText, Align::Centre, 18, 18, 222, 11, Font::Small),
    group(kMeasurementGroup, kMeasurementTitle, 12, 36, 227, 96),
    text(kGammaValueText, Align::Right, 22, 50, 151, 30, Font::Big),
    text(kGammaErrorText, Align::Right, 173, 50, 54, 15, Font::Small),
    text(kGammaUnitText, Align::Right, 173, 66, 54, 15, Font::Small),
    chart(1030, 22, 87, 205, 36),
    group(kCountRateGroup, kCountRateTitle, 12, 140, 91, 37),
    text(kCountRateText, Align::Centre, 22, 151, 74, 15, Font::Small),
    group(kTemperatureGroup, kTemperatureTitle, 136, 140, 91, 37),
    text(kTemperatureText, Align::Centre, 153, 151, 74, 15, Font::Small),
    group(0, kNeutronChannelTitle, 6, 198, 240, 138, "groupNeutronChannel"),
    text(kNeutronStateText, Align::Centre, 18, 210, 222, 11, Font::Small),
    group(1040, kNeutronCountRateTitle, 12, 228, 227, 96),
    text(kNeutronValueText, Align::Right, 22, 242, 151, 30, Font::Big),
    text(kNeutronErrorText, Align::Right, 173, 242, 54, 15, Font::Small),
    text(kNeutronUnitText, Align::Right, 173, 258, 54, 15, Font::Small),
    chart(1041, 22, 279, 205, 36),
    text(kDateText, Align::Left, 6, 348, 113, 11, Font::Small),
    text(kTimeText, Align::Right, 132, 348, 114, 11, Font::Small),
};

// The fields are template number, width and height in units, neutron-channel flag, and the control
// array viewed as a span.
constexpr OnlineWindowLayout kGammaLayout{339, 240, 192, false, kGammaControls};
constexpr OnlineWindowLayout kGammaNeutronLayout{340, 250, 364, true, kGammaNeutronControls};

} // namespace

const OnlineWindowLayout &GammaWindowLayout() {
    return kGammaLayout;
}

const OnlineWindowLayout &GammaNeutronWindowLayout() {
    return kGammaNeutronLayout;
}

const OnlineWindowLayout &OnlineWindowLayoutFor(int detectorFlags) {
    // Only the neutron bit is tested; every other flag bit is ignored.
    return (detectorFlags & AppConfig::NeutronXmlBit) != 0 ? kGammaNeutronLayout : kGammaLayout;
}

QSize WindowPixelSize(const OnlineWindowLayout &layout) {
    return DialogUnitsToPixels(QSize(layout.width, layout.height));
}

QRect ControlPixelRect(const OnlineControl &control) {
    return DialogUnitsToPixels(control.x, control.y, control.width, control.height);
}

const OnlineControl *FindOnlineControl(const OnlineWindowLayout &layout, int id) {
    // A linear search that returns the first control in table order with that id.
    for (const OnlineControl &control : layout.controls) {
        // Id 0 never matches, so the unnamed-id group boxes can't be found: asking for 0 returns
        // nullptr.
        if (control.id == id && id != 0)
            return &control;
    }
    return nullptr;
}

QString OnlineControlObjectName(const OnlineControl &control) {
    // An own name wins whatever the kind, giving for example "groupGammaChannel".
    if (control.name != nullptr)
        return QLatin1String(control.name);
    switch (control.kind) {
    case OnlineControlKind::GroupBox:
        // Group 1031 becomes "group1031".
        return QStringLiteral("group%1").arg(control.id);
    case OnlineControlKind::TrendChart:
        return QStringLiteral("chart%1").arg(control.id);
    case OnlineControlKind::Text:
        // Text controls fall out of the switch to the "text" name below, giving for example
        // "text1027".
        break;
    }
    return QStringLiteral("text%1").arg(control.id);
}

// Group and chart ids get nullopt, which differs from an empty text. With search mode off,
// gammaState is an empty string but still a value.
std::optional<QString> OnlineControlText(const OnlineTexts &texts, int controlId) {
    switch (controlId) {
    case kDateText:
        return texts.date;
    case kTimeText:
        return texts.time;
    case kGammaStateText:
        return texts.gammaState;
    case kGammaValueText:
        return texts.gammaValue;
    case kGammaErrorText:
        return texts.gammaError;
    case kGammaUnitText:
        return texts.gammaUnit;
    case kCountRateText:
        return texts.countRate;
    case kTemperatureText:
        return texts.temperature;
    case kNeutronStateText:
        return texts.neutronState;
    case kNeutronValueText:
        return texts.neutronValue;
    case kNeutronErrorText:
        return texts.neutronError;
    case kNeutronUnitText:
        return texts.neutronUnit;
    default:
        return std::nullopt;
    }
}

std::optional<unsigned> OnlineControlTextRgb(int controlId, bool alarmShown) {
    // Only these three gamma ids can ever be coloured; the neutron ids never match.
    const bool coloured =
        controlId == kGammaStateText || controlId == kGammaValueText || controlId == kMeasurementGroup;
    // Both conditions must hold: id 1027 with the alarm gives 0xFF0000, and without it gives
    // nullopt.
    if (coloured && alarmShown)
        return kAlarmTextRgb;
    return std::nullopt;
}

bool IsOnlineControlShown(int controlId, int technologicalMode) {
    // The range covers the count-rate group and text and the temperature group and text. Any
    // nonzero mode shows all four, mode 0 hides them, and the neighbours 1031 and 1036 are always
    // shown.
    const bool technological = controlId >= kCountRateGroup && controlId <= kTemperatureText;
    return technologicalMode != 0 || !technological;
}

} // namespace kr3950
