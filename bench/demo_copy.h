#pragma once
// A program folder for a benchmark: a fresh copy of the demo content as the build wrote it,
// with the platform started headless on the manual clock inside it.
#include <filesystem>

#include "contentkit/temp_folder.h"

// The demo content as the build wrote it copied into the folder.
void copyDemoContent(const std::filesystem::path& to);

class DemoCopy {
  public:
    DemoCopy();
    ~DemoCopy();
    DemoCopy(const DemoCopy&) = delete;
    DemoCopy& operator=(const DemoCopy&) = delete;

  private:
    contentkit::TempFolder folder_;
};
