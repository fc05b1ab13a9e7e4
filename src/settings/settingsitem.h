#pragma once

#include <QString>

namespace kr3950 {

// One setting: the value text exactly as the file holds it (or as a page stored it) and the path
// key of the element it was read from, the one link between the item and its element when the
// file is written back. Both are empty before the first read.
struct SettingsItem {
    QString pathKey;
    QString value;
};

} // namespace kr3950
