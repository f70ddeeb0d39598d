#pragma once
// The character types the pick-up effect "release random helper" may summon.
#include <list>

struct Helper {
    int kind = 0;  // character type
    int duration = 0;
};

inline std::list<Helper> helperList;
inline int lastHelperType = 0;  // character type of the helper summoned last
