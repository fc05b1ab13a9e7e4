#pragma once

#include <QString>

namespace kr3950 {

// The program's own data files (the language packs res_*.qm and material.dat) lie beside the
// program in a build or a program folder of its own. An installation keeps its programs in the
// private folder lib/kr3950/ and these files in share/kr3950/; the data folder is found from the
// program folder by a relative path, so an installation can be moved as a whole.

// The data folder of an installation for `programFolder` (without a trailing '/'), or empty text
// when there is none.
QString InstalledDataFolder(const QString &programFolder);

// The path of the data file `fileName` for the program in `programFolder`: the file beside the
// program when it is there; else the installation's when that one is there; else the path beside
// the program (which then does not exist).
QString ProgramDataFile(const QString &programFolder, const QString &fileName);

// The program at `programPath` belongs to an installation (its folder has an installation's data
// folder). The package manager owns such a program: its ini file is the user's own and it is never
// replaced by a software update.
bool IsInstalledProgram(const QString &programPath);

} // namespace kr3950
