// Feeds arbitrary bytes as a pack's "UpdateList.txt" through the update list reader and checks it
// against a plain split of the same bytes. The first byte picks a read buffer of 1 to 16 bytes, so
// names and white space cross the buffer's end even in short inputs.

#include "updater/updatelist.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

using kr3950::updater::ListName;
using kr3950::updater::UpdateListReader;

constexpr std::size_t kLargestFuzzBuffer = 16;

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::vector<ListName> PlainSplit(std::string_view bytes) {
    std::vector<ListName> names;
    std::size_t at = 0;
    while (at < bytes.size()) {
        while (at < bytes.size() && IsSpace(bytes[at]))
            ++at;
        const std::size_t start = at;
        while (at < bytes.size() && !IsSpace(bytes[at]))
            ++at;
        if (at == start)
            break;
        const std::string_view name = bytes.substr(start, at - start);
        const bool cut = name.size() > UpdateListReader::kMaxNameLength;
        names.push_back({std::string(name.substr(0, UpdateListReader::kMaxNameLength)), cut});
    }
    return names;
}

// The rule of IsAllowedName said another way: no ".." as the whole name, at its start, its end or
// between two slashes; not absolute; no NUL; not empty and not cut.
bool PlainAllowed(const ListName &name) {
    const std::string_view text = name.text;
    return !name.truncated && !text.empty() && text.front() != '/' &&
           text.find('\0') == std::string_view::npos && text != ".." && !text.starts_with("../") &&
           !text.ends_with("/..") && text.find("/../") == std::string_view::npos;
}

// One in-memory file for the whole run, reached through its /proc name as the updater opens a path.
int ListFile() {
    static const int descriptor = memfd_create("UpdateList.txt", 0);
    return descriptor;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size) {
    if (size == 0 || ListFile() < 0)
        return 0;
    const std::size_t bufferSize = 1 + data[0] % kLargestFuzzBuffer;
    const std::string_view bytes(reinterpret_cast<const char *>(data) + 1, size - 1);
    if (ftruncate(ListFile(), 0) != 0 ||
        pwrite(ListFile(), bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size()))
        abort();

    auto reader = UpdateListReader::Open("/proc/self/fd/" + std::to_string(ListFile()), bufferSize);
    if (!reader)
        abort();
    std::vector<ListName> names;
    while (auto name = reader->Next())
        names.push_back(*name);

    if (names != PlainSplit(bytes))
        abort();
    for (const ListName &name : names) {
        if (kr3950::updater::IsAllowedName(name) != PlainAllowed(name))
            abort();
    }
    return 0;
}
