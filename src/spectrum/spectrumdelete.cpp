/*
 * Deletes a spectrum file while a write period from the instrument library is held, first adding
 * the owner's write permission to a read-only file.
 */
#include "spectrum/spectrumdelete.h"

#include "instrument/kr3950library.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace kr3950 {

namespace {

bool DeleteFileMakingItWritable(const QString &path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (path.isEmpty() || ::stat(name.constData(), &status) != 0)
        return false;
    // Only a file without the owner's write bit is changed: that bit is added to its permission
    // bits, where 07777 keeps the set-id, sticky and access bits. A failed chmod leaves the file
    // in place.
    if ((status.st_mode & S_IWUSR) == 0 && ::chmod(name.constData(), (status.st_mode & 07777) | S_IWUSR) != 0)
        return false;
    return ::unlink(name.constData()) == 0;
}

} // namespace

SpectrumDeleteResult DeleteSpectrumFile(const KR3950Library &library, const QString &instrumentRoot,
                                        const QString &path) {
    const WriteAccessPeriod period(library, instrumentRoot);
    if (!period.granted())
        return SpectrumDeleteResult::Refused;
    return DeleteFileMakingItWritable(path) ? SpectrumDeleteResult::Deleted
                                            : SpectrumDeleteResult::NotDeleted;
}

} // namespace kr3950
