// kr3950-update PROGRAM PACKFOLDER LISTPATH: replaces the program's files with those of a software
// pack once the program has ended, then starts the program again.

#include "app/instancelock.h"
#include "updater/filereplace.h"
#include "updater/folderbounds.h"
#include "updater/interruptcleanup.h"
#include "updater/keywait.h"
#include "updater/programstart.h"
#include "updater/updatelist.h"
#include "updater/updatertexts.h"

#include <iostream>
#include <set>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>

namespace {

using namespace kr3950::updater;

constexpr int kExpectedArgumentCount = 4; // the updater's own name and three paths
// Exit code after an early error; the shell sees it as 255.
constexpr int kEarlyErrorExit = -1;
// Exit code when the files were copied but the program could not be started again.
constexpr int kRestartFailedExit = 1;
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

int EarlyError(const std::string &text) {
    std::cerr << text << '\n';
    WaitForKey();
    return kEarlyErrorExit;
}

// The folders of the copy run: the pack's and the program's, and those already cleared of
// leftovers of an earlier run that was killed.
struct CopyFolders {
    std::string pack;
    std::string target;
    std::set<std::string> cleared;
};

void ReportNotAllowed(const std::string &name, Counters &counters) {
    std::cerr << kTextFilePrefix << name << kTextNotAllowedEnding << '\n';
    ++counters.errors;
}

std::string FolderOf(const std::string &path) {
    return path.substr(0, path.rfind('/') + 1);
}

void CopyOneFile(const std::string &name, CopyFolders &folders, Counters &counters) {
    const std::string source = folders.pack + name;
    if (!Exists(source) && !IsSymbolicLink(source)) {
        std::cerr << kTextFilePrefix << source << kTextNotFoundEnding << '\n';
        ++counters.errors;
        return;
    }
    const std::string target = folders.target + name;
    // Like "..": a link would let the pack bring in, or write to, any file the user may reach.
    if (IsSymbolicLink(source) || !LiesInside(folders.pack, source) || !LiesInside(folders.target, target)) {
        ReportNotAllowed(name, counters);
        return;
    }
    std::cout << kTextExistingFile << source << '\n' << kTextNewFile << target << std::endl;
    if (folders.cleared.insert(FolderOf(target)).second)
        RemoveLeftoverCopies(FolderOf(target));
    if (ReplaceFileWithRetries(source, target).copied) {
        ++counters.copied;
        return;
    }
    std::cerr << kTextCannotCopy << source << kTextCannotCopyTo << target << '\n';
    ++counters.errors;
}

Counters CopyListedFiles(UpdateListReader &list, CopyFolders &folders) {
    // Ctrl+C, a kill or a closed terminal during a copy leaves no half-written file behind.
    const InterruptCleanup cleanup;
    Counters counters;
    while (const auto name = list.Next()) {
        // A name that climbs out of the folders would let a pack write anywhere the user may write.
        if (!IsAllowedName(*name)) {
            ReportNotAllowed(name->text, counters);
            continue;
        }
        CopyOneFile(name->text, folders, counters);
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
    // are replaced.
    kr3950::InstanceLock instanceLock;
    if (!instanceLock.AcquireBlocking())
        return EarlyError(kTextLockUnusable + instanceLock.path() + " (" + instanceLock.problem() + ")");

    const std::string targetFolder = programPath.substr(0, programPath.rfind('/') + 1);
    if (!targetFolder.empty())
        mkdir(targetFolder.c_str(), kNewFolderMode);
    if (targetFolder.empty() || !IsFolder(targetFolder))
        return EarlyError(kTextTargetFolderMissing);

    auto list = UpdateListReader::Open(listPath);
    if (!list)
        return EarlyError(kTextListNotOpened);

    CopyFolders folders{packFolder, targetFolder, {}};
    const Counters counters = CopyListedFiles(*list, folders);
    PrintSummary(counters);
    WaitForKey();

    instanceLock.Release();
    std::cout.flush();
    const StartResult start = StartDetached(programPath, targetFolder);
    if (!start.started) {
        // Reported like an early error: the updater's terminal may close as soon as it ends.
        std::cerr << kTextCannotStart << programPath << " (" << start.reason << ")\n";
        WaitForKey();
        return kRestartFailedExit;
    }
    return 0;
}
