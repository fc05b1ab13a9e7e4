// The main window on the offscreen platform: start-up, date tree, history table, attachments,
// status panes and the commands of the document.

#include "app/applicationicon.h"
#include "app/kr3950app.h"
#include "app/languagepack.h"
#include "app/md5capi.h"
#include "app/privateprofile.h"
#include "guitestsupport.h"
#include "history/historytablemodel.h"
#include "history/historytablerows.h"
#include "history/kr2840listview.h"
#include "history/kr2840mainframe.h"
#include "history/kr3950doc.h"
#include "history/kr3950treeview.h"
#include "spectrum/spectrumfilechooser.h"
#include "spectrum/spectrumview.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <deque>
#include <map>

using namespace kr3950;
using namespace kr3950::test;

namespace {

// Drives the whole application on a temporary instrument folder: each test puts demo or
// deliberately broken files there, calls Start to run InitInstance, then checks the main frame's
// date tree, history table model, attachment list, status panes and actions. Modal dialogs and
// message boxes are answered by a ModalDriver created before the command that raises them; its
// actions are queued with Then in the order the widgets appear, and seen() lists the widgets'
// object names, with a message's text after a colon. SetControl text steers the instrument's
// answers, and LogLines shows which restore and apply calls reached it. kPassword is hashed into
// the config on every Start, so the password dialogs accept it.
constexpr char kPassword[] = "secret";

// Fixture holding one GuiInstrument for the whole test and the application built from it; frame(),
// document() and model() dereference the main frame, so they are only valid after Start returned
// true.
class MainWindowTest : public testing::Test {
protected:
    // Starts the program's start-up on the instrument as it stands; answers InitInstance.
    bool Start(const QString &qtTranslationsFolder = {}) {
        gui.Construct();
        // Only the MD5 text hash is kept; EnterPassword(kPassword), and " secret " with spaces,
        // pass the password dialog, while "wrong" brings message140.
        gui.config.passwordHash = Cmd5Capi().HashText(QLatin1String(kPassword));
        // make_unique builds the new application before the assignment destroys the old one, so
        // the tests that loop over cases call app.reset() to end one application before the next
        // Start.
        app = std::make_unique<CKR3950App>(gui.config, gui.library);
        // An empty argument keeps the application's own Qt translations folder; the German test
        // passes either the real folder or an empty temporary one.
        if (!qtTranslationsFolder.isEmpty())
            app->SetQtTranslationsFolder(qtTranslationsFolder);
        const bool started = app->InitInstance();
        // Handles the events posted during start-up before the test inspects the window.
        QApplication::processEvents();
        // False leaves mainFrame() null, as the unreadable-settings test checks, so frame() must
        // not be used after a failed start.
        return started;
    }
    CKR2840MainFrame &frame() const { return *app->mainFrame(); }
    CKR3950Doc &document() const { return *app->document(); }
    CHistoryTableModel &model() const { return frame().listView()->historyModel(); }
    // The panes are found by object name "indicator<id>"; findChild gives null when no such label
    // exists.
    QLabel *pane(int id) const { return frame().findChild<QLabel *>(QStringLiteral("indicator%1").arg(id)); }
    QString captionText() const { return frame().findChild<QLabel *>("caption331")->text(); }
    bool enabled(int id) const { return frame().action(id)->isEnabled(); }

    // The settings files of the demo instrument and the given day logs.
    void PutSettingsAndDays(const QStringList &days) {
        // The four settings files every start needs; each day name is then added under HISTORY/.
        QStringList files = {"SETTINGS.XML", "GAMMA.XML", "NEUTRON.XML", "GM.XML"};
        for (const QString &day : days)
            files << "HISTORY/" + day;
        CopyDemoFiles(gui.instrument, files);
        // The events folder is made even when no attachment is copied; the clear-history test
        // checks that it survives.
        QDir().mkpath(gui.instrument.path("HISTORY/EVENTS"));
    }
    // Selects the first table row whose record has the event code.
    int SelectRowOfCode(QChar code) const {
        // Scans from the top, so with several rows of one code the first is chosen; -1 means no
        // row carries the code.
        for (int row = 0; row < model().rowCount(); ++row) {
            if (model().index(row, 0).data(CHistoryTableModel::kEventCodeRole).toString() == QString(code)) {
                // Selecting the row refills the attachment list, which the attachment tests rely
                // on.
                frame().listView()->selectRow(row);
                return row;
            }
        }
        return -1;
    }

    // The language packs of the build beside the program and `language` in its ini file.
    void SetLanguage(int language) {
        // Copies each pack from the test program's folder once; a copy already beside the program
        // is kept.
        for (const char *pack : {"res_russ.qm", "res_de.qm", "res_fr.qm", "res_ja.qm"}) {
            const QString copy = gui.program.folder() + "/" + pack;
            if (!QFile::exists(copy)) {
                // A fatal assertion here returns from SetLanguage only, so the test still goes on
                // to Start.
                ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/" + pack, copy)) << pack;
            }
        }
        // Truncate rewrites the whole ini: afterwards it holds only [general] with the language,
        // for example "language=2", and any other key such as Show GPS Info is gone.
        QFile ini(gui.program.iniPath());
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write("[general]\nlanguage=" + QByteArray::number(language) + "\n");
    }

