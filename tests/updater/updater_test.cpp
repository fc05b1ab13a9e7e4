// The console updater: its list reader, file replacement and instance lock on their own, and runs of
// the real kr3950-update executable against a pack, a program folder and a stand-in program.

#include "app/instancelock.h"
#include "updater/filereplace.h"
#include "updater/updatelist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sched.h>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace std::string_literals;
using kr3950::InstanceLock;
using kr3950::updater::ListName;
using kr3950::updater::UpdateListReader;

// Tests build expected lock paths from this name, so they agree with InstanceLock::LockFilePath,
// as the first LivesInTheRuntimeFolderElsePerUserInTmp case checks.
constexpr char kLockName[] = "{4B6347E2-66CB-4a29-9E75-CDC0DBDD3F74}";
// Upper bound for every updater or program run. After it the child gets SIGKILL and the run counts
// as not ended.
constexpr auto kRunTimeout = 10s;
// Poll interval for waitpid and marker checks. With the 10 s timeout a run is polled about 500
// times at most.
constexpr auto kPollStep = 20ms;

// ---- helpers -----------------------------------------------------------------------------------

class TemporaryFolder {
public:
    // mkdtemp fills in the trailing XXXXXX in place and creates the folder, so the pattern must be
    // a writable buffer. Each object gets its own new folder.
    TemporaryFolder() {
        std::string pattern = (fs::temp_directory_path() / "kr3950-update-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("no temporary folder");
        path_ = pattern;
    }
    // Removal errors are discarded through the error_code overload, so cleanup never throws from a
    // destructor.
    ~TemporaryFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    // Copying is deleted, because two copies would both remove the same folder.
    TemporaryFolder(const TemporaryFolder &) = delete;
    TemporaryFolder &operator=(const TemporaryFolder &) = delete;
    const fs::path &path() const { return path_; }

private:
    fs::path path_;
};

// The ofstream is a temporary, so it is flushed and closed at the end of its statement, before
// chmod runs. The explicit chmod sets the exact mode, so the umask cannot strip bits such as the
// 0777 or 04755 asked for by a test case.
void WriteFile(const fs::path &path, const std::string &bytes, mode_t mode = 0644) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    chmod(path.c_str(), mode);
}

// A missing or unreadable file gives an empty string rather than an error, because inserting a
// failed stream's buffer copies nothing.
std::string ReadFile(const fs::path &path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// The 07777 mask keeps the permission, set-id and sticky bits and drops the file-type bits. If
// stat fails, the zeroed struct yields 0.
mode_t PermissionBits(const fs::path &path) {
    struct stat status {};
    stat(path.c_str(), &status);
    return status.st_mode & 07777;
}

// Sets an environment variable for the life of the object (each test program runs its tests one by one).
class ScopedEnvironment {
public:
    // The earlier value, or its absence, is remembered before the change so the destructor can put
    // it back. A null value unsets the variable for the object's lifetime.
    ScopedEnvironment(const char *name, const char *value) : name_(name) {
        if (const char *old = std::getenv(name))
            old_ = old;
        if (value != nullptr)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // Restores the state from before construction: the old value if there was one, otherwise no
    // variable, even if something set it in between.
    ~ScopedEnvironment() {
        if (old_)
            setenv(name_.c_str(), old_->c_str(), 1);
        else
            unsetenv(name_.c_str());
    }
    ScopedEnvironment(const ScopedEnvironment &) = delete;
    ScopedEnvironment &operator=(const ScopedEnvironment &) = delete;

private:
    // A copy of the name, because the caller's pointer need not outlive the object.
    std::string name_;
    std::optional<std::string> old_;
};

// Runs arguments[0] by its exact path (posix_spawn, not posix_spawnp, so there is no PATH search),
// with the given descriptors as stdin, stdout and stderr and with the test's current environment.
// Returns the child's pid, or -1 when the spawn fails.
pid_t Spawn(const std::vector<std::string> &arguments, int input, int output, int errors) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // dup2 onto 0, 1 and 2 leaves the new descriptors without close-on-exec, so O_CLOEXEC
    // descriptors handed in still reach the child, while their original numbers close on exec.
    posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errors, STDERR_FILENO);
    // argv points into the caller's strings. The const_cast only fits posix_spawn's char *const[]
    // parameter, which the call does not modify.
    std::vector<char *> argv;
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    // posix_spawn needs a null-terminated argv.
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int result = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return result == 0 ? pid : -1;
}

// The exit code, or nullopt when the process had to be killed after the timeout.
std::optional<int> WaitForExit(pid_t pid, std::chrono::steady_clock::duration timeout) {
    // Polls with WNOHANG so a deadline can be enforced. On timeout the child is killed and then
    // reaped with a blocking wait, so no zombie remains.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return std::nullopt;
        }
        std::this_thread::sleep_for(kPollStep);
    }
    // A child ended by a signal also gives nullopt, the same as a timeout.
    return WIFEXITED(status) ? std::optional<int>(WEXITSTATUS(status)) : std::nullopt;
}

// One run of the real updater. Its standard input is a pipe the test keeps open and never writes:
// an updater that waited for a key there would never end.
class UpdaterRun {
public:
    // The read end of the pipe becomes the updater's stdin. The test keeps the write end open
    // until the destructor, so the updater sees neither data nor end of file. Every descriptor
    // here is O_CLOEXEC, so the child keeps only its dup2'd copies 0 to 2, and the output files
    // sit in outputFolder, outside the pack and program folders.
    UpdaterRun(const std::vector<std::string> &arguments, const fs::path &outputFolder)
        : outputPath_(outputFolder / "updater.out"), errorPath_(outputFolder / "updater.err") {
        int keyboard[2];
        if (pipe2(keyboard, O_CLOEXEC) != 0)
            throw std::runtime_error("no pipe");
        keyboardWriter_ = keyboard[1];
        const int output = open(outputPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const int errors = open(errorPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        std::vector<std::string> command{KR3950_UPDATE_PATH};
        command.insert(command.end(), arguments.begin(), arguments.end());
        pid_ = Spawn(command, keyboard[0], output, errors);
        // The parent's copies of the child's ends are closed right after the spawn, since the
        // child holds its own.
        close(keyboard[0]);
        close(output);
        close(errors);
        if (pid_ < 0)
            throw std::runtime_error("the updater did not start");
    }
    // Reaps the updater if no test step did, so no child outlives the test. The stdin writer is
    // closed only after that.
    ~UpdaterRun() {
        if (!exitCode_ && !timedOut_)
            Finish();
        close(keyboardWriter_);
    }
    UpdaterRun(const UpdaterRun &) = delete;
    UpdaterRun &operator=(const UpdaterRun &) = delete;

    // WNOWAIT only peeks at the status without reaping, so a later Finish still collects it.
    // si_pid stays 0 while the child has not exited.
    bool Running() const {
        siginfo_t info{};
        return waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
               info.si_pid == 0;
    }
    // The exit code as the shell sees it; nullopt when the updater did not end in time.
    std::optional<int> Finish() {
        // Any nullopt, whether from a timeout or an end by signal, is recorded as timedOut_, so
        // the destructor does not wait again.
        exitCode_ = WaitForExit(pid_, kRunTimeout);
        timedOut_ = !exitCode_;
        return exitCode_;
    }
    // The signal that ended the updater; nullopt when it exited or did not end in time.
    std::optional<int> EndingSignal() {
        // Same polling as WaitForExit, but keeps the raw status so the ending signal can be
        // reported.
        const auto deadline = std::chrono::steady_clock::now() + kRunTimeout;
        int status = 0;
        while (waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(pid_, SIGKILL);
                waitpid(pid_, &status, 0);
                timedOut_ = true;
                return std::nullopt;
            }
            std::this_thread::sleep_for(kPollStep);
        }
        // An end by signal is stored as -1, so exitCode_ is set and the destructor does not wait
        // on an already reaped pid.
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return WIFSIGNALED(status) ? std::optional<int>(WTERMSIG(status)) : std::nullopt;
    }
    pid_t pid() const { return pid_; }
    std::string Output() const { return ReadFile(outputPath_); }
    std::string Errors() const { return ReadFile(errorPath_); }

private:
    fs::path outputPath_;
    fs::path errorPath_;
    int keyboardWriter_ = -1;
    pid_t pid_ = -1;
    std::optional<int> exitCode_;
    bool timedOut_ = false;
};

// The text the updater writes to stderr after its copy loop. For example, Summary(2, 1) ends with
// "successfully downloaded files: 2\nerrors: 1\n\npress any key to continue\n". Tests compare the
// whole stderr with any error lines followed by this summary.
std::string Summary(int copied, int errors) {
    return "\n\nsoftware downloading has finished!!!\nsuccessfully downloaded files: " +
           std::to_string(copied) + "\nerrors: " + std::to_string(errors) + "\n\npress any key to continue\n";
}

// One file of a folder listing. The defaulted == compares path, content and mode, so permissions
// are checked along with the bytes.
struct FileEntry {
    std::string path;
    std::string content;
    mode_t mode = 0644;
    bool operator==(const FileEntry &) const = default;
};

// Lets gtest print a FileEntry in failure messages: the mode in octal, such as 644, and the
// content as a byte count only. std::dec restores the stream's base afterwards.
std::ostream &operator<<(std::ostream &stream, const FileEntry &file) {
    return stream << file.path << " (" << std::oct << file.mode << std::dec << ", " << file.content.size()
                  << " bytes)";
}

// A pack folder, a program folder one level deeper than the pack (so that "../x" from each side
// names different files), a stand-in program and a runtime folder of its own for the lock file.
//   root/pack/UpdateList.txt   root/install/program/kr3950   root/runtime/
class UpdateScene {
public:
    static constexpr char kProgramName[] = "kr3950";
    static constexpr char kRestartMarker[] = "restarted";

