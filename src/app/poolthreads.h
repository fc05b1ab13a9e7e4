#pragma once

namespace kr3950 {

// Stops the threads of Qt's global pool (the raster engine converts images on them) and waits
// until they have left the process, at most a few seconds. Called before a program leaves main,
// while its application object still lives: the pool's threads are detached, and one still
// tearing down while the process ends would leave its thread data behind unreferenced.
void FinishPoolThreads();

} // namespace kr3950
