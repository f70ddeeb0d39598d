#pragma once
// Spawners 1 to spawnerAmount of the map, each with steps 1 to 20.

inline constexpr int kMaxSpawners = 50;
inline constexpr int kSpawnerSlots = kMaxSpawners + 1;
inline constexpr int kMaxSpawnerSteps = 20;

inline int spawnerAmount = 0;
