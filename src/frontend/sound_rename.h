#pragma once
// Renaming a sound effect's file from the editor's sound list.
#include <string>

// A name the sound list takes for a file in sounds/: not empty, at most 64 characters, and no
// slash, backslash, "..", or control character, so it cannot lead out of the folder.
bool plainFileName(const std::string& name);
// Renames sounds/sfx<id>-<old name> to sounds/sfx<id>-<name>.wav and shows the outcome in the
// message box; a name that is not plain, or that another file already has, changes nothing.
// True when the file was renamed.
bool renameSoundFile(int id, const std::string& name);
