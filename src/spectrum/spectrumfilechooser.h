#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace kr3950 {

// What the spectrum commands ask of a file dialog.
struct FileChoiceRequest {
    enum class Mode { Open, Save };
    Mode mode = Mode::Open;
    QString folder;          // where the dialog starts
    QStringList nameFilters; // "Description (*.ext)", matched in any letter case
    QStringList extensions;  // one per filter, without the dot
    QString fileName;        // the name offered at first (Save)
};

// The user's answer: an empty path for Cancel; the index of the filter chosen.
struct FileChoice {
    QString path;
    int filterIndex = 0;
};

using SpectrumFileChooser = std::function<FileChoice(QWidget *parent, const FileChoiceRequest &request)>;

// Asks for a file with the program's file dialog: Open wants an existing file, Save asks before
// replacing one and gives a name typed without extension the chosen filter's.
FileChoice ChooseSpectrumFile(QWidget *parent, const FileChoiceRequest &request);

// Replaces the dialog (tests answer with a file of their own); answers the chooser it replaced.
// An empty chooser puts the dialog back.
SpectrumFileChooser ReplaceSpectrumFileChooser(SpectrumFileChooser chooser);

} // namespace kr3950
