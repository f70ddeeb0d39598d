#pragma once
// A temporary program folder with the platform started inside it: headless drivers and the
// manual clock, so a test runs the real platform without a display, a sound card or waiting.
#include <filesystem>
#include <string>

#include "contentkit/temp_folder.h"

class ProgramFolder {
  public:
    ProgramFolder();
    ~ProgramFolder();
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    const std::filesystem::path& path() const { return folder_.path(); }
    std::filesystem::path file(const std::string& relative) const { return folder_.file(relative); }

  private:
    contentkit::TempFolder folder_;
    std::filesystem::path previous_;
};
