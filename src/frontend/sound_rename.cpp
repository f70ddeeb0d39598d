/*
 * Checks a sound's number and new name, renames the file on disk and only then stores the name in
 * sfxName, so that the table keeps naming the file the sound has.
 */
#include "frontend/sound_rename.h"

#include <algorithm>

#include "platform/files.h"
#include "platform/numbers.h"
#include "shared/content_folders.h"
#include "shared/message_box.h"
#include "shared/sound_tables.h"

namespace {

constexpr std::size_t kLongestName = 64;
constexpr int kShortNotice = 120;
constexpr int kLongNotice = 200;
constexpr unsigned char kFirstPrintable = 32;
constexpr unsigned char kDelete = 127;

bool controlCharacter(unsigned char c) {
    return c < kFirstPrintable || c == kDelete;
}

std::string soundFile(int id, const std::string& name) {
    return soundsDir + "sfx" + intText(id) + "-" + name;
}

}  // namespace

bool plainFileName(const std::string& name) {
    if (name.empty() || name.size() > kLongestName) return false;
    if (name.find("..") != std::string::npos) return false;
    // The cast matters where char is signed: a byte above 127 would be negative, count as below 32
    // and be refused as a control character.
    return std::none_of(name.begin(), name.end(), [](char c) {
        return c == '/' || c == '\\' || controlCharacter(static_cast<unsigned char>(c));
    });
}

bool renameSoundFile(int id, const std::string& name) {
    if (id < 1 || id > kMaxSoundNames || !plainFileName(name)) {
        showMessage("Invalid file name.", "red", kShortNotice, 0, 0);
        return false;
    }
    // The ending is added after the check, so it does not count towards the 64 characters. "hit"
    // becomes "hit.wav", which is also what sfxName stores.
    const std::string renamed = name + ".wav";
    const std::string from = soundFile(id, sfxName[id]);
    const std::string to = soundFile(id, renamed);
    // Another sound's file of that name is kept: renaming onto it would replace it.
    if (FileType(to) != kFileNone || !RenameFile(from, to)) {
        showMessage("Can't change file name. Maybe it's in use?", "red", kLongNotice, 0, 0);
        return false;
    }
    sfxName[id] = renamed;
    showMessage("File renamed!", "green", kShortNotice, 0, 0);
    return true;
}
