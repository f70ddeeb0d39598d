#include "platform/audio.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "platform/files.h"
#include "platform/handle_table.h"

namespace {

struct SoundRecord {
    Mix_Chunk* chunk = nullptr;
    bool loops = false;
};

HandleTable<SoundRecord> sounds;

// A channel handle stands for one play of a sound; the mixer channel it played on may since
// have been taken by a later play, which then owns it.
std::unordered_map<int, int> mixerChannelOf;
std::vector<int> ownerOfMixerChannel;
int lastChannelHandle = 0;

bool audioOpen() {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    return Mix_QuerySpec(&frequency, &format, &channels) != 0;
}

SoundRecord* find(int sound) {
    return sounds.find(sound);
}

int mixerChannel(int channel) {
    const auto it = mixerChannelOf.find(channel);
    if (it == mixerChannelOf.end()) return -1;
    const int mixer = it->second;
    if (mixer >= static_cast<int>(ownerOfMixerChannel.size()) ||
        ownerOfMixerChannel[static_cast<std::size_t>(mixer)] != channel) {
        mixerChannelOf.erase(it);
        return -1;
    }
    return mixer;
}

// A free mixer channel, allocating more when every one is busy.
int freeMixerChannel() {
    int mixer = Mix_GroupAvailable(-1);
    if (mixer >= 0) return mixer;
    const int count = Mix_AllocateChannels(-1);
    Mix_AllocateChannels(std::max(8, count * 2));
    return Mix_GroupAvailable(-1);
}

}  // namespace

namespace platform_internal {
void releaseSounds() {
    if (audioOpen()) Mix_HaltChannel(-1);
    sounds.forEach([](SoundRecord& record) { Mix_FreeChunk(record.chunk); });
    sounds.clear();
    mixerChannelOf.clear();
    ownerOfMixerChannel.clear();
}
}  // namespace platform_internal

int LoadSound(const std::string& path, int options) {
    if (!audioOpen()) return 0;
    Mix_Chunk* chunk = Mix_LoadWAV(ResolvePath(path).c_str());
    if (chunk == nullptr) return 0;
    return sounds.add({chunk, (options & kSoundLoop) != 0});
}

void FreeSound(int sound) {
    SoundRecord* record = find(sound);
    if (record == nullptr) return;
    for (int mixer = 0; mixer < static_cast<int>(ownerOfMixerChannel.size()); ++mixer) {
        if (Mix_GetChunk(mixer) == record->chunk) Mix_HaltChannel(mixer);
    }
    Mix_FreeChunk(record->chunk);
    sounds.release(sound);
}

int PlaySound(int sound) {
    SoundRecord* record = find(sound);
    if (record == nullptr) return 0;
    const int mixer = freeMixerChannel();
    if (mixer < 0) return 0;
    Mix_Volume(mixer, MIX_MAX_VOLUME);
    if (Mix_PlayChannel(mixer, record->chunk, record->loops ? -1 : 0) < 0) return 0;
    if (mixer >= static_cast<int>(ownerOfMixerChannel.size())) {
        ownerOfMixerChannel.resize(static_cast<std::size_t>(mixer) + 1, 0);
    }
    const int channel = ++lastChannelHandle;
    ownerOfMixerChannel[static_cast<std::size_t>(mixer)] = channel;
    mixerChannelOf[channel] = mixer;
    return channel;
}

void StopChannel(int channel) {
    const int mixer = mixerChannel(channel);
    if (mixer >= 0) Mix_HaltChannel(mixer);
}

void PauseChannel(int channel) {
    const int mixer = mixerChannel(channel);
    if (mixer >= 0) Mix_Pause(mixer);
}

void ResumeChannel(int channel) {
    const int mixer = mixerChannel(channel);
    if (mixer >= 0) Mix_Resume(mixer);
}

void SetChannelVolume(int channel, float volume) {
    const int mixer = mixerChannel(channel);
    if (mixer < 0) return;
    Mix_Volume(mixer, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
}

int ChannelPlaying(int channel) {
    const int mixer = mixerChannel(channel);
    return mixer >= 0 && Mix_Playing(mixer) ? 1 : 0;
}

int SoundLoops(int sound) {
    const SoundRecord* record = find(sound);
    return record && record->loops ? 1 : 0;
}
