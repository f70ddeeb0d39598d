// Writes the seed files of wav_fuzz into the folder given: the demo's own sounds, each sample
// format the kit writes, and a header declaring a rate out of proportion.
#include <filesystem>
#include <vector>

#include "contentkit/wav_writer.h"
#include "fuzz/seed_files.h"

int main(int argc, char** argv) {
    std::filesystem::path folder;
    std::filesystem::path game;
    if (!seeds::readArguments(argc, argv, folder, game)) return 2;
    for (const char* sound : {"sounds/sfx83-blip.wav", "sounds/sfx65-hit.wav"})
        seeds::copyDemoFile(game, sound, folder);
    const std::vector<float> tone = {0.5f, -0.5f, 0.25f, -0.25f, 0.0f, 1.0f, -1.0f, 0.1f};
    contentkit::writeWav(folder / "mono8.wav", tone, {22050, 1, 8});
    contentkit::writeWav(folder / "stereo16.wav", tone, {44100, 2, 16});
    contentkit::writeWav(folder / "one-hertz.wav", tone, {1, 1, 16});
    return 0;
}
