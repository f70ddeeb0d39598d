#include "gameobjects/pickup_effects.h"

#include <algorithm>
#include <iterator>

#include "characters/add_guy.h"
#include "characters/animation_tables.h"
#include "characters/character_slots.h"
#include "characters/custom_codes.h"
#include "characters/skills.h"
#include "gameobjects/helper_records.h"
#include "gameobjects/object_pool.h"
#include "gameobjects/object_spawn.h"
#include "gameobjects/object_update.h"
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "shared/camera_state.h"
#include "shared/facing.h"
#include "shared/game_state.h"
#include "shared/slot_counts.h"
#include "shared/sound_loader.h"
#include "world/platforms.h"

namespace {

constexpr int kHelperDraws = 5;   // draws to avoid summoning the same helper twice in a row
constexpr int kHelperRise = 100;  // a helper appears this far above its summoner's feet
constexpr int kHelperLifeTime = 600;
constexpr int kHelperLife = 20;
constexpr int kReleasedLife = 50;
constexpr int kHelperAiLevel = 5;
constexpr int kHeal = 50;
constexpr int kVersusHeal = 20;
constexpr int kInvulnerableTime = 600;
constexpr int kFullSuperBar = 100;
constexpr int kReleaseLeapAngle = 90;
constexpr int kReleaseLeapPower = 8;
constexpr int kReleaseLeapSide = 2;
constexpr int kSplashSpacing = 30;
constexpr int kSplashHearMargin = 250;

int objectAt(int obj) {
    return obj >= 0 && obj <= kMaxObjects ? obj : 0;
}

// The item leaves play at once, without the dead queue or its death effects.
void freeItem(int item, int guy) {
    objHeld[item] = 0;
    freeObjectSlot(item);
    zGotObj[guy] = 0;
}

// The item goes through the dead queue with its death effects; the character lets go of it, so
// that its hands are free for the next item, which may come into the same slot.
void useUp(int item, int guy) {
    killObject(item);
    zGotObj[guy] = 0;
}

// A computer player on the side of the one who brought it into play.
void joinSide(int helper, int guy, int life) {
    zai[helper] = 1;
    aiLevel[helper] = kHelperAiLevel;
    zLife[helper] = life;
    zHelperOwner[helper] = guy;
    zTeam[helper] = zTeam[guy];
}

int drawHelperKind() {
    auto entry = helperList.begin();
    std::advance(entry, Rand(1, static_cast<int>(helperList.size())) - 1);
    return entry->kind;
}

void releaseRandomHelper(int item, int guy) {
    if (helperList.empty()) {
        freeItem(item, guy);
        return;
    }
    int kind = drawHelperKind();
    for (int draw = 2; draw <= kHelperDraws && kind == lastHelperType; ++draw)
        kind = drawHelperKind();
    const int helper = addGuy(kind, toInt(zx[guy]), toInt(zy[guy] - kHelperRise), guy, 0);
    lastHelperType = kind;
    freeItem(item, guy);
    if (helper == 0) return;
    zLifeTime[helper] = kHelperLifeTime;
    zLifeSeq[helper] = 0;
    zIsHelper[helper] = 1;
    joinSide(helper, guy, kHelperLife);
}

// The item is used up at once, without the dead queue or its death effects.
void recoverHealth(int item, int guy) {
    freeItem(item, guy);
    const int amount = gameMode == kVersusBattleMode ? kVersusHeal : kHeal;
    zLife[guy] += amount;
    zDamage[guy] = std::max(zDamage[guy] - static_cast<float>(amount), 0.0f);
}

void becomeInvincible(int item, int guy) {
    freeItem(item, guy);
    zInvulnerable[guy] = 1;
    zInvulnerableTime[guy] = kInvulnerableTime;
    zInvulnerableSeq[guy] = 0;
}

void fillSuperBar(int item, int guy) {
    freeItem(item, guy);
    zSuperBar[guy] = kFullSuperBar;
}

// The skill belongs to the character type; the two player types share what they learn.
void grantSkill(int item, int guy) {
    const int skill = objAiParam3[item];
    const int type = curGuy[guy];
    if (skill < 1 || skill > kMaxSkills || type < 0 || type > kMaxSkillSlot) {
        Print("skill pick-up out of range: skill " + intText(skill) + ", type " + intText(type));
    } else if (type == 1 || type == 2) {
        zSkill[1][skill] = 1;
        zSkill[2][skill] = 1;
    } else {
        zSkill[type][skill] = 1;
    }
    useUp(item, guy);
}

void grantPowerUp(int item, int guy) {
    zPowerUp[guy] = toInt(objAiParam4[item]);
    zPowerUpSeq[guy] = 0;
    zPowerUpTime[guy] = objAiParam1[item];
    zPowerUpFactor[guy] = objAiParam2[item];
    useUp(item, guy);
}

// The first object-spawn offset of the character's current group, mirrored by its facing.
struct Offset {
    int x = 0;
    int y = 0;
};

Offset firstSpawnOffset(int guy) {
    const int set = zAniSet[guy], ani = zAniType[guy], group = zCurGroup[guy];
    if (!inAnimationTables(set, ani, group)) return {};
    const int x = aniSpawnX[set][ani][group][1];
    return {zface[guy] == kFaceLeft ? -x : x, aniSpawnY[set][ani][group][1]};
}

void releaseCharacter(int item, int guy) {
    const Offset offset = firstSpawnOffset(guy);
    const int released = addGuy(objAiParam1[item], toInt(zx[guy] + static_cast<float>(offset.x)),
                                toInt(zy[guy] + static_cast<float>(offset.y)), guy, 0);
    if (released > 0)
        leapWithAngle(released, kReleaseLeapAngle, kReleaseLeapPower, kReleaseLeapSide);
    useUp(item, guy);
    if (released > 0) joinSide(released, guy, kReleasedLife);
    if (objEndType[item] <= 0) return;
    const float x = zx[guy] + static_cast<float>(offset.x + objEndOffsetX[item]);
    const float y =
        zy[guy] + static_cast<float>(offset.y - objHeight[item] / 2 + objEndOffsetY[item]);
    spawnObject(item, toInt(x), toInt(y), objDir[item], objEndType[item], item);
}

void doNothing(int item, int guy) {
    Print("doing nothing on item pick up");
    onObjectDead(item, 0);
    freeItem(item, guy);
}

void applyEffect(int kind, int item, int guy) {
    switch (kind) {
        case 1:
            releaseRandomHelper(item, guy);
            break;
        case 2:
            recoverHealth(item, guy);
            break;
        case 3:
            becomeInvincible(item, guy);
            break;
        case 4:
            fillSuperBar(item, guy);
            break;
        case 5:
            grantSkill(item, guy);
            break;
        case 6:
            grantPowerUp(item, guy);
            break;
        case 7:
            releaseCharacter(item, guy);
            break;
        default:
            doNothing(item, guy);
            break;
    }
}

}  // namespace

