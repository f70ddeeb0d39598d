/*
 * Appends values to a growing byte buffer, with multi-byte numbers going through
 * putLittleEndian(). The appending methods return the writer itself, so calls can be chained in
 * stream order.
 */
#include "contentkit/binary_writer.h"

#include <bit>
#include <limits>
#include <stdexcept>

#include "contentkit/file_output.h"

namespace contentkit {

// Puts the lowest byte first: int32(-2) is 0xFFFFFFFE and becomes FE FF FF FF. byteCount must not
// exceed 8, the width of value.
void BinaryWriter::putLittleEndian(uint64_t value, int byteCount) {
    for (int i = 0; i < byteCount; ++i) {
        bytes_.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

BinaryWriter& BinaryWriter::int32(int32_t value) {
    putLittleEndian(static_cast<uint32_t>(value), 4);
    return *this;
}

BinaryWriter& BinaryWriter::uint16(uint16_t value) {
    putLittleEndian(value, 2);
    return *this;
}

BinaryWriter& BinaryWriter::uint32(uint32_t value) {
    putLittleEndian(value, 4);
    return *this;
}

BinaryWriter& BinaryWriter::float32(float value) {
    // The bit pattern is kept, not the rounded number: 1.0f becomes 00 00 80 3F.
    putLittleEndian(std::bit_cast<uint32_t>(value), 4);
    return *this;
}

BinaryWriter& BinaryWriter::float64(double value) {
    putLittleEndian(std::bit_cast<uint64_t>(value), 8);
    return *this;
}

BinaryWriter& BinaryWriter::uint8(uint8_t value) {
    bytes_.push_back(value);
    return *this;
}

BinaryWriter& BinaryWriter::raw(std::span<const uint8_t> data) {
    bytes_.insert(bytes_.end(), data.begin(), data.end());
    return *this;
}

BinaryWriter& BinaryWriter::raw(std::string_view text) {
    for (char c : text)
        bytes_.push_back(static_cast<uint8_t>(c));
    return *this;
}

BinaryWriter& BinaryWriter::lstring(std::string_view text) {
    // Checked before anything is appended, so a refused text leaves the buffer as it was. The
    // length counts bytes: "ab" gives 02 00 00 00 61 62.
    if (text.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
        throw std::length_error("contentkit: string too long for a 32-bit length");
    }
    return int32(static_cast<int32_t>(text.size())).raw(text);
}

void BinaryWriter::saveTo(const std::filesystem::path& path) const {
    writeFileBytes(path, bytes_);
}

}  // namespace contentkit
