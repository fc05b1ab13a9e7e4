// Save As, Export Track, Print and Print Preview of the main window on the offscreen platform.

#include "app/kr3950app.h"
#include "guitestsupport.h"
#include "history/historyoutputcommands.h"
#include "history/historytablemodel.h"
#include "history/kr2840listview.h"
#include "history/kr2840mainframe.h"
#include "history/kr3950doc.h"
#include "print/historypagepainter.h"
#include "spectrum/spectrumfilechooser.h"
#include "support/filesizelimit.h"
#include "support/pdftext.h"
#include "support/qtprinters.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <vector>

using namespace kr3950;
using namespace kr3950::test;

namespace {

// Command ids looked up through frame().action().
constexpr int kSaveAs = 32783;
constexpr int kPrint = 32785;

// The demo instrument's 2 January 2010 that many times over (empty when it cannot be read).
QByteArray demoDayRepeated(int times) {
    // repeated() joins whole copies of the file's bytes. The day in the print test has 10,080
    // lines for 480 copies, which is 21 lines per copy.
    QFile demo(QStringLiteral(KR3950_SOURCE_DIR "/demo/instrument/HISTORY/02JAN10.LOG"));
    return demo.open(QIODevice::ReadOnly) ? demo.readAll().repeated(times) : QByteArray();
}

// $HOME of a test: the user's Documents folder lies inside it.
class HomeScope {
public:
    // Save As works out its Documents folder from $HOME, so tests point HOME into the temporary
    // folder; the destructor puts the earlier value back.
    explicit HomeScope(const QString &home) : previous_(qgetenv("HOME")) {
        qputenv("HOME", home.toLocal8Bit());
    }
    ~HomeScope() { qputenv("HOME", previous_); }

private:
    QByteArray previous_;
};

// The file chooser answers with the queued paths and keeps the requests.
class ChooserScope {
public:
    // Replaces the process-wide chooser with a lambda that captures this, so the scope must
    // outlive every command that asks for a file. Answers are used front first; once they run out,
    // an empty path is returned, which the tests treat as Cancel.
    explicit ChooserScope(std::vector<QString> answers) : answers_(std::move(answers)) {
        previous_ = ReplaceSpectrumFileChooser([this](QWidget *, const FileChoiceRequest &request) {
            requests.push_back(request);
            const QString answer = answers_.empty() ? QString() : answers_.front();
            if (!answers_.empty())
                answers_.erase(answers_.begin());
            return FileChoice{answer, 0};
        });
    }
    // Puts the earlier chooser back, so one test's answers never reach the next test.
    ~ChooserScope() { ReplaceSpectrumFileChooser(previous_); }

    std::vector<FileChoiceRequest> requests;

private:
    std::vector<QString> answers_;
    SpectrumFileChooser previous_;
};

class HistoryOutputTest : public testing::Test {
protected:
    // Every output path in the tests lies under this temporary folder.
    void SetUp() override { ASSERT_TRUE(out.isValid()); }

    // The settings of the demo instrument, the given days and the attachments of 02JAN10.LOG.
    bool Start(const QStringList &days) {
        // These are the instrument settings and every attachment that 02JAN10.LOG refers to: five
        // attachment files, three of them in event folders and two under SPECTRUM.
        QStringList files = {"SETTINGS.XML",
                             "GAMMA.XML",
                             "NEUTRON.XML",
                             "GM.XML",
                             "HISTORY/EVENTS/SP100102_01.xml",
                             "HISTORY/EVENTS/SN100102_01.wav",
                             "HISTORY/EVENTS/IM100102_01.bmp",
                             "SPECTRUM/SP100102_02.xml",
                             "SPECTRUM/SP100102_02/SN100102_02.wav"};
        for (const QString &day : days)
            files << "HISTORY/" + day;
        // The order matters: files are copied first, then the configuration is built over them
        // (see GuiInstrument), and only then is the application started.
        CopyDemoFiles(gui.instrument, files);
        gui.Construct();
        app = std::make_unique<CKR3950App>(gui.config, gui.library);
        const bool started = app->InitInstance();
        // Lets the start-up work queued by InitInstance run before a test looks at the window.
        QApplication::processEvents();
        return started;
    }
    CKR2840MainFrame &frame() const { return *app->mainFrame(); }
    CHistoryTableModel &model() const { return frame().listView()->historyModel(); }
    QStringList rowTexts(int row) const {
        QStringList cells;
        // The last column is left out, so a row's cells are compared only as a prefix of its
        // exported line.
        for (int column = 0; column + 1 < model().columnCount(); ++column)
            cells << model().index(row, column).data().toString();
        return cells;
    }
    // As the user reaches a File command: a click on the File title, then on the item of the open
    // menu.
    void ClickFileMenuItem(QAction *item) {
        QMenuBar *bar = frame().menuBar();
        // Assumes File is the first title on the menu bar.
        QAction *fileTitle = bar->actions().first();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(fileTitle).center());
        QMenu *file = fileTitle->menu();
        // The item can only be clicked once its popup is on screen, so this waits until the menu
        // opened by the title click is visible.
        ASSERT_TRUE(QTest::qWaitFor([file] { return file->isVisible(); }));
        QTest::mouseClick(file, Qt::LeftButton, {}, file->actionGeometry(item).center());
    }
    // A PDF printer for Print, as a test's stand-in for the system's printer.
    void PrintInto(const QString &pdf) {
        // The factory captures the path by value; every Print gets a fresh high-resolution printer
        // that writes a PDF to that path.
        frame().outputCommands().SetPrinterFactory([pdf] {
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            SetUpHistoryPdf(*printer, pdf);
            return printer;
        });
    }

