// The on-line measurement windows on the offscreen platform, polling a copy of the demo instrument
// whose readings come from a script of the instrument emulator.

#include "app/decimalformat.h"
#include "online/onlinegnmeasview.h"
#include "online/onlinemeasview.h"
#include "online/trendchart.h"
#include "settings/instrumentsettings.h"
#include "settings/readinstrumentsettings.h"
#include "support/ctlrunner.h"
#include "ui/guitestsupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QResizeEvent>
#include <QTimer>

#include <memory>

using namespace kr3950;
using namespace kr3950::test;

namespace {

// Placeholder every text shows before the first reading, after the sixth failed poll, and for
// values a mode does not report.
const QString kNA = QStringLiteral("N/A");
// red() compares a widget's WindowText colour against this exact colour.
const QColor kRed(255, 0, 0);

// Row fills these columns in the same order, so a change here needs a matching change to Row's
// format string.
const char kScriptHeader[] = "gammaMode,gammaDoseRate,countRate,gammaError,neutronMode,neutronCountRate,"
                             "neutronError,modeWord32,modeWord44,battery,temperature,latitude,longitude\n";

// One reading in the emulator's script columns.
QString Row(int gammaMode, const char *dose, int countRate = 310, int gammaError = 25, int neutronMode = 3,
            const char *neutrons = "1.456", int temperature = 21) {
    // %1 appears three times and QString::arg replaces every occurrence of the lowest marker, so
    // the gamma mode also fills both mode words. For example, Row(3, "0.1") gives
    // "3,0.1,310,25,3,1.456,40,3,3,87,21,,": neutron error 40 and battery 87 are fixed, and
    // latitude and longitude are empty.
    return QStringLiteral("%1,%2,%3,%4,%5,%6,40,%1,%1,87,%7,,\n")
        .arg(gammaMode)
        .arg(QLatin1String(dose))
        .arg(countRate)
        .arg(gammaError)
        .arg(neutronMode)
        .arg(QLatin1String(neutrons))
        .arg(temperature);
}

// Picks which view class Open builds: COnlineMeasView for Gamma, COnlineGNMeasView for
// GammaNeutron.
enum class Window { Gamma, GammaNeutron };

// A demo instrument whose readings are the given rows, read as the program starts (the settings
// read takes the first two readings, for the battery and the temperature), and one window on it.
class OnlineWindowTest : public testing::Test {
protected:
    // The order matters: the files and script must exist and the emulator be pointed at them
    // before Construct. The settings read then takes the two leading readings, so the window's
    // first poll sees rows[0].
    void Start(Window kind, const QStringList &rows, int technologicalMode = 0) {
        CopyDemoFiles(gui.instrument, {"SETTINGS.XML", "GAMMA.XML", "NEUTRON.XML", "GM.XML"});
        // A script of its own for every start: the emulator keeps its place in a script it knows.
        scriptName = QStringLiteral("online%1.csv").arg(++starts);
        gui.instrument.WriteFile(scriptName, Script(rows));
        gui.instrument.SetControl(Scripted());
        gui.Construct();
        gui.config.technologicalMode = technologicalMode;
        InstrumentSettings settings;
        // A non-zero result means the settings could not be read, and the test stops here.
        ASSERT_EQ(ReadInstrumentSettings(settings, gui.config, gui.library), 0);
        Open(kind);
    }
    void Open(Window kind) {
        // Every read the window makes goes through this lambda, so reads counts polls; the timer
        // test relies on it to show that polling ends when the window is destroyed.
        OnlineReader reader = [this](OnlineRecord &record) {
            ++reads;
            return gui.library.ReadOnlineData(gui.config.instrumentRoot, record);
        };
        // Assigning window destroys any window opened before, so Open may be called again in a
        // test to rebuild the window with a changed config.
        if (kind == Window::Gamma)
            window = std::make_unique<COnlineMeasView>(gui.config, state, reader);
        else
            window = std::make_unique<COnlineGNMeasView>(gui.config, state, reader);
        // The timer stays out of the way: the tests call the poll themselves.
        window->pollTimer()->stop();
        window->show();
        // Lets the shown window handle its pending events before the test inspects widgets.
        QApplication::processEvents();
    }
    static QByteArray Script(const QStringList &rows) {
        // The two 0.1 search readings come first because the settings read consumes them.
        return (QLatin1String(kScriptHeader) + Row(3, "0.1") + Row(3, "0.1") + rows.join(QString())).toUtf8();
    }
    // Polls synchronously through PollOnlineData, one reading per call, without the timer.
    void Poll(int times = 1) {
        for (int i = 0; i < times; ++i)
            window->PollOnlineData();
    }
    // Widgets are found by the object names the layout gives them. text() returns nullptr for a
    // missing id, and shown() dereferences it, so shown() needs a text control id.
    QLabel *text(int id) const { return window->findChild<QLabel *>(QStringLiteral("text%1").arg(id)); }
    QString shown(int id) const { return text(id)->text(); }
    CTrendChart *chart(int id) const {
        return window->findChild<CTrendChart *>(QStringLiteral("chart%1").arg(id));
    }
    QGroupBox *group(int id) const {
        return window->findChild<QGroupBox *>(QStringLiteral("group%1").arg(id));
    }
    bool red(int id) const {
        // Checks the label with this id if there is one, otherwise the group box, whose WindowText
        // is its title colour here.
        QWidget *widget = text(id) != nullptr ? static_cast<QWidget *>(text(id)) : group(id);
        return widget->palette().color(QPalette::WindowText) == kRed;
    }
    // Reads QPalette::Text of the measurement group box, which the alarm turns red along with
    // WindowText.
    QColor titleColour() const { return group(1031)->palette().color(QPalette::Text); }

