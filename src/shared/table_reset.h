#pragma once
// Puts a table of any shape back to its start value: numbers 0, texts "" and lists empty.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <type_traits>

// Clears a block of numbers (all bits 0 is 0 for every integer and float) a page at a time,
// leaving alone the pages that are all 0 already: most of the game's tables are sized for far
// more than a map fills, and a page never written is one the system has not had to hand out, so
// clearing must not be what writes it.
inline constexpr std::size_t kTablePage = 4096;
inline constexpr unsigned char kZeroPage[kTablePage] = {};

inline void clearBytes(void* block, std::size_t size) {
    auto* bytes = static_cast<unsigned char*>(block);
    for (std::size_t at = 0; at < size; at += kTablePage) {
        unsigned char* page = bytes + at;
        const std::size_t length = std::min(kTablePage, size - at);
        if (std::memcmp(page, kZeroPage, length) != 0) std::memset(page, 0, length);
    }
}

template <typename T>
void clearTable(T& table) {
    if constexpr (std::is_arithmetic_v<std::remove_all_extents_t<T>>) {
        clearBytes(&table, sizeof table);
    } else if constexpr (std::is_array_v<T>) {
        for (auto& entry : table)
            clearTable(entry);
    } else {
        table = T{};
    }
}
