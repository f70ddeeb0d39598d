/*
 * Wraps the platform's file calls so that callers get a plain true or false, with each failure
 * reported here on the way.
 */
#include "frontend/player_files.h"

#include "platform/files.h"
#include "platform/runtime.h"
#include "shared/message_box.h"

namespace {

constexpr int kFailedSaveFrames = 300;  // about five seconds

}  // namespace

bool writeFileSafely(const std::string& path, const std::function<void(int stream)>& writeValues) {
    const int out = WriteFile(path);
    if (out == 0) {
        PrintError("cannot save '" + path + "'");
        return false;
    }
    writeValues(out);
    std::string failure;
    // Whether the file was really saved is known only at the close, so success is not returned
    // before it.
    if (!CloseFile(out, &failure)) {
        PrintError("cannot save '" + path + "': " + failure);
        return false;
    }
    return true;
}

bool saveWhilePlaying(const std::string& path, const std::function<void(int stream)>& writeValues) {
    if (writeFileSafely(path, writeValues)) return true;
    // The error output already has the reason; this adds a short notice on the screen.
    showMessage("cannot save " + path, "red", kFailedSaveFrames, 0, 0);
    return false;
}

bool keepAside(const std::string& path) {
    const std::string aside = path + ".bad";
    if (RenameFile(path, aside)) return true;
    Print("'" + path + "' could not be kept as '" + aside + "'; it stays as it is");
    return false;
}
