// kr3950-update PROGRAM PACKFOLDER LISTPATH: replaces the program's files with those of a software
// pack once the program has ended, then starts the program again.

#include "app/instancelock.h"
#include "updater/filereplace.h"
#include "updater/keywait.h"
#include "updater/programstart.h"
#include "updater/updatelist.h"
#include "updater/updatertexts.h"

#include <iostream>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>

namespace {

using namespace kr3950::updater;

constexpr int kExpectedArgumentCount = 4; // the updater's own name and three paths
// Exit code after an early error; the shell sees it as 255.
constexpr int kEarlyErrorExit = -1;
constexpr mode_t kNewFolderMode = 0755;

struct Counters {
    int copied = 0;
    int errors = 0;
};

bool Exists(const std::string &path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0;
}

bool IsFolder(const std::string &path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

int EarlyError(const char *text) {
    std::cerr << text << '\n';
    WaitForKey();
    return kEarlyErrorExit;
}

void CopyOneFile(const std::string &name, const std::string &packFolder, const std::string &targetFolder,
                 Counters &counters) {
    const std::string source = packFolder + name;
    if (!Exists(source)) {
        std::cerr << kTextFilePrefix << source << kTextNotFoundEnding << '\n';
        ++counters.errors;
        return;
    }
    const std::string target = targetFolder + name;
    std::cout << kTextExistingFile << source << '\n' << kTextNewFile << target << std::endl;
    if (ReplaceFileWithRetries(source, target).copied) {
        ++counters.copied;
        return;
    }
    std::cerr << kTextCannotCopy << source << kTextCannotCopyTo << target << '\n';
    ++counters.errors;
}

Counters CopyListedFiles(UpdateListReader &list, const std::string &packFolder,
                         const std::string &targetFolder) {
    Counters counters;
    while (const auto name = list.Next()) {
        // A name that climbs out of the folders would let a pack write anywhere the user may write.
        if (!IsAllowedName(*name)) {
            std::cerr << kTextFilePrefix << name->text << kTextNotAllowedEnding << '\n';
            ++counters.errors;
            continue;
        }
        CopyOneFile(name->text, packFolder, targetFolder, counters);
    }
    return counters;
}

void PrintSummary(const Counters &counters) {
    std::cout.flush();
    std::cerr << "\n\n"
              << kTextFinished << '\n'
              << kTextCopiedCount << counters.copied << '\n'
              << kTextErrorCount << counters.errors << '\n'
              << '\n'
              << kTextPressAnyKey << '\n';
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc != kExpectedArgumentCount) {
        std::cerr << kTextWrongArgumentCount << argc << '\n';
        WaitForKey();
        return kEarlyErrorExit;
    }
    const std::string programPath = argv[1];
    const std::string packFolder = std::string(argv[2]) + '/';
    const std::string listPath = argv[3];

    if (!IsFolder(packFolder))
        return EarlyError(kTextPackFolderMissing);
    if (!Exists(listPath))
        return EarlyError(kTextListMissing);

    // Held until just before the restart, so that no copy of the program starts while its files
    // are replaced. When the lock file cannot be made, no program can hold it either: go on.
    kr3950::InstanceLock instanceLock;
    instanceLock.AcquireBlocking();

    const std::string targetFolder = programPath.substr(0, programPath.rfind('/') + 1);
    if (!targetFolder.empty())
        mkdir(targetFolder.c_str(), kNewFolderMode);
    if (targetFolder.empty() || !IsFolder(targetFolder))
        return EarlyError(kTextTargetFolderMissing);

    auto list = UpdateListReader::Open(listPath);
    if (!list)
        return EarlyError(kTextListNotOpened);

    const Counters counters = CopyListedFiles(*list, packFolder, targetFolder);
    PrintSummary(counters);
    WaitForKey();

    instanceLock.Release();
    std::cout.flush();
    StartDetached(programPath, targetFolder);
    return 0;
}