    QTemporaryDir out;
    GuiInstrument gui;
    std::unique_ptr<CKR3950App> app;
};

TEST_F(HistoryOutputTest, SaveAsWritesTheShownTableAndSays159) {
    ASSERT_TRUE(Start({"02JAN10.LOG"}));
    const HomeScope home(out.path() + "/home");
    const QString target = out.path() + "/day.txt";
    ChooserScope chooser({target});
    ModalDriver modals;
    modals.Then(ModalDriver::Press(QMessageBox::Ok));
    // The command runs inside trigger(). The driver's timer answers the 159 box while that box
    // runs its modal loop, so everything is finished when trigger() returns.
    frame().action(kSaveAs)->trigger();

    ASSERT_EQ(chooser.requests.size(), 1u);
    const FileChoiceRequest &request = chooser.requests[0];
    EXPECT_EQ(request.mode, FileChoiceRequest::Mode::Save);
    // The Documents folder is made when it is missing.
    EXPECT_EQ(request.folder, out.path() + "/home/Documents/");
    EXPECT_TRUE(QDir(out.path() + "/home/Documents").exists());
    // The proposed name is the instrument's title followed by the shown day as dd_MM_yyyy.
    EXPECT_EQ(request.fileName, "KR3950GN N100234_02_01_2010.txt");
    EXPECT_EQ(request.nameFilters, (QStringList{"Text File (*.txt)", "All Files (*.*)"}));
    // There is one extension per name filter, and "All Files" also gets txt.
    EXPECT_EQ(request.extensions, (QStringList{"txt", "txt"}));

    // The attachments folder sits beside the text file and takes its name without the extension.
    const QString folder = out.path() + "/day/";
    EXPECT_EQ(modals.seen(),
              QStringList{"message159: History was successfully saved into " + target +
                          " file. All additional information files (if exists) were saved into " + folder +
                          " folder."});
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // Title, one line per table row, each ended by CR LF.
    ASSERT_EQ(lines.size(), model().rowCount() + 2);
    EXPECT_EQ(lines[0], "KR3950GN N100234\r");
    for (int row = 0; row < model().rowCount(); ++row) {
        // chopped(1) removes the CR that ends each line.
        const QString line = QString::fromLatin1(lines[row + 1]).chopped(1);
        EXPECT_TRUE(line.startsWith(rowTexts(row).join('\t'))) << line.toStdString();
    }
    // Attachments from HISTORY/EVENTS and from a SPECTRUM subfolder all land directly in the one
    // folder.
    EXPECT_TRUE(QFile::exists(folder + "SP100102_01.xml"));
    EXPECT_TRUE(QFile::exists(folder + "SN100102_02.wav"));
}

