#include "history/largeblockallocator.h"

#include <sys/mman.h>

#include <cstdint>

namespace kr3950 {

namespace {

std::size_t roundedUp(std::size_t bytes, std::size_t unit) {
    return (bytes + unit - 1) / unit * unit;
}

} // namespace

void *MapLargeBlock(std::size_t bytes) {
    if (bytes > SIZE_MAX - 2 * kLargeBlockSize)
        return nullptr;
    const std::size_t length = roundedUp(bytes, kLargeBlockSize);
    // Mapped with a huge page of slack, then trimmed to a huge-page boundary at both ends: only
    // aligned ranges can be backed by huge pages.
    const std::size_t mapped = length + kLargeBlockSize;
    void *area = ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (area == MAP_FAILED)
        return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(area);
    const std::uintptr_t aligned = roundedUp(start, kLargeBlockSize);
    if (aligned > start)
        ::munmap(area, aligned - start);
    const std::uintptr_t end = start + mapped;
    if (end > aligned + length)
        ::munmap(reinterpret_cast<void *>(aligned + length), end - aligned - length);
    auto *block = reinterpret_cast<void *>(aligned);
#ifdef MADV_HUGEPAGE
    ::madvise(block, length, MADV_HUGEPAGE); // advice: without huge pages the block works the same
#endif
    return block;
}

void UnmapLargeBlock(void *block, std::size_t bytes) {
    if (block != nullptr)
        ::munmap(block, roundedUp(bytes, kLargeBlockSize));
}

} // namespace kr3950
