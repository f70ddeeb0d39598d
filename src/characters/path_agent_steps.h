#pragma once
// The steps of the path agent's planning that its files share: the candidate lists of the
// simulations, the tries and the escapes. Sides are kFaceRight and kFaceLeft.
#include <algorithm>
#include <string>
#include <vector>

// The target pursued, as the planning call copied it.
struct AgentTarget {
    int x = 0;  // centre
    int y = 0;  // bottom
    int w = 0;
    int h = 0;
};
AgentTarget targetOf(int guy);

// Platforms a body may meet in a planning call: the active ones within reach of the guy. Ready
// it once per call, before the tries.
void readyAgentSimulation(int guy);

// The simulations' own candidate lists (also kept in agentSimList).
std::vector<int> walkCandidates(int guy, int side);
std::vector<int> jumpCandidates(int guy, int side);
std::vector<int> jumpUpCandidates(int guy, int side);
std::vector<int> goDownCandidates(int guy);

// The tries: each simulates the character's own moves and, when one works, presses its keys
// and answers true.
bool simulateWalk(int guy, int side, int frames);
bool simulateJump(int guy, int side, int frames);
bool simulateGoDown(int guy, int side);
bool preStartSimulateJumpUp(int guy);
bool goAroundUp(int guy);
bool goAroundBottom(int guy);

// How the side's platforms lead to the target, the span found by rays at height fromY.
int scoreSideFrom(int guy, int side, int fromY);

// Pushes a sub-target on a random platform of agentCandidates (dropping the sub-targets before
// it); the platform chosen, 0 when there was none.
int pushEscapeSubTarget(int guy, const std::string& label);

void recordPlanningTime(int milliseconds);

// The point of [a, b] nearest v; a platform of negative size from a map spans the same way.
inline float nearestInSpan(float v, float a, float b) {
    return std::clamp(v, std::min(a, b), std::max(a, b));
}

// A side's key name for agentPressKey.
const char* sideKey(int side);
