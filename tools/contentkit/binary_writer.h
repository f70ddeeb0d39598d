#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

namespace contentkit {

// Collects a little-endian byte stream in memory: the encoding of every data, settings and save
// file the game reads. Each value is laid out byte by byte, whatever the host's byte order.
class BinaryWriter {
  public:
    BinaryWriter& int32(int32_t value);
    BinaryWriter& uint16(uint16_t value);
    BinaryWriter& uint32(uint32_t value);
    BinaryWriter& float32(float value);
    BinaryWriter& float64(double value);
    BinaryWriter& uint8(uint8_t value);
    BinaryWriter& byte(uint8_t value) { return uint8(value); }
    BinaryWriter& raw(std::span<const uint8_t> data);
    // Characters as bytes, without a length or terminator.
    BinaryWriter& raw(std::string_view text);
    // The length-prefixed string: an Int32 length, then that many 8-bit characters.
    BinaryWriter& lstring(std::string_view text);

    const std::vector<uint8_t>& bytes() const { return bytes_; }
    size_t size() const { return bytes_.size(); }
    void saveTo(const std::filesystem::path& path) const;

  private:
    void putLittleEndian(uint64_t value, int byteCount);

    std::vector<uint8_t> bytes_;
};

}  // namespace contentkit
