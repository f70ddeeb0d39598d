/*
 * Reads whole files into memory for the little-endian helpers.
 */
#include "support/little_endian.h"

#include <fstream>
#include <iterator>

Bytes fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<int> fileInts(const std::filesystem::path& path) {
    const Bytes bytes = fileBytes(path);
    std::vector<int> values;
    // Ten bytes give the values at 0 and 4; the last two bytes are dropped.
    for (size_t at = 0; at + 3 < bytes.size(); at += 4)
        values.push_back(le32(bytes, at));
    return values;
}
