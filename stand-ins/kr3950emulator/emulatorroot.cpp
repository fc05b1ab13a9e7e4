/*
 * Finds the instrument's root folder by trying three sources in turn: the KR3950_ROOT variable,
 * then a mounted volume from /proc/mounts that holds SETTINGS.XML and a HISTORY folder, then a
 * demo copy in the user's data folder. ResolveInstrumentRoot runs these lookups in that order.
 * Only the last one writes to disk, through InstallDemoInstrument, which takes its source folder
 * from BundledDemoImage. A found root always ends in '/', and an empty string means nothing was
 * found.
 */
#include "emulatorroot.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace kr3950emu {

namespace {

// An empty path stays empty, so callers can still test for failure; "/mnt/x" becomes "/mnt/x/" and
// "/mnt/x/" is kept.
std::string withTrailingSlash(std::string path) {
    if (!path.empty() && path.back() != '/')
        path.push_back('/');
    return path;
}

// Both checks share one error_code and any failure reads as false, so an unreadable or vanished
// folder is simply not an instrument.
bool looksLikeInstrument(const fs::path &folder) {
    std::error_code error;
    return fs::is_regular_file(folder / "SETTINGS.XML", error) && fs::is_directory(folder / "HISTORY", error);
}

// /proc/mounts escapes blanks and other bytes in mount points as \ooo octal.
std::string unescapeMountPoint(const std::string &field) {
    std::string result;
    for (std::size_t i = 0; i < field.size(); ++i) {
        // A backslash is decoded only when three octal digits follow it, e.g. "\040" becomes one
        // blank; any other backslash is copied as it is.
        if (field[i] == '\\' && i + 3 < field.size()) {
            const std::string digits = field.substr(i + 1, 3);
            if (digits.find_first_not_of("01234567") == std::string::npos) {
                result.push_back(static_cast<char>(std::stoi(digits, nullptr, 8)));
                i += 3;
                continue;
            }
        }
        result.push_back(field[i]);
    }
    return result;
}

// Mount points are tried in /proc/mounts order and the first that looks like an instrument wins;
// an unreadable /proc/mounts gives the empty string.
std::string mountedInstrument() {
    std::ifstream mounts("/proc/mounts");
    std::string line;
    while (std::getline(mounts, line)) {
        std::istringstream fields(line);
        std::string device, mountPoint, type;
        if (!(fields >> device >> mountPoint >> type))
            continue;
        // Kernel pseudo file systems are skipped without probing them for instrument files.
        if (type == "proc" || type == "sysfs" || type == "devtmpfs" || type == "cgroup" || type == "cgroup2")
            continue;
        const std::string folder = unescapeMountPoint(mountPoint);
        // The system root is never taken as an instrument, even if it holds those files.
        if (folder != "/" && looksLikeInstrument(folder))
            return withTrailingSlash(folder);
    }
    return {};
}

std::string userDataFolder() {
    // Only an absolute XDG_DATA_HOME is used, as the XDG base directory rules ignore relative
    // ones; otherwise the default under HOME applies, and with neither the result is empty.
    if (const char *data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data == '/')
        return data;
    if (const char *home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return std::string(home) + "/.local/share";
    return {};
}

} // namespace

std::string BundledDemoImage() {
    // The library's own file with every link resolved: a program folder may link to it.
    Dl_info info{};
    // dladdr on a function of this library names the file the library was loaded from, not the
    // running program.
    if (dladdr(reinterpret_cast<void *>(&BundledDemoImage), &info) == 0 || info.dli_fname == nullptr)
        return {};
    std::error_code error;
    const fs::path library = fs::weakly_canonical(fs::absolute(info.dli_fname, error), error);
    if (error)
        return {};
    const fs::path folder = library.parent_path();
    const fs::path beside = folder / "demo-instrument";
    if (fs::is_directory(beside, error))
        return beside.string();
    // Without a folder beside the library, the relative KR3950_DATA_FROM_PROGRAM path is appended
    // and normalised lexically; this path is returned without checking that it exists.
    return (folder / KR3950_DATA_FROM_PROGRAM / "demo-instrument").lexically_normal().string();
}

bool InstallDemoInstrument(const std::string &target) {
    std::error_code error;
    // An existing target of any kind counts as installed and is left alone.
    if (fs::exists(target, error))
        return true;
    const fs::path source = BundledDemoImage();
    if (!fs::is_directory(source, error))
        return false;
    const fs::path finalPath(target);
    fs::create_directories(finalPath.parent_path(), error);
    // The staging name is hidden and carries the process id, so two processes installing at once
    // work in different folders.
    const fs::path staging =
        finalPath.parent_path() / ("." + finalPath.filename().string() + ".part-" + std::to_string(getpid()));
    // Clears what an earlier run with the same process id may have left, since a recursive copy
    // without overwrite options fails on existing files.
    fs::remove_all(staging, error);
    fs::copy(source, staging, fs::copy_options::recursive, error);
    if (error) {
        fs::remove_all(staging, error);
        return false;
    }
    // The image in the source tree may be read-only; the instrument's files must be writable.
    for (auto it = fs::recursive_directory_iterator(staging, error); !error && it != fs::end(it);
         it.increment(error)) {
        fs::permissions(it->path(), fs::perms::owner_write, fs::perm_options::add, error);
    }
    // When the rename fails, for instance because another process put its copy in place first, the
    // answer is whether a target now exists.
    fs::rename(staging, finalPath, error);
    if (error) {
        fs::remove_all(staging, error);
        return fs::exists(finalPath);
    }
    return true;
}

std::string ResolveInstrumentRoot() {
    // The variable is used as it stands, without checking that the folder exists or looks like an
    // instrument.
    if (const char *root = std::getenv("KR3950_ROOT"); root != nullptr && *root != '\0')
        return withTrailingSlash(root);
    if (std::string mounted = mountedInstrument(); !mounted.empty())
        return mounted;
    const std::string data = userDataFolder();
    if (data.empty())
        return {};
    const std::string demo = data + "/kr3950/demo-instrument";
    if (!InstallDemoInstrument(demo))
        return {};
    return withTrailingSlash(demo);
}

} // namespace kr3950emu