    // Members are built in declaration order, so folder_ exists before XDG_RUNTIME_DIR names a
    // path inside it. Destruction runs in reverse, so the variable is restored before the folder
    // is removed.
    UpdateScene()
        : runtimeEnvironment_("XDG_RUNTIME_DIR", (folder_.path() / "runtime").c_str()),
          pack_(folder_.path() / "pack"), program_(folder_.path() / "install" / "program") {
        fs::create_directories(folder_.path() / "runtime");
        fs::create_directories(pack_);
        // In the script, flock -n succeeds only when no process holds the lock. The line goes to
        // "restarting" and is then renamed, so the marker never appears half written.
        fs::create_directories(program_);
        // The stand-in tells where it was started and whether the instance lock was free by then.
        WriteFile(program_ / kProgramName,
                  "#!/bin/sh\n"
                  "if flock -n '" +
                      InstanceLock::LockFilePath() +
                      "' true; then lock=free; else lock=held; fi\n"
                      "printf '%s %s\\n' \"$(pwd -P)\" \"$lock\" > restarting && mv restarting " +
                      kRestartMarker + "\n",
                  0755);
    }

    const fs::path &root() const { return folder_.path(); }
    const fs::path &pack() const { return pack_; }
    const fs::path &program() const { return program_; }
    fs::path list() const { return pack_ / "UpdateList.txt"; }
    // The updater's three arguments, in order: the program path, the pack folder and the list
    // file.
    std::vector<std::string> Arguments() const {
        return {(program_ / kProgramName).string(), pack_.string(), list().string()};
    }
    // Paths as the updater prints them: the pack folder given plus "/", the program's folder.
    std::string Expand(const std::string &text) const {
        // For example, "file: {pack}b.bin is not found" becomes "file: <root>/pack/b.bin is not
        // found".
        std::string result = text;
        Replace(result, "{pack}", pack_.string() + "/");
        Replace(result, "{program}", program_.string() + "/");
        return result;
    }

    // The stand-in's line "<working folder> <free|held>", once it has run.
    std::optional<std::string> WaitForRestart() const {
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (std::chrono::steady_clock::now() < deadline) {
            if (fs::exists(program_ / kRestartMarker))
                return ReadFile(program_ / kRestartMarker);
            std::this_thread::sleep_for(kPollStep);
        }
        return std::nullopt;
    }
    std::string ExpectedRestart() const { return fs::canonical(program_).string() + " free\n"; }

    // Every regular file under the program folder except the stand-in and its marker.
    std::vector<FileEntry> ProgramFiles() const {
        // Names are relative to the program folder, for example "data/deep/keep". Sorting by path
        // makes the comparison independent of directory iteration order. Folders themselves are
        // not listed, only the files in them.
        std::vector<FileEntry> files;
        for (const auto &entry : fs::recursive_directory_iterator(program_)) {
            const std::string name = fs::relative(entry.path(), program_).string();
            if (entry.is_regular_file() && name != kProgramName && name != kRestartMarker)
                files.push_back({name, ReadFile(entry.path()), PermissionBits(entry.path())});
        }
        std::sort(files.begin(), files.end(), [](const auto &a, const auto &b) { return a.path < b.path; });
        return files;
    }

private:
    // Each search resumes after the inserted text, so a replacement that contains the pattern
    // cannot make the loop run forever.
    static void Replace(std::string &text, const std::string &from, const std::string &to) {
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    }

    // Declared first, so it is built first and destroyed last, after the other members have used
    // its paths.
    TemporaryFolder folder_;
    ScopedEnvironment runtimeEnvironment_;
    fs::path pack_;
    fs::path program_;
};

// Collects every name until Next yields nothing. A list that cannot be opened gives an empty
// vector, the same as an empty list.
std::vector<ListName> ReadNames(const fs::path &path) {
    std::vector<ListName> names;
    auto reader = UpdateListReader::Open(path.string());
    if (!reader)
        return names;
    while (auto name = reader->Next())
        names.push_back(*name);
    return names;
}

} // namespace

namespace kr3950::updater {
// Declared in ListName's own namespace so that argument-dependent lookup finds it for gtest's
// failure messages. Names over 40 bytes print as their first 40 plus "...", so a 5000-byte name
// stays readable.
void PrintTo(const ListName &name, std::ostream *stream) {
    *stream << '"' << (name.text.size() > 40 ? name.text.substr(0, 40) + "..." : name.text) << "\" ("
            << name.text.size() << " bytes" << (name.truncated ? ", truncated" : "") << ')';
}
} // namespace kr3950::updater