    GuiInstrument gui;
    std::unique_ptr<CKR3950App> app;
};

TEST_F(MainWindowTest, StartsOnTheDemoInstrumentWithTheNewestDayLoaded) {
    CopyDemoInstrument(gui.instrument);
    // A driver with no queued action: an empty seen() proves no dialog or message came up during
    // start-up.
    ModalDriver modals;
    ASSERT_TRUE(Start());
    EXPECT_TRUE(modals.seen().isEmpty());
    EXPECT_TRUE(frame().isVisible());
    EXPECT_EQ(frame().windowTitle(), "KR3950 Built-In Software");
    // The icon theme's kr3950, else the bundled icon.
    const QIcon expectedIcon =
        QIcon::hasThemeIcon("kr3950") ? QIcon::fromTheme("kr3950") : BundledApplicationIcon();
    ASSERT_FALSE(frame().windowIcon().pixmap(32).isNull());
    EXPECT_EQ(frame().windowIcon().pixmap(32).toImage(), expectedIcon.pixmap(32).toImage());
    // 17 is the newest day of the demo history, so the newest day is the one selected and loaded.
    EXPECT_EQ(frame().treeView()->currentItem()->text(0), "17, Thursday");
    EXPECT_GT(model().rowCount(), 0);
    EXPECT_TRUE(captionText().startsWith("Date: "));
    // The caption ends with the instrument title read from SETTINGS.XML.
    EXPECT_TRUE(captionText().endsWith(" / KR3950GN N100234 /"));
    // A normal start must not reset the instrument's settings.
    EXPECT_FALSE(gui.instrument.LogLines().join('\n').contains("RestoreInitialSettings"));
}

// A group written after the end of its parent group is read where it stands: no restore of the
// initial settings, which would wipe the user's values.
TEST_F(MainWindowTest, GroupMovedBehindItsParentStartsWithoutARestore) {
    CopyDemoInstrument(gui.instrument);
    QByteArray settings = gui.instrument.ReadFile("SETTINGS.XML");
    // Cuts the whole Display group, tags included, and moves it behind the end of the
    // InstrumentParameters group.
    const qsizetype from = settings.indexOf("<Display>");
    // sizeof counts the terminating zero, hence -1: "</Display>" is 10 characters and sizeof gives
    // 11, so `to` is the index just past the closing tag.
    const qsizetype to = settings.indexOf("</Display>") + qsizetype(sizeof("</Display>") - 1);
    // A zero or negative index would mean the group was not found and the test would check
    // nothing.
    ASSERT_GT(from, 0);
    const QByteArray display = settings.mid(from, to - from);
    settings.remove(from, display.size());
    settings.replace("</InstrumentParameters>", "</InstrumentParameters>\n  " + display);
    gui.instrument.WriteFile("SETTINGS.XML", settings);
    ModalDriver modals;
    ASSERT_TRUE(Start());
    EXPECT_TRUE(modals.seen().isEmpty());
    EXPECT_FALSE(gui.instrument.LogLines().join('\n').contains("RestoreInitialSettings"));
    // The file is left byte for byte as written: nothing restored or rewritten it during start-up.
    EXPECT_EQ(gui.instrument.ReadFile("SETTINGS.XML"), settings);
}

TEST_F(MainWindowTest, CorruptSettingsXmlIsRestoredOnceWithoutAMessage) {
    CopyDemoInstrument(gui.instrument);
    gui.instrument.WriteFile("SETTINGS.XML", "<Parameters><broken");
    ModalDriver modals;
    ASSERT_TRUE(Start());
    EXPECT_TRUE(modals.seen().isEmpty());
    // The log records the calls the instrument received, in order: the restore comes before the
    // settings are applied again.
    const QStringList log = gui.instrument.LogLines();
    ASSERT_GE(log.size(), 2);
    EXPECT_EQ(log[0], "RestoreInitialSettings 1");
    EXPECT_EQ(log[1], "ApplySettingsFile 1 1");
    // The title comes from the restored settings, so the restore produced a readable file without
    // any message.
    EXPECT_EQ(gui.config.instrumentTitle, "KR3950GN N100234");
}

TEST_F(MainWindowTest, UnreadableSettingsShowMessage148AndEndTheStart) {
    struct Case {
        const char *corruptFile;
        const char *control;
        const char *namedFile;
        bool restoreTried;
    };
    // GAMMA.XML broken: no restore is tried. SETTINGS.XML broken with restore=0 in the control
    // text: the restore is tried, as the log shows, yet the start still ends with message148.
    const Case cases[] = {
        {"GAMMA.XML", "", "GAMMA.XML", false},
        {"SETTINGS.XML", "[instrument]\nrestore=0\n", "SETTINGS.XML", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.corruptFile);
        // Each case copies the demo instrument again over the same folder before breaking one
        // file.
        CopyDemoInstrument(gui.instrument);
        gui.instrument.WriteFile(c.corruptFile, "not xml at all");
        gui.instrument.SetControl(QString::fromLatin1(c.control));
        ModalDriver modals;
        // Message148 is acknowledged with Ok; Start then returns false.
        modals.Then(ModalDriver::Press(QMessageBox::Ok));
        EXPECT_FALSE(Start());
        ASSERT_EQ(modals.seen().size(), 1);
        EXPECT_EQ(modals.seen()[0],
                  QStringLiteral("message148: ERROR! Instrument settings were not read (corrupted "
                                 "file name: \"%1\")! Check the device connection and repeat.")
                      .arg(QLatin1String(c.namedFile)));
        EXPECT_EQ(app->mainFrame(), nullptr);
        EXPECT_EQ(gui.instrument.LogLines().join('\n').contains("RestoreInitialSettings"), c.restoreTried);
        // Clears the control text so the next case starts on a normal instrument.
        gui.instrument.SetControl("");
    }
}

TEST_F(MainWindowTest, TreeGroupsDaysByYearAndMonthAndLoadsTheSelectedDay) {
    PutSettingsAndDays({"30DEC09.LOG", "02JAN10.LOG"});
    // A name of the day-file form without a real date: not shown.
    gui.instrument.WriteFile("HISTORY/31FEB10.LOG", "08:00:00,O,,,,,,,,,,*C3\r\n");
    ASSERT_TRUE(Start());
    CKR3950TreeView *tree = frame().treeView();
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem *root = tree->topLevelItem(0);
    EXPECT_EQ(root->text(0), "History Date");
    ASSERT_EQ(root->childCount(), 2);
    EXPECT_EQ(root->child(0)->text(0), "Year 2009");
    EXPECT_EQ(root->child(1)->text(0), "Year 2010");
    ASSERT_EQ(root->child(1)->childCount(), 1);
    QTreeWidgetItem *january = root->child(1)->child(0);
    EXPECT_EQ(root->child(0)->child(0)->text(0), "December");
    EXPECT_EQ(january->text(0), "January");
    ASSERT_EQ(january->childCount(), 1);
    EXPECT_EQ(january->child(0)->text(0), "02, Saturday");
    EXPECT_EQ(root->child(0)->child(0)->child(0)->text(0), "30, Wednesday");
    // The newest day is current at start-up and its month node is expanded.
    EXPECT_EQ(tree->currentItem(), january->child(0));
    EXPECT_TRUE(january->isExpanded());
    EXPECT_EQ(tree->SelectedDayDate(), QDate(2010, 1, 2));
    const std::size_t januaryRecords = document().records().size();
    // 02JAN10.LOG holds 21 records.
    EXPECT_EQ(januaryRecords, 21u);

    // A year node keeps the day shown; a day node loads its day.
    tree->setCurrentItem(root->child(0));
    EXPECT_EQ(document().records().size(), januaryRecords);
    EXPECT_EQ(tree->SelectedDayDate(), std::nullopt);
    // A day node loads its day, and the caption switches to that date in the system locale's long
    // format.
    tree->setCurrentItem(root->child(0)->child(0)->child(0));
    EXPECT_NE(document().records().size(), januaryRecords);
    EXPECT_TRUE(captionText().contains(QLocale::system().toString(QDate(2009, 12, 30), QLocale::LongFormat)));

    // A mouse click makes the day current before it is selected; the caption follows the day loaded.
    frame().show();
    tree->expandAll();
    QApplication::processEvents();
    const QRect januaryDay = tree->visualItemRect(january->child(0));
    ASSERT_FALSE(januaryDay.isEmpty());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, januaryDay.center());
    EXPECT_EQ(document().records().size(), januaryRecords);
    EXPECT_EQ(tree->SelectedDayDate(), QDate(2010, 1, 2));
    EXPECT_TRUE(captionText().contains(QLocale::system().toString(QDate(2010, 1, 2), QLocale::LongFormat)))
        << captionText().toStdString();
}

