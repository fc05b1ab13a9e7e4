/*
 * Routes every file request through one replaceable chooser held in a function-local static. While
 * the chooser is empty, ChooseSpectrumFile shows a Qt file dialog; ReplaceSpectrumFileChooser
 * swaps in another function and returns the old one.
 */
#include "spectrum/spectrumfilechooser.h"

#include <QDir>
#include <QFileDialog>

namespace kr3950 {

namespace {

SpectrumFileChooser &CurrentChooser() {
    static SpectrumFileChooser chooser;
    return chooser;
}

FileChoice RunFileDialog(QWidget *parent, const FileChoiceRequest &request) {
    QFileDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("spectrumFileDialog"));
    const bool save = request.mode == FileChoiceRequest::Mode::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Qt's own dialog: it can match the patterns without regard to letter case.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Clearing QDir::CaseSensitive from the dialog's filter lets a pattern match names in either
    // letter case.
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    dialog.setNameFilters(request.nameFilters);
    if (QDir(request.folder).exists())
        dialog.setDirectory(request.folder);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    // A name typed without extension gets the chosen filter's, before the overwrite question.
    const auto useExtensionOf = [&dialog, &request](const QString &filter) {
        const qsizetype index = request.nameFilters.indexOf(filter);
        // A filter not in the list falls back to the first extension. A missing extension gives an
        // empty suffix, so nothing is appended.
        dialog.setDefaultSuffix(request.extensions.value(index < 0 ? 0 : index));
    };
    useExtensionOf(request.nameFilters.value(0));
    // The suffix starts from the first filter and is updated whenever the user picks another.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, useExtensionOf);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return {
        dialog.selectedFiles().first(),
        static_cast<int>(std::max<qsizetype>(0, request.nameFilters.indexOf(dialog.selectedNameFilter())))};
}

} // namespace

FileChoice ChooseSpectrumFile(QWidget *parent, const FileChoiceRequest &request) {
    const SpectrumFileChooser &chooser = CurrentChooser();
    return chooser ? chooser(parent, request) : RunFileDialog(parent, request);
}

SpectrumFileChooser ReplaceSpectrumFileChooser(SpectrumFileChooser chooser) {
    // The old chooser is moved out before the new one is stored, so the caller gets it back
    // intact.
    SpectrumFileChooser previous = std::move(CurrentChooser());
    CurrentChooser() = std::move(chooser);
    return previous;
}

} // namespace kr3950
