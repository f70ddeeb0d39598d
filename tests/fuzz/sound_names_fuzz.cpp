// Random bytes as the names in the sounds folder, one a line: the listing must give every name an
// id or skip it with its line, and each sound it names must load or be refused, never a crash or
// a write outside the sound tables.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "contentkit/wav_writer.h"
#include "fuzz/fuzz_support.h"
#include "gameobjects/object_sounds.h"
#include "shared/sound_loader.h"
#include "shared/sound_tables.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMostNames = 32;
constexpr std::size_t kLongestName = 200;

// A name the file system can hold in one folder; others could not be in a listing at all.
bool possibleFileName(const std::string& name) {
    return !name.empty() && name.size() <= kLongestName && name != "." && name != ".." &&
           name.find('/') == std::string::npos && name.find('\0') == std::string::npos;
}

std::vector<std::string> namesOf(const uint8_t* data, size_t size) {
    std::vector<std::string> names;
    std::string name;
    for (size_t i = 0; i <= size && names.size() < kMostNames; ++i) {
        if (i < size && data[i] != '\n') {
            name.push_back(static_cast<char>(data[i]));
            continue;
        }
        if (possibleFileName(name)) names.push_back(name);
        name.clear();
    }
    return names;
}

// The folder holds exactly the input's names, each file a short sound. Only the names that
// differ from the last input's are removed or written.
void fillSoundsFolder(const std::vector<std::string>& names) {
    static const std::vector<std::uint8_t> sound =
        contentkit::encodeWav(std::vector<float>{0.5f, -0.5f, 0.25f, 0.0f}, {22050, 1, 8});
    static std::set<std::string> there = [] {
        fs::remove_all(fuzzFolder() / "sounds");
        fs::create_directories(fuzzFolder() / "sounds");
        return std::set<std::string>();
    }();
    const std::set<std::string> wanted(names.begin(), names.end());
    for (const std::string& name : there) {
        if (wanted.count(name) == 0) fs::remove(fuzzFolder() / "sounds" / name);
    }
    for (const std::string& name : wanted) {
        if (there.count(name) == 0) writeInput("sounds/" + name, sound);
    }
    there = wanted;
}

void releaseSounds() {
    for (int& handle : sfxHandle) {
        freeSoundHandle(handle);
        handle = 0;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fillSoundsFolder(namesOf(data, size));
    runGuarded([] {
        releaseSounds();
        resetSoundTables();
        scanSoundDir();
        for (int id = 0; id <= kMaxSoundNames; ++id) {
            if (!sfxName[id].empty()) loadObjSound(id, 0);
        }
    });
    return 0;
}
