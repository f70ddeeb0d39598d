#pragma once
// The path agent: a planner that steers a character toward a target rectangle by pressing the
// keys a player would, choosing them by simulating the character's own walks, jumps, jumps up
// onto platforms and drops. Nothing in play switches it on (showAI); a developer key places its
// target.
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

// A spot the agent passed.
struct AgentInfo {
    int x = 0;
    int y = 0;
    int state = 0;  // 1 passed, 2 and 3 drawn warmer
    int timeSeq = 0;
    int visitedQuantiity = 0;
    int lastVisitSeq = 0;

    // Ages the spot by a frame; 1 while it is young enough to keep.
    int update();
    void draw() const;

    static AgentInfo CreateInfo(int x, int y, int state) { return AgentInfo{x, y, state}; }
};

inline std::list<PathTarget> agentTargets;      // the first is the one pursued
inline std::list<PathTarget> agentHistory;      // the sub-targets pushed, oldest first
inline std::list<AgentInfo> agentInfos;         // visited spots, oldest first
inline std::list<std::string> agentCandidates;  // platform numbers to score or escape to
inline std::list<std::string> agentSimList;     // platform numbers to simulate against

// A long run of the game must not grow the lists without end: past these sizes the oldest
// entries go.
inline constexpr int kAgentHistoryMax = 64;
inline constexpr int kAgentInfosMax = 256;
inline constexpr int kAgentFrameTimesMax = 600;

// What the agent measures of its own planning, from one main target reached to the next.
inline std::list<std::string> agentFrameTimes;  // the latest planning times in ms, as text
inline constexpr int kAgentNoTime = 9999;       // agentTimeMin before any time is kept
inline int agentTimeMax = 0;
inline int agentTimeMin = kAgentNoTime;
inline double agentTimeAvg = 0.0;
inline double agentTimeSum = 0.0;  // of every planning time, also those agentFrameTimes dropped
inline int agentPlanCalls = 0;     // planning calls timed
inline int agentSubTargetCount = 0;

inline constexpr int kAgentConnMaxGap = 235;
inline int agentConnCount = 0;
inline int agentConnMaxGap = kAgentConnMaxGap;  // widest gap between two connected platforms
inline int agentSimFrames = 0;                  // simulated frames, ever
inline int agentPlanFrames = 0;                 // simulated frames of the current call
inline int agentFailCount = 0;
inline int agentFailRounds = 0;

inline int showAI = 0;  // 1 = the path agent runs

// One frame of the agent for a character in play: presses the keys that bring it toward the
// first target of agentTargets.
void updatePathAgent(int guy);

// "right", "left", "jump" or "down" sets that input flag of the guy and shows the key pad.
void agentPressKey(int guy, const std::string& key, const std::string& label);

// Sub-targets go in front of the main target.
void pushSubTarget(int x, int y, int w, int h, int mainOne);
// Removes targets from the front until one is left; a non-empty label is shown.
void dropSubTargets(const std::string& label);
// 1 when the 10 x 10 box round (x, y) overlaps that of a sub-target pushed before.
int isNearOldSubTarget(int x, int y);

// Records the guy's feet as a visited spot.
void agentMarkSpot(int guy, int state);
// A spot visited a third time makes the agent look for a way out.
void agentCheckStuck(int guy);

// The planning times since the last main target reached: shown, written to agentLog.txt in
// the program's folder, then forgotten.
void agentShowStats();

// Lists in agentCandidates the active platforms overlapping the window of `kind` round
// (px, py): 1 (px - 60, py - h, w + 60, h + 10), 2 (px - w, py - h, w + 60, h + 10), 3 (px - w,
// py - 10, w, h), 4 (px, py - 10, w, h), 0 (px, py, w, h). An h of 0 stands for the guy's
// vertical distance to its target, at least 200 when that is below 100.
void collectCandidatePlatforms(int kind, int guy, int px, int py, int w, int h);
// The listed candidate whose point (its left end, or its middle when x lies over it) is farthest
// from (x, y); mode 1 takes only those at least 100 px from x, a minWidth above 1 only those that
// start by x + range and reach x + minWidth. 0 when none.
int farthestCandidatePlatform(int x, int y, int mode, int minWidth, int range);
// The active platform whose top centre is nearest (x, y) with room above it for the guy. 0 when
// none.
int nearestFreePlatform(int guy, int x, int y);

// 1 when the guy heading for (px, py) would lose ground on the target, else 0.
int movesAwayFromTarget(int guy, int px, int py);
// 1 when nothing solid lies between the guy's middle and its target.
int canSeeTarget(int guy);

// How well the platforms toward `side` (kFaceRight, kFaceLeft) lead to the target.
int scoreAgentSide(int guy, int side);
// Connections between the platforms of agentCandidates that lead toward the target; fromY is
// the height of the rays that find the target's span.
int countPlatformConnections(int guy, int fromY);
// 1 when the segment crosses an edge of polygon A of a solid candidate other than skipA, skipB.
int segmentHitsPlatform(int x1, int y1, int x2, int y2, int skipA, int skipB);
// The left and right ends of the surface the platform forms with the platforms it touches.
struct SurfaceEnds {
    int left = 0;
    int right = 0;
};
SurfaceEnds followAdjacentPlatforms(int plat);
