#include "world/match_rules.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>

#include "characters/character_slots.h"
#include "frontend/menu_tables.h"
#include "gameobjects/emission_patterns.h"
#include "gameobjects/object_pool.h"
#include "gameobjects/object_sounds.h"
#include "gameobjects/object_spawn.h"
#include "gameobjects/object_type_files.h"
#include "platform/numbers.h"
#include "shared/camera_state.h"
#include "shared/facing.h"
#include "shared/game_state.h"
#include "shared/level_box.h"
#include "shared/overlap_tests.h"
#include "shared/slot_counts.h"
#include "shared/sound_loader.h"
#include "world/flags.h"
#include "world/platforms.h"

namespace {

// Without team battle every player fights for a team of his own.
constexpr int kOwnTeamBase = 100;
constexpr int kTeamStartStep = 5;  // px between the start points of a team's characters
constexpr int kSingleFlagBaseX = 320;
constexpr int kSingleFlagBaseY = 50;

constexpr int kDropRolls = 1000;
constexpr int kDropTries = 3;
constexpr int kDropSize = 50;
constexpr int kDropMargin = 200;  // from the view's sides
constexpr int kDropBand = 100;    // below the view's top
constexpr int kItemKinds = 3;
constexpr int kItemTypes[kItemKinds + 1] = {0, 130, 96, 73};
constexpr int kDropEffectType = 115;
constexpr int kItemDropSound = 84;

constexpr int kCaptureReach = 20;  // px either side of the base
constexpr int kCaptureAbove = 100;
constexpr int kCaptureBelow = 10;
constexpr int kFlagTouchDrop = 10;  // the flag's touch point, above its feet
constexpr int kFlagFall = 2;        // px a frame
constexpr int kCaptureSound = 45;
constexpr int kPickUpSound = 10;
constexpr int kReturnSound = 40;
constexpr int kSparkBurstType = 15;
constexpr int kConfettiBurstType = 39;
// The bursts: a fan of sparks or confetti thrown out from the flag or the base.
constexpr int kFanPattern = 0;
constexpr int kBurstDistance = 20;
constexpr float kBurstSpeed = 8;
constexpr int kBurstCount = 6;
constexpr int kHomeBurstCount = 8;  // a flag back from below the level
constexpr int kFanFrom = 1;
constexpr int kSparkFanTo = 320;
constexpr int kConfettiFanTo = 360;

void giveOwnTeams() {
    if (vsTeamBattle != 0) return;
    for (int player = 1; player <= kMaxPlayers; ++player)
        zTeam[player] = kOwnTeamBase + player;
}

void setUpVersusBattle() {
    for (int winner = 1; winner < static_cast<int>(std::size(kWinnerBannerTypes)); ++winner)
        loadObjectType(kWinnerBannerTypes[winner]);
    loadObjectType(kDrawBannerType);
    flagAmount = 0;
    giveOwnTeams();
    loadObjectType(kRoundStartBannerType);
    roundStartOn = 1;
    inputLocked = 1;
    curGuy[2] = 1;
    roundStartSeq = 0;
}

// Playing a sound or spawning a burst never loads it: the flag modes load theirs as they set up.
void loadFlagSoundsAndBursts() {
    for (int sound : {kPickUpSound, kReturnSound, kCaptureSound})
        loadObjSound(sound, 0);
    loadObjectType(kSparkBurstType);
    loadObjectType(kConfettiBurstType);
}

// Each team starts at its base, its characters side by side by slot.
void setUpCaptureTheFlag() {
    loadFlagSoundsAndBursts();
    endlessLives = 1;
    flagAmount = kMapFlags;
    for (int flag = 1; flag <= kMapFlags; ++flag) {
        flagHomeX[flag] = flagBaseX[flag];
        flagHomeY[flag] = flagBaseY[flag];
    }
    const int last = std::clamp(zzamount, 0, kMaxCharacters);
    for (int guy = 1; guy <= last; ++guy) {
        const int team = zTeam[guy];
        if (team != 1 && team != 2) continue;
        zStartX[guy] = toInt(static_cast<double>(flagBaseX[team]) + kTeamStartStep * (guy - 1));
        zStartY[guy] = flagBaseY[team];
    }
}

bool spotIsFree(int x, int y) {
    const int last = std::clamp(platAmount, 0, kMaxPlatforms);
    for (int plat = 1; plat <= last; ++plat) {
        if (platOn[plat] != 1 || platOneWay[plat] == 1) continue;
        if (rectsOverlap(x, y, kDropSize, kDropSize, toInt(platX[plat]), toInt(platY[plat]),
                         platW[plat], platH[plat]) == 1)
            return false;
    }
    return true;
}

int nextItemKind() {
    int kind = Rand(1, kItemKinds);
    while (kind == lastItemDrop)
        kind = Rand(1, kItemKinds);
    return kind;
}

// The drop loads the types it spawns: spawning never loads one.
void dropItemAt(int x, int y) {
    lastItemDrop = nextItemKind();
    loadObjectType(kItemTypes[lastItemDrop]);
    loadObjectType(kDropEffectType);
    const int item = spawnObject(0, x, y, kFaceRight, kItemTypes[lastItemDrop], 0);
    playSfx(kItemDropSound);
    if (isObject(item)) {
        objXspeed[item] = 0;
        objYspeed[item] = 0;
        objHurt[item] = 0;
    }
    spawnObject(0, x, y, kFaceRight, kDropEffectType, 0);
}

void sparkBurst(int x, int y) {
    emitObjects(0, x, y, kFaceRight, kSparkBurstType, kFanPattern, kBurstDistance, kBurstCount,
                kBurstSpeed, kFanFrom, kSparkFanTo, 0, 0);
}

void confettiBurst(int x, int y, int count) {
    emitObjects(0, x, y, kFaceRight, kConfettiBurstType, kFanPattern, kBurstDistance, count,
                kBurstSpeed, kFanFrom, kConfettiFanTo, 0, 0);
}

void sendHome(int flag) {
    flagX[flag] = flagHomeX[flag];
    flagY[flag] = flagHomeY[flag];
    flagCarried[flag] = 0;
}

// The flag is captured at the base of the other team, which scores.
void captureAt(int flag, int team) {
    // Wide sums: the bases and flags are the map's numbers.
    const std::int64_t baseX = flagBaseX[team];
    const std::int64_t baseY = flagBaseY[team];
    if (std::abs(flagX[flag] - baseX) >= kCaptureReach) return;
    if (flagY[flag] <= baseY - kCaptureAbove || flagY[flag] >= baseY + kCaptureBelow) return;
    sendHome(flag);
    teamScore[team] += 1;
    playSfx(kCaptureSound);
    sparkBurst(flagBaseX[team], flagBaseY[team]);
}

bool touches(int guy, int flag) {
    const float x = static_cast<float>(flagX[flag]);
    const float y = static_cast<float>(flagY[flag]) - kFlagTouchDrop;
    const float halfWidth = static_cast<float>(zHalfWidth[guy]);
    return x > zx[guy] - halfWidth && x < zx[guy] + halfWidth &&
           y > zy[guy] - static_cast<float>(zBoxHeight[guy]) && y < zy[guy];
}

bool awayFromHome(int flag) {
    return flagX[flag] != flagHomeX[flag] || flagY[flag] != flagHomeY[flag];
}

// A player takes the other team's flag and sends his own home; true when he sent it home, which
// ends the touching for this frame.
bool touchFlags(int guy, int flags) {
    for (int flag = 1; flag <= flags; ++flag) {
        if (flagCarried[flag] == 1 || zHit[guy] == 1 || !touches(guy, flag)) continue;
        if (flag != zTeam[guy]) {
            sparkBurst(flagX[flag], flagY[flag]);
            flagCarrier[flag] = guy;
            flagCarried[flag] = 1;
            playSfx(kPickUpSound);
        } else if (awayFromHome(flag)) {
            sparkBurst(flagX[flag], flagY[flag]);
            sendHome(flag);
            playSfx(kReturnSound);
            confettiBurst(flagX[flag], flagY[flag], kBurstCount);
            return true;
        }
    }
    return false;
}

void moveFlag(int flag) {
    const int carrier = flagCarrier[flag];
    if (flagCarried[flag] == 1 && (!isCharacter(carrier) || zHit[carrier] == 1))
        flagCarried[flag] = 0;
    if (flagCarried[flag] == 1) {
        flagX[flag] = toInt(zx[carrier]);
        flagY[flag] = toInt(zy[carrier] - static_cast<float>(zBoxHeight[carrier] / 2));
    } else if (flagY[flag] > levelBottom) {
        confettiBurst(flagX[flag], flagY[flag], kBurstCount);
        sendHome(flag);
        confettiBurst(flagX[flag], flagY[flag], kHomeBurstCount);
    }
    flagY[flag] = toInt(static_cast<double>(flagY[flag]) + kFlagFall);
}

}  // namespace

