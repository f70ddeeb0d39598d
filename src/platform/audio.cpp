#include "platform/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <future>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/file_stamp.h"
#include "platform/files.h"
#include "platform/handle_table.h"
#include "platform/refused_threads.h"
#include "platform/runtime.h"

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

// A sound's rate and its size once converted to the mixer's format must stay in proportion to
// what the game plays: a damaged header declaring 1 Hz would otherwise grow a small file to
// hundreds of megabytes.
constexpr int kLowestSampleRate = 4000;
constexpr int kHighestSampleRate = 192000;
constexpr std::uint64_t kMaxConvertedBytes = std::uint64_t{64} * 1024 * 1024;
// The file is read whole before its header is looked at, so its size has a cap of its own: eight
// times what the mixer takes of one sound covers the highest rate against the mixer's own and
// samples of 32 bits against its 16, and a larger file cannot convert into the mixer's cap.
constexpr std::int64_t kMaxSoundFileBytes = static_cast<std::int64_t>(kMaxConvertedBytes) * 8;

std::uint32_t littleEndian32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} | (std::uint32_t{bytes[at + 1]} << 8) |
           (std::uint32_t{bytes[at + 2]} << 16) | (std::uint32_t{bytes[at + 3]} << 24);
}

// SDL's WAV reader takes the sizes of a file's chunks on trust and allocates them before it
// reads them, so a small damaged file declaring a 4 GB chunk would ask for 4 GB: every chunk
// must fit in the file first. Gives the reason when one does not, or "".
std::string chunkRefusal(const std::vector<std::uint8_t>& bytes) {
    constexpr std::size_t kRiffHeader = 12;
    constexpr std::size_t kChunkHeader = 8;
    if (bytes.size() < kRiffHeader || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        return "not a RIFF WAVE file";
    }
    std::size_t at = kRiffHeader;
    while (at <= bytes.size() && bytes.size() - at >= kChunkHeader) {
        const std::uint32_t length = littleEndian32(bytes, at + 4);
        if (length > bytes.size() - at - kChunkHeader) {
            return "a chunk of " + std::to_string(length) + " bytes at byte " + std::to_string(at) +
                   ", past the end of the file";
        }
        at += kChunkHeader + length + (length & 1u);  // chunks are padded to an even length
    }
    return {};
}

std::uint64_t bytesPerFrame(SDL_AudioFormat format, int channels) {
    return std::uint64_t{SDL_AUDIO_BITSIZE(format) / 8u} * static_cast<std::uint64_t>(channels);
}

// Why the WAV file in `bytes` cannot be played, or "" when it can.
std::string wavRefusal(const std::vector<std::uint8_t>& bytes) {
    const std::string damaged = chunkRefusal(bytes);
    if (!damaged.empty()) return damaged;
    SDL_AudioSpec layout{};  // the file's own rate, sample format and channels
    Uint8* samples = nullptr;
    Uint32 length = 0;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (SDL_LoadWAV_RW(source, 1, &layout, &samples, &length) == nullptr) {
        return std::string("not a WAV file the game can play (") + SDL_GetError() + ")";
    }
    SDL_FreeWAV(samples);
    if (layout.freq < kLowestSampleRate || layout.freq > kHighestSampleRate) {
        return "a sample rate of " + std::to_string(layout.freq) + " Hz, outside " +
               std::to_string(kLowestSampleRate) + " to " + std::to_string(kHighestSampleRate);
    }
    int mixerRate = 0;
    Uint16 mixerFormat = 0;
    int mixerChannels = 0;
    Mix_QuerySpec(&mixerRate, &mixerFormat, &mixerChannels);
    const std::uint64_t inFrame = bytesPerFrame(layout.format, layout.channels);
    if (inFrame == 0) return "no samples";
    const std::uint64_t frames = length / inFrame;
    const std::uint64_t converted = frames * static_cast<std::uint64_t>(mixerRate) /
                                    static_cast<std::uint64_t>(layout.freq) *
                                    bytesPerFrame(mixerFormat, mixerChannels);
    if (converted > kMaxConvertedBytes) {
        return std::to_string(converted / (1024 * 1024)) + " MB once converted, above " +
               std::to_string(kMaxConvertedBytes / (1024 * 1024)) + " MB";
    }
    return {};
}

