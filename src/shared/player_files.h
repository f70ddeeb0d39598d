#pragma once
// The files the game writes for the player (game.cfg, keys.cfg, save.dat): saving them so that a
// full disk, a read-only folder or a crash never costs the player the file they had, keeping a
// damaged one aside instead of losing it, and leaving one the game cannot read, or cannot keep
// aside, where it is.
#include <cstdint>
#include <functional>
#include <string>

// The player files, in the program's folder.
inline const std::string kGameConfigPath = "game.cfg";
inline const std::string kKeysConfigPath = "keys.cfg";
inline const std::string kSaveFilePath = "save.dat";

// The largest player file the game writes, save.dat, is under 5 KB; a larger file is damaged
// and is not read at all.
inline constexpr std::int64_t kMaxPlayerFileBytes = std::int64_t{16} << 10;

// Writes path whole through the platform's file replacement: the old file stays as it was until
// the new one is complete on the disk. A failure is reported on standard error; false then. A
// file kept unread (below) is not written, with a line.
bool writeFileSafely(const std::string& path, const std::function<void(int stream)>& writeValues);
// The same while the game goes on: a failure also shows in the game's message box.
bool saveWhilePlaying(const std::string& path, const std::function<void(int stream)>& writeValues);
// Moves a file the game cannot read aside, so the player can still look at it or send it in: to
// path + ".bad", or where an older damaged copy is kept there, to the first of ".bad2" to
// ".bad99" that is free. The name it was moved to; "", with a line, when it cannot be moved: the
// file is then the player's one copy, is not saved over for the rest of the run (as one kept
// unread, below), and the message box says why and what to move away.
std::string keepAside(const std::string& path);

// A player file that is there but cannot be read (no permission, a disk error, a folder in its
// place) is no damaged file: what it holds may be whole. The game says why on standard error and
// in the message box, plays on with `fallback` ("the default controls"), and saves nothing over
// the file for the rest of the run.
void keepUnread(const std::string& path, const std::string& reason, const std::string& fallback);
bool keptUnread(const std::string& path);
// The file was read after all: it may be saved again.
void readAfterAll(const std::string& path);
// Every player file may be saved again, as at the start of a run.
void forgetUnreadFiles();

// Removes the temporary files that saves of the player files left behind when the game was
// killed while writing them.
void removeLeftoverSaves();
