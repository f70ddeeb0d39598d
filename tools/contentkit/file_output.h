#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace contentkit {

// Writes `bytes` to `path`, creating its parent folders; throws std::runtime_error on failure so
// a fixture that was not written stops the test that needed it.
void writeFileBytes(const std::filesystem::path& path, std::span<const uint8_t> bytes);

}  // namespace contentkit
