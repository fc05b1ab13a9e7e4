/*
 * Runs the external nuclides library editor on a temporary file and decides from what it leaves
 * there whether LIB.XML is replaced. RunLibraryEditor makes the file, starts the editor directly
 * with QProcess, lets the caller's wait block until the editor ends, and hands the exit status to
 * TakeEditorResult, which reads the file and then either replaces LIB.XML or deletes the file.
 */
#include "maintenance/libraryeditorrun.h"

#include "app/appconfig.h"
#include "maintenance/nuclidelibrary.h"
#include "maintenance/nuclidelibraryreader.h"
#include "settings/instrumenttempfile.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace kr3950 {

namespace {

// What the editor left behind decides; the temporary file does not outlive this.
LibraryEditResult TakeEditorResult(const QString &tempFile, bool endedNormally, const AppConfig &config,
                                   const KR3950Library &instrument, const FileReplaceTiming &timing) {
    // A missing file means "keep LIB.XML". This is checked before the exit status, so even a
    // failed run that removed the file reports LibraryKept.
    if (!QFileInfo::exists(tempFile))
        return LibraryEditResult::LibraryKept;
    NuclideLibrary library;
    if (!endedNormally || !ReadNuclideLibrary(tempFile, library).ok || !library.IsValid()) {
        QFile::remove(tempFile);
        return LibraryEditResult::LibraryNotSaved;
    }
    return ReplaceInstrumentFile(config.libXmlPath, tempFile, config, instrument, timing)
               ? LibraryEditResult::LibraryReplaced
               : LibraryEditResult::LibraryNotSaved;
}

} // namespace

QString LibraryEditorPath(const AppConfig &config) {
    return config.programFolder + config.libraryEditorName;
}

QStringList LibraryEditorArguments(const AppConfig &config, const QString &tempFile) {
    // The language goes as a plain decimal argument, for example 2 becomes "2".
    return {QString::asprintf("%d", config.language), config.libXmlPath, tempFile};
}

LibraryEditResult RunLibraryEditor(const AppConfig &config, const KR3950Library &instrument,
                                   const EditorWait &wait, const FileReplaceTiming &timing) {
    const InstrumentTempFile temp;
    const QString &tempFile = temp.path();
    if (tempFile.isEmpty())
        return LibraryEditResult::NoTempFile;
    QProcess editor;
    editor.setProcessChannelMode(QProcess::ForwardedChannels);
    editor.setProgram(LibraryEditorPath(config));
    editor.setArguments(LibraryEditorArguments(config, tempFile));
    editor.start(QIODevice::ReadOnly);
    // -1 waits with no time limit; when the program cannot start, the temporary file is removed
    // here because TakeEditorResult is never reached.
    if (!editor.waitForStarted(-1)) {
        QFile::remove(tempFile);
        return LibraryEditResult::EditorNotStarted;
    }
    wait(editor);
    // Checking NotRunning covers a wait that returned early: an editor still running counts as not
    // having ended normally.
    const bool endedNormally = editor.state() == QProcess::NotRunning &&
                               editor.exitStatus() == QProcess::NormalExit && editor.exitCode() == 0;
    return TakeEditorResult(tempFile, endedNormally, config, instrument, timing);
}

} // namespace kr3950
