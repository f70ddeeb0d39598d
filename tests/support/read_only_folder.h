#pragma once
// A folder the game may read but not write, for as long as the guard lives. Its mode drops the
// write bits; a test run as root, whom modes do not stop, also takes the identity of an ordinary
// user for file checks meanwhile.
#include <filesystem>

class ReadOnlyFolder {
  public:
    explicit ReadOnlyFolder(const std::filesystem::path& folder);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

  private:
    std::filesystem::path folder_;
    bool wasRoot_ = false;
};

// The same for the rest of a child process: the real and effective identities change for good.
void enterReadOnlyForGood(const std::filesystem::path& folder);
