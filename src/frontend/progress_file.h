#pragma once
// save.dat: unlocked maps, secret areas found, the hub return position, the special values and
// the skills of player slots 1 and 2, kept between runs in the program's folder.
#include <string>

inline constexpr int kMaxProgressMap = 200;    // the progress tables hold maps 0 to 200
inline constexpr int kMaxSecrets = 5;          // secret areas 1 to 5 per map
inline constexpr int kMaxSpecialValues = 200;  // special values 1 to 200
inline constexpr int saveStageAmount = 100;    // map records in the file, maps 1 to 100
inline constexpr int saveRecordAmountA = 16;   // entries of saveTableA in the file
inline constexpr int saveRecordAmountB = 16;   // entries of saveTableB in the file
inline constexpr int kDefaultSpecialAmount = 100;

inline std::string saveName;  // stored first; the game never sets it
// Special values written: 100 until a file is read, then the file's count (200 at most).
inline int saveSpecialAmount = kDefaultSpecialAmount;

// By map number. Callers with a map number from content use the accessors below.
inline int openMap[kMaxProgressMap + 1] = {};                       // 1 = the map is unlocked
inline int secretTotal[kMaxProgressMap + 1] = {};                   // secret areas of the map
inline int secretFound[kMaxProgressMap + 1][kMaxSecrets + 1] = {};  // 1 = that secret was found
inline int saveTableA[kMaxProgressMap + 1] = {};
inline int saveTableB[kMaxProgressMap + 1] = {};
inline int specialEventValue[kMaxSpecialValues + 1] = {};  // by special number
inline int hubReturnX = 0;  // player position remembered when a hub is left through a door
inline int hubReturnY = 0;

// Maps outside 0 to 200 (700, 800, 900 and above) have no progress: their entries read 0 and
// writes to them are ignored. So are secret numbers outside 0 to 5.
int openMapOf(int map);
void setOpenMap(int map, int value);
int secretFoundOf(int map, int secret);
void setSecretFound(int map, int secret, int value);
int secretTotalOf(int map);
void setSecretTotal(int map, int value);

// Replaces the progress in memory by the file's; without a file nothing changes. A damaged file
// (one that cannot be read whole, or larger than any save) is kept aside as save.dat.bad, with a
// line, and the progress becomes a first run's. A file that is there but cannot be read at all
// (no permission, a folder in its place) stays where it is and is not saved over for the rest of
// the run: the progress becomes a first run's the first time, and stays as the run made it on
// the next reads.
void readSaveFile();
// A failure shows in the game's message box; the old file is kept.
void writeSaveFile();
// The progress of a first run: nothing unlocked or found, the special values and the saved skill
// rows at 0, the name empty.
void resetProgress();
