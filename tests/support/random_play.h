#pragma once
// A demo map played by the real level loop with random keys: player 1's keys in bursts, brutes of
// the other team topped up beside it and driven by random key conditions, the level restarted
// when player 1 is lost. After every frame the world is checked for what a player would notice.
#include <cstdint>
#include <string>

struct RandomPlayResult {
    std::string fault;  // what went wrong first, with the frame; empty when nothing did
    int restarts = 0;
};

// Plays up to `frames` frames of demo map `map` with the random numbers of `seed` (and the map),
// in a program folder holding the demo content, until the stage is cleared.
RandomPlayResult playRandomly(int map, int frames, std::uint32_t seed);