namespace {

// ---- update list ------------------------------------------------------------------------------

TEST(UpdateList, SplitsAtAnyWhiteSpaceAndKeepsEveryOtherByte) {
    // Both edge sizes come from the reader's own constants, so the boundary cases follow them if
    // they change.
    const std::size_t max = UpdateListReader::kMaxNameLength;
    const std::size_t buffer = UpdateListReader::kBufferSize;
    struct Case {
        const char *what;
        std::string content;
        std::vector<ListName> names;
    };
    // With buffer-3 spaces, "abc" ends the first buffer and "def" opens the next, so the reader
    // must join the halves. max+1 bytes comes back as max bytes marked truncated, and the
    // several-buffers case checks that the rest of the long name is skipped while "z" is still
    // read. The s suffix keeps the embedded NUL inside the std::string.
    const Case cases[] = {
        {"empty list", "", {}},
        {"white space only", " \t\r\n\v\f \r\n", {}},
        {"CR LF lines", "kr3950\r\nres_de.qm\r\n", {{"kr3950"}, {"res_de.qm"}}},
        {"blanks, tabs, blank lines, no final line end", "  a b\t\tc\n\n\nd", {{"a"}, {"b"}, {"c"}, {"d"}}},
        {"sub-folder names",
         "lang/res_ja.qm\tdata/material.dat",
         {{"lang/res_ja.qm"}, {"data/material.dat"}}},
        {"bytes above 127 and NUL are name bytes", "\xff\xfe\0z w\xa0x"s, {{"\xff\xfe\0z"s}, {"w\xa0x"}}},
        {"UTF-8 name kept byte for byte", "\xd0\xb4\xd0\xb0.dat\n", {{"\xd0\xb4\xd0\xb0.dat"}}},
        {"name across the buffer end", std::string(buffer - 3, ' ') + "abcdef x", {{"abcdef"}, {"x"}}},
        {"white space across the buffer end",
         std::string(buffer - 6, ' ') + "aaaaa   \n b",
         {{"aaaaa"}, {"b"}}},
        {"longest name kept whole", std::string(max, 'n') + " z", {{std::string(max, 'n')}, {"z"}}},
        {"longer name cut, next name intact",
         std::string(max + 1, 'n') + " z",
         {{std::string(max, 'n'), true}, {"z"}}},
        {"name over several buffers",
         std::string(3 * buffer, 'n') + "\r\nz",
         {{std::string(max, 'n'), true}, {"z"}}},
    };
    // A fresh folder per case keeps one list from affecting the next.
    for (const Case &test : cases) {
        SCOPED_TRACE(test.what);
        TemporaryFolder folder;
        WriteFile(folder.path() / "UpdateList.txt", test.content);
        EXPECT_EQ(ReadNames(folder.path() / "UpdateList.txt"), test.names);
    }
}

// Every one of these paths must be refused without blocking: a FIFO, a folder, a missing file and
// a character device.
TEST(UpdateList, OpensOnlyARegularFile) {
    TemporaryFolder folder;
    const fs::path fifo = folder.path() / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // A FIFO without a writer would block a plain open for ever.
    EXPECT_FALSE(UpdateListReader::Open(fifo.string()));
    EXPECT_FALSE(UpdateListReader::Open(folder.path().string()));
    EXPECT_FALSE(UpdateListReader::Open((folder.path() / "missing").string()));
    // /dev/zero is not a regular file and would yield bytes without end.
    EXPECT_FALSE(UpdateListReader::Open("/dev/zero"));
}

// Only a whole ".." component climbs out, so "..." and "..x/y.." are ordinary names. Absolute
// paths and names marked truncated are refused too.
TEST(UpdateList, RefusesNamesThatLeaveTheFolder) {
    struct Case {
        ListName name;
        bool allowed;
    };
    const Case cases[] = {
        {{"kr3950"}, true},        {{"lang/res_de.qm"}, true},
        {{"./x"}, true},           {{"a//b"}, true},
        {{"..."}, true},           {{"..x/y.."}, true},
        {{"/etc/passwd"}, false},  {{".."}, false},
        {{"../x"}, false},         {{"a/../b"}, false},
        {{"a/.."}, false},         {{"a/../../x"}, false},
        {{"a//../x"}, false},      {{"x\0/../y"s}, false}, // the system would see only "x"
        {{"kr3950", true}, false},                         // cut by the reader: not the name that was written
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name.text);
        EXPECT_EQ(kr3950::updater::IsAllowedName(test.name), test.allowed);
    }
}

// ---- file replacement -------------------------------------------------------------------------

bool HasTemporaryFile(const fs::path &folder) {
    // Only the top level of the folder is checked, and any entry whose name begins with "tmp"
    // counts.
    for (const auto &entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().rfind("tmp", 0) == 0)
            return true;
    return false;
}

// otherLink is a second hard link to the old target. It shows whether the target was replaced by a
// new file or overwritten in place.
TEST(ReplaceFile, PutsANewFileInPlaceAndLeavesTheOldOneWhole) {
    TemporaryFolder folder;
    const fs::path source = folder.path() / "pack" / "kr3950";
    const fs::path target = folder.path() / "program" / "kr3950";
    const fs::path otherLink = folder.path() / "elsewhere";
    // A pack from a zip lost the execute bits; the read-only program keeps them.
    WriteFile(source, "new program", 0644);
    WriteFile(target, "old program", 0555);
    // link() makes a hard link, so both names share one inode until the replacement.
    ASSERT_EQ(link(target.c_str(), otherLink.c_str()), 0);

    const auto result = kr3950::updater::ReplaceFile(source, target);

    EXPECT_TRUE(result.copied) << result.reason;
    EXPECT_EQ(ReadFile(target), "new program");
    EXPECT_EQ(PermissionBits(target), 0755u); // still executable after the update, made writable
    // Written over in place, the other name of the old file would show a (half-)new program.
    EXPECT_EQ(ReadFile(otherLink), "old program");
    EXPECT_FALSE(HasTemporaryFile(target.parent_path()));
}

// A replaced file takes its old mode, made writable by the owner and without set-id bits: 0444
// becomes 0644, and 04755 becomes 0755. In these cases a new file becomes 0755 only when the
// source has an execute bit and starts with the ELF bytes or "#!". Every other new file becomes
// 0644, whatever its source bits.
TEST(ReplaceFile, PermissionsComeFromTheReplacedFileElseFromTheKindOfFile) {
    // The literal is split because a hex escape takes every following hex digit: in one piece, the
    // "E" would join \x7f.
    const std::string elf = "\x7f"
                            "ELF\x02\x01\x01";
    const std::string script = "#!/bin/sh\nexit 0\n";
    struct Case {
        const char *what;
        std::optional<mode_t> targetMode; // nullopt: a new file
        mode_t sourceMode;
        std::string content;
        mode_t expected;
    };
    const Case cases[] = {
        {"0644 program over a 0755 one stays executable", 0755, 0644, elf, 0755},
        {"0777 data over a 0644 file", 0644, 0777, "data", 0644},
        {"private file stays private", 0600, 0777, "data", 0600},
        {"read-only file made writable, nothing else", 0444, 0777, "data", 0644},
        {"group-writable by choice of the owner", 0664, 0644, "data", 0664},
        {"set-id bits are not carried", 04755, 0755, elf, 0755},
        {"new data file from a FAT stick", std::nullopt, 0777, "data", 0644},
        {"new data file from a zip", std::nullopt, 0644, "data", 0644},
        {"new data file with odd bits", std::nullopt, 0666, "data", 0644},
        {"new empty file marked executable", std::nullopt, 0777, "", 0644},
        {"new program", std::nullopt, 0755, elf, 0755},
        {"new program from a FAT stick", std::nullopt, 0777, elf, 0755},
        {"new program executable by its owner only", std::nullopt, 0700, elf, 0755},
        {"new script", std::nullopt, 0775, script, 0755},
        {"new script without execute bits", std::nullopt, 0644, script, 0644},
        {"new set-id program", std::nullopt, 06777, elf, 0755},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.what);
        TemporaryFolder folder;
        const fs::path source = folder.path() / "pack" / "file";
        const fs::path target = folder.path() / "program" / "file";
        WriteFile(source, test.content, test.sourceMode);
        // The target folder is made even for new files, since these cases test modes, not folder
        // creation.
        fs::create_directories(target.parent_path());
        if (test.targetMode)
            WriteFile(target, "old", *test.targetMode);

        const auto result = kr3950::updater::ReplaceFile(source, target);

        // An ASSERT here ends the whole test, so a failed copy never reaches the mode checks.
        ASSERT_TRUE(result.copied) << result.reason;
        EXPECT_EQ(ReadFile(target), test.content);
        EXPECT_EQ(PermissionBits(target), test.expected) << std::oct << PermissionBits(target);
    }
}

