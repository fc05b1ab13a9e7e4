#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace kr3950::test {

struct CtlResult {
    int exitCode = -1;
    QString out;
    QString err;

    QStringList lines() const { return out.split('\n', Qt::SkipEmptyParts); }
};

// A copy of kr3950ctl in a folder of its own, with the run-time libraries it loads linked beside
// it, so that its ini file (kr3950.ini in that folder) is the test's own.
class CtlRunner {
public:
    // `builtCtl`: the kr3950ctl of the build, copied into a new folder or into `folder` (which
    // then stands for the program's folder). Check ready() before running.
    explicit CtlRunner(const QString &builtCtl, const QString &folder = {});

    bool ready() const { return ready_; }
    QString folder() const { return folder_; }
    QString iniPath() const { return folder_ + QStringLiteral("/kr3950.ini"); }

    // Runs the copy with the arguments; `root` non-empty puts "--root ROOT" in front.
    CtlResult Run(const QStringList &arguments, const QString &root = {}, int timeoutMs = 30000) const;
    // The same with every file the copy writes limited to `limitBytes` (see
    // LimitFileSizeOfThisProcess): a write past the limit fails as on a full disk.
    CtlResult RunWithFileSizeLimit(const QStringList &arguments, const QString &root,
                                   long long limitBytes) const;
    // The same with `input` on standard input, which then ends.
    CtlResult RunWithInput(const QStringList &arguments, const QByteArray &input,
                           const QString &root = {}) const;
    QString program() const { return ctl_; }

private:
    QTemporaryDir ownFolder_;
    QString folder_;
    QString ctl_;
    bool ready_ = false;
};

} // namespace kr3950::test
