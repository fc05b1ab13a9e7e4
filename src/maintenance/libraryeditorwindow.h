#pragma once

#include "maintenance/nuclidelibrary.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableView;

namespace kr3950 {

class NuclideLineTableModel;
class NuclideTableModel;

// The nuclides library editor, started as LibraryEditor LANGUAGE LIBRARY TEMPFILE: a library
// chooser, the nuclides of the chosen library and the lines of the chosen nuclide. Save writes the
// library into TEMPFILE and ends; closing without saving deletes TEMPFILE, which leaves the
// instrument's library as it was. Save stays refused while the library breaks a rule; the cells
// at fault are marked and the reason is shown.
class CLibraryEditorWindow : public QDialog {
    Q_OBJECT
public:
    CLibraryEditorWindow(const QString &libraryPath, const QString &tempFile, QWidget *parent = nullptr);
    ~CLibraryEditorWindow() override;

    // Reads LIBRARY; a missing file starts an empty library. An unreadable one is reported in a
    // message box (named "libraryUnreadable"), TEMPFILE is deleted and the answer is false.
    bool Open();

    NuclideLibrary &library() { return library_; }
    // Shows the library of that name ("ansi", "test", "user") with its first nuclide chosen.
    void ShowLibrary(const QString &name);
    void SelectNuclide(int row);

    // Writes TEMPFILE and ends the editor; false (with a message) when it cannot be written.
    bool Save();
    // Closing: deletes TEMPFILE, after a question (named "discardQuestion") when something changed.
    void reject() override;

private:
    void BuildLayout();
    void OnEdited();
    void OnNuclideChosen();
    void UpdateFaults();

    QString libraryPath_;
    QString tempFile_;
    NuclideLibrary library_;
    bool modified_ = false;

    NuclideTableModel *nuclideModel_ = nullptr;
    NuclideLineTableModel *lineModel_ = nullptr;
    QComboBox *libraryChooser_ = nullptr;
    QTableView *nuclideTable_ = nullptr;
    QTableView *lineTable_ = nullptr;
    QGroupBox *lineGroup_ = nullptr;
    QPushButton *removeNuclide_ = nullptr;
    QPushButton *addLine_ = nullptr;
    QPushButton *removeLine_ = nullptr;
    QLabel *faultLabel_ = nullptr;
    QPushButton *save_ = nullptr;
};

} // namespace kr3950
