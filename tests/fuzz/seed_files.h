#pragma once
// What the seed writers share: the demo's own files taken into a corpus, and inputs that fill
// several files at once.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "contentkit/file_output.h"

namespace seeds {

using Bytes = std::vector<std::uint8_t>;

// The same separator as the fuzz targets' inputParts.
inline constexpr std::string_view kPartSeparator = "\n--next-file--\n";

inline Bytes readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline Bytes joinParts(const std::vector<Bytes>& parts) {
    Bytes joined;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) joined.insert(joined.end(), kPartSeparator.begin(), kPartSeparator.end());
        joined.insert(joined.end(), parts[i].begin(), parts[i].end());
    }
    return joined;
}

// The files of the demo's folder `subfolder` whose names end in `extension`, in name order.
inline std::vector<std::filesystem::path> demoFiles(const std::filesystem::path& game,
                                                    const std::string& subfolder,
                                                    const std::string& extension) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(game / subfolder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == extension)
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Copies up to `most` of those files into the corpus, named demo-<name>.
inline void copyDemoFiles(const std::filesystem::path& game, const std::string& subfolder,
                          const std::string& extension, const std::filesystem::path& corpus,
                          std::size_t most) {
    const std::vector<std::filesystem::path> files = demoFiles(game, subfolder, extension);
    for (std::size_t i = 0; i < files.size() && i < most; ++i) {
        contentkit::writeFileBytes(corpus / ("demo-" + files[i].filename().string()),
                                   readBytes(files[i]));
    }
}

// One file of the demo, taken into the corpus as demo-<its name>.
inline void copyDemoFile(const std::filesystem::path& game, const std::string& relative,
                         const std::filesystem::path& corpus) {
    const std::filesystem::path file = game / relative;
    contentkit::writeFileBytes(corpus / ("demo-" + file.filename().string()), readBytes(file));
}

// The corpus folder and the demo's game folder from the command line, or a usage line.
inline bool readArguments(int argc, char** argv, std::filesystem::path& corpus,
                          std::filesystem::path& game) {
    if (argc != 3) {
        std::cerr << "usage: " << argv[0] << " <corpus folder> <demo game folder>\n";
        return false;
    }
    corpus = argv[1];
    game = argv[2];
    return true;
}

}  // namespace seeds
