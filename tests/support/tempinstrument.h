#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "support/qtprinters.h"

namespace kr3950::test {

// A throw-away instrument root (with a trailing '/') for one test. The emulator's control file and
// log live in it; KR3950_ROOT points at it while the object lives.
class TempInstrument {
public:
    TempInstrument();
    ~TempInstrument();

    QString root() const { return root_; }
    QString path(const QString &relative) const { return root_ + relative; }

    // Writes <root>/.emulator.ini with the given text.
    void SetControl(const QString &iniText) const;
    // The lines of <root>/.emulator.log, empty when there is none.
    QStringList LogLines() const;
    void ClearLog() const;

    void WriteFile(const QString &relative, const QByteArray &content) const;
    QByteArray ReadFile(const QString &relative) const;

private:
    QTemporaryDir folder_;
    QString root_;
    QByteArray previousRoot_;
    bool hadRoot_ = false;
};

// A throw-away folder that stands for the folder of the program (its ini file lives there).
class TempProgramFolder {
public:
    QString programPath() const { return folder_.path() + QStringLiteral("/kr3950"); }
    QString iniPath() const { return folder_.path() + QStringLiteral("/kr3950.ini"); }
    QString folder() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
};

// Path of the emulator library beside the test program.
QString EmulatorLibraryPath();

// Copies the whole demo instrument (hidden files included), or only the given files of it, into
// the instrument; the copies are writable.
void CopyDemoInstrument(const TempInstrument &instrument);
void CopyDemoFiles(const TempInstrument &instrument, const QStringList &relativePaths);

} // namespace kr3950::test
