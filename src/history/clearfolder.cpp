#include "history/clearfolder.h"

#include <QFile>

#include <cerrno>
#include <string>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kr3950 {

namespace {

enum class Listing { Listed, Missing, Failed };

// The names in a folder without "." and "..".
Listing listFolder(const std::string &folder, std::vector<std::string> &names) {
    DIR *directory = opendir(folder.c_str());
    if (directory == nullptr)
        return errno == ENOENT || errno == ENOTDIR ? Listing::Missing : Listing::Failed;
    errno = 0;
    while (const dirent *entry = readdir(directory)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    const bool failed = errno != 0;
    closedir(directory);
    return failed ? Listing::Failed : Listing::Listed;
}

// "Read-only" is a missing owner write permission; a symbolic link has none of its own.
bool makeWritable(const std::string &path, const struct stat &status) {
    if (S_ISLNK(status.st_mode) || (status.st_mode & S_IWUSR) != 0)
        return true;
    return chmod(path.c_str(), (status.st_mode & 07777) | S_IWUSR) == 0;
}

bool clearFolder(const std::string &folder, bool removeSubfolders) {
    std::vector<std::string> names;
    const Listing listing = listFolder(folder, names);
    if (listing == Listing::Missing)
        return true;
    if (listing == Listing::Failed)
        return false;
    for (const std::string &name : names) {
        const std::string full = folder + '/' + name;
        struct stat status {};
        if (lstat(full.c_str(), &status) != 0 || !makeWritable(full, status))
            return false;
        // A link to a folder is deleted as a link: what it points to is not the instrument's.
        if (S_ISDIR(status.st_mode)) {
            if (!clearFolder(full, true))
                return false;
            if (removeSubfolders)
                rmdir(full.c_str());
        } else if (unlink(full.c_str()) != 0) {
            return false;
        }
    }
    return true;
}

} // namespace

bool ClearFolder(const QString &folder, bool removeSubfolders) {
    QString path = folder;
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return clearFolder(QFile::encodeName(path).toStdString(), removeSubfolders);
}

} // namespace kr3950
