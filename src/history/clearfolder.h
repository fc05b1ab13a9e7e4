#pragma once

#include <QString>

namespace kr3950 {

// Deletes everything inside `folder`, recursively; the folder itself stays. Sub-folders of the
// folder's sub-folders are always removed once emptied; the folder's own sub-folders only when
// `removeSubfolders` is set (otherwise they stay, empty). Read-only entries are made writable
// first. A missing folder counts as cleared. Answers false at the first entry that cannot be
// examined, made writable or deleted; what was deleted before stays deleted.
bool ClearFolder(const QString &folder, bool removeSubfolders);

} // namespace kr3950
