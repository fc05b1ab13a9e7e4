/*
 * Builds the open mode, then tries to open the QFile up to kMaxOpenAttempts times back to back
 * with no pause between tries, and hands the open file to the caller.
 */
#include "xml/filestream.h"

namespace kr3950 {

std::unique_ptr<QFile> OpenFileStream(const QString &path, FileStreamMode mode) {
    const QIODevice::OpenMode openMode = mode == FileStreamMode::Read
                                             ? QIODevice::OpenMode(QIODevice::ReadOnly)
                                             : QIODevice::WriteOnly | QIODevice::Truncate;
    auto file = std::make_unique<QFile>(path);
    for (int attempt = 0; attempt < kMaxOpenAttempts; ++attempt) {
        if (file->open(openMode))
            return file;
    }
    return nullptr;
}

} // namespace kr3950
