#pragma once
// A program folder for a benchmark: a fresh copy of the demo content of the build's game folder,
// with the platform started headless on the manual clock inside it.
#include <filesystem>

#include "contentkit/temp_folder.h"

// The demo content of the build's game folder copied into the folder, without the game itself.
void copyGameFolder(const std::filesystem::path& to);

class DemoCopy {
  public:
    DemoCopy();
    ~DemoCopy();
    DemoCopy(const DemoCopy&) = delete;
    DemoCopy& operator=(const DemoCopy&) = delete;

  private:
    contentkit::TempFolder folder_;
};
