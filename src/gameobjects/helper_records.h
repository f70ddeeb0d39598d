#pragma once
// The character types the pick-up effect "release random helper" may summon.
#include <list>

struct Helper {
    int kind = 0;  // character type
    int duration = 0;

    static Helper Create(int kind, int duration) { return Helper{kind, duration}; }
};

inline std::list<Helper> helperList;
inline int lastHelperType = 0;  // character type of the helper summoned last
