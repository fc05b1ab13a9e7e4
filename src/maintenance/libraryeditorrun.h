#pragma once

#include "settings/instrumentfilereplace.h"

#include <QString>
#include <QStringList>

#include <functional>

class QProcess;

namespace kr3950 {

class AppConfig;
class KR3950Library;

// How a run of the nuclides library editor ended, for the command's message.
enum class LibraryEditResult {
    NoTempFile,       // no temporary file could be made: nothing happened, nothing to show
    EditorNotStarted, // message 217
    LibraryKept,      // the editor deleted the temporary file: LIB.XML unchanged
    LibraryReplaced,  // the editor's library replaced LIB.XML
    LibraryNotSaved,  // message 218: the editor failed or left no valid library, or the write failed
};

// Returns once the started editor process has ended.
using EditorWait = std::function<void(QProcess &)>;

// The editor beside the program: `programFolder` + `libraryEditorName`.
QString LibraryEditorPath(const AppConfig &config);
// Its arguments: the interface language ("%d"), the instrument's LIB.XML, the temporary file.
QStringList LibraryEditorArguments(const AppConfig &config, const QString &tempFile);

// Edit Nuclides Library. The editor is started on a new empty temporary file (no shell between)
// and `wait` waits for its end. The contract: the editor writes the library to keep into the
// temporary file, or deletes the file to leave LIB.XML as it is. Only a file that reads as a valid
// library after the editor ended normally with exit code 0 replaces LIB.XML (through
// ReplaceInstrumentFile); after a crash or a failed exit, or with an empty or invalid file left,
// LIB.XML stays and the file is deleted. The temporary file is gone in every case.
LibraryEditResult RunLibraryEditor(const AppConfig &config, const KR3950Library &instrument,
                                   const EditorWait &wait, const FileReplaceTiming &timing = {});

} // namespace kr3950
