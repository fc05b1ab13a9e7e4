// The spectrum window on the offscreen platform, on a copy of the demo instrument: caption,
// report, menus and tool bar, painting, layout, Open, Save As, Delete and Export Plot.

#include "app/stringtable.h"
#include "guitestsupport.h"
#include "spectrum/n42reader.h"
#include "spectrum/spectrumfilechooser.h"
#include "spectrum/spectrumplotwidget.h"
#include "spectrum/spectrumreport.h"
#include "spectrum/spectrumview.h"
#include "support/filesizelimit.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWheelEvent>

#include <deque>

#include <unistd.h>

using namespace kr3950;
using namespace kr3950::test;

namespace {

// The spectrum the fixture reads into record and most tests show; kOther is the second file that
// Open switches to. Both are paths inside the copied instrument, turned into full paths by
// gui.instrument.path.
constexpr char kCheck[] = "SPECTRUM/CS137_CHECK.xml";
constexpr char kOther[] = "SPECTRUM/EU152_CAL.xml";

// Answers the file dialogs of the spectrum commands in order, recording what they asked.
class ScriptedChooser {
public:
    // Installs a chooser for the lifetime of this object and keeps the one it replaced. Each call
    // records the request, then hands out the front answer; when the answers run out it returns an
    // empty FileChoice, which the Open test below uses as the user's Cancel.
    ScriptedChooser() {
        previous_ = ReplaceSpectrumFileChooser([this](QWidget *, const FileChoiceRequest &request) {
            requests.push_back(request);
            if (answers.empty())
                return FileChoice{};
            FileChoice answer = answers.front();
            answers.pop_front();
            return answer;
        });
    }
    // Puts the earlier chooser back, so the lambda that captures this is no longer reachable once
    // the object is gone.
    ~ScriptedChooser() { ReplaceSpectrumFileChooser(std::move(previous_)); }

    // Consumed front first, one per dialog the commands open; tests fill it after construction and
    // before triggering.
    std::deque<FileChoice> answers;
    std::vector<FileChoiceRequest> requests;

private:
    SpectrumFileChooser previous_;
};

// mid(6) drops the first six characters of the object name, so "action32802" gives "32802" and
// "actionExportPlot" gives "ExportPlot"; a separator is written as "-".
QString IdsOf(const QList<QAction *> &actions) {
    QStringList ids;
    for (const QAction *action : actions)
        ids << (action->isSeparator() ? "-" : action->objectName().mid(6));
    return ids.join(' ');
}

// As the user reaches a command: a click on the title of the menu that holds it, then on the item.
void ClickMenuItem(CSpectrumView &view, QAction *item) {
    // ASSERT_ and FAIL inside this void helper return from the helper only, not from the calling
    // test.
    auto *bar = view.findChild<QMenuBar *>();
    ASSERT_NE(bar, nullptr);
    for (QAction *title : bar->actions()) {
        QMenu *menu = title->menu();
        if (menu == nullptr || !menu->actions().contains(item))
            continue;
        // The item is clicked only once its menu is visible, because the item's geometry is taken
        // from the shown menu.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        return;
    }
    FAIL() << "no menu holds " << item->objectName().toStdString();
}

class SpectrumViewTest : public testing::Test {
protected:
    // Only these demo files are copied before the instrument is built; record is read from kCheck
    // after construction, and a failed read stops the test here.
    void SetUp() override {
        CopyDemoFiles(gui.instrument, {"SETTINGS.XML", "GAMMA.XML", "NEUTRON.XML", "GM.XML", kCheck, kOther});
        gui.Construct();
        ASSERT_TRUE(ReadN42Spectrum(gui.instrument.path(kCheck), record));
    }
    // Shows the window and processes events so that layout has run before any geometry is checked;
    // each call makes a fresh window, destroyed when the pointer leaves scope.
    std::unique_ptr<CSpectrumView> Open(const SpectrumRecord &shown) {
        auto view = std::make_unique<CSpectrumView>(shown, gui.config, gui.library);
        view->show();
        QApplication::processEvents();
        return view;
    }
    // The report is found by object name and may be null, which the first test checks before using
    // it.
    QPlainTextEdit *Report(const CSpectrumView &view) const {
        return view.findChild<QPlainTextEdit *>("edit1023");
    }
    // The image is filled black first so any pixel the widget leaves unpainted has a known value;
    // its size is the plot widget's.
    static QImage Painted(CSpectrumView &view) {
        QImage image(view.plotWidget()->size(), QImage::Format_RGB32);
        image.fill(Qt::black);
        view.plotWidget()->render(&image);
        return image;
    }

