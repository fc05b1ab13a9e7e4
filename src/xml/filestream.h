#pragma once

#include <QFile>
#include <QString>

#include <memory>

namespace kr3950 {

// An instrument file can be busy for a moment while the instrument writes it; the open is tried
// this many times in a row before it counts as failed.
inline constexpr int kMaxOpenAttempts = 5;

enum class FileStreamMode { Read, Write };

// Opens `path` for reading (an existing file) or for writing (created or truncated), with up to
// kMaxOpenAttempts attempts. Answers nullptr when every attempt failed.
std::unique_ptr<QFile> OpenFileStream(const QString &path, FileStreamMode mode);

} // namespace kr3950
