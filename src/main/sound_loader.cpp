/*
 * Fills sfxName from the file names in the sounds folder, then loads an effect the first time its
 * id is asked for. scanSoundDir has to run before loadObjSound, which builds the file path from
 * the stored name. A nonzero handle in sfxHandle marks an id as loaded, so later calls for it
 * return at once.
 */
#include "main/sound_loader.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "gameobjects/object_types.h"
#include "main/shared_scalars.h"
#include "main/sound_tables.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/images.h"
#include "platform/numbers.h"
#include "platform/runtime.h"

namespace {

// The empty check is needed because all_of is true for an empty range; "sfx-hit.wav" leaves no
// digits.
bool allDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(),
                                        [](unsigned char c) { return std::isdigit(c) != 0; });
}

// Takes one listed file name into sfxName; a name that gives no usable id is skipped with a line.
void addSoundName(const std::string& file) {
    const auto firstDash = file.find('-');
    const std::string first = file.substr(0, firstDash);
    // Skips "sfx" and takes at most four characters: "sfx12-hit.wav" gives "12". substr would
    // throw on fewer than three characters, which the caller's prefix test rules out.
    const std::string idText = first.substr(3, 4);
    if (!allDigits(idText)) {
        Print("sound file " + file + " skipped: its id is not a number");
        return;
    }
    const int id = intFromText(idText);
    if (id > kMaxSoundNames) {
        Print("sound file " + file + " skipped: id " + intText(id) + " is above " +
              intText(kMaxSoundNames));
        return;
    }
    if (firstDash == std::string::npos) {
        Print("sound file " + file + " skipped: no name after the id");
        return;
    }
    const auto secondDash = file.find('-', firstDash + 1);
    sfxName[id] =
        file.substr(firstDash + 1, secondDash == std::string::npos ? std::string::npos
                                                                   : secondDash - firstDash - 1);
    sfxNameAmount += 1;
    sfxNameAmount = std::max(sfxNameAmount, id);
}

bool typeHasHearRange(int typeSpot) {
    // Spot 0 means no object type, as in the start-up preload, so that sound loads without
    // looping.
    if (typeSpot < 1) return false;
    if (typeSpot > kMaxObjTypeSpots) {
        Print("object type spot " + intText(typeSpot) +
              " is out of range; its sound will not loop");
        return false;
    }
    return objTypeHearRange[typeSpot] > 0;
}

}  // namespace

void scanSoundDir() {
    const int dir = ReadDir(soundsDir);
    if (dir == 0) RuntimeError("failed to read sounds directory");
    sfxNameAmount = 0;
    for (std::string file = NextFile(dir); !file.empty(); file = NextFile(dir)) {
        if (file == "." || file == ".." || !file.starts_with("sfx")) continue;
        addSoundName(file);
    }
    CloseDir(dir);
}

void loadObjSound(int soundId, int typeSpot) {
    if (soundId < 0 || soundId > kMaxSoundHandles) {
        Print("sound id " + intText(soundId) + " is out of range");
        return;
    }
    if (sfxHandle[soundId] != 0) return;
    // Ids above kMaxSoundNames can hold a handle but have no name entry to read.
    const std::string name = soundId <= kMaxSoundNames ? sfxName[soundId] : std::string();
    const int options = typeHasHearRange(typeSpot) ? kSoundLoop : 0;
    sfxHandle[soundId] = LoadSound(soundsDir + "sfx" + intText(soundId) + "-" + name, options);
}

void freeImageHandle(int handle) {
    FreeImage(handle);
}

void freeSoundHandle(int handle) {
    FreeSound(handle);
}

// Zeroes the handles without freeing their sounds, so sounds to be released must go through
// freeSoundHandle first.
void resetSoundTables() {
    std::fill(std::begin(sfxHandle), std::end(sfxHandle), 0);
    std::fill(std::begin(sfxName), std::end(sfxName), std::string());
    sfxNameAmount = 0;
    sndClash = sndAccept = sndHitA = sndHitB = sndDialog = sndItemDrop = sndRefuse = 0;
}