    GuiInstrument gui;
    SpectrumRecord record;
};

TEST_F(SpectrumViewTest, ShowsCaptionReportMenusAndToolBar) {
    const auto view = Open(record);
    EXPECT_EQ(view->windowTitle(), "Spectrum View  / CS137_CHECK /");
    EXPECT_FALSE(view->windowIcon().isNull());
    QPlainTextEdit *report = Report(*view);
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->isReadOnly());
    // The report is built with CRLF line ends, while the edit holds plain LF lines, so the
    // expected text is converted before comparing.
    EXPECT_EQ(report->toPlainText(), BuildSpectrumReport(record).replace("\r\n", "\n"));
    EXPECT_EQ(view->focusWidget(), report);
    EXPECT_FALSE(report->textCursor().hasSelection());

    // Command ids in tool bar order, with "-" for each separator.
    EXPECT_EQ(IdsOf(view->findChild<QToolBar *>("toolbar32807")->actions()),
              "32808 32799 32821 - 32800 32801 - 32802 32803 32804 - 32805 32806");
    EXPECT_EQ(IdsOf(view->findChild<QMenu *>("menuFile")->actions()),
              "32808 32799 32821 - ExportPlot - 32798");
    EXPECT_EQ(IdsOf(view->findChild<QMenu *>("menuView")->actions()), "32801 - 32800 - NuclideLines");
    EXPECT_EQ(IdsOf(view->findChild<QMenu *>("menuZoom")->actions()), "32802 32803 - 32804 - 32805 32806");
    QAction *zoomIn = view->action(32802);
    EXPECT_EQ(zoomIn->text(), "In");
    EXPECT_EQ(zoomIn->toolTip(), "In");
    EXPECT_EQ(zoomIn->statusTip(), "Zoom in the spectrum relative to marker position");
    EXPECT_TRUE(zoomIn->shortcuts().contains(QKeySequence(QKeySequence::ZoomIn)));
    EXPECT_EQ(view->action(32804)->shortcut(), QKeySequence("Ctrl+0"));
    // Every tool bar command must carry an icon.
    for (int id : {32808, 32799, 32821, 32800, 32801, 32802, 32803, 32804, 32805, 32806})
        EXPECT_FALSE(view->action(id)->icon().isNull()) << id;
    EXPECT_FALSE(view->findChild<QAction *>("actionNuclideLines")->isChecked());
}

// Client area 457 × 253 dialog units under the menu bar; tool bar 24 px, plot from y 29 to two
// thirds of the client height, report below.
TEST_F(SpectrumViewTest, LayOutFollowsTheClientSizeAndResetsTheZoom) {
    const auto view = Open(record);
    // The client area lies below the menu bar, so the window height is the client height plus the
    // menu bar's.
    const int menuHeight = view->findChild<QMenuBar *>("menu334")->height();
    EXPECT_EQ(view->size(), QSize(686, 411 + menuHeight));
    // The first size equals the current one, so resize changes nothing; the second is new. Before
    // each, a zoom in at channel 500 moves the first channel off zero, so a reset by the resize
    // can be seen.
    for (const QSize size : {QSize(686, 411 + menuHeight), QSize(900, 600)}) {
        view->plot().SetMarkerChannel(500);
        view->action(32802)->trigger();
        ASSERT_NE(view->plot().firstChannel(), 0);
        view->resize(size);
        QApplication::processEvents();
        // For a client height of 580: d is 386, the tool bar is 24 high at the top, the plot runs
        // from 29 to 386 (357 high) and the report starts 5 below at 391 with 189 left.
        const int h = view->height() - menuHeight;
        const int d = 2 * h / 3;
        EXPECT_EQ(view->findChild<QToolBar *>("toolbar32807")->geometry(),
                  QRect(0, menuHeight, view->width(), 24));
        EXPECT_EQ(view->plotWidget()->geometry(), QRect(0, menuHeight + 29, view->width(), d - 29));
        EXPECT_EQ(Report(*view)->geometry(), QRect(0, menuHeight + d + 5, view->width(), h - d - 5));
        const PixelRect &plotRect = view->plot().plotRect();
        // With a plot 357 high the plot rectangle ends at 357 - 35 - 5 = 317, leaving a tenth of
        // the height plus 5 pixels below it, and 5 pixels at the right.
        EXPECT_EQ(plotRect.right, view->width() - 5);
        EXPECT_EQ(plotRect.bottom, (d - 29) - (d - 29) / 10 - 5);
        // Same size (the first case) or a new one: a size change shows the whole spectrum again.
        if (size != QSize(686, 411 + menuHeight)) {
            EXPECT_EQ(view->plot().firstChannel(), 0);
            EXPECT_EQ(view->plot().lastChannel(), 1023);
            EXPECT_EQ(view->plot().markerChannel(), 0);
        }
    }
}