// Save As twice on one day through the File menu and the program's file dialog, taking the proposed
// name with Enter each time: the second time the dialog asks before replacing the first export (it
// does not go into the first export's attachments folder), and Yes writes the text file and the
// attachment copies again in their places.
TEST_F(HistoryOutputTest, SaveAsTwiceOnADayAsksAndReplacesTheFirstExport) {
    ASSERT_TRUE(Start({"02JAN10.LOG"}));
    const HomeScope home(out.path() + "/home");
    const QString documents = out.path() + "/home/Documents/";
    const QString text = documents + "KR3950GN N100234_02_01_2010.txt";
    const QString copy = documents + "KR3950GN N100234_02_01_2010/SP100102_01.xml";
    // Enter in the real file dialog's name edit takes the proposed name and folder, as a user
    // would.
    const auto takeProposedName = [](QWidget *widget) {
        auto *dialog = qobject_cast<QFileDialog *>(widget);
        ASSERT_NE(dialog, nullptr);
        QTest::keyClick(dialog->findChild<QLineEdit *>("fileNameEdit"), Qt::Key_Return);
        // A dialog still open after Enter went into a folder: closed, so the test goes on.
        QTimer::singleShot(3000, dialog, [dialog] {
            if (dialog->isVisible())
                dialog->reject();
        });
    };
    const QString saved = "message159: History was successfully saved into " + text +
                          " file. All additional information files (if exists) were saved into " + documents +
                          "KR3950GN N100234_02_01_2010/ folder.";
    {
        ModalDriver modals;
        // The first export has no file to replace, so only the file dialog and the 159 box appear.
        modals.Then(takeProposedName).Then(ModalDriver::Press(QMessageBox::Ok));
        ClickFileMenuItem(frame().action(kSaveAs));
        // ClickFileMenuItem returns before the command has run, so the test waits up to 10 s for
        // both queued actions to be used.
        ASSERT_TRUE(WaitFor([&modals] { return modals.allUsed(); }, 10000));
        EXPECT_EQ(modals.seen(), (QStringList{"spectrumFileDialog", saved}));
    }
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray first = file.readAll();
    file.close();
    ASSERT_TRUE(first.startsWith("KR3950GN N100234\r\n"));
    // Both files are overwritten with "stale" so that the second export can be seen to write them
    // again.
    for (const QString &path : {text, copy}) {
        QFile stale(path);
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        stale.write("stale");
    }

    ModalDriver modals;
    modals.Then(takeProposedName)
        .Then(ModalDriver::Press(QMessageBox::Yes))
        .Then(ModalDriver::Press(QMessageBox::Ok));
    ClickFileMenuItem(frame().action(kSaveAs));
    ASSERT_TRUE(WaitFor([&modals] { return modals.allUsed(); }, 10000))
        << modals.seen().join('\n').toStdString();
    // The replace question is a message box without an object name, which is why its entry starts
    // with ": ".
    EXPECT_EQ(modals.seen(),
              (QStringList{"spectrumFileDialog",
                           ": KR3950GN N100234_02_01_2010.txt already exists.\nDo you want to replace it?",
                           saved}));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), first);
    QFile copied(copy);
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), gui.instrument.ReadFile("HISTORY/EVENTS/SP100102_01.xml"));
    // The two entries show that the second export made no nested folder and no second file.
    EXPECT_EQ(QDir(documents).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{"KR3950GN N100234_02_01_2010", "KR3950GN N100234_02_01_2010.txt"}));
}

TEST_F(HistoryOutputTest, SaveAsFailuresSay160OrWarnAboutTheAttachments) {
    ASSERT_TRUE(Start({"02JAN10.LOG"}));
    const HomeScope home(out.path() + "/home");
    // A file where the attachments folder would go: no attachment can be copied.
    QFile blocker(out.path() + "/blocked");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    struct Case {
        QString target;
        QString message;
        QMessageBox::Icon icon;
        bool written;
    };
    // A missing parent folder gives 160 with a critical icon and no file. The blocked folder still
    // gives the text file but warns with 158 that all five attachments were not saved.
    const Case cases[] = {
        {out.path() + "/missing/day.txt", "message160: ERROR! Cannot save the history!",
         QMessageBox::Critical, false},
        {out.path() + "/blocked.txt",
         "message158: History was saved into " + out.path() +
             "/blocked.txt file, but not all additional information files could be saved into " + out.path() +
             "/blocked/ folder. Files not saved: 5.",
         QMessageBox::Warning, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.target.toStdString());
        ChooserScope chooser({c.target});
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        ModalDriver modals;
        // Each case expects exactly one message box; the icon is read before the box is accepted.
        modals.Then([&icon](QWidget *box) {
            icon = static_cast<QMessageBox *>(box)->icon();
            static_cast<QMessageBox *>(box)->accept();
        });
        frame().action(kSaveAs)->trigger();
        EXPECT_EQ(modals.seen(), QStringList{c.message});
        EXPECT_EQ(icon, c.icon);
        EXPECT_EQ(QFile::exists(c.target), c.written);
    }
    // Cancel in the file chooser: nothing is written, nothing said.
    ChooserScope chooser({QString()});
    ModalDriver modals;
    frame().action(kSaveAs)->trigger();
    EXPECT_TRUE(modals.seen().isEmpty());
}

