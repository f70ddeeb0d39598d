#pragma once
// The progress of the run that every part of the game reads and changes: unlocked maps, secret
// areas found, the hub return position and the special values; save.dat keeps it between runs.

inline constexpr int kMaxProgressMap = 200;    // the progress tables hold maps 0 to 200
inline constexpr int kMaxSecrets = 5;          // secret areas 1 to 5 per map
inline constexpr int kMaxSpecialValues = 200;  // special values 1 to 200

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
// The secrets of the map found, never more than its total.
int secretsFoundOf(int map);
void setSecretTotal(int map, int value);