// The source is a link pointing outside the pack. The copy must be refused outright, with no
// retry, and leave neither a target nor a temporary file.
TEST(ReplaceFile, RefusesASourceThatIsALink) {
    TemporaryFolder folder;
    const fs::path secret = folder.path() / "outside" / "secret.txt";
    const fs::path source = folder.path() / "pack" / "secret.txt";
    const fs::path target = folder.path() / "program" / "secret.txt";
    WriteFile(secret, "secret");
    fs::create_directories(source.parent_path());
    fs::create_directories(target.parent_path());
    fs::create_symlink(secret, source);

    const auto result = kr3950::updater::ReplaceFile(source, target);

    EXPECT_FALSE(result.copied);
    EXPECT_FALSE(result.worthRetrying) << result.reason;
    EXPECT_FALSE(fs::exists(target));
    EXPECT_FALSE(HasTemporaryFile(target.parent_path()));
}

// Only regular files named exactly the prefix plus six letters or digits are removed, such as
// prefix+"Ab12Cd". Five or seven characters, a '-', a leading byte before the prefix, "tmp" alone,
// and a folder or link with the prefix are all kept.
TEST(ReplaceFile, LeftoversOfItsOwnNameAreRemovedAndNothingElse) {
    TemporaryFolder folder;
    const fs::path program = folder.path() / "program";
    const std::string prefix = kr3950::updater::kTemporaryNamePrefix;
    const std::vector<std::string> leftovers = {prefix + "Ab12Cd", prefix + "000000", prefix + "zzzzzz"};
    const std::vector<std::string> kept = {"tmpAb12Cd",       prefix + "Ab12C",        prefix + "Ab12Cd7",
                                           prefix + "Ab-2Cd", "x" + prefix + "Ab12Cd", "kr3950"};
    for (const std::string &name : leftovers)
        WriteFile(program / name, std::string(1000, 'p'));
    for (const std::string &name : kept)
        WriteFile(program / name, "keep");
    fs::create_directories(program / (prefix + "folder"));
    // The link points to kr3950, which must keep its "keep" content, showing the link is neither
    // followed nor removed.
    fs::create_symlink(program / "kr3950", program / (prefix + "linked"));

    // The folder is passed with a trailing "/", the form in which the updater builds its paths.
    kr3950::updater::RemoveLeftoverCopies(program.string() + "/");

    for (const std::string &name : leftovers)
        EXPECT_FALSE(fs::exists(program / name)) << name;
    for (const std::string &name : kept)
        EXPECT_EQ(ReadFile(program / name), "keep") << name;
    EXPECT_TRUE(fs::is_directory(program / (prefix + "folder")));
    EXPECT_TRUE(fs::is_symlink(program / (prefix + "linked")));
}

// All cases share one source file and a non-empty folder. Each must fail with a reason and leave
// no temporary file. Per the table, worthRetrying is true for a folder target or a missing source,
// and false for a FIFO or folder source.
TEST(ReplaceFile, FailsWithoutLeavingATemporaryFile) {
    TemporaryFolder folder;
    const fs::path source = folder.path() / "source";
    const fs::path fifo = folder.path() / "fifo";
    const fs::path program = folder.path() / "program";
    WriteFile(source, "new");
    WriteFile(program / "busy" / "inside", "kept");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        const char *what;
        fs::path source;
        fs::path target;
        bool worthRetrying;
    };
    const Case cases[] = {
        {"target is a folder", source, program / "busy", true},
        {"source is missing", folder.path() / "missing", program / "x", true},
        {"source is a FIFO: no wait, no retry", fifo, program / "x", false},
        {"source is a folder", program / "busy", program / "x", false},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.what);
        const auto result = kr3950::updater::ReplaceFile(test.source, test.target);
        EXPECT_FALSE(result.copied);
        EXPECT_EQ(result.worthRetrying, test.worthRetrying) << result.reason;
        EXPECT_FALSE(result.reason.empty());
        EXPECT_FALSE(HasTemporaryFile(program));
    }
    // The folder that stood in the target's place keeps its content.
    EXPECT_EQ(ReadFile(program / "busy" / "inside"), "kept");
    EXPECT_FALSE(fs::exists(program / "x"));
}

// ---- instance lock ----------------------------------------------------------------------------

TEST(InstanceLock, LivesInTheRuntimeFolderElsePerUserInTmp) {
    TemporaryFolder folder;
    // The fallback path is per user: /tmp/<lock name>-<uid>.
    const std::string inTmp = "/tmp/"s + kLockName + "-" + std::to_string(getuid());
    struct Case {
        const char *what;
        std::optional<std::string> runtimeFolder;
        std::string path;
    };
    // Only an absolute path to an existing folder is used. Unset, empty, relative or absent values
    // all fall back to /tmp.
    const Case cases[] = {
        {"runtime folder", folder.path().string(), folder.path().string() + "/" + kLockName},
        {"not set", std::nullopt, inTmp},
        {"empty", "", inTmp},
        {"relative", "runtime", inTmp},
        {"absent folder", (folder.path() / "absent").string(), inTmp},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.what);
        ScopedEnvironment runtime("XDG_RUNTIME_DIR",
                                  test.runtimeFolder ? test.runtimeFolder->c_str() : nullptr);
        EXPECT_EQ(InstanceLock::LockFilePath(), test.path);
    }
}

// Two objects on one path in the same process also exclude each other, and Release lets the other
// one acquire.
TEST(InstanceLock, OneHolderAtATime) {
    TemporaryFolder folder;
    const std::string path = (folder.path() / kLockName).string();
    InstanceLock first(path);
    InstanceLock second(path);
    ASSERT_TRUE(first.TryAcquire());
    EXPECT_FALSE(second.TryAcquire());
    EXPECT_FALSE(second.IsHeld());
    first.Release();
    EXPECT_TRUE(second.TryAcquire());
}

TEST(InstanceLock, EndsWithAKilledHolder) {
    TemporaryFolder folder;
    const std::string path = (folder.path() / kLockName).string();
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    // The forked child holds the lock in another process and reports through the pipe whether it
    // got it, so the parent tries only after that.
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        InstanceLock lock(path);
        const char state = lock.TryAcquire() ? 'y' : 'n';
        (void)!write(ready[1], &state, 1);
        // pause keeps the lock held until SIGKILL, which gives the holder no chance to release it.
        pause();
        _exit(0);
    }
    char state = 0;
    ASSERT_EQ(read(ready[0], &state, 1), 1);
    ASSERT_EQ(state, 'y');
    InstanceLock lock(path);
    EXPECT_FALSE(lock.TryAcquire());
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    // Acquiring again after the reap shows the lock ends with the process that held it.
    EXPECT_TRUE(lock.TryAcquire());
    close(ready[0]);
    close(ready[1]);
}

