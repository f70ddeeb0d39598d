#pragma once
// WAV sounds played on channels. Sounds and channels are Int handles, 0 = none.
#include <string>

inline constexpr int kSoundLoop = 1;

int LoadSound(const std::string& path, int options);
void FreeSound(int sound);
// Plays on a new channel at full volume and returns that channel; sound 0 plays nothing.
int PlaySound(int sound);
void StopChannel(int channel);
void PauseChannel(int channel);
void ResumeChannel(int channel);
void SetChannelVolume(int channel, float volume);
int ChannelPlaying(int channel);
int SoundLoops(int sound);
