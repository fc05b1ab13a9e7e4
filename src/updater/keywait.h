#pragma once

namespace kr3950::updater {

// Waits for one key pressed on the terminal, without echo and without Enter. When standard input is
// not a terminal (the updater started without one) there is nobody to press a key, so it returns at
// once. The terminal's settings are restored afterwards, also when a signal ends the process during
// the wait.
void WaitForKey();

} // namespace kr3950::updater