// Green only inside plotRect, the red marker line at markerX; nothing but background without
// channels.
TEST_F(SpectrumViewTest, PaintsTheTraceInsideThePlotAndTheMarkerAtItsColumn) {
    // Three records that differ only in channels: the full 1024, a single channel, and none; Case
    // holds references to these locals.
    SpectrumRecord none = record;
    none.channels.clear();
    SpectrumRecord one = record;
    one.channels = {17};
    struct Case {
        const char *name;
        const SpectrumRecord &shown;
        bool trace;
    };
    const Case cases[] = {
        {"1024 channels", record, true}, {"one channel", one, true}, {"no channels", none, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto view = Open(c.shown);
        // The marker goes to the middle channel; with no channels that is channel 0.
        view->plot().SetMarkerChannel(c.shown.channels.size() / 2);
        const QImage image = Painted(*view);
        const PixelRect r = view->plot().plotRect();
        int green = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Each trace-coloured pixel must lie inside the plot rectangle; the ASSERT ends
                // the test at the first stray pixel instead of reporting every one.
                if (image.pixel(x, y) != SpectrumPlotWidget::kTraceColour)
                    continue;
                ++green;
                ASSERT_TRUE(r.contains(x, y)) << x << "," << y;
            }
        }
        EXPECT_EQ(green > 0, c.trace);
        // Row through the middle of the plot: with a trace the marker colour sits at markerX and
        // the background two pixels left of the plot; without channels no pixel of that row has
        // the marker colour.
        const int middle = (r.top + r.bottom) / 2;
        if (c.trace) {
            EXPECT_EQ(image.pixel(view->plot().markerX(), middle), SpectrumPlotWidget::kMarkerColour);
            EXPECT_EQ(image.pixel(r.left - 2, middle), SpectrumPlotWidget::kBackgroundColour);
        } else {
            for (int x = 0; x < image.width(); ++x)
                ASSERT_NE(image.pixel(x, middle), SpectrumPlotWidget::kMarkerColour);
        }
    }
}

TEST_F(SpectrumViewTest, MenuCommandsAndTheWheelDriveThePlot) {
    const auto view = Open(record);
    SpectrumPlot &plot = view->plot();
    // With the marker at 500, 32802 shows channels 250 to 762; 32805 moves that window by ten to
    // 260 to 772; 32806 and then 32803 give back the whole 0 to 1023.
    plot.SetMarkerChannel(500);
    view->action(32802)->trigger();
    EXPECT_EQ(std::make_pair(plot.firstChannel(), plot.lastChannel()), std::make_pair(250, 762));
    view->action(32805)->trigger();
    EXPECT_EQ(std::make_pair(plot.firstChannel(), plot.lastChannel()), std::make_pair(260, 772));
    view->action(32806)->trigger();
    view->action(32803)->trigger();
    EXPECT_EQ(std::make_pair(plot.firstChannel(), plot.lastChannel()), std::make_pair(0, 1023));
    // 32801 turns the channel axis off and 32800 turns the log scale on.
    view->action(32801)->trigger();
    view->action(32800)->trigger();
    EXPECT_FALSE(plot.channelAxis());
    EXPECT_TRUE(plot.logScale());
    view->findChild<QAction *>("actionNuclideLines")->trigger();
    EXPECT_TRUE(plot.nuclideLines());

    // A wheel notch of 120 forward, ten pixels under the top of the plot and halfway across; it
    // zooms in while the marker stays at 500, and 32804 then shows the whole spectrum again.
    const QPointF at(plot.plotRect().left + plot.plotRect().width() / 2, plot.plotRect().top + 10);
    QWheelEvent wheel(at, view->plotWidget()->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->plotWidget(), &wheel);
    EXPECT_GT(plot.firstChannel(), 0);
    EXPECT_EQ(plot.markerChannel(), 500);
    view->action(32804)->trigger();
    EXPECT_EQ(std::make_pair(plot.firstChannel(), plot.lastChannel()), std::make_pair(0, 1023));
}

