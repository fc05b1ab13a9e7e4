// The LibraryEditor program's window on the offscreen platform, and the program itself.

#include "app/applicationicon.h"
#include "maintenance/libraryeditorwindow.h"
#include "maintenance/nuclidelibraryreader.h"
#include "support/qtprinters.h"
#include "ui/guitestsupport.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace kr3950;
using namespace kr3950::test;

namespace {

// Reads the demo library from the source tree; an unreadable file yields an empty array instead of
// an error.
QByteArray DemoLibrary() {
    QFile file(QStringLiteral(KR3950_SOURCE_DIR "/demo/instrument/LIB.XML"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class LibraryEditorWindowTest : public testing::Test {
protected:
    // Each test starts from the demo library and an empty temporary file, the same pair the Edit
    // Nuclides Library command hands to the editor.
    void SetUp() override {
        libraryPath = folder.filePath("LIB.XML");
        tempFile = folder.filePath("tmp123");
        WriteFile(libraryPath, DemoLibrary());
        WriteFile(tempFile, {});
    }
    // ASSERT_TRUE in a void helper returns from the helper only, so a failed open skips the write
    // but the calling test goes on.
    static void WriteFile(const QString &path, const QByteArray &content) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }
    static QByteArray ReadFile(const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Opens the editor on the library as it stands.
    bool Open() {
        // A new window replaces any earlier one, so a test can open the editor twice; Open() fails
        // when the library cannot be read, and the window is then not shown.
        window = std::make_unique<CLibraryEditorWindow>(libraryPath, tempFile);
        if (!window->Open())
            return false;
        window->show();
        return true;
    }
    // Widgets are found by object name, so these lookups depend on the names the window gives its
    // children.
    template <typename T> T *child(const char *name) const {
        return window->findChild<T *>(QLatin1String(name));
    }
    QTableView *nuclides() const { return child<QTableView>("nuclideTable"); }
    QTableView *lines() const { return child<QTableView>("lineTable"); }
    // Reads a cell's display text through the model rather than from the view.
    QString cell(QTableView *table, int row, int column) const {
        return table->model()->index(row, column).data().toString();
    }
    // Types into a cell the way a user does: start editing, type, Enter.
    void TypeInto(QTableView *table, int row, int column, const QString &text) const {
        const QModelIndex index = table->model()->index(row, column);
        // Closed editors linger until deleted later; the open one is visible. Adding a nuclide or
        // a line opens the editor of its first cell already.
        const auto openEditor = [table] {
            for (QLineEdit *candidate : table->viewport()->findChildren<QLineEdit *>()) {
                if (candidate->isVisible())
                    return candidate;
            }
            return static_cast<QLineEdit *>(nullptr);
        };
        QLineEdit *editor = table->currentIndex() == index ? openEditor() : nullptr;
        if (editor == nullptr) {
            table->setCurrentIndex(index);
            table->edit(index);
            editor = openEditor();
        }
        ASSERT_NE(editor, nullptr);
        // Selecting all first makes the typed text replace the cell's value instead of adding to
        // it.
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents(); // the view commits the value queued
    }
    // Save is enabled only while the window reports no fault, which the tests check after each
    // edit.
    bool saveEnabled() const { return child<QPushButton>("saveButton")->isEnabled(); }

    QTemporaryDir folder;
    QString libraryPath;
    QString tempFile;
    std::unique_ptr<CLibraryEditorWindow> window;
};

TEST_F(LibraryEditorWindowTest, ShowsTheChosenLibraryAndTheLinesOfTheChosenNuclide) {
    ASSERT_TRUE(Open());
    // The demo library holds three sets, and the first, ansi, is shown on opening.
    EXPECT_EQ(child<QComboBox>("libraryChooser")->count(), 3);
    EXPECT_EQ(child<QComboBox>("libraryChooser")->currentText(), "ansi");
    // The counts and values are those of the demo LIB.XML: ansi has 23 nuclides and test has 7.
    EXPECT_EQ(nuclides()->model()->rowCount(), 23);
    EXPECT_EQ(cell(nuclides(), 0, 0), "Am-241");
    EXPECT_EQ(cell(lines(), 1, 0), "59.54");
    child<QComboBox>("libraryChooser")->setCurrentText("test");
    EXPECT_EQ(nuclides()->model()->rowCount(), 7);
    // SelectNuclide picks row 3 of the set now shown, Cs-137 in test, and the line table follows
    // it.
    window->SelectNuclide(3);
    EXPECT_EQ(cell(nuclides(), 3, 0), "Cs-137");
    EXPECT_EQ(lines()->model()->rowCount(), 2);
    EXPECT_EQ(cell(lines(), 1, 0), "661.66");
    EXPECT_EQ(cell(lines(), 1, 1), "85.1");
    EXPECT_TRUE(saveEnabled());
    EXPECT_TRUE(child<QLabel>("faultLabel")->text().isEmpty());
    // The icon theme's kr3950, else the bundled icon.
    const QIcon expectedIcon =
        QIcon::hasThemeIcon("kr3950") ? QIcon::fromTheme("kr3950") : BundledApplicationIcon();
    ASSERT_FALSE(window->windowIcon().pixmap(32).isNull());
    // The icons are compared by their 32-pixel images.
    EXPECT_EQ(window->windowIcon().pixmap(32).toImage(), expectedIcon.pixmap(32).toImage());
}

TEST_F(LibraryEditorWindowTest, AnInvalidEnergyRefusesSaveUntilItIsMended) {
    ASSERT_TRUE(Open());
    window->ShowLibrary("test");
    window->SelectNuclide(3);
    // Energy 0 is taken into the table but is a fault, so Save must turn off.
    TypeInto(lines(), 1, 0, "0");
    EXPECT_EQ(cell(lines(), 1, 0), "0");
    EXPECT_FALSE(saveEnabled());
    // The fault label names the set and the nuclide, as set/nuclide, before the faulty field.
    EXPECT_TRUE(child<QLabel>("faultLabel")->text().contains("test/Cs-137: energy \"0\""));
    const QModelIndex bad = lines()->model()->index(1, 0);
    // A background colour and a tooltip mark only the faulty cell; the intensity beside it stays
    // unmarked.
    EXPECT_TRUE(bad.data(Qt::BackgroundRole).isValid());
    EXPECT_TRUE(bad.data(Qt::ToolTipRole).toString().contains("energy \"0\""));
    EXPECT_FALSE(lines()->model()->index(1, 1).data(Qt::BackgroundRole).isValid());
    // The nuclide of the line is marked in its table as well, the others are not.
    EXPECT_TRUE(nuclides()->model()->index(3, 0).data(Qt::BackgroundRole).isValid());
    EXPECT_FALSE(nuclides()->model()->index(3, 1).data(Qt::BackgroundRole).isValid());
    EXPECT_FALSE(nuclides()->model()->index(2, 0).data(Qt::BackgroundRole).isValid());
    // Clicking the disabled button does nothing, and a direct Save() is refused too, so the window
    // stays open and nothing is written to the temporary file.
    QTest::mouseClick(child<QPushButton>("saveButton"), Qt::LeftButton);
    EXPECT_FALSE(window->Save());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(ReadFile(tempFile).isEmpty());

    // A comma works as the decimal point; the file gets the full stop.
    TypeInto(lines(), 1, 0, "661,7");
    EXPECT_TRUE(saveEnabled());
    QTest::mouseClick(child<QPushButton>("saveButton"), Qt::LeftButton);
    // A successful save accepts the dialog and hides it.
    EXPECT_EQ(window->result(), QDialog::Accepted);
    EXPECT_FALSE(window->isVisible());
    NuclideLibrary saved;
    ASSERT_TRUE(ReadNuclideLibrary(tempFile, saved).ok);
    EXPECT_TRUE(saved.IsValid());
    // Energies are written with two decimals, so 661,7 becomes 661.70. The same nuclide in ansi
    // keeps 661.66, and LIB.XML itself is untouched because the editor writes only to the
    // temporary file.
    EXPECT_EQ(saved.FindSet("test")->nuclides[3].lines[1].energy, "661.70");
    EXPECT_EQ(saved.FindSet("ansi")->nuclides[4].lines[1].energy, "661.66");
    EXPECT_EQ(ReadFile(libraryPath), DemoLibrary());
}

TEST_F(LibraryEditorWindowTest, ClosingWithoutSavingDeletesTheTemporaryFile) {
    ASSERT_TRUE(Open());
    // With no change, Close asks nothing, deletes the temporary file and rejects the dialog.
    QTest::mouseClick(child<QPushButton>("closeButton"), Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(tempFile));
    EXPECT_EQ(window->result(), QDialog::Rejected);

    // After a change the editor asks first; No keeps it open with the file in place.
    WriteFile(tempFile, {});
    ASSERT_TRUE(Open());
    // Typing a half-life changes the library, so closing now asks first.
    TypeInto(nuclides(), 0, 2, "433 y");
    {
        ModalDriver modals;
        // Press(No) is the answer prepared for the question the click opens.
        modals.Then(ModalDriver::Press(QMessageBox::No));
        QTest::mouseClick(child<QPushButton>("closeButton"), Qt::LeftButton);
        EXPECT_EQ(modals.seen().size(), 1);
        EXPECT_TRUE(modals.seen().value(0).startsWith("discardQuestion"));
    }
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(QFile::exists(tempFile));
    {
        ModalDriver modals;
        modals.Then(ModalDriver::Press(QMessageBox::Yes));
        // close() goes through the same question as the Close button; Yes discards the change,
        // deletes the temporary file and leaves LIB.XML as it was.
        window->close();
        EXPECT_EQ(modals.seen().size(), 1);
    }
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(QFile::exists(tempFile));
    EXPECT_EQ(ReadFile(libraryPath), DemoLibrary());
}

TEST_F(LibraryEditorWindowTest, AMissingLibraryStartsEmptyAndANewNuclideIsMarkedUntilComplete) {
    // Without LIB.XML the editor still opens, with no nuclides shown and Save enabled.
    QFile::remove(libraryPath);
    ASSERT_TRUE(Open());
    EXPECT_EQ(nuclides()->model()->rowCount(), 0);
    EXPECT_TRUE(saveEnabled());
    window->ShowLibrary("user");
    // A new nuclide row is incomplete, so it is marked and Save turns off at once.
    QTest::mouseClick(child<QPushButton>("addNuclide"), Qt::LeftButton);
    ASSERT_EQ(nuclides()->model()->rowCount(), 1);
    EXPECT_FALSE(saveEnabled());
    EXPECT_TRUE(nuclides()->model()->index(0, 0).data(Qt::BackgroundRole).isValid());
    TypeInto(nuclides(), 0, 0, "Co-57");
    // The type column already reads Industrial once the name is typed.
    EXPECT_EQ(cell(nuclides(), 0, 1), "Industrial");
    EXPECT_FALSE(saveEnabled()); // no lines yet
    // With no lines the nuclide stays at fault, reported as 0 lines.
    EXPECT_TRUE(child<QLabel>("faultLabel")->text().contains("user/Co-57: 0 lines"));
    // A line with energy and intensity, then a half-life, complete the nuclide; the fault label is
    // printed if Save stays off.
    QTest::mouseClick(child<QPushButton>("addLine"), Qt::LeftButton);
    TypeInto(lines(), 0, 0, "122.06");
    TypeInto(lines(), 0, 1, "85.6");
    TypeInto(nuclides(), 0, 2, "271.7 d");
    EXPECT_TRUE(saveEnabled()) << child<QLabel>("faultLabel")->text().toStdString();
    ASSERT_TRUE(window->Save());
    // The tail of the saved file, from the user set on, fixes the written layout: two blanks of
    // indentation per level, and the attributes in the order Name, Type, HalfLife.
    EXPECT_EQ(ReadFile(tempFile).mid(ReadFile(tempFile).indexOf("  <Library")),
              "  <Library Name=\"user\">\n"
              "    <Nuclide Name=\"Co-57\" Type=\"Industrial\" HalfLife=\"271.7 d\">\n"
              "      <Line Energy=\"122.06\" Intensity=\"85.6\"/>\n"
              "    </Nuclide>\n"
              "  </Library>\n"
              "</NuclidesLibrary>\n");
}

TEST_F(LibraryEditorWindowTest, RemovingNuclidesAndLines) {
    ASSERT_TRUE(Open());
    window->SelectNuclide(1); // Ba-133, five lines
    // Remove Line acts on the current row of the line table, so row 0 is made current first.
    lines()->setCurrentIndex(lines()->model()->index(0, 0));
    QTest::mouseClick(child<QPushButton>("removeLine"), Qt::LeftButton);
    EXPECT_EQ(lines()->model()->rowCount(), 4);
    // After row 0 is removed, the former second line, 276.40, moves up.
    EXPECT_EQ(cell(lines(), 0, 0), "276.40");
    // Remove Nuclide acts on the current nuclide, Ba-133; the next row, Co-57, takes its place and
    // stays current.
    QTest::mouseClick(child<QPushButton>("removeNuclide"), Qt::LeftButton);
    EXPECT_EQ(nuclides()->model()->rowCount(), 22);
    EXPECT_EQ(cell(nuclides(), 1, 0), "Co-57");
    EXPECT_EQ(nuclides()->currentIndex().row(), 1);
    ASSERT_TRUE(window->Save());
    NuclideLibrary saved;
    ASSERT_TRUE(ReadNuclideLibrary(tempFile, saved).ok);
    // Only the set shown loses Ba-133; in the second set it stays at index 1.
    EXPECT_EQ(saved.sets[0].nuclides.size(), 22u);
    EXPECT_EQ(saved.sets[0].IndexOf("Ba-133"), -1);
    EXPECT_EQ(saved.sets[1].IndexOf("Ba-133"), 1);
}

TEST_F(LibraryEditorWindowTest, AnUnreadableLibraryIsReportedAndTheTemporaryFileDeleted) {
    // The first 400 bytes of the demo end in the middle of the document, so the XML reader stops
    // with Premature end of document.
    WriteFile(libraryPath, DemoLibrary().left(400));
    ModalDriver modals;
    // The refusal is shown in a message box, and Ok is prepared to close it.
    modals.Then(ModalDriver::Press(QMessageBox::Ok));
    EXPECT_FALSE(Open());
    ASSERT_EQ(modals.seen().size(), 1);
    EXPECT_TRUE(modals.seen()[0].startsWith("libraryUnreadable: The nuclides library " + libraryPath +
                                            " cannot be read."));
    EXPECT_TRUE(modals.seen()[0].contains("Premature end of document"));
    // A failed open deletes the temporary file and leaves the broken LIB.XML as it was.
    EXPECT_FALSE(QFile::exists(tempFile));
    EXPECT_EQ(ReadFile(libraryPath), DemoLibrary().left(400));
}

// The program as the command starts it: a wrong command line, and a picture of its window, after
// which it ends as closing without saving does, its temporary file deleted.
TEST_F(LibraryEditorWindowTest, TheProgramChecksItsCommandLineAndTakesAPicture) {
    QProcess editor;
    // Two arguments instead of three make the program print its usage and end with exit code 2.
    editor.start(QStringLiteral(LIBRARY_EDITOR_PATH), {"0", libraryPath});
    ASSERT_TRUE(editor.waitForFinished(30000));
    EXPECT_EQ(editor.exitCode(), 2);
    EXPECT_TRUE(editor.readAllStandardError().contains("usage: LibraryEditor LANGUAGE LIBRARY TEMPFILE"));

    const QString picture = folder.filePath("editor.png");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform needs no display. The KR3950_SCREENSHOT variables make the program
    // show the test set at nuclide 3 and save a picture of the window to editor.png after a 50 ms
    // delay.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("KR3950_SCREENSHOT", picture);
    environment.insert("KR3950_SCREENSHOT_STEPS", "library=test;nuclide=3");
    environment.insert("KR3950_SCREENSHOT_DELAY_MS", "50");
    editor.setProcessEnvironment(environment);
    editor.start(QStringLiteral(LIBRARY_EDITOR_PATH), {"2", libraryPath, tempFile});
    ASSERT_TRUE(editor.waitForFinished(30000));
    EXPECT_EQ(editor.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(editor.exitCode(), 0);
    EXPECT_FALSE(QImage(picture).isNull());
    // Ending without a save deletes the temporary file, as the Close button does.
    EXPECT_FALSE(QFile::exists(tempFile));
}

} // namespace
