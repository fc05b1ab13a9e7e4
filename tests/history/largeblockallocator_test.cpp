// Arrays that grow from the heap into mapped blocks and back keep their contents, and the mapped
// blocks sit on huge-page boundaries.

#include "history/largeblockallocator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace kr3950;

TEST(LargeBlockAllocator, ArraysKeepTheirContentsAcrossTheMappedSize) {
    std::vector<std::uint32_t, LargeBlockAllocator<std::uint32_t>> values;
    constexpr std::uint32_t kCount = 3 * (kLargeBlockSize / sizeof(std::uint32_t)) + 7;
    for (std::uint32_t i = 0; i < kCount; ++i) {
        values.push_back(i * 2654435761U);
        if (values.capacity() * sizeof(std::uint32_t) >= kLargeBlockSize) {
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(values.data()) % kLargeBlockSize, 0u) << i;
        }
    }
    for (std::uint32_t i = 0; i < kCount; ++i)
        ASSERT_EQ(values[i], i * 2654435761U) << i;

    values.resize(100);
    values.shrink_to_fit(); // from a mapped block back to the heap
    ASSERT_LT(values.capacity() * sizeof(std::uint32_t), kLargeBlockSize);
    for (std::uint32_t i = 0; i < 100; ++i)
        ASSERT_EQ(values[i], i * 2654435761U) << i;

    // A fresh mapped block reads as zeros, as value-initialised elements must.
    std::vector<std::uint64_t, LargeBlockAllocator<std::uint64_t>> zeros(kLargeBlockSize / 8 + 1);
    for (const std::uint64_t value : zeros)
        ASSERT_EQ(value, 0u);
}

TEST(LargeBlockAllocator, AnImpossibleSizeIsABadAllocation) {
    LargeBlockAllocator<std::uint64_t> allocator;
    EXPECT_THROW(static_cast<void>(allocator.allocate(SIZE_MAX / 4)), std::bad_array_new_length);
    EXPECT_THROW(static_cast<void>(allocator.allocate(SIZE_MAX / 16)), std::bad_alloc);
}
