#include "support/tempinstrument.h"

#include "app/programpath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kr3950::test {

TempInstrument::TempInstrument() {
    root_ = folder_.path() + QLatin1Char('/');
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
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile file(target);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(content);
}

QByteArray TempInstrument::ReadFile(const QString &relative) const {
    QFile file(path(relative));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString EmulatorLibraryPath() {
    return QFileInfo(RunningProgramPath()).absolutePath() + QStringLiteral("/libkr3950.so");
}

} // namespace kr3950::test