// A long export shows its progress; Cancel stops it without a message and keeps the file there was.
TEST_F(HistoryOutputTest, SaveAsOfALargeDayShowsProgressAndCancelKeepsTheOldFile) {
    // 2000 copies make the export long enough to be cancelled while it runs; a delay of 0 shows
    // the progress dialog straight away.
    const QByteArray day = demoDayRepeated(2000);
    ASSERT_FALSE(day.isEmpty());
    gui.instrument.WriteFile("HISTORY/02JAN10.LOG", day);
    // No days are passed, because copying 02JAN10.LOG again would replace the large day written
    // above.
    ASSERT_TRUE(Start({}));
    frame().outputCommands().SetProgressDelay(0);
    const HomeScope home(out.path() + "/home");
    const QString target = out.path() + "/large.txt";
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("earlier export\r\n");
    old.close();
    ChooserScope chooser({target});
    int progressMaximum = 0;
    ModalDriver modals;
    // A message box in place of the progress dialog is rejected, and the seen list check then
    // fails.
    modals.Then([&progressMaximum](QWidget *dialog) {
        if (auto *progress = qobject_cast<QProgressDialog *>(dialog)) {
            progressMaximum = progress->maximum();
            progress->cancel();
        } else if (auto *box = qobject_cast<QDialog *>(dialog)) {
            box->reject();
        }
    });
    frame().action(kSaveAs)->trigger();
    EXPECT_EQ(modals.seen(), QStringList{"progressSaveAs"});
    EXPECT_TRUE(modals.unexpected().isEmpty());
    // The progress advances one step per table row.
    EXPECT_EQ(progressMaximum, model().rowCount());
    QFile kept(target);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "earlier export\r\n");
    // The cancelled export leaves no temporary or partial file beside the kept one.
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files), QStringList{"large.txt"});
}

// Print draws the shown table into the printer chosen in the print dialog; the preview shows
// the same number of pages, also for a long day, where a small difference of the line height
// between the preview's layout and the printer's would add up to whole pages.
TEST_F(HistoryOutputTest, PrintAndPreviewAgreeOnThePages) {
    // A long day: the demo day over and over, 10,080 lines.
    const QByteArray day = demoDayRepeated(480);
    ASSERT_EQ(day.count('\n'), 10080);
    gui.instrument.WriteFile("HISTORY/02JAN10.LOG", day);
    ASSERT_TRUE(Start({}));
    ASSERT_GT(model().rowCount(), 100);
    const QString pdf = out.path() + "/print.pdf";
    PrintInto(pdf);
    int copies = 0;
    bool pageRangeOffered = true;
    {
        ModalDriver modals;
        modals.Then([&](QWidget *dialog) {
            auto *print = static_cast<QPrintDialog *>(dialog);
            copies = print->printer()->copyCount();
            // Either option would let the user print only part of the pages; neither is expected
            // to be offered.
            pageRangeOffered = print->testOption(QAbstractPrintDialog::PrintPageRange) ||
                               print->testOption(QAbstractPrintDialog::PrintSelection);
            print->accept();
        });
        frame().action(kPrint)->trigger();
        EXPECT_EQ(modals.seen(), QStringList{"printDialog"});
        EXPECT_TRUE(modals.unexpected().isEmpty());
    }
    EXPECT_EQ(copies, 1);
    EXPECT_FALSE(pageRangeOffered);
    // Pages are counted in the PDF actually written, not taken from the application's own count.
    const int pages = PdfPageCount(pdf);
    ASSERT_GT(pages, 1);
    const QString first = PdfPageText(pdf, 1);
    // The header date uses the system locale's long format, so this check follows the machine the
    // test runs on.
    EXPECT_TRUE(
        first.contains("Date: " + QLocale::system().toString(QDate(2010, 1, 2), QLocale::LongFormat)));
    EXPECT_TRUE(first.contains(QRegularExpression("TIME\\s+EVENT\\s+VALUE")));
    EXPECT_TRUE(first.contains(QRegularExpression("Page: 1\\s*$"))) << first.toStdString();
    // The first row's first two cells must appear on page 1, separated only by whitespace.
    EXPECT_TRUE(first.contains(QRegularExpression(QRegularExpression::escape(rowTexts(0)[0]) + "\\s+" +
                                                  QRegularExpression::escape(rowTexts(0)[1]))));
    const QString last = PdfPageText(pdf, pages);
    EXPECT_TRUE(last.contains(QRegularExpression(QString("Page: %1\\s*$").arg(pages))));

    int previewPages = -1;
    ModalDriver modals;
    modals.Then([&](QWidget *dialog) {
        // The preview widget is found inside the preview dialog, and its page count is read before
        // the dialog is closed.
        if (auto *preview = dialog->findChild<QPrintPreviewWidget *>())
            previewPages = preview->pageCount();
        static_cast<QDialog *>(dialog)->reject();
    });
    ClickFileMenuItem(frame().printPreviewAction());
    EXPECT_EQ(modals.seen(), QStringList{"printPreview"});
    EXPECT_EQ(previewPages, pages);
}