    // Emulator control text naming this start's script; the unplug test prepends a disconnected
    // instrument section to it.
    QString Scripted() const { return QStringLiteral("[online]\nscript=%1\n").arg(scriptName); }

    GuiInstrument gui;
    QString scriptName;
    int starts = 0;
    // Kept in the fixture and handed to every window Open builds, so it outlives a reopened
    // window.
    OnlineState state;
    int reads = 0;
    // Holds either view through their common base so the helpers work on both windows.
    std::unique_ptr<COnlineMeasViewBase> window;
};

TEST_F(OnlineWindowTest, GammaWindowStartsWithNotAvailableAndShowsASearchReading) {
    // Technological mode 1. The reading has count rate 7 and temperature 0, which the window shows
    // as "0007" and "+0".
    Start(Window::Gamma, {Row(3, "0.137", 7, 25, 3, "1.0", 0)}, 1);
    EXPECT_EQ(window->objectName(), "dialog339");
    EXPECT_EQ(window->windowTitle(), "On-line Measurement");
    EXPECT_EQ(window->size(), QSize(360, 312));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_EQ(group(1031)->title(), "MEASUREMENT:");
    EXPECT_EQ(group(1032)->title(), "COUNT RATE (CPS):");
    EXPECT_EQ(group(1034)->title(), "TEMPERATURE (DEG):");
    EXPECT_EQ(chart(1030)->geometry(), QRect(26, 133, 307, 59));
    // Capacity is the chart width less two pixels on each side: 307 − 4 = 303.
    EXPECT_EQ(window->poll().gammaTrend().capacity(), 303U);
    EXPECT_EQ(window->pollTimer()->interval(), 500);
    for (int id : {1024, 1025, 1026, 1027, 1028, 1029, 1033, 1035})
        EXPECT_EQ(shown(id), kNA) << id;

    Poll();
    QString unit;
    const QString value = CDecimalFormat::FormatDoseRateNumber(gui.config.sievertUnits, 0.137F, unit);
    EXPECT_EQ(shown(1026), "MODE  SEARCH");
    EXPECT_EQ(shown(1027), value);
    EXPECT_EQ(shown(1027), "0.14");
    EXPECT_EQ(shown(1028), "25 %");
    EXPECT_EQ(shown(1029), unit);
    EXPECT_EQ(shown(1033), "0007");
    EXPECT_EQ(shown(1035), "+0");
    // Date and time texts come from the window's own clock, not from the reading.
    EXPECT_EQ(shown(1024), QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
    EXPECT_EQ(shown(1025).count(':'), 2) << shown(1025).toStdString();
    EXPECT_FALSE(red(1026));
    // One sample sits at the right end, x = 307 − 3 = 304, and 2 px above the 59 px chart's bottom
    // edge, y = 57.
    EXPECT_EQ(chart(1030)->TracePoints(), (std::vector<QPoint>{{304, 57}}));
}

TEST_F(OnlineWindowTest, FontsAndAlignmentsFollowTheTemplate) {
    Start(Window::GammaNeutron, {Row(3, "0.2")});
    struct Case {
        int id;
        int lineHeight;
        Qt::Alignment horizontal;
    };
    // The value texts 1027 and 1037 use the large 48 px font; the other texts use the 16 px one,
    // and all of them are bold.
    const Case cases[] = {
        {1026, 16, Qt::AlignHCenter}, {1027, 48, Qt::AlignRight}, {1028, 16, Qt::AlignRight},
        {1024, 16, Qt::AlignLeft},    {1025, 16, Qt::AlignRight}, {1037, 48, Qt::AlignRight},
        {1036, 16, Qt::AlignHCenter},
    };
    for (const Case &c : cases) {
        const QFont font = text(c.id)->font();
        EXPECT_TRUE(font.bold()) << c.id;
        EXPECT_EQ(QFontMetrics(font).height(), c.lineHeight) << c.id;
        EXPECT_EQ(text(c.id)->alignment() & Qt::AlignHorizontal_Mask, c.horizontal) << c.id;
    }
    EXPECT_EQ(group(1031)->font(), window->font()) << "group boxes keep the dialog font";
    EXPECT_EQ(window->size(), QSize(375, 592));
    EXPECT_EQ(chart(1030)->geometry(), QRect(33, 141, 308, 59));
    EXPECT_EQ(chart(1041)->geometry(), QRect(33, 453, 308, 59));
    EXPECT_EQ(window->findChild<QGroupBox *>("groupGammaChannel")->title(), "GAMMA CHANNEL");
    EXPECT_EQ(window->findChild<QGroupBox *>("groupNeutronChannel")->title(), "NEUTRON CHANNEL");
    EXPECT_EQ(group(1040)->title(), "COUNT RATE:");
}

TEST_F(OnlineWindowTest, SpectrumAccumulationShowsNoReadingAndTakesNoSample) {
    Start(Window::Gamma, {Row(4, "5.0")});
    Poll();
    EXPECT_EQ(shown(1026), "MODE  SPECTRUM ACCUMULATION");
    for (int id : {1027, 1028, 1029})
        EXPECT_EQ(shown(id), kNA) << id;
    EXPECT_TRUE(chart(1030)->TracePoints().empty());
}

TEST_F(OnlineWindowTest, AlarmAndErrorColourTheGammaTextsRedUntilTheAlarmEnds) {
    // Three polls: gamma alarm (10), then gamma error (14) with the neutron channel in alarm, then
    // gamma search (3) with neutron still in alarm.
    Start(Window::GammaNeutron, {Row(10, "2.5"), Row(14, "2.5", 310, 25, 10), Row(3, "0.3", 310, 25, 10)});
    const QColor normalTitle = titleColour();
    ASSERT_NE(normalTitle, kRed);
    EXPECT_FALSE(red(1026));

    Poll();
    EXPECT_EQ(shown(1026), "MODE  ALARM");
    EXPECT_EQ(shown(1027), "2.50");
    EXPECT_TRUE(red(1026) && red(1027) && red(1031));
    EXPECT_EQ(titleColour(), kRed);
    // Only the gamma state, the gamma value and the measurement title follow the alarm; the error
    // text, the unit, the date and the neutron widgets keep their colours.
    EXPECT_FALSE(red(1028) || red(1029) || red(1024) || red(1036) || red(1037) || red(1040));

    Poll(); // Error: red, and no value
    EXPECT_EQ(shown(1026), "MODE  ERROR");
    EXPECT_EQ(shown(1027), kNA);
    EXPECT_TRUE(red(1026) && red(1027) && red(1031));
    EXPECT_EQ(shown(1036), "MODE  ALARM");
    EXPECT_FALSE(red(1036) || red(1037)) << "the neutron texts are never coloured";

    Poll(); // Search again: the normal colours come back
    EXPECT_FALSE(red(1026) || red(1027) || red(1031));
    EXPECT_EQ(titleColour(), normalTitle);
    // Leaving the alarm restores the window's own palette, not a fixed colour.
    EXPECT_EQ(text(1027)->palette().color(QPalette::WindowText),
              window->palette().color(QPalette::WindowText));
}

TEST_F(OnlineWindowTest, EachChannelShowsReadingsOnlyInSearchOrAlarm) {
    // Mode 1 is shown as TEST and mode 3 as SEARCH; the two rows swap which channel is in each.
    Start(Window::GammaNeutron, {Row(1, "0.5", 310, 25, 3, "1.456"), Row(3, "0.5", 310, 25, 1, "1.456")});
    Poll(); // gamma in Test, neutron in Search
    EXPECT_EQ(shown(1026), "MODE  TEST");
    EXPECT_EQ(shown(1027), kNA);
    EXPECT_EQ(shown(1036), "MODE  SEARCH");
    EXPECT_EQ(shown(1037), "1.46");
    EXPECT_EQ(shown(1038), "40 %");
    EXPECT_EQ(shown(1039), "cps");
    EXPECT_TRUE(chart(1030)->TracePoints().empty());
    // A channel takes a chart sample only when it shows a reading, so the neutron chart holds 1
    // point after the first poll and still 1 after the second.
    EXPECT_EQ(chart(1041)->TracePoints().size(), 1U);

    Poll(); // the reverse
    EXPECT_EQ(shown(1027), "0.50");
    EXPECT_EQ(shown(1036), "MODE  TEST");
    for (int id : {1037, 1038, 1039})
        EXPECT_EQ(shown(id), kNA) << id;
    EXPECT_EQ(chart(1030)->TracePoints().size(), 1U);
    EXPECT_EQ(chart(1041)->TracePoints().size(), 1U);
}

TEST_F(OnlineWindowTest, WithTheSearchModeOffTheStatesStayEmptyAndValuesShow) {
    Start(Window::GammaNeutron, {Row(10, "1.5")});
    // The config is changed after Start, so the window must be reopened for it to take effect.
    gui.config.searchModeEnabled = false;
    Open(Window::GammaNeutron);
    Poll();
    EXPECT_EQ(shown(1026), "");
    EXPECT_EQ(shown(1036), "");
    EXPECT_EQ(shown(1027), "1.50");
    // Gamma mode 10 is shown as an empty state text, yet the value and its red colour remain.
    EXPECT_TRUE(red(1027)) << "the alarm flag stays as decoded";
}

TEST_F(OnlineWindowTest, CountRateAndTemperatureShowOnlyInTheTechnologicalMode) {
    for (int technologicalMode : {0, 1}) {
        SCOPED_TRACE(technologicalMode);
        gui.config.technologicalMode = technologicalMode;
        // Start runs twice in one fixture, and its starts counter gives each run a script file of
        // its own.
        Start(Window::Gamma, {Row(3, "0.5", 42, 25, 3, "1.0", -12)}, technologicalMode);
        Poll();
        for (QWidget *widget : {static_cast<QWidget *>(group(1032)), static_cast<QWidget *>(text(1033)),
                                static_cast<QWidget *>(group(1034)), static_cast<QWidget *>(text(1035))})
            EXPECT_EQ(widget->isVisible(), technologicalMode != 0) << widget->objectName().toStdString();
        EXPECT_TRUE(text(1027)->isVisible());
        EXPECT_EQ(shown(1033), "0042") << "texts are updated while hidden";
        EXPECT_EQ(shown(1035), "-12");
    }
}

// The alarm reading 12.50 is shown first; the 3.50 search reading stays unread in the script while
// the instrument is disconnected.
TEST_F(OnlineWindowTest, AnUnpluggedInstrumentBlanksTheTextsAtTheSixthFailedPoll) {
    Start(Window::Gamma, {Row(10, "12.5"), Row(3, "3.5")});
    Poll();
    ASSERT_EQ(shown(1027), "12.50");
    const std::vector<QPoint> trace = chart(1030)->TracePoints();
    ASSERT_EQ(trace.size(), 1U);

    // The instrument section makes every read fail while the same script stays named.
    gui.instrument.SetControl(QStringLiteral("[instrument]\nconnected=0\n") + Scripted());
    // The first five failures keep the last reading and state on screen.
    for (int failure = 1; failure <= 5; ++failure) {
        Poll();
        EXPECT_EQ(shown(1027), "12.50") << failure;
        EXPECT_EQ(shown(1026), "MODE  ALARM") << failure;
    }
    // The sixth failure blanks every text, including date and time, but leaves the chart and the
    // colours alone.
    Poll();
    for (int id : {1024, 1025, 1026, 1027, 1028, 1029, 1033, 1035})
        EXPECT_EQ(shown(id), kNA) << id;
    EXPECT_EQ(chart(1030)->TracePoints(), trace);
    EXPECT_TRUE(red(1026) && red(1027) && red(1031)) << "the alarm colour keeps its last state";
    Poll();
    // The failure count keeps rising after the blanking: 7 failed polls by now.
    EXPECT_EQ(window->poll().failedPolls(), 7U);

    gui.instrument.SetControl(Scripted());
    // The first successful poll shows the next scripted reading and adds a second chart point.
    Poll();
    EXPECT_EQ(shown(1026), "MODE  SEARCH");
    EXPECT_EQ(shown(1027), "3.50");
    EXPECT_NE(shown(1024), kNA);
    EXPECT_FALSE(red(1027));
    EXPECT_EQ(chart(1030)->TracePoints().size(), 2U);
}

TEST_F(OnlineWindowTest, AnOverloadIsDrawnOnTheTopLine) {
    Start(Window::Gamma, {Row(3, "4.2"), Row(10, "-2"), Row(3, "1.5"), Row(3, "3")});
    // The second reading, dose -2 in alarm mode, is shown as OL.
    Poll(2);
    EXPECT_EQ(shown(1027), "OL");
    Poll(2);
    // 59 px high: bottom line 57, top line 2; the overload is outside the extremes 1 and 4, and
    // 3 rises trunc(55 * 2 / 3) = 36 pixels.
    EXPECT_EQ(chart(1030)->TracePoints(), (std::vector<QPoint>{{301, 2}, {302, 2}, {303, 57}, {304, 21}}));
}

TEST_F(OnlineWindowTest, ANewSizeStartsTheTrendsAnewAndAnEmptyOneKeepsThem) {
    Start(Window::GammaNeutron, {Row(3, "4.2"), Row(3, "1.5")});
    Poll(2);
    ASSERT_EQ(chart(1030)->TracePoints().size(), 2U);
    // A resize event whose new size is empty keeps the trends.
    QResizeEvent empty(QSize(0, 0), window->size());
    QApplication::sendEvent(window.get(), &empty);
    EXPECT_EQ(chart(1030)->TracePoints().size(), 2U);
    // Any non-empty new size rebuilds both trends from the chart geometry. Here the chart is 308
    // by 59, so the capacity is 308 − 4 = 304 and the height 59 − 4 = 55.
    QResizeEvent resized(window->size(), QSize(0, 0));
    QApplication::sendEvent(window.get(), &resized);
    EXPECT_TRUE(chart(1030)->TracePoints().empty());
    EXPECT_TRUE(chart(1041)->TracePoints().empty());
    EXPECT_EQ(window->poll().gammaTrend().capacity(), 304U);
    EXPECT_EQ(window->poll().neutronTrend().height(), 55U);
    EXPECT_EQ(shown(1027), "1.50") << "the texts stay";
}

TEST_F(OnlineWindowTest, TheTimerPollsTwiceASecondAndEndsWithTheWindow) {
    Start(Window::Gamma, {Row(3, "0.5", 1), Row(3, "0.5", 2), Row(3, "0.5", 3), Row(3, "0.5", 4)});
    window->pollTimer()->start();
    // "0002" is the second scripted count rate, so this waits for two timer polls at the 500 ms
    // interval.
    EXPECT_TRUE(WaitFor([&] { return shown(1033) == "0002"; }, 3000)) << shown(1033).toStdString();
    EXPECT_EQ(chart(1030)->TracePoints().size(), 2U);
    window.reset();
    const int readsAtClose = reads;
    // 1.2 s covers more than two timer intervals, so any timer left running would have changed
    // reads.
    WaitFor([] { return false; }, 1200);
    EXPECT_EQ(reads, readsAtClose) << "nothing polls once the window is gone";
}

TEST_F(OnlineWindowTest, EscAndEnterCloseTheWindow) {
    Start(Window::Gamma, {Row(3, "0.5")});
    struct Case {
        Qt::Key key;
        int result;
    };
    // Each key gets a freshly opened window, because the previous one is already closed.
    for (const Case &c : {Case{Qt::Key_Escape, QDialog::Rejected}, Case{Qt::Key_Return, QDialog::Accepted},
                          Case{Qt::Key_Enter, QDialog::Accepted}}) {
        Open(Window::Gamma);
        QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier);
        // Escape rejects the dialog; Return and Enter accept it.
        QApplication::sendEvent(window.get(), &press);
        EXPECT_FALSE(window->isVisible()) << c.key;
        EXPECT_EQ(window->result(), c.result) << c.key;
    }
}

// The chart that kr3950ctl prints for a run is the one the window draws after the same readings.
TEST_F(OnlineWindowTest, TheCommandLinePrintsTheChartsTheWindowDraws) {
    QStringList rows;
    // "-2" in an alarm row is charted as an overload, and "nan" gives no number and no sample.
    const char *doses[] = {"0.4", "2.6", "7.9", "12.2", "-2", "9.1", "nan", "4.4", "1.2", "0.3"};
    // Gamma is in alarm at i = 3, 8, 13, 18, the neutron mode is 4 at i = 3, 10, 17, and the
    // neutron value cycles through 0.25 to 2.75.
    for (int i = 0; i < 20; ++i) {
        const int neutronMode = i % 7 == 3 ? 4 : 3;
        rows << Row(i % 5 == 3 ? 10 : 3, doses[i % 10], 300 + i, 9, neutronMode,
                    QByteArray::number(0.5 * (i % 6) + 0.25).constData());
    }
    Start(Window::GammaNeutron, rows);
    Poll(20);

    // A second instrument with the same script file name, so kr3950ctl reads the same readings the
    // window polled.
    TempInstrument other;
    CopyDemoFiles(other, {"SETTINGS.XML", "GAMMA.XML", "NEUTRON.XML", "GM.XML"});
    other.WriteFile(scriptName, Script(rows));
    other.SetControl(Scripted());
    CtlRunner ctl(QStringLiteral(KR3950CTL_PATH));
    ASSERT_TRUE(ctl.ready());
    const CtlResult result =
        ctl.Run({"online", "--count", "20", "--interval", "0", "--state", "--neutron", "--chart", "308x59"},
                other.root());
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QStringList lines = result.lines();
    // 20 reading lines followed by the gamma and neutron chart lines.
    ASSERT_EQ(lines.size(), 22);
    const auto pointsText = [](const std::vector<QPoint> &points) {
        QStringList texts;
        for (const QPoint &point : points)
            texts << QStringLiteral("%1,%2").arg(point.x()).arg(point.y());
        return texts.join(' ');
    };
    EXPECT_EQ(lines[20], "gammaChart\t" + pointsText(chart(1030)->TracePoints()));
    EXPECT_EQ(lines[21], "neutronChart\t" + pointsText(chart(1041)->TracePoints()));
    // Readings 4 and 14 are overloads, 6 and 16 no number: 18 samples, the overloads on the top line.
    const std::vector<QPoint> gamma = chart(1030)->TracePoints();
    ASSERT_EQ(gamma.size(), 18U);
    // 18 samples end at x = 308 − 3 = 305, so the first is at 288. Reading 4 is sample 4 at 292.
    // Reading 14 is sample 13 at 301, because reading 6 took no sample.
    EXPECT_EQ(gamma[4], QPoint(292, 2));
    EXPECT_EQ(gamma[13], QPoint(301, 2));
    EXPECT_TRUE(lines[19].endsWith("\t0\t0")) << lines[19].toStdString();
}

} // namespace