// The samples of the WAV file in `bytes` in the mixer's format, or nullptr with the reason in
// `failure`. It touches nothing but what it is given, so it runs on any thread.
Mix_Chunk* chunkOf(const std::vector<std::uint8_t>& bytes, std::string& failure) {
    failure = wavRefusal(bytes);
    if (!failure.empty()) return nullptr;
    Mix_Chunk* chunk =
        Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (chunk == nullptr) failure = Mix_GetError();
    return chunk;
}

// A sound loaded ahead on another core: what chunkOf made of the bytes the file held then.
struct SoundAhead {
    bool read = false;
    platform_internal::FileStamp stamp;
    Mix_Chunk* chunk = nullptr;
    std::string failure;
};

std::unordered_map<std::string, std::future<SoundAhead>> soundsAhead;  // by resolved path

SoundAhead loadAhead(const std::string& resolved) {
    SoundAhead ahead;
    const FileContent file = ReadWholeFile(resolved, kMaxSoundFileBytes);
    if (file.fault != FileFault::None) return ahead;
    ahead.read = true;
    ahead.stamp = platform_internal::stampOf(file.bytes);
    ahead.chunk = chunkOf(file.bytes, ahead.failure);
    return ahead;
}

// The chunk loaded ahead from the same bytes, or nullptr with the reason in `failure`, as
// chunkOf gives it; a file that changed since is loaded again.
Mix_Chunk* takeChunk(const std::string& resolved, const std::vector<std::uint8_t>& bytes,
                     std::string& failure) {
    const auto found = soundsAhead.find(resolved);
    if (found == soundsAhead.end()) return chunkOf(bytes, failure);
    SoundAhead ahead = found->second.get();
    soundsAhead.erase(found);
    if (ahead.read && ahead.stamp == platform_internal::stampOf(bytes)) {
        failure = ahead.failure;
        return ahead.chunk;
    }
    if (ahead.chunk != nullptr) Mix_FreeChunk(ahead.chunk);
    return chunkOf(bytes, failure);
}

void dropSoundsAhead() {
    for (auto& [resolved, ahead] : soundsAhead) {
        const SoundAhead loaded = ahead.get();
        if (loaded.chunk != nullptr) Mix_FreeChunk(loaded.chunk);
    }
    soundsAhead.clear();
}

}  // namespace

namespace platform_internal {
void waitForSoundsAhead() {
    for (auto& [resolved, ahead] : soundsAhead)
        ahead.wait();
}

void releaseSounds() {
    dropSoundsAhead();
    if (audioOpen()) Mix_HaltChannel(-1);
    sounds.forEach([](SoundRecord& record) { Mix_FreeChunk(record.chunk); });
    sounds.clear();
    mixerChannelOf.clear();
    ownerOfMixerChannel.clear();
}
}  // namespace platform_internal

void LoadSoundAhead(const std::string& path) {
    if (!audioOpen()) return;
    const std::string resolved = ResolvePath(path);
    if (soundsAhead.contains(resolved)) return;
    try {
        soundsAhead.emplace(resolved, std::async(std::launch::async, loadAhead, resolved));
    } catch (const std::system_error& error) {
        // LoadSound loads the file itself, as it loads one nothing asked for ahead.
        platform_internal::noteThreadRefused(error);
    }
}

int LoadSound(const std::string& path, int options) {
    // As with pictures: a sound that is not there is none, a file that fails is reported.
    if (!audioOpen()) return 0;
    const FileContent file = ReadWholeFile(path, kMaxSoundFileBytes);
    if (file.fault == FileFault::Missing) return 0;
    std::string failure = file.reason;
    Mix_Chunk* chunk =
        file.fault == FileFault::None ? takeChunk(file.resolved, file.bytes, failure) : nullptr;
    if (chunk == nullptr) {
        Print("sound " + file.resolved + " not loaded: " + failure);
        return 0;
    }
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
