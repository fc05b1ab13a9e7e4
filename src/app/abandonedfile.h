#pragma once

#include <QByteArray>

namespace kr3950 {

// Removes the file at `path` when it is a temporary file whose writer is gone: a regular file of
// this user (the name is never followed through a link), whose lock (flock) nobody holds. A writer
// holds the lock on its temporary file for as long as it writes it. Answers whether it removed it.
bool RemoveIfAbandoned(const QByteArray &path);

} // namespace kr3950