TEST(InstanceLock, IsNotInheritedByAStartedProgram) {
    TemporaryFolder folder;
    const std::string path = (folder.path() / kLockName).string();
    InstanceLock program(path);
    ASSERT_TRUE(program.TryAcquire());
    // The program starts the updater and ends; the updater must not keep the program's lock alive.
    const pid_t started = Spawn({"/bin/sleep", "30"}, STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO);
    ASSERT_GT(started, 0);
    program.Release();
    InstanceLock updater(path);
    EXPECT_TRUE(updater.TryAcquire());
    kill(started, SIGKILL);
    waitpid(started, nullptr, 0);
}

// With the parent folder missing, neither the quick nor the blocking attempt may succeed, and the
// blocking one must return rather than wait.
TEST(InstanceLock, AnswersFalseWhenTheFileCannotBeMade) {
    TemporaryFolder folder;
    InstanceLock lock((folder.path() / "absent" / kLockName).string());
    EXPECT_FALSE(lock.TryAcquire());
    EXPECT_FALSE(lock.AcquireBlocking());
    EXPECT_FALSE(lock.IsHeld());
}

// A lock path that cannot serve as the lock: planted by someone else, or left in a state the
// program cannot use. "problem" stays empty only when another process holds the lock.
TEST(InstanceLock, TellsAnUnusableLockFileFromOneHeldElsewhere) {
    constexpr uid_t kOtherUser = 65534; // nobody
    struct Case {
        const char *what;
        std::function<void(const fs::path &)> plant;
        bool unusable;
    };
    // The first case plants nothing: the holder takes the lock, so the second object fails while
    // the lock still counts as usable.
    const Case cases[] = {
        {"held by another holder", [](const fs::path &) {}, false},
        {"a folder planted at the path", [](const fs::path &path) { fs::create_directories(path); }, true},
        {"a link planted at the path",
         [](const fs::path &path) {
             WriteFile(path.parent_path() / "mine", "");
             fs::create_symlink(path.parent_path() / "mine", path);
         },
         true},
        {"a FIFO planted at the path", [](const fs::path &path) { mkfifo(path.c_str(), 0666); }, true},
        {"another user's file",
         [](const fs::path &path) {
             WriteFile(path, "", 0666);
             if (chown(path.c_str(), kOtherUser, kOtherUser) != 0)
                 throw std::runtime_error("no other owner");
         },
         true},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.what);
        if (geteuid() != 0 && std::string(test.what) == "another user's file")
            continue; // only the superuser can give a file away
        TemporaryFolder folder;
        const fs::path path = folder.path() / kLockName;
        test.plant(path);
        InstanceLock holder(path.string());
        // The holder acquires only in the usable case. In the others the planted object alone must
        // make the attempt fail.
        if (!test.unusable) {
            ASSERT_TRUE(holder.TryAcquire());
        }

        InstanceLock lock(path.string());
        EXPECT_FALSE(lock.TryAcquire());
        EXPECT_FALSE(lock.IsHeld());
        EXPECT_EQ(lock.unusable(), test.unusable) << lock.problem();
        EXPECT_EQ(lock.problem().empty(), !test.unusable) << lock.problem();
        if (test.unusable) {
            EXPECT_FALSE(lock.AcquireBlocking()); // no wait for a lock that can never be taken
            EXPECT_TRUE(lock.unusable());
        }
    }
}

// The GUI program, copied away from the instrument library so that it touches nothing on the way to
// its lock.
class ProgramRun {
public:
    // The folder is created first, because copy_file does not create parents.
    explicit ProgramRun(const fs::path &folder) : folder_(folder) {
        fs::create_directories(folder_);
        fs::copy_file(KR3950_PROGRAM_PATH, folder_ / "kr3950");
    }
    struct Result {
        std::optional<int> exitCode;
        std::string errors;
    };
    // stdin and stdout go to /dev/null and stderr to a file. Returns the exit code (nullopt on
    // timeout or an end by signal) together with the stderr text.
    Result Run() const {
        const fs::path errorPath = folder_ / "program.err";
        const int errors = open(errorPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const int nothing = open("/dev/null", O_RDWR | O_CLOEXEC);
        const pid_t pid = Spawn({(folder_ / "kr3950").string()}, nothing, nothing, errors);
        close(errors);
        close(nothing);
        return {WaitForExit(pid, kRunTimeout), ReadFile(errorPath)};
    }

private:
    fs::path folder_;
};

// QT_QPA_PLATFORM=offscreen lets the Qt program start without a display. With the lock held by the
// test, the program must exit 0 and write nothing. With a folder at the lock path, it must exit 1
// with a single error line naming that path.
TEST(InstanceLock, TheProgramEndsSilentlyOnlyWhenAnotherCopyRuns) {
    TemporaryFolder folder;
    const fs::path runtime = folder.path() / "runtime";
    fs::create_directories(runtime);
    ScopedEnvironment runtimeEnvironment("XDG_RUNTIME_DIR", runtime.c_str());
    ScopedEnvironment platform("QT_QPA_PLATFORM", "offscreen");
    const fs::path lockPath = runtime / kLockName;
    ProgramRun program(folder.path() / "program");

    {
        InstanceLock running(lockPath.string());
        ASSERT_TRUE(running.TryAcquire());
        const ProgramRun::Result second = program.Run();
        EXPECT_EQ(second.exitCode, 0);
        EXPECT_EQ(second.errors, "");
    }

    // The lock object has left its scope, so its file can be swapped for a folder.
    fs::remove(lockPath);
    fs::create_directories(lockPath);
    const ProgramRun::Result planted = program.Run();
    EXPECT_EQ(planted.exitCode, 1);
    EXPECT_NE(planted.errors.find(lockPath.string()), std::string::npos) << planted.errors;
    EXPECT_EQ(std::count(planted.errors.begin(), planted.errors.end(), '\n'), 1) << planted.errors;
}

// ---- the updater, early errors ----------------------------------------------------------------

TEST(Updater, EarlyErrorsExitWith255AndTouchNothing) {
    struct Case {
        const char *what;
        std::vector<std::string> arguments; // {program} {pack} {list} stand for the scene's paths
        std::string errors;
    };
    // The count includes the updater's own name, so no arguments reports 1 and four arguments
    // report 5. Every case must exit 255 and leave data.bin as "old".
    const Case cases[] = {
        {"no arguments: the count includes the updater's name",
         {},
         "not enough parameters!!! params count:1\n"},
        {"one argument", {"{program}"}, "not enough parameters!!! params count:2\n"},
        {"four arguments",
         {"{program}", "{pack}", "{list}", "x"},
         "not enough parameters!!! params count:5\n"},
        {"pack folder missing",
         {"{program}", "{pack}/absent", "{list}"},
         "folder with new software pack is not found!!!\n"},
        {"pack folder is a file",
         {"{program}", "{list}", "{list}"},
         "folder with new software pack is not found!!!\n"},
        {"list missing",
         {"{program}", "{pack}", "{pack}/absent.txt"},
         "file with update list is not found!!!\n"},
        {"program path without a folder",
         {"kr3950", "{pack}", "{list}"},
         "path for executable program is not found!!!\n"},
        {"list is a folder", {"{program}", "{pack}", "{pack}"}, "cannot open the update list file!!!\n"},
        {"list is a FIFO", {"{program}", "{pack}", "{pack}/fifo"}, "cannot open the update list file!!!\n"},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.what);
        UpdateScene scene;
        WriteFile(scene.pack() / "data.bin", "new");
        WriteFile(scene.program() / "data.bin", "old");
        WriteFile(scene.list(), "data.bin\n");
        ASSERT_EQ(mkfifo((scene.pack() / "fifo").c_str(), 0600), 0);
        std::vector<std::string> arguments;
        // A leading placeholder is replaced and any "/..." tail kept, so "{pack}/absent" becomes
        // "<pack>/absent". The "kr3950" case passes through unchanged.
        for (const std::string &argument : test.arguments) {
            const auto path = argument.find('/');
            const std::string head = argument.substr(0, path);
            const std::string tail = path == std::string::npos ? "" : argument.substr(path);
            const auto &full = scene.Arguments();
            arguments.push_back(head == "{program}" ? full[0] + tail
                                : head == "{pack}"  ? full[1] + tail
                                : head == "{list}"  ? full[2] + tail
                                                    : argument);
        }

        // Output files go in the scene root, outside both the pack and the program folder.
        UpdaterRun run(arguments, scene.root());

        EXPECT_EQ(run.Finish(), 255);
        EXPECT_EQ(run.Errors(), test.errors);
        EXPECT_EQ(run.Output(), "");
        EXPECT_EQ(ReadFile(scene.program() / "data.bin"), "old");
    }
}

