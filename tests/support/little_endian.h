#pragma once
// Reading back what the game and the content kit write: little-endian values at a byte offset,
// and whole files as bytes or as Int32 values.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

using Bytes = std::vector<uint8_t>;

inline int32_t le32(const Bytes& b, size_t at) {
    return static_cast<int32_t>(b.at(at) | b.at(at + 1) << 8 | b.at(at + 2) << 16 |
                                static_cast<uint32_t>(b.at(at + 3)) << 24);
}

inline uint16_t le16(const Bytes& b, size_t at) {
    return static_cast<uint16_t>(b.at(at) | b.at(at + 1) << 8);
}

inline float leFloat(const Bytes& b, size_t at) {
    return std::bit_cast<float>(le32(b, at));
}

inline double leDouble(const Bytes& b, size_t at) {
    uint64_t bits = 0;
    for (int k = 7; k >= 0; --k)
        bits = bits << 8 | b.at(at + static_cast<size_t>(k));
    return std::bit_cast<double>(bits);
}

// The file's bytes; none when it cannot be read.
Bytes fileBytes(const std::filesystem::path& path);

// The file read as consecutive Int32 values; a short tail is dropped.
std::vector<int> fileInts(const std::filesystem::path& path);
