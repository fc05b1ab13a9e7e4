#pragma once

#include <QString>

namespace kr3950 {

// Full path of the running executable (from /proc/self/exe); works before any Qt application
// object exists.
QString RunningProgramPath();

} // namespace kr3950
