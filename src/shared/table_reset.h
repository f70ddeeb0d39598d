#pragma once
// Puts a table of any shape back to its start value: numbers 0, texts "" and lists empty.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <type_traits>

template <typename T>
void clearTable(T& table) {
    if constexpr (std::is_arithmetic_v<std::remove_all_extents_t<T>>) {
        // A block of numbers in one pass: all bits 0 is 0 for every integer and float.
        std::memset(&table, 0, sizeof table);
    } else if constexpr (std::is_array_v<T>) {
        for (auto& entry : table)
            clearTable(entry);
    } else {
        table = T{};
    }
}

// Rows 0 to rows - 1 of a table indexed by slot first (every row when rows reaches its size).
template <typename T, std::size_t N>
void clearRows(T (&table)[N], int rows) {
    const std::size_t last = std::min(N, static_cast<std::size_t>(std::max(rows, 0)));
    if constexpr (std::is_arithmetic_v<std::remove_all_extents_t<T>>) {
        std::memset(&table, 0, sizeof(T) * last);
    } else {
        for (std::size_t r = 0; r < last; ++r)
            clearTable(table[r]);
    }
}
