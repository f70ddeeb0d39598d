/*
 * Takes write access to a folder away, by mode and for root also by switching user, until the
 * guard ends or for good.
 */
#include "support/read_only_folder.h"

#include <unistd.h>

#include <exception>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

constexpr uid_t kOrdinaryUser = 65534;  // nobody
constexpr fs::perms kReadAndEnter = fs::perms::owner_read | fs::perms::owner_exec |
                                    fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec;

}  // namespace

ReadOnlyFolder::ReadOnlyFolder(const fs::path& folder) : folder_(folder), wasRoot_(geteuid() == 0) {
    fs::permissions(folder_, kReadAndEnter);
    if (wasRoot_ && seteuid(kOrdinaryUser) != 0) throw std::runtime_error("seteuid failed");
}

ReadOnlyFolder::~ReadOnlyFolder() {
    // Root comes back before the mode is restored, as the ordinary user may not change a folder it
    // does not own.
    if (wasRoot_ && seteuid(0) != 0) std::terminate();
    fs::permissions(folder_, kReadAndEnter | fs::perms::owner_write);
}

void enterReadOnlyForGood(const fs::path& folder) {
    fs::permissions(folder, kReadAndEnter);
    // With root's privileges setuid replaces the saved id too, so there is no way back.
    if (getuid() == 0 && setuid(kOrdinaryUser) != 0) throw std::runtime_error("setuid failed");
}