void clearRoundResults() {
    bannerOn = 0;
    bannerSeq = 0;
    roundOver = 0;
    roundWinner = 0;
    teamScore[1] = 0;
    teamScore[2] = 0;
}

void vsSetup() {
    itemDropChance = kStartItemDropChance;
    endlessLives = 0;
    roundStartOn = 0;
    inputLocked = 0;
    switch (gameMode) {
        case kVersusBattleMode:
            setUpVersusBattle();
            break;
        case kDeathMatchMode:
            endlessLives = 1;
            flagAmount = 0;
            giveOwnTeams();
            break;
        case kCaptureTheFlagMode:
            setUpCaptureTheFlag();
            break;
        case kSingleFlagMode:
            loadFlagSoundsAndBursts();
            endlessLives = 1;
            flagAmount = 1;
            flagBaseX[1] = kSingleFlagBaseX;
            flagBaseY[1] = kSingleFlagBaseY;
            break;
        default:
            break;
    }
}

void vsItemDrop() {
    if (Rand(1, kDropRolls) >= itemDropChance) return;
    for (int tries = 1; tries <= kDropTries; ++tries) {
        const int x = Rand(toInt(viewLeft + kDropMargin), toInt(viewRight - kDropMargin));
        const int y = Rand(toInt(viewTop), toInt(viewTop + kDropBand));
        if (!spotIsFree(x, y)) continue;
        dropItemAt(x, y);
        return;
    }
}

void flagRules() {
    // Captures need both team flags; the single flag only moves.
    if (roundOver == 0 && flagAmount == kMapFlags) {
        captureAt(1, 2);
        captureAt(2, 1);
    }
    const int flags = std::clamp(flagAmount, 0, kMaxFlags);
    for (int guy = 1; guy <= kMaxPlayers; ++guy) {
        if (zOn[guy] != 1 || zIsHelper[guy] != 0) continue;
        if (touchFlags(guy, flags)) break;
    }
    for (int flag = 1; flag <= flags; ++flag)
        moveFlag(flag);
}
