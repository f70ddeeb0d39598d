/*
 * Checks inLoadingOrder as the comparator of a whole sort, then pair by pair in both directions.
 */
#include "platform/picture_prefetch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using platform_internal::inLoadingOrder;

// Runs of digits compare by value: 1_2 comes before 1_10 because 2 < 10, where plain text order
// would put 1_10 first.
TEST(PicturePrefetch, AFoldersPicturesAreDecodedInTheOrderTheGameLoadsThem) {
    std::vector<std::string> files = {
        "gfx/1/10_1.png",      "gfx/1/2_1.png",     "gfx/1/1_10.png",
        "gfx/1/1_2.png",       "gfx/1/1_1.png",     "gfx/fonts/l1_100.png",
        "gfx/fonts/l1_33.png", "gfx/1/avatar1.png", "gfx/1/9_1.png"};
    std::sort(files.begin(), files.end(), inLoadingOrder);
    EXPECT_EQ(files, (std::vector<std::string>{"gfx/1/1_1.png", "gfx/1/1_2.png", "gfx/1/1_10.png",
                                               "gfx/1/2_1.png", "gfx/1/9_1.png", "gfx/1/10_1.png",
                                               "gfx/1/avatar1.png", "gfx/fonts/l1_33.png",
                                               "gfx/fonts/l1_100.png"}));
}

TEST(PicturePrefetch, NamesThatDifferOnlyInLeadingZerosOrLengthStillHaveOneOrder) {
    // Equal values fall back to the spelling, 01 before 1; a name that is the start of another
    // comes first; 9 < 10 decides before the b is reached.
    const std::vector<std::pair<std::string, std::string>> ordered = {
        {"a01.png", "a1.png"}, {"a1", "a1.png"}, {"a.png", "a1.png"}, {"a9b", "a10"}};
    for (const auto& [first, second] : ordered) {
        EXPECT_TRUE(inLoadingOrder(first, second)) << first << " before " << second;
        EXPECT_FALSE(inLoadingOrder(second, first)) << second << " after " << first;
    }
    // std::sort needs a strict order, so a name must not come before itself.
    EXPECT_FALSE(inLoadingOrder("a1.png", "a1.png"));
}

}  // namespace
