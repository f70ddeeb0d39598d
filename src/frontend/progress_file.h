#pragma once
// save.dat: the progress tables and the skills of player slots 1 and 2, kept between runs in the
// program's folder.
#include <string>

#include "shared/progress_tables.h"

inline constexpr int saveStageAmount = 100;   // map records in the file, maps 1 to 100
inline constexpr int saveRecordAmountA = 16;  // entries of saveTableA in the file
inline constexpr int saveRecordAmountB = 16;  // entries of saveTableB in the file
inline constexpr int kDefaultSpecialAmount = 100;

inline std::string saveName;  // stored first; the game never sets it
// Special values written: 100 until a file is read, then the file's count (200 at most).
inline int saveSpecialAmount = kDefaultSpecialAmount;

// Replaces the progress in memory by the file's; without a file nothing changes. A damaged file
// (one that cannot be read whole, or larger than any save) is kept aside as save.dat.bad, or
// save.dat.bad2 and on beside older damaged copies, with a line, and the progress becomes a first
// run's. A file that is there but cannot be read at all (no permission, a folder in its place),
// or a damaged one that could not be kept aside (save.dat.bad to .bad99 all taken), stays where
// it is and is not saved over for the rest of the run: the progress becomes a first run's the
// first time, and stays as the run made it on the next reads.
void readSaveFile();
// A failure shows in the game's message box; the old file is kept.
void writeSaveFile();
// The progress of a first run: nothing unlocked or found, the special values and the saved skill
// rows at 0, the name empty.
void resetProgress();
