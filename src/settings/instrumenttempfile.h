#pragma once

#include <QString>

namespace kr3950 {

// The temporary copy of an instrument file that a write builds before it replaces the file on the
// instrument: a new empty file "kr3950-PID-XXXXXX" in the temporary folder (PID the writer's
// process, six random letters or digits), locked with flock for as long as this object lives and
// removed with it. A writer that is killed leaves its copy unlocked under a process id that no
// longer runs; RemoveLeftoverTempFiles at the next start of a program removes it.
class InstrumentTempFile {
public:
    // Creates the file in `folder`; path() is empty when none could be made.
    explicit InstrumentTempFile(const QString &folder);
    // Creates the file in the temporary folder.
    InstrumentTempFile();
    ~InstrumentTempFile();
    InstrumentTempFile(const InstrumentTempFile &) = delete;
    InstrumentTempFile &operator=(const InstrumentTempFile &) = delete;

    const QString &path() const { return path_; }

    // The name's beginning and the pattern of a whole name, as the clean-up matches them.
    static constexpr char kPrefix[] = "kr3950-";
    static QString NamePattern();

private:
    QString path_;
    int fd_ = -1;
};

} // namespace kr3950
