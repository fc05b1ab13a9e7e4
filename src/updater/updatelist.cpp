/*
 * Splits an update list into names while holding only one buffer of it. Next() skips white space
 * through SkipSpace(), then gathers bytes up to the next white space, and both pull bytes through
 * HasByte(), which refills the buffer whenever position_ reaches end_. The reader owns the
 * descriptor, with -1 meaning closed, and closes it at end of file, on a read error, on
 * move-assignment and in the destructor.
 */
#include "updater/updatelist.h"

#include <cerrno>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace kr3950::updater {

namespace {

// The white space of the C locale.
bool IsListSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Checks every slash-separated component, empty ones included; start may reach name.size(), so the
// part after a trailing slash is checked too. Example: "a/../b" finds ".." at start 2, while
// "a..b" has no such component.
bool HasParentComponent(std::string_view name) {
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos)
            end = name.size();
        if (name.substr(start, end - start) == "..")
            return true;
        start = end + 1;
    }
    return false;
}

} // namespace

std::optional<UpdateListReader> UpdateListReader::Open(const std::string &path, std::size_t bufferSize) {
    // O_NONBLOCK: opening a FIFO must not wait for a writer; it is refused just below.
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0)
        return std::nullopt;
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(descriptor);
        return std::nullopt;
    }
    return UpdateListReader(descriptor, bufferSize);
}

// A size of 0 is raised to 1: a read() asked for no bytes answers 0, and HasByte would take that
// as the end of the file.
UpdateListReader::UpdateListReader(int descriptor, std::size_t bufferSize)
    : descriptor_(descriptor), buffer_(bufferSize == 0 ? 1 : bufferSize) {}

UpdateListReader::UpdateListReader(UpdateListReader &&other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), buffer_(std::move(other.buffer_)),
      position_(other.position_), end_(other.end_) {}

UpdateListReader &UpdateListReader::operator=(UpdateListReader &&other) noexcept {
    if (this != &other) {
        if (descriptor_ >= 0)
            close(descriptor_);
        descriptor_ = std::exchange(other.descriptor_, -1);
        buffer_ = std::move(other.buffer_);
        position_ = other.position_;
        end_ = other.end_;
    }
    return *this;
}

UpdateListReader::~UpdateListReader() {
    if (descriptor_ >= 0)
        close(descriptor_);
}

bool UpdateListReader::HasByte() {
    if (position_ < end_)
        return true;
    if (descriptor_ < 0)
        return false;
    ssize_t count;
    do {
        count = read(descriptor_, buffer_.data(), buffer_.size());
    } while (count < 0 && errno == EINTR);
    // End of file, or an error other than EINTR, closes the descriptor so that later calls answer
    // false without another read.
    if (count <= 0) {
        close(descriptor_);
        descriptor_ = -1;
        return false;
    }
    position_ = 0;
    end_ = static_cast<std::size_t>(count);
    return true;
}

bool UpdateListReader::SkipSpace() {
    while (HasByte()) {
        if (!IsListSpace(buffer_[position_]))
            return true;
        ++position_;
    }
    return false;
}

std::optional<ListName> UpdateListReader::Next() {
    if (!SkipSpace())
        return std::nullopt;
    ListName name;
    while (HasByte() && !IsListSpace(buffer_[position_])) {
        // Bytes past kMaxNameLength are consumed but not kept, so the tail of a long name never
        // becomes a name of its own.
        if (name.text.size() < kMaxNameLength)
            name.text.push_back(buffer_[position_]);
        else
            name.truncated = true;
        ++position_;
    }
    return name;
}

bool IsAllowedName(const ListName &name) {
    const std::string_view text = name.text;
    return !name.truncated && !text.empty() && text.front() != '/' &&
           text.find('\0') == std::string_view::npos && !HasParentComponent(text);
}

} // namespace kr3950::updater
