/*
 * Checks that clearing a table gives zeros whether its memory is handed back to the system in
 * whole pages or overwritten in place. Static tables go through clearTable, heap memory through
 * clearBytes, and handBackPages is called directly to see which ranges it refuses. The static
 * tables are shared by the tests here, so each one writes the values it relies on first.
 */
#include "shared/table_reset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/zero_pages.h"

namespace {

// Static tables of several pages, one starting off a page boundary, as the game's own are.
struct PageSpanning {
    char lead[100];
    // With 4 KB pages this is five pages and 28 bytes more, so the table cannot be made of whole
    // pages alone.
    int numbers[5 * 1024 + 7];
};
PageSpanning spanning;
// The large alignment puts the start on a page boundary for page sizes up to 64 KB.
alignas(65536) double aligned[4 * 2048];

// Taking the array by reference keeps its length N, so the whole table is checked.
template <typename T, std::size_t N>
bool allZero(const T (&table)[N]) {
    return std::all_of(table, table + N, [](T value) { return value == T{}; });
}

TEST(ClearTable, NumbersWrittenAnywhereInAStaticTableComeBackAsZero) {
    constexpr int kSize = 5 * 1024 + 7;
    const std::size_t page = memoryPageSize();
    for (const int at : {0, 1, 900, 1024, 2500, kSize - 2, kSize - 1})
        spanning.numbers[at] = at + 1;
    std::fill(spanning.lead, spanning.lead + sizeof spanning.lead, 'x');
    clearTable(spanning.numbers);
    EXPECT_TRUE(allZero(spanning.numbers));
    // The bytes just before the table can share its first page, so a clear that rounded outward
    // would wipe them.
    EXPECT_EQ(std::string(spanning.lead, sizeof spanning.lead), std::string(100, 'x'));
    ASSERT_EQ(reinterpret_cast<std::uintptr_t>(aligned) % page, 0u);
    std::fill(aligned, aligned + 4 * 2048, 2.5);
    clearTable(aligned);
    EXPECT_TRUE(allZero(aligned));
    // Cleared again, untouched pages stay 0 and written ones are cleared once more.
    aligned[3000] = -1;
    clearTable(aligned);
    EXPECT_TRUE(allZero(aligned));
}

TEST(ClearTable, MemoryOutsideTheStaticTablesIsClearedInPlace) {
    const std::size_t page = memoryPageSize();
    auto block = std::make_unique<std::int64_t[]>(page);  // eight pages, some of them whole
    std::fill(block.get(), block.get() + page, 7);
    clearBytes(block.get(), page * sizeof(std::int64_t));
    EXPECT_TRUE(
        std::all_of(block.get(), block.get() + page, [](std::int64_t v) { return v == 0; }));
}

TEST(HandBackPages, RefusesWhatIsNotWholePagesOfStaticZeroedMemory) {
    const std::size_t page = memoryPageSize();
    auto* start = reinterpret_cast<unsigned char*>(aligned);
    EXPECT_FALSE(handBackPages(start + 8, page));
    EXPECT_FALSE(handBackPages(start, page / 2));
    auto heap = std::make_unique<unsigned char[]>(4 * page);
    // Rounds up to the next page boundary: with 4096-byte pages, address 4100 becomes 8195 / 4096
    // * 4096 = 8192. The block is four pages long so that a whole page still fits after the
    // rounding.
    auto* heapPage = reinterpret_cast<unsigned char*>(
        (reinterpret_cast<std::uintptr_t>(heap.get()) + page - 1) / page * page);
    heapPage[0] = 9;
    EXPECT_FALSE(handBackPages(heapPage, page));
    // A refusal must leave the memory untouched, since the caller still has to clear it itself.
    EXPECT_EQ(heapPage[0], 9);
    start[0] = 9;
    EXPECT_TRUE(handBackPages(start, page));
    EXPECT_EQ(start[0], 0);
}

}  // namespace
