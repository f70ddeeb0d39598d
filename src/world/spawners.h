#pragma once
// Spawners 1 to spawnerAmount of the map, each with steps 1 to 20.

inline constexpr int kMaxSpawners = 50;
inline constexpr int kSpawnerSlots = kMaxSpawners + 1;
inline constexpr int kMaxSpawnerSteps = 20;

inline int spawnerAmount = 0;

// Spawner records as the map gives them.
inline int spawnerStep[kSpawnerSlots] = {};   // current step
inline int spawnerTimer[kSpawnerSlots] = {};  // frames counted toward the step's delay
inline int spawnerEvent[kSpawnerSlots] = {};  // above 0: runs only while that event is 1
inline int spawnerSteps[kSpawnerSlots] = {};
inline int spawnerRepeat[kSpawnerSlots] = {};  // 0 stop, 1 forever, n > 1 n times
inline int spawnerDifficulty[kSpawnerSlots] = {};
inline int spawnerPlat[kSpawnerSlots] = {};  // parent platform, 0 = none
inline int spawnerPlatX[kSpawnerSlots] = {};
inline int spawnerPlatY[kSpawnerSlots] = {};
inline int spawnerRangeLeft[kSpawnerSlots] = {};  // the placement range around the view
inline int spawnerRangeRight[kSpawnerSlots] = {};
inline int spawnerRangeTop[kSpawnerSlots] = {};
inline int spawnerRangeBottom[kSpawnerSlots] = {};
inline int spawnerRandomPos[kSpawnerSlots] = {};
inline int spawnerKeepChance[kSpawnerSlots] = {};  // per cent
inline int spawnerPlacement[kSpawnerSlots] = {};
inline float spawnerRandSpeedX[kSpawnerSlots] = {};
inline float spawnerRandSpeedY[kSpawnerSlots] = {};
inline int spawnerMargin[kSpawnerSlots] = {};  // margin of the on-screen test

// Steps, [spawner, step].
inline int spawnerStepX[kSpawnerSlots][kMaxSpawnerSteps + 1] = {};  // spawn point
inline int spawnerStepY[kSpawnerSlots][kMaxSpawnerSteps + 1] = {};
inline int spawnerStepSpare[kSpawnerSlots][kMaxSpawnerSteps + 1] = {};  // stored, never read
inline float spawnerStepLife[kSpawnerSlots][kMaxSpawnerSteps + 1] = {};
inline int spawnerStepLives[kSpawnerSlots][kMaxSpawnerSteps + 1] = {};
inline int spawnerStepDamage[kSpawnerSlots][kMaxSpawnerSteps + 1] = {};
inline int spawnerStepAiLevel[kSpawnerSlots][kMaxSpawnerSteps + 1] = {};
inline int spawnerStepTeam[kSpawnerSlots][kMaxSpawnerSteps + 1] = {};
inline int spawnerStepKind[kSpawnerSlots][kMaxSpawnerSteps + 1] = {};  // 1 characters, 2 objects
inline int spawnerStepType[kSpawnerSlots][kMaxSpawnerSteps + 1] = {};
inline int spawnerDelay[kSpawnerSlots][kMaxSpawnerSteps + 1] = {};  // frames before it fires
inline float spawnerStepDeathEvent[kSpawnerSlots][kMaxSpawnerSteps + 1] = {};
inline int spawnerStepEvent[kSpawnerSlots][kMaxSpawnerSteps + 1] = {};
inline int spawnerStepEffect[kSpawnerSlots][kMaxSpawnerSteps + 1] = {};
inline int spawnerStepSound[kSpawnerSlots][kMaxSpawnerSteps + 1] = {};
inline int spawnerStepDir[kSpawnerSlots][kMaxSpawnerSteps + 1] = {};
inline int spawnerStepPerPlayer[kSpawnerSlots][kMaxSpawnerSteps + 1] = {};
inline int spawnerStepLinkEvent[kSpawnerSlots][kMaxSpawnerSteps + 1] = {};
inline int spawnerStepAni[kSpawnerSlots][kMaxSpawnerSteps + 1] = {};
inline int spawnerStepGroup[kSpawnerSlots][kMaxSpawnerSteps + 1] = {};
inline int spawnerStepTileLayer[kSpawnerSlots][kMaxSpawnerSteps + 1] = {};
inline int spawnerStepTile[kSpawnerSlots][kMaxSpawnerSteps + 1] = {};
inline int spawnerStepColorR[kSpawnerSlots][kMaxSpawnerSteps + 1] = {};
inline int spawnerStepColorG[kSpawnerSlots][kMaxSpawnerSteps + 1] = {};
inline int spawnerStepColorB[kSpawnerSlots][kMaxSpawnerSteps + 1] = {};

// One frame of every spawner of the map: each running spawner counts toward its current step
// and fires it once the delay has run, the step's event holds and, for a spawner without an
// activation event, the spawn point comes into view.
void updateSpawners();

// Fires the current step of spawner s: its characters in free slots 5 to 50, or its objects in
// free object slots. A step whose values do not fit the game's tables spawns nothing and says so.
void spawnFromSpawner(int s);

// Whether the level end has a new character to announce; none can be unlocked.
int checkNewUnlocks();

// A burst over the character: a flash and a spark thrown up from 200 px above its feet.
void spawnBurstAtGuy(int guy);

// Run-time fields of the spawner record, armed at level setup.
inline int spawnerOn[kSpawnerSlots] = {};           // 1 = the spawner runs
inline int spawnerRepeatCount[kSpawnerSlots] = {};  // sequences completed
