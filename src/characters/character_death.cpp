#include "characters/character_death.h"

#include <algorithm>
#include <string>

#include "characters/animation_engine.h"
#include "characters/animation_states.h"
#include "characters/blows.h"
#include "characters/character_setup.h"
#include "characters/character_slots.h"
#include "gameobjects/object_spawn.h"
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "shared/facing.h"
#include "shared/game_state.h"
#include "shared/slot_counts.h"
#include "world/flags.h"
#include "world/scenery_layers.h"
#include "world/trigger_areas.h"

namespace {

constexpr int kKillPoints = 50;
constexpr int kRespawnInvulnerableSeq = 120;
constexpr int kPointsModeMoveObject = 43;  // marks the dead player where it comes back
constexpr int kScoreLostObject = 70;
constexpr int kScoreWonObject = 71;
constexpr int kScoreObjectHeight = 120;  // how far above the feet the score objects appear

// The points mode scores slots up to the last player slot, slot 0 of nobody's kills included.
bool isPointsPlayer(int slot) {
    return slot <= kMaxPlayers;
}

void placeAtTeamBase(int guy) {
    const int team = zTeam[guy];
    if (team < 1 || team > kMaxFlags) {
        Print("charDied: team " + intText(team) + " of #" + intText(guy) + " has no base");
        return;
    }
    zx[guy] = static_cast<float>(flagBaseX[team] + 20 * guy);
    zy[guy] = static_cast<float>(flagBaseY[team] - 50);
}

// Points mode: the dead player comes back beside the first other player in play.
void placeBesideOtherPlayer(int guy) {
    for (int i = 1; i <= std::min(playerAmount, kMaxPlayers); ++i) {
        if (i == guy || zOn[i] != 1) continue;
        zx[guy] = zx[i];
        zy[guy] = zy[i] - 30.0f;
        spawnObject(guy, toInt(zx[guy]), toInt(zy[guy]), kFaceRight, kPointsModeMoveObject, 0);
        return;
    }
}

void placeByMode(int guy) {
    if (gameMode == kCaptureTheFlagMode && guy <= playerAmount) {
        placeAtTeamBase(guy);
    } else if (quizMode == 1 && isPointsPlayer(guy)) {
        placeBesideOtherPlayer(guy);
    } else if (gameMode == kVersusBattleMode) {
        zx[guy] = static_cast<float>(zRespawnX[guy]);
        zy[guy] = static_cast<float>(zRespawnY[guy]);
    }
}

void unbindFromScenery(int guy) {
    const int layer = zSceneLayer[guy];
    const int piece = zScenePiece[guy];
    if (layer < 0 || layer > kMaxTileLayer || piece < 0 || piece >= kTilePicSlots) {
        Print("charDied: scenery piece " + intText(layer) + "," + intText(piece) + " of #" +
              intText(guy) + " is not in the scenery");
        return;
    }
    tileChar[layer][piece] = 0;
}

void printPoints() {
    Print("P1=" + intText(points[1]) + " P2=" + intText(points[2]) + " P3=" + intText(points[3]));
}

void spawnScoreObject(int guy, int objectType) {
    spawnObject(guy, toInt(zx[guy]), toInt(zy[guy] - kScoreObjectHeight), kFaceRight, objectType,
                0);
}

// Points mode: the killer scores a point and the player killed loses one.
void movePoints(int guy, int hitter) {
    if (isPointsPlayer(hitter)) {
        Print("+1 score to #" + intText(hitter));
        points[hitter] += 1;
        spawnScoreObject(hitter, kScoreWonObject);
        printPoints();
    }
    if (isPointsPlayer(guy)) {
        points[guy] -= 1;
        spawnScoreObject(guy, kScoreLostObject);
        printPoints();
    }
}

// Nobody having hit the character, slot 0 collects the credit.
void creditKill(int guy) {
    const int hitter = zLastHitter[guy];
    if (zIsHelper[hitter] == 1) {
        const int owner = zHelperOwner[hitter];
        zKills[owner] += 1;
        Print("+1 kill to #" + intText(owner) + ". #P" + intText(guy) + " killed by #" +
              intText(owner) + "'s helper!");
        points[hitter] += kKillPoints;
        return;
    }
    zKills[hitter] += 1;
    Print("+1 kill to #" + intText(hitter));
    points[hitter] += kKillPoints;
    if (quizMode == 1) movePoints(guy, hitter);
}

void toggleDeathEvent(int guy) {
    const bool goneForGood = zLives[guy] <= 0 && endlessLives == 0;
    if (!goneForGood && zIsHelper[guy] != 1 && guy <= playerAmount) return;
    const int e = zDeathEvent[guy];
    if (e <= 0) return;
    if (e > kMaxEvents) {
        Print("charDied: death event " + intText(e) + " of #" + intText(guy) + " is not an event");
        return;
    }
    toggleEvent(e);
}

void respawn(int guy) {
    Print("RESPAWN! n:" + intText(guy));
    const int deathEvent = zDeathEvent[guy];  // the spawner's event stays with the character
    initGuy(guy, 0);
    zDeathEvent[guy] = deathEvent;
    setAnimation(guy, kAniAirborne, 0);
    zInvulnerable[guy] = 1;
    zInvulnerableSeq[guy] = kRespawnInvulnerableSeq;
}

void versusBattleDeath(int guy) {
    if (zLives[guy] >= 1) {
        respawn(guy);
        return;
    }
    zOn[guy] = 0;
    zCamIgnore[guy] = 1;
    Print("DEAD for good! #" + intText(guy) + " type=" + intText(curGuy[guy]) +
          " at zx=" + floatText(zx[guy]) + ", zy=" + floatText(zy[guy]));
}

// Arcade play: the character leaves play, and with both player slots out the level restarts
// from its last check point. Level setup gives the players their lives again.
void arcadeDeath(int guy) {
    Print("#" + intText(guy) + " died!!");
    zOn[guy] = 0;
    if (zOn[1] == 0 && zOn[2] == 0) {
        leaveLevel = 1;
        restartLevel = 1;
    }
}

}  // namespace

void charDied(int guy, int) {
    zLives[guy] -= 1;
    zCamIgnore[guy] = 1;
    placeByMode(guy);
    zOldX[guy] = zx[guy];
    zOldY[guy] = zy[guy];
    releaseHolds(guy);
    unbindFromScenery(guy);
    zCamMoveSeq[guy] = 0;
    if (roundOver != 1) {
        if (zIsHelper[guy] != 1) creditKill(guy);
        zDeaths[guy] += 1;
    }
    zLastHitter[guy] = 0;
    toggleDeathEvent(guy);
    if (gameMode == kVersusBattleMode) versusBattleDeath(guy);
    if (gameMode == kArcadeMode) arcadeDeath(guy);
}
