#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <new>

namespace kr3950 {

// Blocks of at least this size are mapped from the kernel on their own.
inline constexpr std::size_t kLargeBlockSize = std::size_t{2} << 20;

// Maps `bytes` of zeroed memory at a 2 MiB boundary and asks the kernel to back it with huge pages
// where it can (the request is only advice); nullptr when the memory cannot be mapped.
void *MapLargeBlock(std::size_t bytes);
// Returns a block of MapLargeBlock, given the same size.
void UnmapLargeBlock(void *block, std::size_t bytes);

// An allocator for the arrays of a day that grow to tens of megabytes: a million records fill 12,000
// fresh 4 KiB pages, and taking the page faults one by one costs about as long as parsing the day.
// Backed by huge pages the same array takes a few dozen. Smaller arrays come from the heap as
// usual.
template <typename T> class LargeBlockAllocator {
public:
    using value_type = T;

    LargeBlockAllocator() noexcept = default;
    template <typename U> LargeBlockAllocator(const LargeBlockAllocator<U> &) noexcept {}

    T *allocate(std::size_t count) {
        if (count > std::numeric_limits<std::size_t>::max() / sizeof(T))
            throw std::bad_array_new_length();
        const std::size_t bytes = count * sizeof(T);
        if (bytes < kLargeBlockSize)
            return std::allocator<T>{}.allocate(count);
        void *block = MapLargeBlock(bytes);
        if (block == nullptr)
            throw std::bad_alloc();
        return static_cast<T *>(block);
    }

    void deallocate(T *block, std::size_t count) noexcept {
        const std::size_t bytes = count * sizeof(T);
        if (bytes < kLargeBlockSize)
            std::allocator<T>{}.deallocate(block, count);
        else
            UnmapLargeBlock(block, bytes);
    }

    template <typename U> bool operator==(const LargeBlockAllocator<U> &) const noexcept { return true; }
};

} // namespace kr3950
