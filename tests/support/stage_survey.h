#pragma once
// What a stage set up by the real level setup holds for a player crossing it, read back from the
// game's tables: the gaps in its ground, its waves and where each comes in, and its check
// points.
#include <vector>

// A stretch of x, both ends included.
struct Stretch {
    int left = 0;
    int right = 0;
};

// A spawner that brings enemies, the stretch player 1 brings it in from, and its spawn points.
struct StageWave {
    int spawner = 0;
    Stretch comesFrom;
    Stretch spawnPoints;
    std::vector<int> types;  // of its steps, in order
};

struct StageCheckPoint {
    int trigger = 0;
    int x = 0;  // where a restart puts player 1
    int y = 0;
    int needsEvent = 0;  // above 0: the event that must be 1 for the check point to be set
};

// The gaps between the stage's ground blocks, left to right: the pits a player jumps and the
// ones a lift crosses.
std::vector<Stretch> gapsInTheGround();
// Every wave the map's spawners bring on the difficulty played, the trip plate's ambush included,
// ordered by where each comes in: from the stretch whose area sets off its event, or, for a
// spawner that waits for its point to show, from half a screen before it.
std::vector<StageWave> stageWaves();
// The stretches the stage's hazards hurt over, left to right: a still one's box, and the whole
// way a moving one rolls, from the left end of its box at its leftmost point to the right end at
// its rightmost.
std::vector<Stretch> stageHazards();
// The check points, left to right.
std::vector<StageCheckPoint> stageCheckPoints();
