#pragma once
// WAV sounds played on channels. Sounds and channels are Int handles, 0 = none.
#include <string>

inline constexpr int kSoundLoop = 1;

// A missing file gives no sound. A WAV file that cannot be played (damaged, a rate outside 4 to
// 192 kHz, or above 64 MB once converted) gives no sound and a line on standard output naming
// the file.
int LoadSound(const std::string& path, int options);
// Starts loading the sound on another core, for a LoadSound of the same file to take it from
// there instead of loading it then; what that LoadSound gives and reports stays the same. Beside
// the game's own SDL calls the loading reads only what the platform leaves alone until the sound
// is in: SDL's hints and the mixer's format. Opening the window sets a hint and so waits for it:
// a sound is best loaded ahead once the window is open.
void LoadSoundAhead(const std::string& path);
void FreeSound(int sound);
// Plays on a new channel at full volume and returns that channel; sound 0 plays nothing.
int PlaySound(int sound);
void StopChannel(int channel);
void PauseChannel(int channel);
void ResumeChannel(int channel);
void SetChannelVolume(int channel, float volume);
int ChannelPlaying(int channel);
int SoundLoops(int sound);
