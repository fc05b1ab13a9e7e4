#pragma once

#include "instrument/kr3950library.h"

#include <QString>

#include <optional>

namespace kr3950 {

// True when the path lies inside the folder (both taken absolute, links resolved where they exist).
bool IsPathInside(const QString &path, const QString &folder);

// What writing one file needs from the instrument: a file put inside the instrument's folder is
// written during a write period, a file elsewhere needs none. Held for the life of the object.
class TargetWriteAccess {
public:
    TargetWriteAccess(const KR3950Library &library, const QString &instrumentRoot, const QString &targetPath);

    // False only when the target lies on the instrument and the instrument refused the period.
    bool granted() const { return !period_ || period_->granted(); }

private:
    std::optional<WriteAccessPeriod> period_;
};

} // namespace kr3950
