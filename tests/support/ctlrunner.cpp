/*
 * Prepares a private copy of kr3950ctl and runs it as a child process, collecting its exit code
 * and both output channels. The constructor copies the program and links the libraries found
 * beside the built one into the chosen folder. Each run method then starts that copy, with "--root
 * ROOT" in front when a root is given, and hands the process to finish, which waits for it and
 * reads its output.
 */
#include "support/ctlrunner.h"

#include "support/filesizelimit.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace kr3950::test {

// Members are initialised in declaration order (ownFolder_, folder_, ctl_), so the temporary
// folder exists before its path is taken, and folder_ is set before ctl_ is built from it.
CtlRunner::CtlRunner(const QString &builtCtl, const QString &folder)
    : folder_(folder.isEmpty() ? ownFolder_.path() : folder), ctl_(folder_ + QStringLiteral("/kr3950ctl")) {
    ready_ = QFile::copy(builtCtl, ctl_);
    const QString built = QFileInfo(builtCtl).absolutePath();
    for (const char *library : {"libkr3950.so", "libzenetdll.so", "libgpsdll.so"}) {
        const QString source = built + QLatin1Char('/') + QLatin1String(library);
        // A library that is missing beside the build is skipped rather than treated as a failure.
        // The link is attempted before the && test, so each library is linked even after an
        // earlier failure, while a failed copy or link still leaves ready_ false.
        if (QFile::exists(source))
            ready_ = QFile::link(source, folder_ + QLatin1Char('/') + QLatin1String(library)) && ready_;
    }
}

namespace {

// The wait's result is not checked, so a run that outlasts timeoutMs still returns whatever exit
// code and output are available at that moment.
CtlResult finish(QProcess &process, int timeoutMs) {
    process.waitForFinished(timeoutMs);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

CtlResult CtlRunner::Run(const QStringList &arguments, const QString &root, int timeoutMs) const {
    QProcess process;
    process.start(ctl_, root.isEmpty() ? arguments : QStringList{QStringLiteral("--root"), root} + arguments);
    return finish(process, timeoutMs);
}

CtlResult CtlRunner::RunWithFileSizeLimit(const QStringList &arguments, const QString &root,
                                          long long limitBytes) const {
    QProcess process;
    // The modifier runs in the child between fork and exec, so the limit applies only to kr3950ctl
    // and not to the test process.
    process.setChildProcessModifier([limitBytes] { LimitFileSizeOfThisProcess(limitBytes); });
    process.start(ctl_, root.isEmpty() ? arguments : QStringList{QStringLiteral("--root"), root} + arguments);
    return finish(process, 30000);
}

CtlResult CtlRunner::RunWithInput(const QStringList &arguments, const QByteArray &input,
                                  const QString &root) const {
    QProcess process;
    process.start(ctl_, root.isEmpty() ? arguments : QStringList{QStringLiteral("--root"), root} + arguments);
    // Closing the write channel gives the child end of file after the input, so a program that
    // reads to the end does not wait out the 30-second timeout.
    process.write(input);
    process.closeWriteChannel();
    return finish(process, 30000);
}

} // namespace kr3950::test
