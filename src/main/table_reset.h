#pragma once
// Puts a table of any shape back to its start value: numbers 0, texts "" and lists empty.
#include <type_traits>

template <typename T>
void clearTable(T& table) {
    if constexpr (std::is_array_v<T>) {
        for (auto& entry : table)
            clearTable(entry);
    } else {
        table = T{};
    }
}
