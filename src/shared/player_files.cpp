#include "shared/player_files.h"

#include <map>

#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "shared/message_box.h"

namespace {

constexpr int kFailedSaveFrames = 300;  // about five seconds
constexpr int kUnreadFileFrames = 600;  // about ten seconds, from the main menu on

// The player files left where they are for the rest of the run, each with why it is not saved.
std::map<std::string, std::string> unreadFiles;

// Damaged copies are kept as path + ".bad", ".bad2", ".bad3" and on. From ".bad100" on, a name
// would have the form of a save's temporary file ("." and six letters or digits), which the next
// start removes, so the copies end at 99.
constexpr int kMostKeptCopies = 99;

std::string keptCopyName(const std::string& path, int copy) {
    return path + ".bad" + (copy == 1 ? "" : intText(copy));
}

// A damaged file that could not be kept aside is the one copy of it the player has: nothing is
// saved over it in this run, and the main menu says what keeps it from being moved.
void leaveDamagedFile(const std::string& path, const std::string& remedy) {
    unreadFiles[path] = "it could not be kept aside";
    showMessage(path + " is damaged and not saved: " + remedy, "red", kUnreadFileFrames, 0, 0);
}

}  // namespace

bool writeFileSafely(const std::string& path, const std::function<void(int stream)>& writeValues) {
    const auto unread = unreadFiles.find(path);
    if (unread != unreadFiles.end()) {
        Print("'" + path + "' is not saved: " + unread->second + ", and is left as it is");
        return false;
    }
    const int out = WriteFile(path);
    if (out == 0) {
        PrintError("cannot save '" + path + "'");
        return false;
    }
    writeValues(out);
    std::string failure;
    if (!CloseFile(out, &failure)) {
        PrintError("cannot save '" + path + "': " + failure);
        return false;
    }
    return true;
}

bool saveWhilePlaying(const std::string& path, const std::function<void(int stream)>& writeValues) {
    if (writeFileSafely(path, writeValues)) return true;
    showMessage("cannot save " + path, "red", kFailedSaveFrames, 0, 0);
    return false;
}

std::string keepAside(const std::string& path) {
    for (int copy = 1; copy <= kMostKeptCopies; ++copy) {
        const std::string aside = keptCopyName(path, copy);
        if (FileType(aside) != kFileNone) continue;
        if (RenameFile(path, aside)) return aside;
        Print("'" + path + "' could not be kept as '" + aside +
              "'; it stays as it is and nothing is saved over it");
        leaveDamagedFile(path, "it could not be moved to " + aside);
        return {};
    }
    const std::string first = keptCopyName(path, 1);
    const std::string last = keptCopyName(path, kMostKeptCopies);
    Print("'" + path + "' could not be kept aside: '" + first + "' to '" + last +
          "' are all taken; it stays as it is and nothing is saved over it");
    leaveDamagedFile(path, "move " + first + " to " + last + " away");
    return {};
}

void keepUnread(const std::string& path, const std::string& reason, const std::string& fallback) {
    unreadFiles[path] = "it could not be read";
    PrintError("cannot read '" + path + "': " + reason + "; playing with " + fallback +
               ", and the file is left as it is");
    showMessage("cannot read " + path + ": " + reason, "red", kUnreadFileFrames, 0, 0);
}

bool keptUnread(const std::string& path) {
    return unreadFiles.contains(path);
}

void readAfterAll(const std::string& path) {
    unreadFiles.erase(path);
}

void forgetUnreadFiles() {
    unreadFiles.clear();
}

void removeLeftoverSaves() {
    for (const std::string& file : {kGameConfigPath, kKeysConfigPath, kSaveFilePath}) {
        const int removed = RemoveLeftoverWrites(file);
        if (removed > 0) {
            Print("removed " + intText(removed) + " unfinished save" + (removed == 1 ? "" : "s") +
                  " of '" + file + "'");
        }
    }
}
