#pragma once

#include <string>

namespace kr3950emu {

// The instrument's root folder, ending in '/': $KR3950_ROOT when set; else a mounted volume that
// looks like an instrument (SETTINGS.XML and HISTORY/ at its top); else the demo instrument in the
// user's data folder, copied there from the bundled image on first use. Empty when none is found.
std::string ResolveInstrumentRoot();

// Copies the bundled demo image to `target` unless `target` exists already. The copy is made in a
// sibling folder and renamed into place, so an interrupted copy never leaves half an instrument.
bool InstallDemoInstrument(const std::string &target);

// Folder of the bundled demo image: "demo-instrument" beside this library, else the source tree's.
std::string BundledDemoImage();

} // namespace kr3950emu
