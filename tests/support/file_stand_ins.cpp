/*
 * Puts awkward things on the disk where the game expects an ordinary file.
 */
#include "support/file_stand_ins.h"

#include <fcntl.h>
#include <unistd.h>

#include <stdexcept>
#include <vector>

#include "contentkit/file_output.h"

namespace fs = std::filesystem;

void makeSparseFile(const fs::path& path, std::int64_t bytes) {
    fs::create_directories(path.parent_path());
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // ftruncate sets the length without writing data, which is what keeps the file sparse.
    if (fd < 0 || ftruncate(fd, bytes) != 0) throw std::runtime_error("no sparse file");
    close(fd);
}

void makeFolderInPlace(const fs::path& path) {
    fs::create_directories(path);
}

void makeLoopingLink(const fs::path& path) {
    fs::create_directories(path.parent_path());
    // A relative target is looked up from the link's own folder, so the bare file name leads back
    // to the link.
    fs::create_symlink(path.filename(), path);
}

void makeUnreadableFile(const fs::path& path) {
    const std::vector<std::uint8_t> bytes = {'k', 'e', 'p', 't'};
    contentkit::writeFileBytes(path, bytes);
    // The mode is dropped last, as the file has to be written first.
    fs::permissions(path, fs::perms::none);
}