// A folder at the lock path makes the lock unusable, so the updater stops with 255 before copying
// anything and never starts the program.
TEST(Updater, AnUnusableInstanceLockIsAnEarlyError) {
    UpdateScene scene;
    WriteFile(scene.pack() / "data.bin", "new");
    WriteFile(scene.program() / "data.bin", "old");
    WriteFile(scene.list(), "data.bin\n");
    const std::string lockPath = InstanceLock::LockFilePath();
    fs::create_directories(lockPath);

    UpdaterRun run(scene.Arguments(), scene.root());

    EXPECT_EQ(run.Finish(), 255);
    const std::string errors = run.Errors();
    EXPECT_EQ(errors.rfind("cannot use the instance lock file: " + lockPath, 0), 0u) << errors;
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    EXPECT_EQ(ReadFile(scene.program() / "data.bin"), "old");
    EXPECT_FALSE(fs::exists(scene.program() / UpdateScene::kRestartMarker));
}

// ---- the updater, copy runs -------------------------------------------------------------------

TEST(Updater, CopiesTheListedFilesAndRestartsTheProgram) {
    // The name is longer than the reader keeps, and the expected error line shows only its first
    // 4095 bytes.
    const std::string longName(5000, 'n');
    struct Case {
        const char *what;
        std::vector<FileEntry> packFiles;
        std::vector<FileEntry> programFiles;
        std::string list;
        std::vector<std::string> copyNames;  // names that reach the copy, in list order
        std::vector<std::string> errorLines; // before the summary; {pack} {program} expanded
        int copied;
        int errors;
        std::vector<FileEntry> programAfter; // the whole program folder but the stand-in, sorted
    };
    // The table covers: 0444 targets coming back as 0644 whatever the source bits; FAT sources at
    // 0777 becoming 0644 data or a 0755 "#!" tool; "sub/../sub/y" refused even though it stays
    // inside; and a missing source counted as an error while the rest are copied.
    const Case cases[] = {
        {"empty list", {}, {{"a.bin", "old"}}, "", {}, {}, 0, 0, {{"a.bin", "old"}}},
        {"white space only",
         {{"a.bin", "new"}},
         {{"a.bin", "old"}},
         " \r\n\t\r\n",
         {},
         {},
         0,
         0,
         {{"a.bin", "old"}}},
        {"read-only target made writable and replaced, keeping its other bits",
         {{"a.bin", "new", 0755}},
         {{"a.bin", "old", 0444}},
         "a.bin\r\n",
         {"a.bin"},
         {},
         1,
         0,
         {{"a.bin", "new", 0644}}},
        {"a pack from a FAT stick: 0777 everywhere, nothing writable by others",
         {{"new.dat", "d", 0777}, {"old.dat", "n", 0777}, {"tool", "#!/bin/sh\n", 0777}},
         {{"old.dat", "o", 0644}},
         "new.dat old.dat tool",
         {"new.dat", "old.dat", "tool"},
         {},
         3,
         0,
         {{"new.dat", "d", 0644}, {"old.dat", "n", 0644}, {"tool", "#!/bin/sh\n", 0755}}},
        {"missing source counted, the others copied",
         {{"a.bin", "new a"}, {"c.bin", "new c"}},
         {{"a.bin", "old a"}},
         "a.bin b.bin\tc.bin",
         {"a.bin", "c.bin"},
         {"file: {pack}b.bin is not found"},
         2,
         1,
         {{"a.bin", "new a"}, {"c.bin", "new c"}}},
        {"names in sub-folders",
         {{"lang/res_de.qm", "de"}, {"data/deep/material.dat", "m"}},
         {{"lang/res_de.qm", "old de"}, {"data/deep/keep", "k"}},
         "lang/res_de.qm\ndata/deep/material.dat\n",
         {"lang/res_de.qm", "data/deep/material.dat"},
         {},
         2,
         0,
         {{"data/deep/keep", "k"}, {"data/deep/material.dat", "m"}, {"lang/res_de.qm", "de"}}},
        {"names that climb out or are absolute are refused",
         {{"../outside", "o"}, {"abs/x", "a"}, {"sub/y", "y"}, {"ok", "fine"}},
         {{"abs/keep", "k"}, {"sub/keep", "k"}},
         "../outside /abs/x sub/../sub/y .. ok",
         {"ok"},
         {"file: ../outside is not allowed", "file: /abs/x is not allowed",
          "file: sub/../sub/y is not allowed", "file: .. is not allowed"},
         1,
         4,
         {{"abs/keep", "k"}, {"ok", "fine"}, {"sub/keep", "k"}}},
        {"binary noise and an over-long name",
         {{"z", "new z"}},
         {},
         "\x01\xff\0q\n"s + longName + "\n\x7f z\n",
         {"z"},
         {"file: \x01\xff\0q is not allowed"s, "file: " + longName.substr(0, 4095) + " is not allowed",
          "file: {pack}\x7f is not found"},
         1,
         3,
         {{"z", "new z"}}},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.what);
        UpdateScene scene;
        for (const FileEntry &file : test.packFiles)
            WriteFile(scene.pack() / file.path, file.content, file.mode);
        for (const FileEntry &file : test.programFiles)
            WriteFile(scene.program() / file.path, file.content, file.mode);
        WriteFile(scene.list(), test.list);
        std::string output;
        // Each copied name gives two stdout lines: its source in the pack, then its target in the
        // program folder.
        for (const std::string &name : test.copyNames)
            output += scene.Expand("Existing file: {pack}" + name + "\nNew file: {program}" + name + "\n");
        std::string errors;
        for (const std::string &line : test.errorLines)
            errors += scene.Expand(line) + "\n";

        UpdaterRun run(scene.Arguments(), scene.root());

        // Errors are counted in the summary, yet the run still exits 0 and restarts the program.
        EXPECT_EQ(run.Finish(), 0);
        EXPECT_EQ(run.Output(), output);
        EXPECT_EQ(run.Errors(), errors + Summary(test.copied, test.errors));
        EXPECT_EQ(scene.WaitForRestart(), scene.ExpectedRestart());
        EXPECT_EQ(scene.ProgramFiles(), test.programAfter);
        // "../outside" taken from the program folder would be install/outside, which must not
        // appear.
        EXPECT_FALSE(fs::exists(scene.root() / "install" / "outside"));
    }
}

