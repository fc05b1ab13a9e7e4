/*
 * Gives each test a temporary instrument root and points KR3950_ROOT at it for the object's life,
 * restoring the earlier value, or its absence, afterwards. The file helpers work on paths relative
 * to that root and create missing folders on write. The demo-copy functions fill the root from the
 * demo instrument in the source tree.
 */
#include "support/tempinstrument.h"

#include "app/programpath.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace kr3950::test {

TempInstrument::TempInstrument() {
    // The trailing slash lets path() join a relative name by plain concatenation.
    root_ = folder_.path() + QLatin1Char('/');
    // Whether the variable existed is kept apart from its value, because an empty value is
    // restored with qputenv while an absent one is unset.
    hadRoot_ = qEnvironmentVariableIsSet("KR3950_ROOT");
    previousRoot_ = qgetenv("KR3950_ROOT");
    qputenv("KR3950_ROOT", QFile::encodeName(root_));
}

TempInstrument::~TempInstrument() {
    if (hadRoot_)
        qputenv("KR3950_ROOT", previousRoot_);
    else
        qunsetenv("KR3950_ROOT");
}

void TempInstrument::SetControl(const QString &iniText) const {
    WriteFile(".emulator.ini", iniText.toUtf8());
}

QStringList TempInstrument::LogLines() const {
    const QString text = QString::fromUtf8(ReadFile(".emulator.log"));
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void TempInstrument::ClearLog() const {
    QFile::remove(path(".emulator.log"));
}

void TempInstrument::WriteFile(const QString &relative, const QByteArray &content) const {
    const QString target = path(relative);
    // Missing parent folders are made first; a file that cannot be opened is left unwritten
    // without any report.
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile file(target);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(content);
}

QByteArray TempInstrument::ReadFile(const QString &relative) const {
    QFile file(path(relative));
    // A missing or unreadable file reads as empty, which LogLines turns into no lines.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

namespace {

const QString kDemoRoot = QStringLiteral(KR3950_SOURCE_DIR "/demo/instrument/");

void copyFile(const QString &from, const QString &to) {
    QDir().mkpath(QFileInfo(to).absolutePath());
    // The old file is removed first because QFile::copy does not overwrite an existing file. The
    // permissions set afterwards make the copy writable even when the source is read-only.
    QFile::remove(to);
    QFile::copy(from, to);
    QFile(to).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}

} // namespace

void CopyDemoInstrument(const TempInstrument &instrument) {
    QDirIterator it(kDemoRoot, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The iterator's paths start with kDemoRoot, so cutting that many characters leaves the
        // path relative to the demo root, which is then placed below the instrument root.
        copyFile(path, instrument.path(path.mid(kDemoRoot.size())));
    }
}

void CopyDemoFiles(const TempInstrument &instrument, const QStringList &relativePaths) {
    for (const QString &relative : relativePaths)
        copyFile(kDemoRoot + relative, instrument.path(relative));
}

QString EmulatorLibraryPath() {
    return QFileInfo(RunningProgramPath()).absolutePath() + QStringLiteral("/libkr3950.so");
}

} // namespace kr3950::test
