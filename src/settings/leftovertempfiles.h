#pragma once

#include <QString>

namespace kr3950 {

// Removes the temporary copies of instrument files (InstrumentTempFile) that killed writers left in
// `folder`: regular files of this user only, never through a link, and only when their writer is
// gone, that is when no running process has the id in the name and nobody holds the file's lock.
// Answers how many it removed.
int RemoveLeftoverTempFiles(const QString &folder);
// The same in the temporary folder, as kr3950 and kr3950ctl do at start.
int RemoveLeftoverTempFiles();

} // namespace kr3950
