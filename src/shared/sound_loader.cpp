/*
 * Turns the sounds folder into a table of names by id, and loads, plays and releases sounds by
 * handle. scanSoundDir filters the listing and passes each candidate to addSoundName, which checks
 * the id before using it as an index. Music slots remember their file name next to the handle, so
 * an unchanged request costs no load.
 */
#include "shared/sound_loader.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "platform/audio.h"
#include "platform/files.h"
#include "platform/images.h"
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "shared/content_folders.h"
#include "shared/game_settings.h"
#include "shared/music_tables.h"
#include "shared/sound_tables.h"

namespace {

// The empty check is needed because all_of is true for no characters. The unsigned char parameter
// keeps isdigit defined for bytes above 127.
bool allDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(),
                                        [](unsigned char c) { return std::isdigit(c) != 0; });
}

// Takes one listed file name into sfxName; a name that gives no usable id is skipped with a line.
void addSoundName(const std::string& file) {
    const auto firstDash = file.find('-');
    const std::string first = file.substr(0, firstDash);
    // Relies on scanSoundDir passing only names that begin with "sfx"; substr would throw on a
    // shorter one. At most four characters are taken, so the number stays below 10000 and cannot
    // overflow.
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
    // The name ends at a second dash if there is one: "sfx12-hit.wav" stores "hit.wav" under 12,
    // "sfx12-hit-a.wav" stores "hit".
    const auto secondDash = file.find('-', firstDash + 1);
    sfxName[id] =
        file.substr(firstDash + 1, secondDash == std::string::npos ? std::string::npos
                                                                   : secondDash - firstDash - 1);
    sfxNameAmount += 1;
    sfxNameAmount = std::max(sfxNameAmount, id);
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

void freeImageHandle(int handle) {
    FreeImage(handle);
}

void freeSoundHandle(int handle) {
    FreeSound(handle);
}

bool loadMusicSlot(int slot, const std::string& file) {
    if (slot < 1 || slot > kMaxMusicSlots) return false;
    if (musicSound[slot] != 0 && musicSoundFile[slot] == file) return true;
    if (musicSound[slot] != 0) FreeSound(musicSound[slot]);
    musicSound[slot] = LoadSound(file, kSoundLoop);
    // A failed load leaves handle 0 and no name, so the next request for the same file tries
    // again.
    musicSoundFile[slot] = musicSound[slot] != 0 ? file : std::string();
    return musicSound[slot] != 0;
}

void resetSoundTables() {
    std::fill(std::begin(sfxHandle), std::end(sfxHandle), 0);
    // Lets files that failed before be tried once more.
    std::fill(std::begin(sfxRefused), std::end(sfxRefused), false);
    std::fill(std::begin(sfxName), std::end(sfxName), std::string());
    sfxNameAmount = 0;
    sndClash = sndAccept = sndHitA = sndHitB = sndDialog = sndItemDrop = sndRefuse = 0;
}

void playSfx(int id) {
    if (cfgSfx == 1 && id >= 1 && id <= kMaxSoundHandles) PlaySound(sfxHandle[id]);
}
