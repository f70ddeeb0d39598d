#include "contentkit/temp_folder.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <system_error>

namespace contentkit {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tarvoss-XXXXXX").string();
    // mkdtemp picks the unique name and creates the folder in one step, so no other process can
    // take the name in between.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("contentkit: could not create a temporary folder: " +
                                 std::string(std::strerror(errno)));
    }
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempFolder::file(std::string_view relative) const {
    std::filesystem::path part(relative);
    if (part.has_root_path()) {
        throw std::invalid_argument("contentkit: TempFolder::file needs a relative path, got " +
                                    std::string(relative));
    }
    return path_ / part;
}

}  // namespace contentkit
