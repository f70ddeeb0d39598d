#include "platform/file_stamp.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace platform_internal {

// Eight bytes a step, each step mixed in by a multiply and a shift.
FileStamp stampOf(const std::vector<char>& bytes) {
    constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
    std::uint64_t hash = bytes.size();
    std::size_t at = 0;
    for (; at + sizeof(std::uint64_t) <= bytes.size(); at += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + at, sizeof word);
        hash = (hash ^ word) * kMultiplier;
        hash ^= hash >> 29;
    }
    for (; at < bytes.size(); ++at) {
        hash = (hash ^ static_cast<unsigned char>(bytes[at])) * kMultiplier;
        hash ^= hash >> 29;
    }
    return {bytes.size(), hash};
}

bool readFileBytes(const std::string& resolved, std::vector<char>& bytes) {
    std::ifstream file(resolved, std::ios::binary);
    if (!file) return false;
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return !file.bad();
}

}  // namespace platform_internal
