#pragma once
// Puts a table of any shape back to its start value: numbers 0, texts "" and lists empty.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "platform/zero_pages.h"

// Clears a block of numbers (all bits 0 is 0 for every integer and float) without writing or
// even reading the pages that are all 0 already: most of the game's tables are sized for far
// more than a map fills, and a page never touched is one the system has not had to hand out, so
// clearing must not be what touches it. The whole pages inside the block are handed back to the
// system, which gives them back as zeros; the pages it shares with its neighbours at either end
// are cleared a piece at a time, each only when it is not all 0.
inline constexpr std::size_t kTablePage = 4096;
inline constexpr unsigned char kZeroPage[kTablePage] = {};

inline void clearPieces(unsigned char* bytes, std::size_t size) {
    for (std::size_t at = 0; at < size; at += kTablePage) {
        unsigned char* piece = bytes + at;
        const std::size_t length = std::min(kTablePage, size - at);
        if (std::memcmp(piece, kZeroPage, length) != 0) std::memset(piece, 0, length);
    }
}

inline void clearBytes(void* block, std::size_t size) {
    auto* bytes = static_cast<unsigned char*>(block);
    const std::uintptr_t page = memoryPageSize();
    const auto start = reinterpret_cast<std::uintptr_t>(bytes);
    const std::uintptr_t firstWhole = (start + page - 1) / page * page;
    const std::uintptr_t endWhole = (start + size) / page * page;
    if (endWhole <= firstWhole ||
        !handBackPages(reinterpret_cast<void*>(firstWhole), endWhole - firstWhole)) {
        clearPieces(bytes, size);
        return;
    }
    clearPieces(bytes, firstWhole - start);
    clearPieces(bytes + (endWhole - start), start + size - endWhole);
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
