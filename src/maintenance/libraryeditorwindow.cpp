/*
 * Runs the nuclides library editor dialog. A single NuclideLibrary member is shared by a nuclide
 * table model and a line table model, and the layout builds the views over those models. Open
 * loads the file into that member, and Save writes it to the temporary file before accepting;
 * closing without saving deletes the temporary file instead. A library choice flows from the
 * chooser to ShowLibrary, then SelectNuclide, then OnNuclideChosen, which points the line model at
 * the chosen nuclide. Every edit reaches UpdateFaults through OnEdited; UpdateFaults recomputes
 * all faults, hands them to both models and enables Save only when there are none.
 */
#include "maintenance/libraryeditorwindow.h"

#include "app/applicationicon.h"
#include "maintenance/nuclidelibraryreader.h"
#include "maintenance/nuclidelibrarywriter.h"
#include "maintenance/nuclidelinetablemodel.h"
#include "maintenance/nuclidetablemodel.h"
#include "maintenance/nuclidetypedelegate.h"
#include "xml/xmlcopy.h"

#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace kr3950 {

namespace {

// Both tables select whole rows, one at a time, so currentIndex().row() is the row the buttons act
// on. Editing starts on a double click, the platform's edit key or any typed key.
QTableView *MakeTable(const QString &name, QAbstractItemModel *model, QWidget *parent) {
    auto *table = new QTableView(parent);
    table->setObjectName(name);
    table->setModel(model);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    table->verticalHeader()->setVisible(false);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

// Buttons are not auto-default, so taking focus never makes one of them the dialog's default; only
// Save is made the default in BuildLayout.
QPushButton *MakeButton(const QString &name, const QString &text, QWidget *parent) {
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

} // namespace

CLibraryEditorWindow::CLibraryEditorWindow(const QString &libraryPath, const QString &tempFile,
                                           QWidget *parent)
    : QDialog(parent), libraryPath_(libraryPath), tempFile_(tempFile) {
    setObjectName(QStringLiteral("libraryEditor"));
    setWindowTitle(tr("Nuclides Library Editor"));
    setWindowIcon(ApplicationIcon());
    // The models are made over library_ before BuildLayout, because MakeTable hands them to the
    // views; library_ is still empty here and Open fills it later.
    nuclideModel_ = new NuclideTableModel(library_, this);
    lineModel_ = new NuclideLineTableModel(library_, this);
    BuildLayout();
    connect(nuclideModel_, &NuclideTableModel::edited, this, &CLibraryEditorWindow::OnEdited);
    connect(lineModel_, &NuclideLineTableModel::edited, this, &CLibraryEditorWindow::OnEdited);
    // After addItems the chooser already shows the first name, so this call goes straight to the
    // models without a round trip through the chooser's signal.
    ShowLibrary(NuclideLibrary::LibraryNames().first());
    // Checks the empty library once, so that Save and the fault label start out matching it.
    UpdateFaults();
}

// The tables' models read the library, a member that dies before the dialog's own destructor hides
// and deletes the children: the children go first.
CLibraryEditorWindow::~CLibraryEditorWindow() {
    hide();
    // Only direct children are deleted here; the tables, buttons and delegate inside a group box
    // go with that group box.
    qDeleteAll(findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
    // The models are children of the dialog but not widgets, so they are deleted separately, after
    // the views that use them.
    delete nuclideModel_;
    delete lineModel_;
}

void CLibraryEditorWindow::BuildLayout() {
    libraryChooser_ = new QComboBox(this);
    libraryChooser_->setObjectName(QStringLiteral("libraryChooser"));
    libraryChooser_->addItems(NuclideLibrary::LibraryNames());
    auto *chooserLabel = new QLabel(tr("Library:"), this);
    chooserLabel->setBuddy(libraryChooser_);
    auto *chooserRow = new QHBoxLayout;
    chooserRow->addWidget(chooserLabel);
    chooserRow->addWidget(libraryChooser_);
    chooserRow->addStretch();

    auto *nuclideGroup = new QGroupBox(tr("Nuclides"), this);
    nuclideTable_ = MakeTable(QStringLiteral("nuclideTable"), nuclideModel_, nuclideGroup);
    // Only the type column gets its own delegate; the other columns use the view's default editor.
    nuclideTable_->setItemDelegateForColumn(NuclideTableModel::TypeColumn,
                                            new NuclideTypeDelegate(nuclideTable_));
    auto *addNuclide = MakeButton(QStringLiteral("addNuclide"), tr("Add Nuclide"), nuclideGroup);
    removeNuclide_ = MakeButton(QStringLiteral("removeNuclide"), tr("Remove Nuclide"), nuclideGroup);
    auto *nuclideButtons = new QHBoxLayout;
    nuclideButtons->addWidget(addNuclide);
    nuclideButtons->addWidget(removeNuclide_);
    nuclideButtons->addStretch();
    auto *nuclideLayout = new QVBoxLayout(nuclideGroup);
    nuclideLayout->addWidget(nuclideTable_);
    nuclideLayout->addLayout(nuclideButtons);

    // The line group is made without a title; OnNuclideChosen and OnEdited set it from the chosen
    // nuclide's name.
    lineGroup_ = new QGroupBox(this);
    lineTable_ = MakeTable(QStringLiteral("lineTable"), lineModel_, lineGroup_);
    addLine_ = MakeButton(QStringLiteral("addLine"), tr("Add Line"), lineGroup_);
    removeLine_ = MakeButton(QStringLiteral("removeLine"), tr("Remove Line"), lineGroup_);
    auto *lineButtons = new QHBoxLayout;
    lineButtons->addWidget(addLine_);
    lineButtons->addWidget(removeLine_);
    lineButtons->addStretch();
    auto *lineLayout = new QVBoxLayout(lineGroup_);
    lineLayout->addWidget(lineTable_);
    lineLayout->addLayout(lineButtons);

    auto *tables = new QHBoxLayout;
    // Stretch factors 3 and 2 give the nuclide group about three fifths of the width and the line
    // group the rest.
    tables->addWidget(nuclideGroup, 3);
    tables->addWidget(lineGroup_, 2);

    // The label takes the spare width of the bottom row (stretch 1), which pushes Save and Close
    // to the right, and it wraps long fault reasons.
    faultLabel_ = new QLabel(this);
    faultLabel_->setObjectName(QStringLiteral("faultLabel"));
    faultLabel_->setWordWrap(true);
    faultLabel_->setStyleSheet(QStringLiteral("color: #b00000"));
    save_ = MakeButton(QStringLiteral("saveButton"), tr("Save"), this);
    // Enter pressed in the dialog goes to Save.
    save_->setDefault(true);
    auto *close = MakeButton(QStringLiteral("closeButton"), tr("Close"), this);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(faultLabel_, 1);
    bottom->addWidget(save_);
    bottom->addWidget(close);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(chooserRow);
    layout->addLayout(tables, 1);
    layout->addLayout(bottom);
    resize(760, 480);

    connect(libraryChooser_, &QComboBox::currentTextChanged, this, &CLibraryEditorWindow::ShowLibrary);
    // A change of current row in the nuclide table, whether by mouse, keys or setCurrentIndex,
    // updates the line table through OnNuclideChosen.
    connect(nuclideTable_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &CLibraryEditorWindow::OnNuclideChosen);
    // The new nuclide becomes current and its name cell opens for editing, so the user types the
    // name first.
    connect(addNuclide, &QPushButton::clicked, this, [this] {
        const int row = nuclideModel_->AddNuclide();
        SelectNuclide(row);
        nuclideTable_->edit(nuclideModel_->index(row, NuclideTableModel::NameColumn));
    });
    connect(removeNuclide_, &QPushButton::clicked, this, [this] {
        // The button is enabled only while a nuclide row is current, so row is a valid index here.
        const int row = nuclideTable_->currentIndex().row();
        nuclideModel_->RemoveNuclide(row);
        // Selects the row that took the removed one's place, or the new last row. Removing row 4
        // of 5 leaves 4 rows and selects row 3; removing the only row gives -1 and clears the
        // selection.
        SelectNuclide(std::min(row, nuclideModel_->rowCount() - 1));
    });
    connect(addLine_, &QPushButton::clicked, this, [this] {
        const int row = lineModel_->AddLine();
        // A negative row means the model added no line, so nothing is selected or edited.
        if (row < 0)
            return;
        // The new line's energy cell becomes current and opens for typing.
        lineTable_->setCurrentIndex(lineModel_->index(row, NuclideLineTableModel::EnergyColumn));
        lineTable_->edit(lineTable_->currentIndex());
    });
    // Removes the line at the line table's current row. The button is enabled whenever a nuclide
    // is chosen, even when no line is selected.
    connect(removeLine_, &QPushButton::clicked, this,
            [this] { lineModel_->RemoveLine(lineTable_->currentIndex().row()); });
    connect(save_, &QPushButton::clicked, this, &CLibraryEditorWindow::Save);
    // Close goes through the overridden reject, as Escape does, so unsaved changes are asked about
    // there.
    connect(close, &QPushButton::clicked, this, &CLibraryEditorWindow::reject);
}

bool CLibraryEditorWindow::Open() {
    // Starts from an empty library, so a missing file opens as empty and nothing from an earlier
    // Open survives.
    library_ = NuclideLibrary();
    if (QFileInfo::exists(libraryPath_)) {
        const LibraryReadResult read = ReadNuclideLibrary(libraryPath_, library_);
        if (!read.ok) {
            QMessageBox box(QMessageBox::Critical, windowTitle(),
                            tr("The nuclides library %1 cannot be read.\nLine %2: %3")
                                .arg(libraryPath_)
                                .arg(read.line)
                                .arg(read.reason),
                            QMessageBox::Ok, this);
            box.setObjectName(QStringLiteral("libraryUnreadable"));
            box.exec();
            // The temporary file is deleted so the caller finds no new library; the dialog is not
            // closed here, the caller just gets false.
            QFile::remove(tempFile_);
            return false;
        }
    }
    // A fresh load counts as unchanged, so closing right after Open asks nothing.
    modified_ = false;
    // Shows the loaded library under the name already in the chooser, then rechecks it.
    ShowLibrary(libraryChooser_->currentText());
    UpdateFaults();
    return true;
}

void CLibraryEditorWindow::ShowLibrary(const QString &name) {
    // When the chooser shows another name, only the chooser is changed; its currentTextChanged
    // signal calls back with the matching name, which then does the work once. A name the chooser
    // does not list leaves the chooser as it was, and nothing is shown anew.
    if (libraryChooser_->currentText() != name) {
        libraryChooser_->setCurrentText(name); // comes back here through the chooser's signal
        return;
    }
    nuclideModel_->SetLibraryName(name);
    // Picks the first nuclide, or none when the library is empty.
    SelectNuclide(nuclideModel_->rowCount() > 0 ? 0 : -1);
}

void CLibraryEditorWindow::SelectNuclide(int row) {
    if (row >= 0)
        nuclideTable_->setCurrentIndex(nuclideModel_->index(row, NuclideTableModel::NameColumn));
    else
        nuclideTable_->setCurrentIndex({});
    // Called directly because setCurrentIndex signals only a change of row. After a library
    // switch, row 0 may already be current, and without this call the line table would keep the
    // old library's lines.
    OnNuclideChosen();
}

void CLibraryEditorWindow::OnNuclideChosen() {
    // With no current row the row is -1 and the index is invalid, so its data is empty; the title
    // falls back to Lines and all three buttons are disabled.
    const int row = nuclideTable_->currentIndex().row();
    lineModel_->SetNuclide(nuclideModel_->libraryName(), row);
    const QString name = nuclideModel_->index(row, NuclideTableModel::NameColumn).data().toString();
    lineGroup_->setTitle(row < 0 ? tr("Lines") : tr("Lines of %1").arg(name));
    removeNuclide_->setEnabled(row >= 0);
    addLine_->setEnabled(row >= 0);
    removeLine_->setEnabled(row >= 0);
}

// Any edit in either model marks the library changed and rechecks it. The title is refreshed
// because the edit may have renamed the chosen nuclide.
void CLibraryEditorWindow::OnEdited() {
    modified_ = true;
    UpdateFaults();
    const int row = nuclideTable_->currentIndex().row();
    if (row >= 0) {
        const QString name = nuclideModel_->index(row, NuclideTableModel::NameColumn).data().toString();
        lineGroup_->setTitle(tr("Lines of %1").arg(name));
    }
}

void CLibraryEditorWindow::UpdateFaults() {
    // Faults are recomputed over the whole library on each call, not just for the edited cell.
    const std::vector<LibraryFault> faults = library_.Faults();
    nuclideModel_->SetFaults(faults);
    lineModel_->SetFaults(faults);
    // Save is enabled exactly when the library has no fault.
    save_->setEnabled(faults.empty());
    // Only the first fault's reason is shown. With three faults the label reads that reason
    // followed by "(and 2 more)", with %n choosing the plural form.
    if (faults.empty())
        faultLabel_->clear();
    else if (faults.size() == 1)
        faultLabel_->setText(faults.front().reason);
    else
        faultLabel_->setText(
            tr("%1 (and %n more)", nullptr, int(faults.size() - 1)).arg(faults.front().reason));
}

bool CLibraryEditorWindow::Save() {
    // Checked again because Save is public and can be called while its button is disabled.
    if (!library_.IsValid())
        return false;
    // Writes to the temporary file, never to libraryPath_, with the current time as the modified
    // stamp. On success the dialog is accepted and the file is kept for the caller.
    if (!WriteNuclideLibrary(library_, tempFile_, FormatModifiedStamp(QDateTime::currentDateTime()))) {
        QMessageBox box(QMessageBox::Critical, windowTitle(),
                        tr("The library cannot be written to %1.").arg(tempFile_), QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("saveFailed"));
        box.exec();
        return false;
    }
    accept();
    return true;
}

void CLibraryEditorWindow::reject() {
    // Unsaved changes need a Yes; No is the default, so Enter keeps the editor open.
    if (modified_) {
        QMessageBox box(QMessageBox::Warning, windowTitle(),
                        tr("The changes to the nuclides library are not saved. Close without saving?"),
                        QMessageBox::Yes | QMessageBox::No, this);
        box.setObjectName(QStringLiteral("discardQuestion"));
        box.setDefaultButton(QMessageBox::No);
        if (box.exec() != QMessageBox::Yes)
            return;
    }
    // Deleted on every close that gets this far, which leaves the library file untouched.
    QFile::remove(tempFile_);
    QDialog::reject();
}

} // namespace kr3950