// The table shows exactly the rows the core builds, in the catalogue colours on alternating grey
// and white, with the width fractions of its layout, with GPS Info off and on.
TEST_F(MainWindowTest, TableRowsColoursAndWidthsFollowTheGpsInfoLayout) {
    PutSettingsAndDays({"30DEC09.LOG"});
    ASSERT_TRUE(Start());
    for (bool withCoordinates : {false, true}) {
        SCOPED_TRACE(withCoordinates);
        // Only the second pass triggers 32776, so the layout goes from off to on and stays on for
        // the check after the loop.
        if (withCoordinates)
            frame().action(32776)->trigger();
        QApplication::processEvents();
        EXPECT_EQ(frame().action(32776)->isChecked(), withCoordinates);
        // The expected rows come from the core row builder with the document's records, filter and
        // units, so the test checks the model against the core and not against fixed texts.
        const std::vector<HistoryTableRow> expected = BuildHistoryTableRows(
            document().records(), document().filter(), gui.config.sievertUnits, withCoordinates);
        ASSERT_EQ(model().rowCount(), static_cast<int>(expected.size()));
        const QStringList headers = withCoordinates
                                        ? QStringList{"TIME", "EVENT", "VALUE", "LONGITUDE", "LATITUDE", ""}
                                        : QStringList{"TIME", "EVENT", "VALUE", ""};
        ASSERT_EQ(model().columnCount(), headers.size());
        for (int column = 0; column < headers.size(); ++column)
            EXPECT_EQ(model().headerData(column, Qt::Horizontal).toString(), headers[column]);
        for (int row = 0; row < model().rowCount(); ++row) {
            const HistoryTableRow &want = expected[static_cast<std::size_t>(row)];
            // Cell order: time, event, value, then longitude and latitude only with GPS Info, and
            // the mark last.
            QStringList cells = {CDecimalFormat::FormatTimeOfDay(want.time), want.eventText, want.valueText};
            if (withCoordinates)
                cells << want.longitudeText << want.latitudeText;
            cells << want.markText;
            for (int column = 0; column < cells.size(); ++column)
                ASSERT_EQ(model().index(row, column).data().toString(), cells[column]) << "row " << row;
            // Only the event column carries a foreground; it is absent exactly when the catalogue
            // gives no RGB for the row's colour.
            const QVariant foreground = model().index(row, 1).data(Qt::ForegroundRole);
            const std::optional<unsigned> rgb = CEventCatalogue::RgbOfColour(want.colour);
            EXPECT_EQ(foreground.isValid(), rgb.has_value());
            if (rgb) {
                // rgb() carries the alpha in its top byte, so only the low 24 bits are compared.
                EXPECT_EQ(foreground.value<QBrush>().color().rgb() & 0xFFFFFF, *rgb);
            }
            // Rows alternate from grey: row 0 is 0xF0F0F0, row 1 white, row 2 grey again.
            EXPECT_EQ(model().index(row, 0).data(Qt::BackgroundRole).value<QBrush>().color().rgb() & 0xFFFFFF,
                      row % 2 == 0 ? 0xF0F0F0u : 0xFFFFFFu);
            EXPECT_EQ(model().index(row, 0).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
                      Qt::AlignCenter);
        }
        // Column widths are recomputed from the viewport width after each resize, both at 900 and
        // at 1300 pixels.
        for (int width : {900, 1300}) {
            frame().resize(width, 700);
            QApplication::processEvents();
            const std::vector<int> widths =
                HistoryColumnWidths(frame().listView()->viewport()->width(), withCoordinates);
            for (std::size_t column = 0; column < widths.size(); ++column)
                EXPECT_EQ(frame().listView()->columnWidth(static_cast<int>(column)), widths[column]);
        }
    }
    // The GPS Info choice is written to the ini; the default -1 would show that the key is
    // missing.
    EXPECT_EQ(PrivateProfile::Load(gui.config.iniPath).ReadInt("general", "Show GPS Info", -1), 1);
}