void useItem(int itemKind, int guy) {
    if (guy < 1 || guy > kMaxCharacters) return;
    const int item = objectAt(zGotObj[guy]);
    if (objHitSpawnType[item] > 0) {
        objDir[item] = zface[guy];
        spawnObject(0, toInt(xobj[item]), toInt(yobj[item]), objDir[item], objHitSpawnType[item],
                    0);
    }
    if (objHitSound[item] > 0) playSfx(objHitSound[item]);
    applyEffect(itemKind, item, guy);
}

// Only the start point is tested against the liquid, so a long row may reach past its edge. A
// row never tries more splashes than the pool has slots.
void liquidSplash(int plat, int x, int y, int width, int, int splashObjType) {
    if (splashObjType <= 0 || plat < 1 || plat > kMaxPlatforms) return;
    const auto left = static_cast<float>(x);
    if (!(platX[plat] < left && left < platX[plat] + static_cast<float>(platW[plat]))) return;
    bool splashed = false;
    for (int n = 0; n < kMaxObjects && 1LL + n * kSplashSpacing <= width; ++n) {
        const int splashX = toInt(static_cast<double>(x) + 1.0 + n * kSplashSpacing);
        if (spawnObject(0, splashX, y, 2, splashObjType, 0) > 0) splashed = true;
    }
    if (splashed && onScreen(x, y, kSplashHearMargin) == 1 && platHazardSound[plat] > 0)
        playSfx(platHazardSound[plat]);
}
