#pragma once

#include <string>

namespace kr3950::updater {

// Whether path, with every symbolic link on its way resolved (the last part too, when it exists),
// still lies inside folder (itself resolved). A name from the update list may pass the check for
// ".." and still lead out through a link in the program folder or the pack ("plug/victim.txt" with
// "plug -> ../outside"). A path whose folder does not exist is taken as inside: nothing can be
// written there, and the copy reports that.
bool LiesInside(const std::string &folder, const std::string &path);

// Whether path itself (its last part) is a symbolic link.
bool IsSymbolicLink(const std::string &path);

} // namespace kr3950::updater