TEST_F(MainWindowTest, SelectedRowListsItsAttachmentsFromTheirFolders) {
    PutSettingsAndDays({"02JAN10.LOG"});
    // The gamma alarm's three files lie in HISTORY/EVENTS; the spectrum-saved event's spectrum
    // lies in SPECTRUM/ and its sound in a subfolder named after the spectrum, and no image exists
    // for it.
    CopyDemoFiles(gui.instrument, {"HISTORY/EVENTS/SP100102_01.xml", "HISTORY/EVENTS/SN100102_01.wav",
                                   "HISTORY/EVENTS/IM100102_01.bmp", "SPECTRUM/SP100102_02.xml",
                                   "SPECTRUM/SP100102_02/SN100102_02.wav"});
    ASSERT_TRUE(Start());
    QListWidget *list = frame().attachmentList();
    // After a fill the first row is selected: an O event without attachments.
    EXPECT_EQ(frame().listView()->SelectedRecordIndex(), 0);
    EXPECT_EQ(list->count(), 0);

    struct Case {
        QChar code;
        QStringList names;
        QStringList paths;
    };
    const Case cases[] = {
        {'G',
         {"SP100102_01", "SN100102_01", "IM100102_01"},
         {"HISTORY/EVENTS/SP100102_01.xml", "HISTORY/EVENTS/SN100102_01.wav",
          "HISTORY/EVENTS/IM100102_01.bmp"}},
        // The image file of the spectrum-saved event is missing: its name was dropped.
        {'U',
         {"SP100102_02", "SN100102_02"},
         {"SPECTRUM/SP100102_02.xml", "SPECTRUM/SP100102_02/SN100102_02.wav"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code.toLatin1());
        ASSERT_GE(SelectRowOfCode(c.code), 0);
        ASSERT_EQ(list->count(), c.names.size());
        for (int i = 0; i < list->count(); ++i) {
            EXPECT_EQ(list->item(i)->text(), c.names[i]);
            // The slot role equals the item's position in both cases, even where the image was
            // dropped.
            EXPECT_EQ(list->item(i)->data(CKR2840MainFrame::kAttachmentSlotRole).toInt(), i);
            // The path role holds the full path inside the instrument folder, taken from wherever
            // the file was found.
            EXPECT_EQ(list->item(i)->data(CKR2840MainFrame::kAttachmentPathRole).toString(),
                      gui.instrument.path(c.paths[i]));
            EXPECT_FALSE(list->item(i)->icon().isNull());
        }
    }
    // Open Additional Info follows the list's selection; a right click beside the items clears it.
    EXPECT_FALSE(frame().action(32772)->isEnabled());
    list->setCurrentRow(1);
    EXPECT_TRUE(frame().action(32772)->isEnabled());
    QString opened;
    // The opener is replaced so the path is captured instead of being handed to the system.
    frame().SetExternalOpener([&opened](const QString &path) { opened = path; });
    frame().OpenAttachment();
    // Item 1 of the spectrum-saved event is its sound file in the spectrum's subfolder.
    EXPECT_EQ(opened, gui.instrument.path("SPECTRUM/SP100102_02/SN100102_02.wav"));
    // The signal is emitted directly with a point inside item 1, which brings up the attachment
    // menu.
    Q_EMIT list->customContextMenuRequested(list->visualItemRect(list->item(1)).center());
    EXPECT_TRUE(frame().attachmentMenu()->isVisible());
    frame().attachmentMenu()->hide();
    // A point near the viewport's bottom-right corner lies below the two items, so the click hits
    // no item and clears the selection.
    Q_EMIT list->customContextMenuRequested(
        QPoint(list->viewport()->width() - 2, list->viewport()->height() - 2));
    EXPECT_TRUE(list->selectedItems().isEmpty());
    EXPECT_FALSE(frame().action(32772)->isEnabled());
}

// The spectrum window closes at once and tells which file it showed.
ModalDriver::Action RecordShownSpectrum(QString &caption) {
    // The caller's string is captured by reference and must outlive the driver. Widgets that are
    // not the spectrum window are left alone; the window is rejected so its modal loop ends.
    return [&caption](QWidget *widget) {
        if (auto *view = qobject_cast<CSpectrumView *>(widget)) {
            caption = view->shownRecord().path;
            view->reject();
        }
    };
}

// A spectrum-saved event (U) opens its attachment from SPECTRUM/, a gamma alarm (G) from
// HISTORY/EVENTS/; a file that is not a spectrum opens nothing and says nothing.
TEST_F(MainWindowTest, OpeningASpectrumAttachmentShowsTheSpectrumWindow) {
    PutSettingsAndDays({"02JAN10.LOG"});
    CopyDemoFiles(gui.instrument, {"SPECTRUM/SP100102_02.xml", "HISTORY/EVENTS/SP100102_01.xml"});
    ASSERT_TRUE(Start());
    struct Case {
        QChar code;
        const char *shown; // empty: nothing opens
    };
    // The third case reuses the gamma alarm after its spectrum file is overwritten with XML that
    // is not a spectrum.
    const Case cases[] = {
        {'U', "SPECTRUM/SP100102_02.xml"}, {'G', "HISTORY/EVENTS/SP100102_01.xml"}, {'G', ""}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code.toLatin1());
        // An empty `shown` text marks the case where nothing may open.
        if (*c.shown == '\0')
            gui.instrument.WriteFile("HISTORY/EVENTS/SP100102_01.xml", "<not a spectrum/>");
        QString shown;
        ModalDriver modals;
        // No action is queued for the third case, so any window it opened would show in seen() and
        // fail the check.
        if (*c.shown != '\0')
            modals.Then(RecordShownSpectrum(shown));
        ASSERT_GE(SelectRowOfCode(c.code), 0);
        // The spectrum file is the first attachment of both events.
        frame().attachmentList()->setCurrentRow(0);
        frame().OpenAttachment();
        QApplication::processEvents();
        // dialog333 is the spectrum window.
        EXPECT_EQ(modals.seen(), *c.shown == '\0' ? QStringList{} : QStringList{"dialog333"});
        EXPECT_EQ(shown, *c.shown == '\0' ? QString() : gui.instrument.path(c.shown));
    }
}