TEST_F(HistoryOutputTest, APrinterThatCannotStartSaysSo) {
    ASSERT_TRUE(Start({"02JAN10.LOG"}));
    // The printer cannot open a file in a missing folder, so printing fails to start.
    const QString pdf = out.path() + "/missing/print.pdf";
    PrintInto(pdf);
    {
        ModalDriver modals;
        modals.Then([](QWidget *dialog) { static_cast<QDialog *>(dialog)->accept(); })
            .Then(ModalDriver::Press(QMessageBox::Ok));
        frame().action(kPrint)->trigger();
        EXPECT_EQ(
            modals.seen(),
            (QStringList{"printDialog", "messagePrintFailed: ERROR! The printer could not start printing."}));
        EXPECT_FALSE(QFile::exists(pdf));
    }
    // Cancel in the print dialog prints nothing.
    PrintInto(out.path() + "/cancelled.pdf");
    // A second driver is used because the first one was destroyed at the end of the block above,
    // which stopped its timer.
    ModalDriver cancelled;
    cancelled.Then(ModalDriver::Reject());
    frame().action(kPrint)->trigger();
    EXPECT_EQ(cancelled.seen(), QStringList{"printDialog"});
    EXPECT_FALSE(QFile::exists(out.path() + "/cancelled.pdf"));
}

TEST_F(HistoryOutputTest, ExportTrackWritesTheLocatedEvents) {
    ASSERT_TRUE(Start({"02JAN10.LOG"}));
    const HomeScope home(out.path() + "/home");
    const QString target = out.path() + "/day.gpx";
    ChooserScope chooser({target});
    ModalDriver modals;
    modals.Then(ModalDriver::Press(QMessageBox::Ok));
    frame().exportTrackAction()->trigger();
    ASSERT_EQ(chooser.requests.size(), 1u);
    EXPECT_EQ(chooser.requests[0].extensions, (QStringList{"gpx", "geojson"}));
    EXPECT_EQ(chooser.requests[0].fileName, "KR3950GN N100234_02_01_2010");
    ASSERT_EQ(modals.seen().size(), 1);
    EXPECT_TRUE(modals.seen()[0].startsWith("messageTrackSaved: ")) << modals.seen()[0].toStdString();
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray gpx = file.readAll();
    EXPECT_TRUE(gpx.contains("<gpx"));
    EXPECT_TRUE(modals.seen()[0].contains(QString(" %1 ").arg(gpx.count("<wpt "))));
}

