// Scratch: the plain player against one or two foes on open ground.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "characters/add_guy.h"
#include "characters/character_slots.h"
#include "demo/fighters.h"
#include "frontend/settings_files.h"
#include "game/plain_player.h"
#include "platform/numbers.h"
#include "platform/test_seams.h"
#include "shared/facing.h"
#include "shared/game_state.h"
#include "support/captured_output.h"
#include "support/level_run.h"
#include "world/spawners.h"

namespace {

// Reads player 1's height, so the level must already be running. The team, facings, level and life
// are written after addGuy has made the foe, so the values given here are the ones it fights with.
int addFoe(int type, float x, int level, int life) {
    const int foe = addGuy(type, static_cast<int>(x), static_cast<int>(zy[1]), 0, 0);
    zTeam[foe] = 2;
    zface[foe] = zAniFace[foe] = kFaceLeft;
    aiLevel[foe] = level;
    zLife[foe] = life;
    return foe;
}

TEST(ZzDuel, Duel) {
    const int type = std::atoi(std::getenv("DUEL_TYPE"));
    const int level = std::atoi(std::getenv("DUEL_LEVEL"));
    const int life = std::atoi(std::getenv("DUEL_LIFE"));
    const int count = std::getenv("DUEL_COUNT") ? std::atoi(std::getenv("DUEL_COUNT")) : 1;
    int lost = 0, wins = 0;
    for (int seed = 1; seed <= 10; ++seed) {
        const DemoFolder folder;
        skipPainting(true);
        printed([&] {
            runLevel(1, kNormal, 0);
            keyBindSpecial[1] = keyBindBlock[1] = keyBindChange[1] = 20;
            // With the stage's own spawners off, the foes added below are the ones the fight is
            // measured against.
            for (int s = 1; s <= spawnerAmount; ++s) spawnerOn[s] = 0;
            // Seeded after the level has loaded, so whatever loading drew does not shift the
            // fight's own draws.
            SeedRnd(seed);
            int foes[3] = {};
            for (int i = 0; i < count; ++i) foes[i] = addFoe(type, 500 + 60 * i, level, life);
            PlainHands hands;
            hands.newStage(5000);
            int frames = 0;
            // Ends when the level is left, when no foe is alive, or after 3000 frames. The break
            // skips the increment, so a last foe falling in the first pass reports 0 frames.
            for (; frames < 3000 && leaveLevel == 0; ++frames) {
                hands.playFrame();
                playFrames(1);
                bool alive = false;
                for (int i = 0; i < count; ++i) alive = alive || (zOn[foes[i]] && zLife[foes[i]] > 0);
                if (!alive) break;
            }
            hands.letGo();
            // Leaving the level counts as no life left: 100 is added to lost and no win. With 35
            // life left the fight adds 65 and a win.
            const int left = leaveLevel ? 0 : zLife[1];
            lost += 100 - left;
            wins += left > 0 ? 1 : 0;
            std::fprintf(stderr, "seed %d: life left %d frames %d\n", seed, left, frames);
        });
        skipPainting(false);
    }
    std::fprintf(stderr, "type %d level %d life %d x%d: wins %d, life lost per fight %d\n", type, level, life, count, wins, lost / 10);
}

}  // namespace
