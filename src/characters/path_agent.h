#pragma once
// The lists of the path agent: the targets it pursues, the spots it visited and the platforms it
// weighs.
#include <list>
#include <string>

// A rectangle the agent heads for: x is its centre, y its bottom.
struct PathTarget {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    int mainOne = 0;  // 1 = the main target, 0 = a sub-target

    static PathTarget CreateTarget(int x, int y, int w, int h, int mainOne) {
        return PathTarget{x, y, w, h, mainOne};
    }
};
struct AgentInfo {};  // a spot the agent visited

inline std::list<PathTarget> agentTargets;      // the first is the one pursued
inline std::list<PathTarget> agentHistory;      // every sub-target pushed, in order
inline std::list<AgentInfo> agentInfos;         // visited spots
inline std::list<std::string> agentCandidates;  // platform numbers to score
inline std::list<std::string> agentSimList;     // platform numbers to simulate

// What the agent measures of its own planning.
inline std::list<std::string> agentFrameTimes;  // planning time of each call in ms, as text
inline int agentTimeMax = 0;
inline int agentTimeMin = 0;
inline int agentSubTargetCount = 0;  // sub-targets pushed

inline int showAI = 0;  // 1 = the path agent runs; nothing sets it

// One frame of the agent for a character in play: presses the keys that bring it toward the
// first target of agentTargets.
void updatePathAgent(int guy);