TEST_F(MainWindowTest, ViewSpectrumOpensTheChosenFileOrSays32790) {
    PutSettingsAndDays({"02JAN10.LOG"});
    CopyDemoFiles(gui.instrument, {"SPECTRUM/CS137_CHECK.xml"});
    gui.instrument.WriteFile("SPECTRUM/BAD.xml", "<N42InstrumentData/>");
    ASSERT_TRUE(Start());
    std::vector<FileChoiceRequest> requests;
    // The answers are used in order: an empty path (the choice was cancelled), a file that fails
    // to parse, then a good spectrum.
    std::deque<QString> answers = {"", gui.instrument.path("SPECTRUM/BAD.xml"),
                                   gui.instrument.path("SPECTRUM/CS137_CHECK.xml")};
    const SpectrumFileChooser previous =
        ReplaceSpectrumFileChooser([&](QWidget *, const FileChoiceRequest &request) {
            requests.push_back(request);
            const QString answer = answers.empty() ? QString() : answers.front();
            if (!answers.empty())
                answers.pop_front();
            return FileChoice{answer, 0};
        });
    QString shown;
    ModalDriver modals;
    modals.Then(ModalDriver::Press(QMessageBox::Ok)).Then(RecordShownSpectrum(shown));
    for (int i = 0; i < 3; ++i)
        frame().action(32809)->trigger();
    // The chooser is put back before any assertion can end the test, so later tests use the
    // previous one.
    ReplaceSpectrumFileChooser(previous);
    // The cancelled choice raises nothing, so three commands give two modal widgets: the format
    // error, then the window.
    ASSERT_EQ(modals.seen().size(), 2);
    EXPECT_EQ(modals.seen()[0],
              "message32790: ERROR! Cannot open selected spectrum file. File format is incorrect.");
    EXPECT_EQ(modals.seen()[1], "dialog333");
    EXPECT_EQ(shown, gui.instrument.path("SPECTRUM/CS137_CHECK.xml"));
    ASSERT_EQ(requests.size(), 3u);
    // The chooser opens in SPECTRUM/, trailing slash included, with the single ANSI 42_42 filter.
    EXPECT_EQ(requests[0].folder, gui.instrument.path("SPECTRUM/"));
    EXPECT_EQ(requests[0].nameFilters, QStringList{"ANSI 42_42 Spectrum File (*.xml)"});
}

TEST_F(MainWindowTest, StatusPanesAndInstrumentCommandsFollowTheDocument) {
    PutSettingsAndDays({"02JAN10.LOG"});
    ASSERT_TRUE(Start());
    // Panes: 136 connection, 137 filter, 138 ZENET, 135 command prompts.
    EXPECT_EQ(pane(136)->text(), "CONNECTED");
    EXPECT_EQ(pane(137)->text(), "");
    EXPECT_EQ(pane(138)->text(), "ZENET: OFF");
    EXPECT_EQ(pane(135)->text(), "");
    for (int id : {32782, 32787, 32788, 32824, 32783, 32785, 32780, 32778, 32809, 57664})
        EXPECT_TRUE(enabled(id)) << id;

    // The reporting thread reads the instrument once a second; an unplugged instrument shows in
    // the pane and disables the instrument commands, and plugging it in again brings them back.
    gui.instrument.SetControl("[instrument]\nconnected=0\n");
    // 2500 ms leaves time for at least two one-second reads of the instrument.
    EXPECT_TRUE(WaitFor([&] { return pane(136)->text() == "DISCONNECTED"; }, 2500));
    for (int id : {32782, 32787, 32788, 32824})
        EXPECT_FALSE(enabled(id)) << id;
    // The filter command does not need the instrument and stays enabled while it is unplugged.
    EXPECT_TRUE(enabled(32778));
    gui.instrument.SetControl("[instrument]\nconnected=1\n");
    EXPECT_TRUE(WaitFor([&] { return pane(136)->text() == "CONNECTED"; }, 2500));
    EXPECT_TRUE(enabled(32782));

    // Alarm, Background and System together leave pane 137 empty; the other sets tried here show
    // FILTERED.
    document().SetFilter(kFilterAlarm | kFilterCpsValues);
    EXPECT_EQ(pane(137)->text(), "FILTERED");
    document().SetFilter(kFilterAlarm | kFilterBackground | kFilterSystem);
    EXPECT_EQ(pane(137)->text(), "");

    // A command's prompt goes to the first pane; the other three stay in view with their texts.
    frame().show();
    frame().action(32782)->showStatusText(&frame());
    QApplication::processEvents();
    EXPECT_EQ(pane(135)->text(), frame().action(32782)->statusTip());
    EXPECT_FALSE(pane(135)->text().isEmpty());
    for (int id : {136, 137, 138})
        EXPECT_TRUE(pane(id)->isVisible()) << id;
    EXPECT_EQ(pane(136)->text(), "CONNECTED");
    // A status tip event with empty text clears the prompt pane.
    QStatusTipEvent noPrompt{QString()};
    QApplication::sendEvent(&frame(), &noPrompt);
    EXPECT_EQ(pane(135)->text(), "");

    // The four panes share the status bar's width equally.
    frame().resize(1000, 600);
    QApplication::processEvents();
    for (int id : {136, 137, 138})
        EXPECT_NEAR(pane(id)->width(), pane(135)->width(), 1);
    EXPECT_GT(pane(135)->width(), 200);
}

TEST_F(MainWindowTest, NoDayFilesLeaveTreeTableAndAttachmentsEmpty) {
    PutSettingsAndDays({});
    ASSERT_TRUE(Start());
    EXPECT_EQ(frame().treeView()->topLevelItemCount(), 0);
    EXPECT_EQ(model().rowCount(), 0);
    // Four columns, since GPS Info is off by default.
    EXPECT_EQ(model().columnCount(), 4);
    EXPECT_EQ(frame().attachmentList()->count(), 0);
    EXPECT_FALSE(enabled(32783));
    EXPECT_FALSE(enabled(32785));
    EXPECT_FALSE(enabled(32772));
    EXPECT_TRUE(
        captionText().contains(QLocale::system().toString(QDate::currentDate(), QLocale::LongFormat)));
}

