#pragma once
// A program folder for a benchmark: a fresh copy of the demo content as the build wrote it,
// with the platform started headless on the manual clock inside it.
#include "contentkit/temp_folder.h"

class DemoCopy {
  public:
    DemoCopy();
    ~DemoCopy();
    DemoCopy(const DemoCopy&) = delete;
    DemoCopy& operator=(const DemoCopy&) = delete;

  private:
    contentkit::TempFolder folder_;
};
