#include "updater/folderbounds.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>
#include <sys/stat.h>

namespace kr3950::updater {

namespace {

std::optional<std::string> RealPath(const std::string &path) {
    char resolved[PATH_MAX];
    if (realpath(path.c_str(), resolved) == nullptr)
        return std::nullopt;
    return std::string(resolved);
}

// The resolved path, or nullopt when it cannot lead anywhere (its folder does not exist).
std::optional<std::string> ResolvedPath(const std::string &path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) == 0)
        return RealPath(path); // a dangling link answers nullopt, as nothing lies behind it yet
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
    const auto resolvedFolder = RealPath(folder);
    if (!resolvedFolder)
        return std::nullopt;
    return *resolvedFolder + '/' + path.substr(slash == std::string::npos ? 0 : slash + 1);
}

} // namespace

bool LiesInside(const std::string &folder, const std::string &path) {
    const auto base = RealPath(folder);
    if (!base)
        return true; // the copy fails on its own
    struct stat status {};
    if (lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode) && !RealPath(path))
        return false; // a dangling link: where it leads is not known until something is made there
    const auto resolved = ResolvedPath(path);
    if (!resolved)
        return true;
    return *resolved == *base || resolved->starts_with(*base == "/" ? *base : *base + '/');
}

bool IsSymbolicLink(const std::string &path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

} // namespace kr3950::updater
