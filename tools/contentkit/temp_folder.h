#pragma once

#include <filesystem>
#include <string_view>

namespace contentkit {

// A fresh, uniquely named folder under the system's temporary folder, made on construction and
// removed with everything in it on destruction: a program folder for one test.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // A path inside the folder; `relative` must not be absolute, so it cannot escape the folder
    // by replacing it.
    std::filesystem::path file(std::string_view relative) const;

  private:
    std::filesystem::path path_;
};

}  // namespace contentkit
