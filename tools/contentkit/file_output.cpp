/*
 * Replaces a file's content with the given bytes, making missing parent folders first.
 */
#include "contentkit/file_output.h"

#include <fstream>
#include <stdexcept>

namespace contentkit {

void writeFileBytes(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Closing flushes buffered bytes, so the check must follow it; a failed open shows there too,
    // because the stream's error state persists.
    out.close();
    if (!out) throw std::runtime_error("contentkit: could not write " + path.string());
}

}  // namespace contentkit
