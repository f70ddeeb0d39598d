#pragma once
// What a file held: its size and a 64-bit hash of its bytes, which tell a changed file from the
// one read before without keeping its bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform_internal {

struct FileStamp {
    std::size_t size = 0;
    std::uint64_t hash = 0;

    bool operator==(const FileStamp&) const = default;
};

FileStamp stampOf(const std::vector<std::uint8_t>& bytes);

}  // namespace platform_internal
