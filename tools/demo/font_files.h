#pragma once

#include <filesystem>

namespace demo {

// The Debian font files the demo letters with.
struct FontFiles {
    std::filesystem::path bold;
    std::filesystem::path regular;
};

}  // namespace demo