// The program path names a folder that does not exist yet. The updater must create it, copy both
// files with 0644 and 0755, and end with no errors.
TEST(Updater, CreatesAMissingProgramFolder) {
    UpdateScene scene;
    WriteFile(scene.pack() / "a.bin", "new");
    // The whole program comes with the pack, so the new folder has a program to start.
    WriteFile(scene.pack() / "kr3950", "#!/bin/sh\ntouch started\n", 0755);
    WriteFile(scene.list(), "a.bin kr3950");
    const fs::path folder = scene.root() / "install" / "fresh";

    UpdaterRun run({(folder / "kr3950").string(), scene.pack().string(), scene.list().string()},
                   scene.root());

    EXPECT_EQ(run.Finish(), 0);
    EXPECT_EQ(run.Errors(), Summary(2, 0));
    EXPECT_EQ(ReadFile(folder / "a.bin"), "new");
    EXPECT_EQ(PermissionBits(folder / "a.bin"), 0644u);
    EXPECT_EQ(PermissionBits(folder / "kr3950"), 0755u);
}

// A forked child holds the lock for 2 s. Halfway through, the updater must still be running with
// the old file in place. It must finish no earlier than 2 s after the start, allowing 200 ms of
// slack.
TEST(Updater, WaitsUntilTheRunningProgramHasEnded) {
    UpdateScene scene;
    WriteFile(scene.pack() / "a.bin", "new");
    WriteFile(scene.program() / "a.bin", "old");
    WriteFile(scene.list(), "a.bin");
    constexpr auto kHoldTime = 2s;

    // The running program: holds the instance lock for a while and ends without releasing it.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t program = fork();
    ASSERT_GE(program, 0);
    if (program == 0) {
        // The default-built lock uses LockFilePath, which sees the scene's XDG_RUNTIME_DIR
        // inherited through fork.
        InstanceLock lock;
        const char state = lock.TryAcquire() ? 'y' : 'n';
        (void)!write(ready[1], &state, 1);
        // The child exits via _exit without calling Release, so only the end of the process frees
        // the lock.
        std::this_thread::sleep_for(kHoldTime);
        _exit(0);
    }
    char state = 0;
    ASSERT_EQ(read(ready[0], &state, 1), 1);
    close(ready[0]);
    close(ready[1]);
    ASSERT_EQ(state, 'y');
    const auto start = std::chrono::steady_clock::now();

    UpdaterRun run(scene.Arguments(), scene.root());
    std::this_thread::sleep_for(kHoldTime / 2);
    EXPECT_TRUE(run.Running());
    EXPECT_EQ(ReadFile(scene.program() / "a.bin"), "old");

    EXPECT_EQ(run.Finish(), 0);
    EXPECT_GE(std::chrono::steady_clock::now() - start, kHoldTime - 200ms);
    EXPECT_EQ(ReadFile(scene.program() / "a.bin"), "new");
    EXPECT_EQ(run.Errors(), Summary(1, 0));
    // The updater held the lock while copying and let it go before the restart.
    EXPECT_EQ(scene.WaitForRestart(), scene.ExpectedRestart());
    // Reaps the forked holder and checks that it ended normally.
    int status = 0;
    waitpid(program, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(Updater, AProgramFromAZipReplacesTheProgramAndStillRestarts) {
    UpdateScene scene;
    // The same program, but without execute bits, as a zip or a mail attachment brings it.
    WriteFile(scene.pack() / "kr3950", ReadFile(scene.program() / "kr3950"), 0644);
    WriteFile(scene.list(), "kr3950\n");

    UpdaterRun run(scene.Arguments(), scene.root());

    EXPECT_EQ(run.Finish(), 0);
    EXPECT_EQ(run.Errors(), Summary(1, 0));
    EXPECT_EQ(PermissionBits(scene.program() / "kr3950"), 0755u);
    EXPECT_EQ(scene.WaitForRestart(), scene.ExpectedRestart());
}

// With nothing to copy, a failed start must come after the summary as exactly one line that begins
// with the program path, and the exit code must be nonzero.
TEST(Updater, AFailedRestartIsReportedAndEndsWithAnError) {
    struct Case {
        const char *what;
        std::function<void(const UpdateScene &)> spoil;
    };
    const Case cases[] = {
        {"program without execute bits",
         [](const UpdateScene &scene) { chmod((scene.program() / "kr3950").c_str(), 0644); }},
        {"program missing", [](const UpdateScene &scene) { fs::remove(scene.program() / "kr3950"); }},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.what);
        UpdateScene scene;
        WriteFile(scene.list(), "");
        test.spoil(scene);

        UpdaterRun run(scene.Arguments(), scene.root());

        const auto exitCode = run.Finish();
        ASSERT_TRUE(exitCode);
        EXPECT_NE(*exitCode, 0);
        const std::string errors = run.Errors();
        ASSERT_EQ(errors.rfind(Summary(0, 0), 0), 0u) << errors;
        // Only the text after the summary is examined, so the start error is checked on its own.
        const std::string after = errors.substr(Summary(0, 0).size());
        EXPECT_EQ(after.rfind("cannot start the program: " + scene.Arguments()[0], 0), 0u) << after;
        EXPECT_EQ(std::count(after.begin(), after.end(), '\n'), 1) << after;
    }
}

// On the program side, plug and evil.txt are links leading outside, and lang links inside to
// translations. On the pack side, secret.txt and alias.txt are file links (alias.txt is refused
// even though it stays in the pack) and via is a folder link outside. Five names are refused, and
// lang/res_de.qm is copied through lang into translations.
TEST(Updater, RefusesLinksThatLeadOutOfTheFolders) {
    UpdateScene scene;
    const fs::path outside = scene.root() / "outside";
    WriteFile(outside / "secret.txt", "secret");
    WriteFile(outside / "evil.txt", "untouched");
    // Program side: a sub-folder and a file that lead outside, and a sub-folder link that stays inside.
    fs::create_directory_symlink("../../outside", scene.program() / "plug");
    fs::create_symlink("../../outside/evil.txt", scene.program() / "evil.txt");
    fs::create_directories(scene.program() / "translations");
    fs::create_directory_symlink("translations", scene.program() / "lang");
    // Pack side: a file that is a link, and a sub-folder that leads outside.
    WriteFile(scene.pack() / "plug" / "victim.txt", "victim");
    WriteFile(scene.pack() / "evil.txt", "evil");
    WriteFile(scene.pack() / "lang" / "res_de.qm", "de");
    WriteFile(scene.pack() / "real.txt", "real");
    fs::create_symlink("../outside/secret.txt", scene.pack() / "secret.txt");
    fs::create_symlink("real.txt", scene.pack() / "alias.txt");
    fs::create_directory_symlink("../outside", scene.pack() / "via");
    WriteFile(scene.list(), "plug/victim.txt secret.txt evil.txt alias.txt via/secret.txt lang/res_de.qm");

    UpdaterRun run(scene.Arguments(), scene.root());

    EXPECT_EQ(run.Finish(), 0);
    EXPECT_EQ(run.Output(),
              scene.Expand("Existing file: {pack}lang/res_de.qm\nNew file: {program}lang/res_de.qm\n"));
    EXPECT_EQ(run.Errors(), "file: plug/victim.txt is not allowed\n"
                            "file: secret.txt is not allowed\n"
                            "file: evil.txt is not allowed\n"
                            "file: alias.txt is not allowed\n"
                            "file: via/secret.txt is not allowed\n" +
                                Summary(1, 5));
    EXPECT_FALSE(fs::exists(outside / "victim.txt"));
    EXPECT_EQ(ReadFile(outside / "evil.txt"), "untouched");
    // The program-side link is still a link, not turned into a regular file.
    EXPECT_TRUE(fs::is_symlink(scene.program() / "evil.txt"));
    // symlink_status would also find a dangling link, so no entry of any kind may exist.
    EXPECT_FALSE(fs::exists(fs::symlink_status(scene.program() / "secret.txt")));
    EXPECT_FALSE(fs::exists(scene.program() / "alias.txt"));
    EXPECT_EQ(ReadFile(scene.program() / "translations" / "res_de.qm"), "de");
    EXPECT_EQ(scene.WaitForRestart(), scene.ExpectedRestart());
}

// Leftovers go only from folders the updater copies into (the program root and sub), not from
// other. A plain "tmpAb12Cd" does not match the prefix and stays.
TEST(Updater, RemovesItsOwnLeftoversBeforeCopyingIntoAFolder) {
    UpdateScene scene;
    const std::string prefix = kr3950::updater::kTemporaryNamePrefix;
    WriteFile(scene.pack() / "a.bin", "a");
    WriteFile(scene.pack() / "sub" / "b.bin", "b");
    WriteFile(scene.program() / (prefix + "Ab12Cd"), std::string(4096, 'x'));
    WriteFile(scene.program() / "sub" / (prefix + "000000"), std::string(4096, 'x'));
    WriteFile(scene.program() / "other" / (prefix + "Zz9Zz9"), "not copied into: kept");
    WriteFile(scene.program() / "tmpAb12Cd", "not ours: kept");
    WriteFile(scene.list(), "a.bin sub/b.bin");

    UpdaterRun run(scene.Arguments(), scene.root());

    EXPECT_EQ(run.Finish(), 0);
    EXPECT_EQ(run.Errors(), Summary(2, 0));
    // The restarted program writes its marker through a file of its own: list only once it is done.
    EXPECT_EQ(scene.WaitForRestart(), scene.ExpectedRestart());
    EXPECT_EQ(scene.ProgramFiles(),
              (std::vector<FileEntry>{{"a.bin", "a"},
                                      {"other/" + prefix + "Zz9Zz9", "not copied into: kept"},
                                      {"sub/b.bin", "b"},
                                      {"tmpAb12Cd", "not ours: kept"}}));
}

// Closing the terminal (SIGHUP), Ctrl+C (SIGINT) or a kill (SIGTERM) in the middle of a large copy.
TEST(Updater, AnInterruptedCopyLeavesNoTemporaryFile) {
    // 64 MiB makes the copy long enough to be caught partway through.
    constexpr std::size_t kLargeFile = 64 * 1024 * 1024;
    for (const int signalNumber : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(signalNumber));
        UpdateScene scene;
        WriteFile(scene.pack() / "big.bin", std::string(kLargeFile, 'n'));
        WriteFile(scene.program() / "big.bin", "old");
        WriteFile(scene.list(), "big.bin");
        const int watch = inotify_init1(IN_CLOEXEC);
        ASSERT_GE(watch, 0);
        // IN_CREATE on the program folder reports the temporary file as soon as it is created.
        ASSERT_GE(inotify_add_watch(watch, scene.program().c_str(), IN_CREATE), 0);

        UpdaterRun run(scene.Arguments(), scene.root());
        // The updater runs only when nothing else wants the processor, so it is still copying when
        // the test, woken by the file's creation, stops it.
        const sched_param idle{};
        sched_setscheduler(run.pid(), SCHED_IDLE, &idle);
        // Aligned so the buffer can be read through inotify_event pointers.
        alignas(inotify_event) char events[4096];
        std::string created;
        // Each event is a header followed by len name bytes, so the offset advances by both.
        // Reading continues until a created name begins with "tmp".
        while (created.rfind("tmp", 0) != 0) {
            const ssize_t count = read(watch, events, sizeof events);
            ASSERT_GT(count, 0);
            for (ssize_t at = 0; at < count;) {
                const auto *event = reinterpret_cast<const inotify_event *>(events + at);
                if (event->len > 0 && std::string(event->name).rfind("tmp", 0) == 0)
                    created = event->name;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        // SIGSTOP freezes the updater so the temporary file can be checked. The chosen signal
        // stays pending while stopped and takes effect after SIGCONT.
        kill(run.pid(), SIGSTOP);
        close(watch);
        ASSERT_TRUE(fs::exists(scene.program() / created)) << "the copy ended before the signal";
        kill(run.pid(), signalNumber);
        kill(run.pid(), SIGCONT);

        // The updater must end by that very signal, not exit, with the old file intact and no
        // temporary file left.
        EXPECT_EQ(run.EndingSignal(), signalNumber);
        EXPECT_EQ(ReadFile(scene.program() / "big.bin"), "old");
        EXPECT_FALSE(HasTemporaryFile(scene.program()));
    }
}

// ---- the updater on a terminal ----------------------------------------------------------------

TEST(Updater, OnATerminalWaitsForOneKeyWithoutEcho) {
    // The test keeps the master side of a pseudo-terminal, and the updater gets the other side as
    // stdin, stdout and stderr. Started without arguments, it fails early and then waits for a
    // key.
    UpdateScene scene;
    const int terminal = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(terminal, 0);
    ASSERT_EQ(grantpt(terminal), 0);
    ASSERT_EQ(unlockpt(terminal), 0);
    const int side = open(ptsname(terminal), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(side, 0);
    const pid_t updater = Spawn({KR3950_UPDATE_PATH}, side, side, side);
    ASSERT_GT(updater, 0);
    close(side);

    // Echo goes off once the updater reads the key.
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    // Polls for up to 5 s until echo goes off.
    termios settings{};
    while (std::chrono::steady_clock::now() < deadline && tcgetattr(terminal, &settings) == 0 &&
           (settings.c_lflag & ECHO))
        std::this_thread::sleep_for(kPollStep);
    EXPECT_FALSE(settings.c_lflag & (ECHO | ICANON));
    // 200 ms with no exit shows the updater is really waiting for a key.
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(waitpid(updater, nullptr, WNOHANG), 0) << "ended without a key";

    ASSERT_EQ(write(terminal, "k", 1), 1);
    EXPECT_EQ(WaitForExit(updater, 5s), 255);

    // The terminal turns each "\n" into "\r\n" on output, hence the expected text. Reading stops
    // once read returns 0 or an error after the updater's side has closed.
    std::string screen;
    char chunk[256];
    for (ssize_t count; (count = read(terminal, chunk, sizeof chunk)) > 0;)
        screen.append(chunk, static_cast<std::size_t>(count));
    EXPECT_EQ(screen, "not enough parameters!!! params count:1\r\n"); // no "k" echoed
    ASSERT_EQ(tcgetattr(terminal, &settings), 0);
    // The updater must restore echo and canonical mode before it exits.
    EXPECT_TRUE((settings.c_lflag & ECHO) && (settings.c_lflag & ICANON)) << "terminal left without echo";
    close(terminal);
}

} // namespace