TEST_F(HistoryOutputTest, ExportTrackOntoTheInstrumentTakesAWritePeriod) {
    ASSERT_TRUE(Start({"02JAN10.LOG"}));
    const HomeScope home(out.path() + "/home");
    const QString target = gui.instrument.root() + "day.gpx";
    {
        // Refused: the error names the file and nothing is written.
        gui.instrument.SetControl("[instrument]\nwriteAccess=0\n");
        ChooserScope chooser({target});
        ModalDriver modals;
        modals.Then(ModalDriver::Press(QMessageBox::Ok));
        ClickFileMenuItem(frame().exportTrackAction());
        EXPECT_EQ(modals.seen(), QStringList{"messageTrackNotSaved: ERROR! Cannot save the track into " +
                                             target + " file!"});
        EXPECT_FALSE(QFile::exists(target));
    }
    // Granted: written inside the period.
    gui.instrument.SetControl("");
    // The log is cleared so the indexes below refer only to the granted attempt.
    gui.instrument.ClearLog();
    ChooserScope chooser({target});
    ModalDriver modals;
    modals.Then(ModalDriver::Press(QMessageBox::Ok));
    ClickFileMenuItem(frame().exportTrackAction());
    ASSERT_EQ(modals.seen().size(), 1);
    EXPECT_TRUE(modals.seen()[0].startsWith("messageTrackSaved: ")) << modals.seen()[0].toStdString();
    EXPECT_TRUE(QFile::exists(target));
    const QStringList log = gui.instrument.LogLines();
    const qsizetype opened = log.indexOf("OpenWriteAccess 1");
    ASSERT_GE(opened, 0) << log.join('\n').toStdString();
    // The write period must be closed after it was opened and after the file was written.
    EXPECT_GT(log.indexOf("CloseWriteAccess", opened), opened) << log.join('\n').toStdString();
}

TEST_F(HistoryOutputTest, AnEmptyTableDisablesTheOutputCommands) {
    ASSERT_TRUE(Start({}));
    ASSERT_EQ(model().rowCount(), 0);
    // With no rows, every output command must be disabled.
    for (QAction *action : {frame().action(kSaveAs), frame().action(kPrint), frame().printPreviewAction(),
                            frame().exportTrackAction()}) {
        SCOPED_TRACE(action->objectName().toStdString());
        EXPECT_FALSE(action->isEnabled());
    }
    ChooserScope chooser({out.path() + "/x.txt"});
    ModalDriver modals;
    // Calling the handlers directly gets past the disabled actions; they must still ask for no
    // file and show nothing.
    frame().outputCommands().OnSaveAs();
    frame().outputCommands().OnPrint();
    frame().outputCommands().OnPrintPreview();
    frame().outputCommands().OnExportTrack();
    EXPECT_TRUE(chooser.requests.empty());
    EXPECT_TRUE(modals.seen().isEmpty());
}

// On a full disk (writes past a lowered file size limit fail) Save As says 160 and Print to a PDF
// file says the printer failed; the earlier text file and PDF keep their bytes and no temporary
// file is left beside them.
TEST_F(HistoryOutputTest, SaveAsAndPrintToAFileOnAFullDiskKeepTheEarlierFiles) {
    ASSERT_TRUE(Start({"02JAN10.LOG"}));
    const HomeScope home(out.path() + "/home");
    const QString folder = out.path() + "/kept";
    ASSERT_TRUE(QDir().mkpath(folder));
    const QByteArray earlier = "earlier file, longer than the limit";
    for (const char *name : {"day.txt", "day.pdf"}) {
        QFile file(folder + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(earlier);
    }
    PrintInto(folder + "/day.pdf");
    ChooserScope chooser({folder + "/day.txt"});
    ModalDriver modals;
    // The answers come in order: Ok on the 160 box, accept in the print dialog, then Ok on the
    // printer failure.
    modals.Then(ModalDriver::Press(QMessageBox::Ok))
        .Then([](QWidget *dialog) { static_cast<QDialog *>(dialog)->accept(); })
        .Then(ModalDriver::Press(QMessageBox::Ok));
    {
        // The 35-byte earlier files are longer than the 16-byte limit, so any rewrite of them
        // fails. The limit is lifted at the end of the block, before the files are read back.
        const ScopedFileSizeLimit fullDisk(16);
        ClickFileMenuItem(frame().action(kSaveAs));
        ClickFileMenuItem(frame().action(kPrint));
    }
    EXPECT_EQ(modals.seen(),
              (QStringList{"message160: ERROR! Cannot save the history!", "printDialog",
                           "messagePrintFailed: ERROR! The printer could not start printing."}));
    for (const char *name : {"day.txt", "day.pdf"}) {
        QFile file(folder + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), earlier) << name;
    }
    // The attachments folder is made before the copies fail; none of them is left half-written.
    EXPECT_EQ(FolderEntries(folder), (QStringList{"day", "day.pdf", "day.txt"}));
    // The attachments folder is left empty: no copy, full or partial, remains in it.
    EXPECT_EQ(FolderEntries(folder + "/day"), QStringList{});
}

} // namespace