// Mouse events over the plot reach the model: the marker is dragged with the resize arrow and the
// pointer goes back to normal on release; a double click puts the marker under the pointer.
TEST_F(SpectrumViewTest, MouseOnThePlotDragsAndPlacesTheMarker) {
    const auto view = Open(record);
    QWidget *plotWidget = view->plotWidget();
    const SpectrumPlot &plot = view->plot();
    // Events go to the plot widget at the middle row; Left is the button that caused each event
    // and buttons are those held during it.
    const int y = (plot.plotRect().top + plot.plotRect().bottom) / 2;
    const auto send = [plotWidget](QEvent::Type type, int x, int y, Qt::MouseButtons buttons) {
        const QPointF at(x, y);
        QMouseEvent event(type, at, plotWidget->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(plotWidget, &event);
    };
    // Pressing three pixels right of the marker still grabs it, and the horizontal resize arrow
    // shows during the drag.
    send(QEvent::MouseButtonPress, plot.markerX() + 3, y, Qt::LeftButton);
    EXPECT_EQ(plotWidget->cursor().shape(), Qt::SizeHorCursor);
    send(QEvent::MouseMove, plot.plotRect().left + 200, y, Qt::LeftButton);
    EXPECT_EQ(plot.markerX(), plot.plotRect().left + 200);
    EXPECT_GT(plot.markerChannel(), 0);
    send(QEvent::MouseButtonRelease, plot.plotRect().left + 200, y, Qt::NoButton);
    // After release the widget no longer has its own cursor set.
    EXPECT_FALSE(plotWidget->testAttribute(Qt::WA_SetCursor));
    send(QEvent::MouseButtonDblClick, plot.plotRect().left + 20, y, Qt::LeftButton);
    EXPECT_EQ(plot.markerX(), plot.plotRect().left + 20);
}

TEST_F(SpectrumViewTest, OpenShowsAnotherFileAndABadOneChangesNothing) {
    // The file holds only an opening tag, so reading it as a spectrum fails.
    gui.instrument.WriteFile("SPECTRUM/BROKEN.xml", "<N42InstrumentData>");
    const auto view = Open(record);
    view->plot().SetMarkerChannel(300);
    ScriptedChooser chooser;
    ModalDriver modals;
    modals.Then(ModalDriver::Press(QMessageBox::Ok));
    // One answer per trigger in order: the broken file, which raises message 32790 answered Ok and
    // leaves caption and marker 300 as they were; an empty answer, treated as Cancel; then kOther,
    // which replaces the record and puts the marker back at 0.
    chooser.answers = {{gui.instrument.path("SPECTRUM/BROKEN.xml"), 0}, {}, {gui.instrument.path(kOther), 0}};

    view->action(32808)->trigger();
    ASSERT_EQ(modals.seen().size(), 1);
    EXPECT_TRUE(modals.seen()[0].startsWith("message32790: ERROR! Cannot open selected spectrum file."));
    EXPECT_EQ(view->windowTitle(), "Spectrum View  / CS137_CHECK /");
    EXPECT_EQ(view->plot().markerChannel(), 300);
    EXPECT_EQ(view->focusWidget(), Report(*view));

    view->action(32808)->trigger(); // Cancel
    EXPECT_EQ(view->windowTitle(), "Spectrum View  / CS137_CHECK /");

    view->action(32808)->trigger();
    EXPECT_EQ(view->windowTitle(), "Spectrum View  / EU152_CAL /");
    EXPECT_EQ(view->shownRecord().path, gui.instrument.path(kOther));
    EXPECT_EQ(Report(*view)->toPlainText(), BuildSpectrumReport(view->shownRecord()).replace("\r\n", "\n"));
    EXPECT_EQ(view->plot().markerChannel(), 0);
    // Open replaces the window's own record; the record given to the constructor keeps its name.
    EXPECT_EQ(record.name, "CS137_CHECK") << "the caller's record is never changed";
    EXPECT_FALSE(Report(*view)->textCursor().hasSelection());

    // The first request is an Open in the instrument's SPECTRUM folder with the single ANSI
    // filter.
    ASSERT_EQ(chooser.requests.size(), 3u);
    EXPECT_EQ(chooser.requests[0].mode, FileChoiceRequest::Mode::Open);
    EXPECT_EQ(chooser.requests[0].folder, gui.instrument.path("SPECTRUM/"));
    EXPECT_EQ(chooser.requests[0].nameFilters, QStringList{"ANSI 42_42 Spectrum File (*.xml)"});
    EXPECT_TRUE(modals.unexpected().isEmpty());
}

TEST_F(SpectrumViewTest, SaveAsFollowsTheFileNamesExtension) {
    QTemporaryDir out;
    // A folder named x.spe.d checks that the extension is taken from the file name and not from a
    // folder in the path; a folder named blocked.xml.part stands where a file of that name would
    // go, and saving to blocked.xml must then fail with 173 and keep its old bytes.
    ASSERT_TRUE(QDir().mkpath(out.filePath("x.spe.d")));
    ASSERT_TRUE(QDir().mkpath(out.filePath("blocked.xml.part")));
    QFile old(out.filePath("blocked.xml"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    const QByteArray source = gui.instrument.ReadFile(kCheck);
    struct Case {
        QString chosen;
        int filter;
        QString written; // empty: the save fails with message 173
        bool spe;
    };
    // The extension of the chosen name decides the format in any letter case, so A.SPE with filter
    // 1 is still SPE; a name without one takes the filter's, filter 0 giving .spe and 1 giving
    // .xml. XML saves are byte copies of the source, including a save onto the source itself.
    const Case cases[] = {
        {out.filePath("a.spe"), 0, out.filePath("a.spe"), true},
        {out.filePath("A.SPE"), 1, out.filePath("A.SPE"), true},
        {out.filePath("x.spe.d/a.xml"), 0, out.filePath("x.spe.d/a.xml"), false},
        {out.filePath("plain"), 0, out.filePath("plain.spe"), true},
        {out.filePath("copy"), 1, out.filePath("copy.xml"), false},
        {gui.instrument.path(kCheck), 1, gui.instrument.path(kCheck), false},
        {out.filePath("missing/a.spe"), 0, "", true},
        {out.filePath("blocked.xml"), 1, "", false},
        // A folder the user may not write to (root may write anywhere: not checked for root).
        {out.filePath("locked/old.spe"), 0, "", true},
    };
    ASSERT_TRUE(QDir().mkpath(out.filePath("locked")));
    QFile lockedOld(out.filePath("locked/old.spe"));
    ASSERT_TRUE(lockedOld.open(QIODevice::WriteOnly));
    lockedOld.write("old");
    lockedOld.close();
    // The locked folder keeps read and search rights only, so old.spe inside it cannot be
    // replaced; root ignores these permissions, so those cases are skipped when running as root.
    QFile::setPermissions(out.filePath("locked"), QFile::ReadOwner | QFile::ExeOwner);
    const bool root = ::geteuid() == 0;
    const auto view = Open(record);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.chosen.toStdString());
        if (root && c.chosen.contains("locked"))
            continue;
        // A fresh chooser and modal driver each case, so exactly one request and only this case's
        // messages are seen.
        ScriptedChooser chooser;
        chooser.answers = {{c.chosen, c.filter}};
        ModalDriver modals;
        if (c.written.isEmpty())
            modals.Then(ModalDriver::Press(QMessageBox::Ok));
        view->action(32799)->trigger();
        QApplication::processEvents();
        EXPECT_EQ(modals.seen(), c.written.isEmpty()
                                     ? QStringList{"message173: ERROR! Cannot save the spectrum!"}
                                     : QStringList{});
        ASSERT_EQ(chooser.requests.size(), 1u);
        EXPECT_EQ(chooser.requests[0].mode, FileChoiceRequest::Mode::Save);
        // The Save dialog starts in the Documents location, which must exist.
        EXPECT_EQ(chooser.requests[0].folder,
                  QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        EXPECT_TRUE(QDir(chooser.requests[0].folder).exists());
        EXPECT_EQ(chooser.requests[0].extensions, (QStringList{"spe", "xml"}));
        EXPECT_EQ(view->focusWidget(), Report(*view));
        if (c.written.isEmpty())
            continue;
        QFile file(c.written);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        if (c.spe)
            EXPECT_TRUE(content.startsWith("$MCA_166_ID:\r\n"));
        else
            EXPECT_EQ(content, source);
    }
    // Write permission is given back so the temporary folder can be removed, and both failed
    // targets are checked to still hold "old".
    QFile::setPermissions(out.filePath("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    for (const char *name : {"blocked.xml", "locked/old.spe"}) {
        QFile kept(out.filePath(name));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), "old") << name;
    }
}

TEST_F(SpectrumViewTest, DeleteAsksThenDeletesInsideAWritePeriod) {
    struct Case {
        const char *name;
        QMessageBox::StandardButton answer;
        const char *control;
        bool readOnly;
        bool deleted;
        QStringList log;
    };
    // No ends with nothing logged; a control file with writeAccess=0 logs a refused open and keeps
    // the file; a granted period opens and closes around the delete, and a read-only file is
    // deleted as well.
    const Case cases[] = {
        {"answered No", QMessageBox::No, "", false, false, {}},
        {"refused", QMessageBox::Yes, "[instrument]\nwriteAccess=0\n", false, false, {"OpenWriteAccess 0"}},
        {"granted", QMessageBox::Yes, "", false, true, {"OpenWriteAccess 1", "CloseWriteAccess"}},
        {"read-only", QMessageBox::Yes, "", true, true, {"OpenWriteAccess 1", "CloseWriteAccess"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The spectrum is copied again each case because an earlier case deleted it.
        CopyDemoFiles(gui.instrument, {kCheck});
        if (c.readOnly)
            QFile::setPermissions(gui.instrument.path(kCheck), QFile::ReadOwner);
        gui.instrument.SetControl(c.control);
        gui.instrument.ClearLog();
        const auto view = Open(record);
        ModalDriver modals;
        modals.Then(ModalDriver::Press(c.answer));
        // -1 marks the result as untouched, so it stays -1 unless the delete ends the window with
        // Accepted and hides it.
        view->setResult(-1);
        view->action(32821)->trigger();
        ASSERT_EQ(modals.seen().size(), 1);
        EXPECT_TRUE(
            modals.seen()[0].startsWith("message211: WARNING! The current spectrum will be deleted."));
        EXPECT_EQ(view->result(), c.deleted ? QDialog::Accepted : -1);
        EXPECT_EQ(view->isVisible(), !c.deleted);
        EXPECT_EQ(QFile::exists(gui.instrument.path(kCheck)), !c.deleted);
        EXPECT_EQ(gui.instrument.LogLines().filter("WriteAccess"), c.log);
    }
}

TEST_F(SpectrumViewTest, EscapeAndEnterEndTheRun) {
    struct Case {
        Qt::Key key;
        int result;
    };
    // Escape rejects the run; Return and the keypad Enter accept it.
    for (const Case &c : {Case{Qt::Key_Escape, QDialog::Rejected}, Case{Qt::Key_Return, QDialog::Accepted},
                          Case{Qt::Key_Enter, QDialog::Accepted}}) {
        const auto view = Open(record);
        // The key is sent once exec has started its event loop; the 3000 ms timer ends the run
        // with -1 so a key that does nothing fails the check instead of hanging, and both timers
        // are tied to the view so they do not fire after it is gone.
        QTimer::singleShot(0, view.get(), [&view, &c, this] {
            QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier);
            QApplication::sendEvent(Report(*view), &press);
        });
        QTimer::singleShot(3000, view.get(), [&view] { view->done(-1); });
        EXPECT_EQ(view->exec(), c.result) << c.key;
    }
    const auto view = Open(record);
    // 32798, the last item in the File menu, ends the run with Accepted.
    QTimer::singleShot(0, view.get(), [&view] { view->action(32798)->trigger(); });
    EXPECT_EQ(view->exec(), QDialog::Accepted) << "Exit";
}

TEST_F(SpectrumViewTest, ExportPlotWritesPngAndSvg) {
    QTemporaryDir out;
    const auto view = Open(record);
    ScriptedChooser chooser;
    // "plot" with filter 0 is written as plot.png; "plot.SVG" keeps the name as typed and is
    // written as SVG.
    chooser.answers = {{out.filePath("plot"), 0}, {out.filePath("plot.SVG"), 0}};
    view->findChild<QAction *>("actionExportPlot")->trigger();
    view->findChild<QAction *>("actionExportPlot")->trigger();
    const QImage png(out.filePath("plot.png"));
    EXPECT_EQ(png.size(), view->plotWidget()->size());
    QFile svg(out.filePath("plot.SVG"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svg.readAll().contains("<svg"));
}

// On a full disk (a write past the file size limit fails) Export Plot says 173 for a PNG and an SVG
// picture; the earlier pictures of those names keep their bytes and no temporary file is left.
TEST_F(SpectrumViewTest, ExportPlotOnAFullDiskKeepsTheEarlierPicture) {
    QTemporaryDir out;
    // The earlier content is longer than the 16 byte limit, so a partial overwrite would show as
    // changed bytes.
    const QByteArray earlier = "earlier picture, longer than the limit";
    for (const char *name : {"plot.png", "plot.svg"}) {
        QFile file(out.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(earlier);
    }
    const auto view = Open(record);
    ScriptedChooser chooser;
    chooser.answers = {{out.filePath("plot.png"), 0}, {out.filePath("plot.svg"), 1}};
    ModalDriver modals;
    // Two Ok presses are queued, one for the message of each failed export.
    modals.Then(ModalDriver::Press(QMessageBox::Ok)).Then(ModalDriver::Press(QMessageBox::Ok));
    {
        // The limit holds only inside this block, so the checks below read the files without it.
        const ScopedFileSizeLimit fullDisk(16);
        for (int i = 0; i < 2; ++i)
            ClickMenuItem(*view, view->findChild<QAction *>("actionExportPlot"));
    }
    EXPECT_EQ(modals.seen(), QStringList(2, "message173: " + Text(173)));
    for (const char *name : {"plot.png", "plot.svg"}) {
        QFile file(out.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), earlier) << name;
    }
    // Only the two earlier pictures remain, so no temporary file was left behind.
    EXPECT_EQ(FolderEntries(out.path()), (QStringList{"plot.png", "plot.svg"}));
}

// The program's own file dialog: patterns match in any letter case, and a name typed without an
// extension gets the chosen filter's.
TEST(SpectrumFileDialogTest, MatchesAnyCaseAndAddsTheChosenFiltersExtension) {
    QTemporaryDir folder;
    // Two XML files differ in letter case, and a .Spe and a .txt file must not be listed under the
    // ANSI filter.
    for (const char *name : {"A.XML", "b.xml", "c.txt", "D.Spe"}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    FileChoiceRequest request;
    request.mode = FileChoiceRequest::Mode::Save;
    request.folder = folder.path();
    request.nameFilters = {"GBS (*.spe)", "ANSI (*.xml)"};
    request.extensions = {"spe", "xml"};
    QStringList listed;
    ModalDriver modals;
    modals.Then([&listed](QWidget *widget) {
        auto *dialog = qobject_cast<QFileDialog *>(widget);
        ASSERT_NE(dialog, nullptr);
        dialog->selectNameFilter("ANSI (*.xml)");
        // The signal is emitted as a user's choice of filter would emit it, since the dialog has
        // no user here.
        Q_EMIT dialog->filterSelected("ANSI (*.xml)");
        auto *view = dialog->findChild<QAbstractItemView *>("listView");
        ASSERT_NE(view, nullptr);
        // The listing fills in after the dialog shows, so the rows are polled for up to 5000 ms
        // until both XML files appear.
        WaitFor(
            [&] {
                listed.clear();
                const QModelIndex root = view->rootIndex();
                for (int row = 0; row < view->model()->rowCount(root); ++row)
                    listed << view->model()->index(row, 0, root).data().toString();
                return listed.size() >= 2;
            },
            5000);
        dialog->findChild<QLineEdit *>("fileNameEdit")->setText("typed");
        static_cast<QDialog *>(dialog)->accept(); // QFileDialog's own accept reads the typed name
    });
    // The typed name gets .xml from the filter chosen in the dialog, and filterIndex 1 reports
    // that filter; the driver records the dialog by its object name.
    const FileChoice choice = ChooseSpectrumFile(nullptr, request);
    listed.sort();
    EXPECT_EQ(listed, (QStringList{"A.XML", "b.xml"}));
    EXPECT_EQ(QFileInfo(choice.path).fileName(), "typed.xml");
    EXPECT_EQ(choice.filterIndex, 1);
    EXPECT_EQ(modals.seen(), QStringList{"spectrumFileDialog"});
}

} // namespace
