#pragma once
// The stream every format writer of the kit fills field by field: Int32 and Float32 values in
// file order, and the value written wherever the game reads a field and drops it.
#include <cstdint>
#include <optional>

#include "contentkit/binary_writer.h"

namespace contentkit {

struct FieldStream {
    BinaryWriter bytes;
    int32_t ignored = 0;

    FieldStream& i(int32_t value) {
        bytes.int32(value);
        return *this;
    }
    FieldStream& f(float value) {
        bytes.float32(value);
        return *this;
    }
    FieldStream& skip(int values = 1) {
        for (int n = 0; n < values; ++n)
            bytes.int32(ignored);
        return *this;
    }
};

// The count written before a list: the list's own size, or the one a test gives so that the
// file lies about it.
template <typename List>
int32_t countOf(const List& list, const std::optional<int32_t>& given) {
    return given.value_or(static_cast<int32_t>(list.size()));
}

}  // namespace contentkit
