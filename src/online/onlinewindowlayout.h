#pragma once

#include "online/onlinepoll.h"

#include <QRect>
#include <QSize>

#include <optional>
#include <span>

namespace kr3950 {

enum class OnlineControlKind { Text, GroupBox, TrendChart };
enum class OnlineTextAlignment { Left, Centre, Right };
enum class OnlineFont { Dialog, Small, Big };

// One control of an on-line window's template; position and size in dialog units. Group boxes
// without an id have id 0 and an object name of their own.
struct OnlineControl {
    int id;
    OnlineControlKind kind;
    OnlineTextAlignment alignment;
    int x, y, width, height;
    OnlineFont font;
    // Group box title, nullptr for other controls; the window translates it (tr() of
    // kr3950::COnlineMeasViewBase).
    const char *title;
    // Object name for a control without an id, nullptr otherwise.
    const char *name;
};

// The template of an on-line window: its number (also the number of its caption text), its size
// in dialog units and its controls, bottom of the z-order first.
struct OnlineWindowLayout {
    int templateId;
    int width, height;
    bool neutronChannel;
    std::span<const OnlineControl> controls;
};

// The gamma window (template 339) and the gamma-neutron window (340).
const OnlineWindowLayout &GammaWindowLayout();
const OnlineWindowLayout &GammaNeutronWindowLayout();
// The window of the connected model: the gamma-neutron one when the detector flags have the
// neutron channel (bit 4).
const OnlineWindowLayout &OnlineWindowLayoutFor(int detectorFlags);

// Pixel size of the window's client area and pixel rectangle of a control.
QSize WindowPixelSize(const OnlineWindowLayout &layout);
QRect ControlPixelRect(const OnlineControl &control);
// The control of the layout with this id, nullptr when it has none.
const OnlineControl *FindOnlineControl(const OnlineWindowLayout &layout, int id);

// The objectName of a control: "text1027", "group1031", "chart1030", or its own name.
QString OnlineControlObjectName(const OnlineControl &control);

// The text that a text control shows; nullopt for an id that shows none.
std::optional<QString> OnlineControlText(const OnlineTexts &texts, int controlId);

// Red, RGB(255, 0, 0), for the gamma state, the gamma value and the MEASUREMENT group's title
// while the gamma channel is in Alarm or Error; nullopt: the platform's normal colour. The neutron
// texts are never coloured.
inline constexpr unsigned kAlarmTextRgb = 0xFF0000U;
std::optional<unsigned> OnlineControlTextRgb(int controlId, bool alarmShown);

// Count rate and temperature (1032 to 1035) are shown only in the technological mode; their
// texts are still updated.
bool IsOnlineControlShown(int controlId, int technologicalMode);

} // namespace kr3950
