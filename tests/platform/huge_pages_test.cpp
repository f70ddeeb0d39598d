/*
 * Checks a movable pixel buffer that starts on a 2 MiB boundary: assigning a size gives zeroed
 * pixels whatever was there before, and moving passes the storage on at the same address.
 */
#include "platform/huge_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

using platform_internal::HugePagePixels;

constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;
// At four bytes a pixel this is 3 MiB, one and a half large pages.
constexpr std::size_t kScreenPixels = 1024 * 768;

TEST(HugePagePixelsTest, PixelsStartZeroOnALargePageAndAreNewOnEveryAssign) {
    HugePagePixels pixels;
    ASSERT_TRUE(pixels.assign(kScreenPixels));
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(pixels.data()) % kLargePage, 0u);
    EXPECT_TRUE(std::all_of(pixels.data(), pixels.data() + kScreenPixels,
                            [](std::uint32_t pixel) { return pixel == 0; }));
    // Fills every pixel with ones, so the next assign fails the zero check if it hands back old
    // contents.
    std::fill(pixels.data(), pixels.data() + kScreenPixels, 0xFFFFFFFFu);
    // A size that is no whole number of large pages, to the last pixel.
    ASSERT_TRUE(pixels.assign(kScreenPixels + 1));
    EXPECT_TRUE(std::all_of(pixels.data(), pixels.data() + kScreenPixels + 1,
                            [](std::uint32_t pixel) { return pixel == 0; }));
    ASSERT_TRUE(pixels.assign(0));
    EXPECT_EQ(pixels.data(), nullptr);
}

TEST(HugePagePixelsTest, MovedPixelsStayWhereTheyAre) {
    HugePagePixels pixels;
    ASSERT_TRUE(pixels.assign(kScreenPixels));
    pixels.data()[kScreenPixels - 1] = 0x12345678u;
    // Taken before the move, because the source's pointer can't be relied on afterwards.
    std::uint32_t* const at = pixels.data();
    HugePagePixels moved(std::move(pixels));
    EXPECT_EQ(moved.data(), at);
    HugePagePixels taken;
    taken = std::move(moved);
    EXPECT_EQ(taken.data()[kScreenPixels - 1], 0x12345678u);
}

}  // namespace
