#pragma once
// Map files maps/amap<N>.dat (arcade), maps/CTFmap<N>.dat (capture the flag) and
// maps/map<N>.dat (N of 900 and above): one map whole, read in one pass straight into the world
// tables.

inline constexpr int kMapExtraValues = 5;

// Level values of the map that no other table holds.
inline int mapIsHub = 0;      // 1 = a hub map
inline int mapCamOn = 0;      // 0 = level set-up replaces the level box
inline int mapCamStartX = 0;  // initial camera point
inline int mapCamStartY = 0;
inline int mapSpareA = 0;  // stored, never read
inline int mapSpareB = 0;
inline int mapSpareC = 0;
inline int mapExtra[kMapExtraValues + 1] = {};  // spare values 1 to 5, never read by play

// Reads map mapNumber into the world tables and loads the sounds, object types and character
// types it names. A missing file, a count beyond its table or an index outside its table is
// the runtime error, and so is a file that ends early.
void loadMap(int mapNumber);
