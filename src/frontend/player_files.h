#pragma once
// The files the game writes for the player (game.cfg, keys.cfg, save.dat): saving them so that a
// full disk, a read-only folder or a crash never costs the player the file they had, and keeping a
// damaged one aside instead of losing it.
#include <functional>
#include <string>

// Writes path whole through the platform's file replacement: the old file stays as it was until
// the new one is complete on the disk. A failure is reported on standard error; false then.
bool writeFileSafely(const std::string& path, const std::function<void(int stream)>& writeValues);
// The same while the game goes on: a failure also shows in the game's message box.
bool saveWhilePlaying(const std::string& path, const std::function<void(int stream)>& writeValues);
// Moves a file the game cannot read to path + ".bad", replacing an older one, so the player can
// still look at it or send it in. False, with a line, when it cannot be moved.
bool keepAside(const std::string& path);
