#pragma once
// Puts a table of any shape back to its start value: numbers 0, texts "" and lists empty.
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
