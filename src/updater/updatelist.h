#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace kr3950::updater {

// One name read from a pack's update list.
struct ListName {
    std::string text;
    bool truncated = false; // the name was longer than the reader keeps; text holds its first bytes

    bool operator==(const ListName &) const = default;
};

// Reads "UpdateList.txt" of a software pack name by name without holding the whole list: file names
// relative to both the pack folder and the program's folder, separated by any run of blanks, tabs,
// line ends, vertical tabs or form feeds; every byte is one character. Example with CR LF ends:
//   kr3950\r\nres_de.qm res_fr.qm\r\n\tdata/material.dat\r\n
// gives "kr3950", "res_de.qm", "res_fr.qm", "data/material.dat".
class UpdateListReader {
public:
    // Longest name kept: a longer one cannot be a path the system accepts (PATH_MAX less the NUL).
    static constexpr std::size_t kMaxNameLength = 4095;
    static constexpr std::size_t kBufferSize = 64 * 1024;

    // Only a regular file opens: a FIFO or a device could block or never end. bufferSize (at least 1)
    // is how many bytes are read at a time; small sizes let tests and fuzzing reach the buffer's
    // end with short lists.
    static std::optional<UpdateListReader> Open(const std::string &path,
                                                std::size_t bufferSize = kBufferSize);

    UpdateListReader(UpdateListReader &&other) noexcept;
    UpdateListReader &operator=(UpdateListReader &&other) noexcept;
    UpdateListReader(const UpdateListReader &) = delete;
    UpdateListReader &operator=(const UpdateListReader &) = delete;
    ~UpdateListReader();

    // The next name, never empty; nullopt at the end of the list. A read error ends the list.
    std::optional<ListName> Next();

private:
    UpdateListReader(int descriptor, std::size_t bufferSize);
    bool HasByte(); // refills the buffer when it is used up; false at the end of the file
    bool SkipSpace();

    int descriptor_ = -1;
    std::vector<char> buffer_;
    std::size_t position_ = 0;
    std::size_t end_ = 0;
};

// False for a name that would lead outside the folder it is joined to (absolute, or with a ".."
// component), and for one that cannot be a path at all (a NUL byte in it, or cut by the reader).
bool IsAllowedName(const ListName &name);

} // namespace kr3950::updater
