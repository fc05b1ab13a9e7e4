#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace kr3950 {

// A file written in full beside its target and put in the target's place only when every byte is
// on the disk. Every write is checked (a full disk or a file size limit fails it), the file is
// synced before the rename, and after any failure or a cancel the temporary file is removed and
// the target keeps its earlier content byte for byte. A target that is a symbolic link is written
// through the link, so the link stays. The temporary file is locked while it is written; one that a
// killed writer left beside the same target is removed by the next write of that target.
class AtomicFile {
public:
    explicit AtomicFile(const QString &targetPath);
    ~AtomicFile(); // an uncommitted file is cancelled
    AtomicFile(const AtomicFile &) = delete;
    AtomicFile &operator=(const AtomicFile &) = delete;

    // Creates the temporary file in the target's folder. Its permission bits are `mode` when given,
    // else those of an existing target, else those of any new file (the umask applies). Fails when
    // the target exists and is not a regular file.
    bool open(std::optional<unsigned> mode = std::nullopt);
    // Buffered; false from the first failed step on, and every later call and commit() fail too.
    bool write(const QByteArray &bytes);
    // Writes what is buffered, syncs and closes the temporary file and renames it over the target.
    // False when any step failed (the temporary file is then gone and the target untouched).
    bool commit();
    // Removes the temporary file; the target stays as it was.
    void cancel();

    // The file that commit() replaces (links followed).
    QString targetPath() const { return target_; }
    // The temporary file while open. A writer that opens files by name (a printer) may write the
    // whole content there instead of through write(); commit() syncs what it wrote as well.
    QString temporaryPath() const { return temporary_; }
    bool isOpen() const { return descriptor_ >= 0; }
    // The errno of the step that failed, 0 while none has.
    int error() const { return error_; }

private:
    bool fail();
    bool writeBuffer();

    QString target_;
    QString temporary_;
    QByteArray buffer_;
    int descriptor_ = -1;
    int error_ = 0;
};

// Writes `bytes` as the whole new content of `path` through an AtomicFile.
bool WriteFileAtomically(const QString &path, const QByteArray &bytes,
                         std::optional<unsigned> mode = std::nullopt);

// Copies the regular file `source` to `target` through an AtomicFile: an existing target is
// replaced only by a complete copy.
bool CopyFileAtomically(const QString &source, const QString &target);

} // namespace kr3950
