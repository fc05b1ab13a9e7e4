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

// Folder of the bundled demo image, found from this library's resolved path: "demo-instrument"
// beside it (a build, a program folder of its own), else the installation's in share/kr3950/ (the
// library lies in lib/kr3950/). Empty when the library's own path is unknown.
std::string BundledDemoImage();

} // namespace kr3950emu
