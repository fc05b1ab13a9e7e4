#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>

namespace kr3950 {

class AppConfig;
class KR3950Library;

// How hard the write-back tries to put a finished file onto the instrument. The instrument may
// hold a file busy for a moment; tests shorten the waits.
struct FileReplaceTiming {
    int copyAttempts = 10;
    std::chrono::milliseconds copyRetryWait{1000};
    // Pause between closing the finished temporary file and replacing the instrument's file.
    std::chrono::milliseconds settleWait{100};
};

// Replaces the instrument's file at `path` with the complete file `tempPath`, inside a write
// period: the file is copied to a new file in the target's folder, flushed to disk and renamed
// over the target, so the instrument's file is at every moment either the old or the complete new
// one. A read-only target is made writable first, and partial copies of the same file that a killed
// write left beside it are removed. Up to copyAttempts attempts, copyRetryWait apart. `tempPath` is
// removed on every path, failures included.
bool ReplaceInstrumentFile(const QString &path, const QString &tempPath, const AppConfig &config,
                           const KR3950Library &library, const FileReplaceTiming &timing = {});

// The copy step of ReplaceInstrumentFile, inside a write period the caller holds: puts `content`
// at `path` through a new file beside it that is flushed and renamed over the target (read-only
// cleared first, leftover partial copies removed), with the same attempts.
bool WriteInstrumentFileContent(const QString &path, const QByteArray &content,
                                const FileReplaceTiming &timing = {});

// Removes a temporary file when it goes out of scope.
class TempFileRemover {
public:
    explicit TempFileRemover(QString path) : path_(std::move(path)) {}
    ~TempFileRemover();
    TempFileRemover(const TempFileRemover &) = delete;
    TempFileRemover &operator=(const TempFileRemover &) = delete;

private:
    QString path_;
};

} // namespace kr3950
