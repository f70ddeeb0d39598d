#pragma once
// The slot families every subsystem loops over: the character capacity and the highest slot in use
// of characters, objects and platforms. Slot 0 of every table stays empty; every loop over a slot
// family runs from 1 to its count.

inline constexpr int kMaxCharacters = 54;
inline constexpr int kCharacterSlots = kMaxCharacters + 1;
inline constexpr int kMaxPlayers = 4;  // slots 1 to 4

inline int zzamount = 0;      // highest character slot in use
inline int objAmount = 0;     // highest object slot in use
inline int platAmount = 0;    // platforms of the map
inline int playerAmount = 0;  // human players in play