TEST_F(MainWindowTest, ClearHistoryFollowsTheAnswers) {
    struct Case {
        const char *name;
        std::vector<ModalDriver::Action> answers;
        const char *control;
        bool historyCleared;
        bool spectraCleared;
        QStringList messages; // object names of the modal widgets, in order
    };
    const Case cases[] = {
        {"no at the first question", {ModalDriver::Press(QMessageBox::No)}, "", false, false, {"message161"}},
        {"password cancelled",
         {ModalDriver::Press(QMessageBox::Yes), ModalDriver::Reject()},
         "",
         false,
         false,
         {"message161", "dialog322"}},
        {"history only",
         {ModalDriver::Press(QMessageBox::Yes), ModalDriver::EnterPassword(" secret "),
          ModalDriver::Press(QMessageBox::No)},
         "",
         true,
         false,
         {"message161", "dialog322", "message162"}},
        {"spectra too, refused by the instrument",
         {ModalDriver::Press(QMessageBox::Yes), ModalDriver::EnterPassword(kPassword),
          ModalDriver::Press(QMessageBox::Yes), ModalDriver::Press(QMessageBox::Ok)},
         "[instrument]\nwriteAccess=0\n",
         false,
         false,
         {"message161", "dialog322", "message162", "message179"}},
        {"spectra too",
         {ModalDriver::Press(QMessageBox::Yes), ModalDriver::EnterPassword(kPassword),
          ModalDriver::Press(QMessageBox::Yes)},
         "",
         true,
         true,
         {"message161", "dialog322", "message162"}},
        // Escape or the close button at any question backs out of the whole command.
        {"escape at the first question", {ModalDriver::PressEscape()}, "", false, false, {"message161"}},
        {"escape at the spectra question",
         {ModalDriver::Press(QMessageBox::Yes), ModalDriver::EnterPassword(kPassword),
          ModalDriver::PressEscape()},
         "",
         false,
         false,
         {"message161", "dialog322", "message162"}},
        {"spectra question closed",
         {ModalDriver::Press(QMessageBox::Yes), ModalDriver::EnterPassword(kPassword),
          ModalDriver::CloseWindow()},
         "",
         false,
         false,
         {"message161", "dialog322", "message162"}},
        {"escape at the password",
         {ModalDriver::Press(QMessageBox::Yes), ModalDriver::PressEscape()},
         "",
         false,
         false,
         {"message161", "dialog322"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Files are put back in every case, since an earlier case may have deleted them.
        PutSettingsAndDays({"30DEC09.LOG", "02JAN10.LOG"});
        CopyDemoFiles(gui.instrument, {"SPECTRUM/SP100102_02.xml"});
        ASSERT_TRUE(Start());
        // The control text is set after Start, so it changes only the clear command and not the
        // start-up.
        gui.instrument.SetControl(QString::fromLatin1(c.control));
        ModalDriver modals;
        for (const auto &answer : c.answers)
            modals.Then(answer);
        frame().action(32788)->trigger();
        QStringList names;
        for (const QString &seen : modals.seen())
            names << seen.section(':', 0, 0);
        EXPECT_EQ(names, c.messages);
        // No modal widget came up beyond the answers queued.
        EXPECT_TRUE(modals.unexpected().isEmpty());
        const bool historyLeft = QFile::exists(gui.instrument.path("HISTORY/02JAN10.LOG"));
        EXPECT_EQ(historyLeft, !c.historyCleared);
        EXPECT_EQ(QFile::exists(gui.instrument.path("SPECTRUM/SP100102_02.xml")), !c.spectraCleared);
        // The events folder stays even when the history is cleared.
        EXPECT_TRUE(QDir(gui.instrument.path("HISTORY/EVENTS")).exists());
        // One top-level root while any day is left, none once the history is cleared.
        EXPECT_EQ(frame().treeView()->topLevelItemCount(), c.historyCleared ? 0 : 1);
        EXPECT_EQ(model().rowCount() == 0, c.historyCleared);
        gui.instrument.SetControl("");
        // Ends this application before the next case starts a new one on the same folder.
        app.reset();
    }
}

// language=2 in the ini file: menus, tree, dialogs and messages in German from the pack beside
// the program, the message-box buttons from Qt's own translations; with an empty Qt translations
// folder the program's texts stay German and the buttons English.
TEST_F(MainWindowTest, GermanStartShowsGermanWindowsAndQtButtonsWhereQtHasThem) {
    struct Case {
        const char *name;
        bool emptyQtFolder;
        QStringList buttons; // Yes, No of message 161 and the filter's Cancel, without accelerators
    };
    const Case cases[] = {
        {"Qt's translations", false, {"Ja", "Nein", "Abbrechen"}},
        {"empty Qt translations folder", true, {"Yes", "No", "Cancel"}},
    };
    // Set once for both cases; the ini keeps language=2 through every Start.
    SetLanguage(2);
    QTemporaryDir emptyFolder;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PutSettingsAndDays({"02JAN10.LOG"});
        // The empty temporary folder holds no Qt translations, so Qt's buttons fall back to
        // English.
        ASSERT_TRUE(Start(c.emptyQtFolder ? emptyFolder.path() : QtTranslationsFolder()));
        // The config takes the language from the ini file during start-up.
        ASSERT_EQ(gui.config.language, 2);

        QStringList titles;
        for (QAction *menu : frame().menuBar()->actions())
            titles << menu->text();
        EXPECT_EQ(titles, QStringList({"&Datei", "&Verlauf", "&Gerät", "&Hilfe"}));
        QStringList fileItems;
        for (QAction *item : frame().menuBar()->actions().first()->menu()->actions()) {
            if (!item->isSeparator())
                fileItems << item->text();
        }
        EXPECT_TRUE(fileItems.contains("Programmeinstellungen")) << fileItems.join('|').toStdString();
        EXPECT_TRUE(fileItems.contains("&Beenden")) << fileItems.join('|').toStdString();

        QTreeWidgetItem *root = frame().treeView()->topLevelItem(0);
        ASSERT_NE(root, nullptr);
        ASSERT_EQ(root->childCount(), 1);
        EXPECT_EQ(root->child(0)->text(0), "Jahr 2010");
        ASSERT_EQ(root->child(0)->childCount(), 1);
        EXPECT_EQ(root->child(0)->child(0)->text(0), "Januar");
        EXPECT_EQ(root->child(0)->child(0)->child(0)->text(0), "02, Samstag");

        QStringList filterTexts;
        QString filterCancel;
        // One driver at a time: a driver with no action left turns away the next modal widget.
        auto filter = std::make_unique<ModalDriver>();
        filter->Then([&filterTexts, &filterCancel](QWidget *dialog) {
            // The filter dialog's Cancel text is kept to compare with the expected Qt button
            // texts.
            filterCancel = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->text();
            filterTexts << dialog->windowTitle();
            for (QGroupBox *box : dialog->findChildren<QGroupBox *>())
                filterTexts << box->title();
            for (QCheckBox *check : dialog->findChildren<QCheckBox *>())
                filterTexts << check->text();
            static_cast<QDialog *>(dialog)->reject();
        });
        frame().action(32778)->trigger();
        EXPECT_EQ(filterTexts, QStringList({"Verlaufsfilter", "Ereignisse anzeigen:", "Alarme", "Untergrund",
                                            "Systemereignisse", "Imp/s-Werte"}));
        filter.reset();

        QString question;
        QStringList buttons;
        ModalDriver clear;
        clear.Then([&question, &buttons](QWidget *widget) {
            auto *box = static_cast<QMessageBox *>(widget);
            question = box->text();
            // remove('&') strips the accelerator marks so only the words are compared.
            buttons << box->button(QMessageBox::Yes)->text().remove('&')
                    << box->button(QMessageBox::No)->text().remove('&');
            // No backs out of the command, so nothing is deleted.
            box->button(QMessageBox::No)->click();
        });
        frame().action(32788)->trigger();
        // value(0) gives an empty string when nothing was seen, so the check fails without
        // indexing out of range.
        EXPECT_EQ(clear.seen().value(0).section(':', 0, 0), "message161");
        EXPECT_TRUE(question.startsWith("WARNUNG! Alle Verlaufsdaten werden gelöscht."))
            << question.toStdString();
        buttons << filterCancel.remove('&');
        EXPECT_EQ(buttons, c.buttons);
        app.reset();
    }
    // Ends back on language 0 with no Qt translations folder, so later tests are not left with
    // German texts.
    LoadLanguagePack(0, QString());
}

// The accelerator letters of the menu bar's titles, and of the items of each menu, are each their
// own in every language.
TEST_F(MainWindowTest, MenuAcceleratorsDifferWithinEachMenuInEveryLanguage) {
    const auto expectOwnAccelerators = [](const QList<QAction *> &actions, const QString &where) {
        // Maps each accelerator key to the first text that used it.
        std::map<QString, QString> taken; // accelerator → text
        for (QAction *action : actions) {
            const QString key = QKeySequence::mnemonic(action->text()).toString();
            // Separators and texts without an accelerator yield an empty key and are skipped.
            if (key.isEmpty())
                continue;
            // emplace keeps the first entry on a duplicate key, so the message names both clashing
            // texts.
            const auto [place, added] = taken.emplace(key, action->text());
            EXPECT_TRUE(added) << where.toStdString() << ": " << action->text().toStdString() << " and "
                               << place->second.toStdString();
        }
    };
    PutSettingsAndDays({"02JAN10.LOG"});
    // Languages 0 to 4, each written to the ini before its own start.
    for (int language = 0; language <= 4; ++language) {
        SCOPED_TRACE(language);
        SetLanguage(language);
        ASSERT_TRUE(Start());
        const QList<QAction *> titles = frame().menuBar()->actions();
        ASSERT_EQ(titles.size(), 4);
        expectOwnAccelerators(titles, QStringLiteral("menu bar"));
        for (QAction *title : titles) {
            // Every menu title must have an accelerator of its own.
            EXPECT_FALSE(QKeySequence::mnemonic(title->text()).isEmpty()) << title->text().toStdString();
            expectOwnAccelerators(title->menu()->actions(), title->text());
        }
        app.reset();
    }
    LoadLanguagePack(0, QString());
}

TEST_F(MainWindowTest, FilterCommandChangesTheTableOnlyOnOk) {
    PutSettingsAndDays({"02JAN10.LOG"});
    ASSERT_TRUE(Start());
    const int allRows = model().rowCount();
    const auto uncheckAlarm = [](QWidget *dialog) {
        // check1004 is the Alarm box; clicking it unchecks it, as the resulting filter shows.
        dialog->findChild<QCheckBox *>("check1004")->click();
        static_cast<QDialog *>(dialog)->accept();
    };
    const auto uncheckAlarmAndCancel = [](QWidget *dialog) {
        dialog->findChild<QCheckBox *>("check1004")->click();
        static_cast<QDialog *>(dialog)->reject();
    };
    {
        ModalDriver modals;
        // First the change is cancelled: rows and pane must stay as they were.
        modals.Then(uncheckAlarmAndCancel);
        frame().action(32778)->trigger();
        EXPECT_EQ(modals.seen(), QStringList{"dialog319"});
        EXPECT_EQ(model().rowCount(), allRows);
        EXPECT_EQ(pane(137)->text(), "");
    }
    ModalDriver modals;
    modals.Then(uncheckAlarm);
    frame().action(32778)->trigger();
    // With Alarm unchecked only Background and System remain, and the pane shows FILTERED.
    EXPECT_EQ(document().filter(), kFilterBackground | kFilterSystem);
    EXPECT_EQ(pane(137)->text(), "FILTERED");
    EXPECT_LT(model().rowCount(), allRows);
    for (int row = 0; row < model().rowCount(); ++row)
        EXPECT_NE(model().index(row, 1).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(255, 0, 0));
}

TEST_F(MainWindowTest, InstrumentSettingsAsksThePasswordThenRereadsTheFiles) {
    CopyDemoInstrument(gui.instrument);
    ASSERT_TRUE(Start());
    {
        ModalDriver modals;
        // Wrong password, then Ok to message140, then the password dialog that opens again is
        // rejected to end the command.
        modals.Then(ModalDriver::EnterPassword("wrong"))
            .Then(ModalDriver::Press(QMessageBox::Ok))
            .Then(ModalDriver::Reject());
        frame().action(32782)->trigger();
        // A wrong password keeps the dialog open after message 140.
        EXPECT_EQ(modals.seen(),
                  (QStringList{"dialog322", "message140: ERROR! Incorrect password!", "dialog322"}));
        EXPECT_TRUE(modals.unexpected().isEmpty());
    }
    // GAMMA.XML is broken after start-up, so only the reread after the correct password can find
    // it.
    gui.instrument.WriteFile("GAMMA.XML", "garbage");
    ModalDriver modals;
    modals.Then(ModalDriver::EnterPassword(kPassword)).Then(ModalDriver::Press(QMessageBox::Ok));
    frame().action(32782)->trigger();
    ASSERT_EQ(modals.seen().size(), 2);
    // seen()[0] is the password dialog; the second entry is message148 naming the broken file.
    EXPECT_TRUE(modals.seen()[1].startsWith("message148: ") && modals.seen()[1].contains("\"GAMMA.XML\""));
}

TEST_F(MainWindowTest, MenusAndToolbarShareTheCommands) {
    CopyDemoInstrument(gui.instrument);
    ASSERT_TRUE(Start());
    const auto idsOf = [](const QList<QAction *> &actions) {
        QStringList ids;
        for (const QAction *action : actions)
            ids << (action->isSeparator() ? "-" : action->objectName().mid(6));
        return ids.join(' ');
    };
    EXPECT_EQ(idsOf(frame().findChild<QToolBar *>("toolbar128")->actions()),
              "32783 32785 - 32780 - 32772 32778 - 32782 - 32809 32788 32787 - 57664");
    EXPECT_EQ(idsOf(frame().findChild<QMenu *>("menuFile")->actions()),
              "32783 ExportTrack 32785 PrintPreview - 32780 - 57665");
    EXPECT_EQ(idsOf(frame().findChild<QMenu *>("menuHistory")->actions()), "32772 - 32776 - 32778 - 32788");
    EXPECT_EQ(idsOf(frame().findChild<QMenu *>("menuInstrument")->actions()), "32782 - 32809 32787 - 32824");
    EXPECT_EQ(idsOf(frame().findChild<QMenu *>("menuHelp")->actions()), "57664");
    QAction *open = frame().action(32772);
    EXPECT_EQ(open->text(), "Open Additional Info");
    EXPECT_EQ(open->toolTip(), "Open Additional Info");
    EXPECT_EQ(open->statusTip(), "Open selected additional information file (Spectrum, Sound or Image)");
    EXPECT_EQ(frame().action(57665)->text(), "E&xit");
    // Each command on the toolbar has an icon.
    for (int id : {32783, 32785, 32780, 32772, 32778, 32782, 32809, 32788, 32787, 57664})
        EXPECT_FALSE(frame().action(id)->icon().isNull()) << id;
}

// On-line Measurement opens the window of the connected model, with the reporting thread's
// polling paused while it is open.
TEST_F(MainWindowTest, OnlineMeasurementOpensTheModelsWindowWhileTheThreadPauses) {
    struct Case {
        const char *model;
        const char *window;
        bool unplugWhileOpen;
    };
    // KR3950GN opens dialog340; KR3950 and KR3950M open dialog339. Only the GN case unplugs the
    // instrument while the window is open.
    const Case cases[] = {
        {"KR3950", "dialog339", false}, {"KR3950GN", "dialog340", true}, {"KR3950M", "dialog339", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.model);
        PutSettingsAndDays({"02JAN10.LOG"});
        QByteArray settings = gui.instrument.ReadFile("SETTINGS.XML");
        // The model name is replaced inside SETTINGS.XML before start-up, so the application reads
        // it as the connected model.
        settings.replace("<InstrumentModel>KR3950GN<", QByteArray("<InstrumentModel>") + c.model + "<");
        gui.instrument.WriteFile("SETTINGS.XML", settings);
        ASSERT_TRUE(Start());
        // The thread must be running before the command, otherwise the pause could not be seen.
        ASSERT_TRUE(WaitFor([&] { return document().ReportingThreadRunning(); }, 2000));
        ASSERT_TRUE(document().onlineState.readOnline.load());
        bool readOnlineWhileOpen = true;
        QString paneWhileUnplugged;
        ModalDriver modals;
        modals.Then([&](QWidget *window) {
            // Read inside the open window, where polling must be off.
            readOnlineWhileOpen = document().onlineState.readOnline.load();
            // The thread does not poll: the connection pane keeps its state.
            if (c.unplugWhileOpen) {
                gui.instrument.SetControl("[instrument]\nconnected=0\n");
                // A predicate that is never true makes WaitFor wait the full 1500 ms, longer than
                // one polling period.
                WaitFor([] { return false; }, 1500);
                paneWhileUnplugged = pane(136)->text();
                // The instrument is plugged in again before the window closes, so the next case
                // starts connected.
                gui.instrument.SetControl("");
            }
            static_cast<QDialog *>(window)->reject();
        });
        frame().action(32787)->trigger();
        EXPECT_EQ(modals.seen(), QStringList{QLatin1String(c.window)});
        EXPECT_FALSE(readOnlineWhileOpen);
        if (c.unplugWhileOpen) {
            EXPECT_EQ(paneWhileUnplugged, "CONNECTED");
        }
        // Polling resumes once the window is closed.
        EXPECT_TRUE(document().onlineState.readOnline.load());
        app.reset();
    }
}

} // namespace
