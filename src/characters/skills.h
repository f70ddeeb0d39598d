#pragma once
// Skills owned by character slots, and the slots whose skills are kept in save.dat.
#include <list>
#include <string>

inline constexpr int kMaxSkillSlot = 60;  // rows 0 to 60
inline constexpr int kMaxSkills = 20;     // skills 1 to 20

inline int zSkill[kMaxSkillSlot + 1][kMaxSkills + 1] = {};  // [character slot, skill]
// Character slots as decimal texts, in the order their skill rows are saved: the two players.
inline std::list<std::string> saveCharList = {"1", "2"};
