/*
 * Puts characters and objects into play from the steps of each spawner. Once per frame
 * updateSpawners takes every active spawner through its waits: its own event, the delay of the
 * current step, the event of that step and, for a spawner without an event, the view. When all are
 * met, spawnFromSpawner checks the step's values and fills free character or object slots, and the
 * spawner moves to its next step or ends its pass. All state lives in shared tables counted from
 * 1, where 0 stands for none.
 */
#include "world/spawners.h"

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

#include "characters/animation_engine.h"
#include "characters/animation_tables.h"
#include "characters/blows.h"
#include "characters/character_setup.h"
#include "characters/character_slots.h"
#include "characters/character_types.h"
#include "gameobjects/object_pool.h"
#include "gameobjects/object_spawn.h"
#include "gameobjects/object_types.h"
#include "platform/audio.h"
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "shared/camera_state.h"
#include "shared/facing.h"
#include "shared/game_settings.h"
#include "shared/game_state.h"
#include "shared/resource_images.h"
#include "shared/slot_counts.h"
#include "shared/sound_loader.h"
#include "shared/sound_tables.h"
#include "world/platforms.h"
#include "world/scenery_layers.h"
#include "world/trigger_areas.h"

namespace {

constexpr int kCharacterStep = 1;  // spawnerStepKind
constexpr int kObjectStep = 2;
constexpr int kFirstSpawnSlot = 5;  // spawned characters take the first free slot of 5 to 50
constexpr int kLastSpawnSlot = 50;
constexpr int kRaisedPoint = 100;   // a step also fires when the point this far above is in view
constexpr int kEntitySpacing = 20;  // characters of one step stand this far behind each other
constexpr int kFloorBand = 10;      // an object placed in solid ground sits in its lowest band
constexpr int kPlatIgnoredByObjects = 2;
constexpr int kBurstType = 1;  // the burst over a character: a flash, a sound and a spark
constexpr int kBurstSparkType = 8;
constexpr int kBurstSound = 11;
constexpr int kBurstSpread = 50;
constexpr int kBurstHeight = 200;
constexpr int kBurstSparkSpeedX = 3;
constexpr float kBurstSparkSpeedY = -10.0f;

// spawnerPlacement
constexpr int kInView = 1;
constexpr int kTopEdge = 2;
constexpr int kBottomEdge = 3;
constexpr int kLeftEdge = 4;
constexpr int kRightEdge = 5;
constexpr int kInParent = 6;

struct Point {
    float x = 0.0f;
    float y = 0.0f;
};

// The placement range around the view.
struct Range {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

// An event number outside the table reads as 0, so it counts as an event that is off.
int eventValue(int e) {
    return e >= 1 && e <= kMaxEvents ? EventN[e] : 0;
}

void report(int s, int k, std::string_view what) {
    Print("spawner " + intText(s) + " step " + intText(k) + ": " + std::string(what));
}

// True means the value is bad and has been reported. Callers join these checks with ||, so the
// first bad value is the one named and the rest are not looked at.
bool outOfRange(int s, int k, std::string_view field, int value, int low, int high) {
    if (value >= low && value <= high) return false;
    report(s, k, std::string(field) + " " + intText(value) + " is out of range, step skipped");
    return true;
}

int parentOf(int s) {
    return isPlatform(spawnerPlat[s]) ? spawnerPlat[s] : 0;
}

// The step's spawn point, on its parent platform when it has one.
Point spawnPoint(int s, int k) {
    // On a platform the point is the sum of the platform's current position, the spawner's offset
    // and the step's offset, so it moves along with the platform. With platX 300, spawnerPlatX 20
    // and spawnerStepX 5, x is 325.
    const int plat = parentOf(s);
    if (plat == 0)
        return {static_cast<float>(spawnerStepX[s][k]), static_cast<float>(spawnerStepY[s][k])};
    return {
        platX[plat] + static_cast<float>(spawnerPlatX[s]) + static_cast<float>(spawnerStepX[s][k]),
        platY[plat] + static_cast<float>(spawnerPlatY[s]) + static_cast<float>(spawnerStepY[s][k])};
}

bool spawnPointInView(int s, int k) {
    const Point p = spawnPoint(s, k);
    const int x = toInt(p.x);
    const int y = toInt(p.y);
    return onScreen(x, y, spawnerMargin[s]) == 1 ||
           onScreen(x, y - kRaisedPoint, spawnerMargin[s]) == 1;
}

// The offsets are added to the edges, so a negative left and a positive right widen the range
// beyond the view. With viewLeft 100 and spawnerRangeLeft -50 the range starts at 50.
Range placementRange(int s) {
    return {toInt(viewLeft + static_cast<float>(spawnerRangeLeft[s])),
            toInt(viewRight + static_cast<float>(spawnerRangeRight[s])),
            toInt(viewTop + static_cast<float>(spawnerRangeTop[s])),
            toInt(viewBottom + static_cast<float>(spawnerRangeBottom[s]))};
}

bool randomPos(int s) {
    return spawnerRandomPos[s] == 1;
}

int playersInPlay() {
    int players = 0;
    for (int p = 1; p <= kMaxPlayers; ++p)
        if (zOn[p] != 0) ++players;
    return players;
}

// Players are counted at the moment the step fires: a value of 2 with 3 players in play gives 6. A
// value of 0 or less gives one, whatever the number of players, while a positive value with nobody
// in play gives none.
int entityCount(int s, int k) {
    const int perPlayer = spawnerStepPerPlayer[s][k];
    return perPlayer > 0 ? playersInPlay() * perPlayer : 1;
}

bool characterTypeReady(int type) {
    return type >= 1 && type <= kMaxCharTypeId && typeLoaded[type] == 1;
}

// The order of the tests matters: the type is checked against its range before it indexes
// objTypeLoaded and objSpot.
bool objectTypeReady(int type) {
    return type >= 1 && type <= kMaxObjTypeIds && objTypeLoaded[type] == 1 && objSpot[type] >= 1 &&
           objSpot[type] <= kMaxObjTypeSpots;
}

// A character step's start animation, and the scenery piece it is drawn with.
bool characterValuesFit(int s, int k) {
    // The type must have passed characterTypeReady first, because it indexes typeAniSet here. An
    // animation of 0 or less is not checked, since startAnimation does nothing with it. Group 0 is
    // looked up as group 1.
    const int ani = spawnerStepAni[s][k];
    const int group = spawnerStepGroup[s][k];
    const int set = typeAniSet[spawnerStepType[s][k]];
    if (ani > 0 && !inAnimationTables(set, ani, group == 0 ? 1 : group)) {
        report(s, k,
               "spawnerStepAni " + intText(ani) + " group " + intText(group) +
                   " is not in the animation tables, step skipped");
        return false;
    }
    return !outOfRange(s, k, "spawnerStepTileLayer", spawnerStepTileLayer[s][k], 0,
                       kMaxTileLayer) &&
           !outOfRange(s, k, "spawnerStepTile", spawnerStepTile[s][k], 0, kMaxTilePieces);
}

// The values of the step that become indices or counts; a step with one out of range spawns
// nothing.
bool stepFits(int s, int k) {
    const int kind = spawnerStepKind[s][k];
    const int type = spawnerStepType[s][k];
    if (kind == kCharacterStep ? !characterTypeReady(type) : !objectTypeReady(type)) {
        report(s, k, "spawnerStepType " + intText(type) + " is not a loaded type, step skipped");
        return false;
    }
    // More than the object pool holds could never be placed.
    if (outOfRange(s, k, "spawnerStepPerPlayer", spawnerStepPerPlayer[s][k],
                   std::numeric_limits<int>::min(), kMaxObjects) ||
        outOfRange(s, k, "spawnerStepEffect", spawnerStepEffect[s][k], 0, kMaxObjTypeIds) ||
        outOfRange(s, k, "spawnerStepSound", spawnerStepSound[s][k], 0, kMaxSoundHandles))
        return false;
    // Object steps stop here because they use the animation and group columns for other things:
    // giveObjectStepValues reads them as a duration and a layer, so the animation tables say
    // nothing about them.
    return kind == kObjectStep || characterValuesFit(s, k);
}

// Gives the lowest free slot but does not reserve it. The slot counts as taken once setUpCharacter
// sets zOn, so each character must be set up before the next search.
int freeCharacterSlot() {
    for (int slot = kFirstSpawnSlot; slot <= kLastSpawnSlot; ++slot)
        if (zOn[slot] == 0) return slot;
    return 0;
}

int freeObjectSlot() {
    for (int obj = 1; obj <= kMaxObjects; ++obj)
        if (objOn[obj] == 0) return obj;
    return 0;
}

void reportFull(int s, int k, std::string_view table, int left) {
    report(s, k,
           "every " + std::string(table) + " slot is in use, " + intText(left) + " not spawned");
}

// Placements 2 to 5 put a character on an edge of the view.
void placeOnViewEdge(int s, int guy) {
    // Without a random position only the coordinate across the edge is replaced, and the other
    // keeps its value from the spawn point and the spacing. A random position replaces that one
    // too, so the spacing is lost. Placements 1 and 6 change nothing for characters.
    const Range range = placementRange(s);
    const int placement = spawnerPlacement[s];
    if (placement == kTopEdge || placement == kBottomEdge) {
        zy[guy] = placement == kTopEdge ? viewTop : viewBottom;
        if (randomPos(s)) zx[guy] = static_cast<float>(Rand(range.left, range.right));
    } else if (placement == kLeftEdge || placement == kRightEdge) {
        zx[guy] = placement == kLeftEdge ? viewLeft : viewRight;
        if (randomPos(s)) zy[guy] = static_cast<float>(Rand(range.top, range.bottom));
    }
}

// The position and the step's values are written after this returns, so they win over whatever
// initGuy puts in the same fields. zzamount is only raised here, to cover the highest slot used.
void setUpCharacter(int s, int k, int guy) {
    const int type = spawnerStepType[s][k];
    if (guy > zzamount) zzamount = guy;
    curGuy[guy] = type;
    zAniSet[guy] = typeAniSet[type];
    initGuy(guy, 0);
    zOn[guy] = 1;
}

void giveStepValues(int s, int k, int guy, bool first) {
    // The default direction is written back into the step table, so later firings of the step find
    // it there.
    if (spawnerStepDir[s][k] == 0) spawnerStepDir[s][k] = kFaceRight;
    zAniFace[guy] = zface[guy] = spawnerStepDir[s][k];
    const float life = spawnerStepLife[s][k];
    // On easy the life is halved and cut to a whole number: 25 becomes 12.
    zLife[guy] = DIFFICULTY == kEasy ? toInt(life / 2.0f) : toInt(life);
    zLives[guy] = spawnerStepLives[s][k];
    zDamage[guy] = static_cast<float>(spawnerStepDamage[s][k]);
    aiLevel[guy] = spawnerStepAiLevel[s][k];
    zTeam[guy] = spawnerStepTeam[s][k];
    // One character per step carries the death event. The others get 0, which also clears what an
    // earlier character left in the slot.
    zDeathEvent[guy] = first ? toInt(spawnerStepDeathEvent[s][k]) : 0;
    playSfx(spawnerStepSound[s][k]);
    zInvulnerable[guy] = 0;
    zEffectOn[guy] = 0;
}

// The character is drawn in the place of its scenery piece.
void bindToScenery(int s, int k, int guy) {
    // stepFits has already held layer and piece inside the tables, so both can index them here.
    const int layer = spawnerStepTileLayer[s][k];
    const int piece = spawnerStepTile[s][k];
    zSceneLayer[guy] = layer;
    zScenePiece[guy] = piece;
    tileChar[layer][piece] = guy;
    // Above layer 0 the piece loses its own image and the character shows instead. Layer 0 pieces
    // keep theirs. The image does not come back when the character goes; prepareTiles sets it
    // again, and clears tileChar as well.
    if (layer > 0) tilePic[layer][piece] = noImage;
}

void startAnimation(int s, int k, int guy) {
    if (spawnerStepAni[s][k] <= 0) return;
    clearHitLinks(guy);
    setAnimation(guy, spawnerStepAni[s][k], spawnerStepGroup[s][k]);
    doAnimation(guy);
}

void tintAndEffect(int s, int k, int guy) {
    // Red alone switches the tint on: a step with red 0 and green 200 leaves the character
    // untinted.
    if (spawnerStepColorR[s][k] > 0) {
        zTintR[guy] = spawnerStepColorR[s][k];
        zTintG[guy] = spawnerStepColorG[s][k];
        zTintB[guy] = spawnerStepColorB[s][k];
    }
    // The effect takes the character's position and facing, so this has to run after placement and
    // giveStepValues.
    if (spawnerStepEffect[s][k] > 0)
        spawnObject(guy, toInt(zx[guy]), toInt(zy[guy]), zface[guy], spawnerStepEffect[s][k], 0);
}

// The order matters: the set-up comes first, then the spawn point, then a placement that may
// override it. Facing must be set before spawnCharacters reads it for the spacing of the next
// character.
void spawnCharacter(int s, int k, int guy, int offset, bool first) {
    setUpCharacter(s, k, guy);
    const Point point = spawnPoint(s, k);
    zx[guy] = point.x + static_cast<float>(offset);
    zy[guy] = point.y;
    if (spawnerPlacement[s] > 0) placeOnViewEdge(s, guy);
    // Copied after the placement, so that the old position matches the new one and is not left
    // over from the slot's last use.
    zOldX[guy] = zx[guy];
    zOldY[guy] = zy[guy];
    giveStepValues(s, k, guy, first);
    bindToScenery(s, k, guy);
    startAnimation(s, k, guy);
    tintAndEffect(s, k, guy);
}

// With every slot in play the rest of the step stays out of play: taking a slot already in play
// would set its character up again.
void spawnCharacters(int s, int k, int count) {
    int offset = 0;
    for (int i = 1; i <= count; ++i) {
        const int guy = freeCharacterSlot();
        if (guy == 0) {
            // The current character counts as not spawned: if the third of 4 finds no slot, 4 - 3
            // + 1 = 2 are reported.
            reportFull(s, k, "character", count - i + 1);
            return;
        }
        spawnCharacter(s, k, guy, offset, i == 1);
        // The next character stands behind this one, away from its facing: offsets run 0, -20, -40
        // when facing right and 0, 20, 40 when facing left.
        offset += zface[guy] == kFaceRight ? -kEntitySpacing : kEntitySpacing;
    }
}

float randomSpeed(float range) {
    // The result is a whole number below the range: a range of 4 draws from 0 to 3, and a range of
    // 1 adds nothing.
    return static_cast<float>(Rand(0, toInt(range - 1.0f)));
}

// Solid ground holds a placed object in its lowest band; what the object may pass holds it
// anywhere.
bool passableFor(int plat, int obj) {
    return platIgnore[plat] == kPlatIgnoredByObjects || objGhostToPlat[obj] == 1 ||
           platLiquid[plat] == 1;
}

void placeInParent(int s, int obj) {
    const int plat = parentOf(s);
    xobj[obj] = static_cast<float>(
        Rand(toInt(platX[plat]), toInt(platX[plat] + static_cast<float>(platW[plat]))));
    const int bottom = toInt(platY[plat] + static_cast<float>(platH[plat]));
    // With platY 400 and platH 100, an object that the platform stops is placed between 490 and
    // 500, and one that may pass it between 400 and 500.
    const int top = passableFor(plat, obj)
                        ? toInt(platY[plat])
                        : toInt(platY[plat] + static_cast<float>(platH[plat] - kFloorBand));
    yobj[obj] = static_cast<float>(Rand(top, bottom));
}

// Runs only for a placement above 0, so the random speeds apply only then. They are added to the
// step's speeds, which must already be set.
void placeObject(int s, int obj) {
    if (spawnerRandSpeedX[s] != 0.0f) objXspeed[obj] += randomSpeed(spawnerRandSpeedX[s]);
    if (spawnerRandSpeedY[s] != 0.0f) objYspeed[obj] += randomSpeed(spawnerRandSpeedY[s]);
    const Range range = placementRange(s);
    // At the left and right edges the object is set outside the view by half its scaled hit width:
    // a width of 40 at scale 1.5 puts it 30 pixels beyond the edge.
    const float halfWidth = static_cast<float>(objHitWidth[obj]) * objScaleX[obj] / 2.0f;
    const int placement = spawnerPlacement[s];
    if (placement == kInView && randomPos(s)) {
        xobj[obj] = static_cast<float>(Rand(range.left, range.right));
        yobj[obj] = static_cast<float>(Rand(range.top, range.bottom));
    } else if (placement == kTopEdge || placement == kBottomEdge) {
        if (randomPos(s)) xobj[obj] = static_cast<float>(Rand(range.left, range.right));
        yobj[obj] = placement == kTopEdge ? viewTop : viewBottom;
    } else if (placement == kLeftEdge || placement == kRightEdge) {
        xobj[obj] = placement == kLeftEdge ? viewLeft - halfWidth : viewRight + halfWidth;
        if (randomPos(s)) yobj[obj] = static_cast<float>(Rand(range.top, range.bottom));
    } else if (placement == kInParent) {
        placeInParent(s, obj);
    }
    // A chance of 30 clears both ghost flags in about 30 of 100 spawns, 0 in none and 100 in all.
    // It must follow placeInParent, which still reads objGhostToPlat to choose the band.
    if (Rand(1, 100) <= spawnerKeepChance[s]) objGhostToPlayer[obj] = objGhostToPlat[obj] = 0;
}

void startLoopingSound(int obj) {
    const int id = objSoundId[obj];
    if (objHearRange[obj] <= 0 || cfgSfx != 1 || id < 0 || id > kMaxSoundHandles) return;
    objSoundChannel[obj] = PlaySound(sfxHandle[id]);
}

// Object steps reuse the character columns: the AI level is the direction, the direction is a
// rotation, the animation a duration, the group a layer and the per-player count the floating
// value. Where a value is tested first, 0 leaves what initObject set.
void giveObjectStepValues(int s, int k, int obj) {
    objDir[obj] = spawnerStepAiLevel[s][k];
    objTeam[obj] = spawnerStepTeam[s][k];
    if (spawnerStepDamage[s][k] > 0) objDamage[obj] = spawnerStepDamage[s][k];
    if (spawnerStepEffect[s][k] > 0)
        spawnObject(0, toInt(xobj[obj]), toInt(yobj[obj]), objDir[obj], spawnerStepEffect[s][k], 0);
    playSfx(spawnerStepSound[s][k]);
    const int dir = spawnerStepDir[s][k];
    if (dir != 0) {
        // The angle is mirrored for an object facing left, so 30 becomes -30. objDir must
        // therefore be set before this.
        objRotation[obj] = static_cast<float>(objDir[obj] == kFaceLeft ? -dir : dir);
        objStartRotation[obj] = toInt(objRotation[obj]);
    }
    if (spawnerStepPerPlayer[s][k] > 0) objFloating[obj] = spawnerStepPerPlayer[s][k];
    if (spawnerStepLinkEvent[s][k] > 0) objLinkedEvent[obj] = spawnerStepLinkEvent[s][k];
    if (spawnerStepAni[s][k] > 0) {
        objDuration[obj] = 1;
        objDurationSeq[obj] = spawnerStepAni[s][k];
    }
    if (spawnerStepGroup[s][k] > 0) setObjLayer(obj, spawnerStepGroup[s][k]);
    if (spawnerStepColorR[s][k] > 0) {
        objColorR[obj] = spawnerStepColorR[s][k];
        objColorG[obj] = spawnerStepColorG[s][k];
        objColorB[obj] = spawnerStepColorB[s][k];
    }
    objAttach[obj] = 0;
}

// Type and position are in place before initObject runs, and the speeds are written after it so
// that they stand. For objects the death event column holds the horizontal speed and the life
// column the vertical one.
void spawnStepObject(int s, int k, int obj) {
    objOn[obj] = 1;
    if (obj > objAmount) objAmount = obj;
    objType[obj] = spawnerStepType[s][k];
    const Point point = spawnPoint(s, k);
    xobj[obj] = point.x;
    yobj[obj] = point.y;
    initObject(obj, 0, 0);
    objXspeed[obj] = spawnerStepDeathEvent[s][k];
    objYspeed[obj] = spawnerStepLife[s][k];
    if (spawnerPlacement[s] > 0) placeObject(s, obj);
    startLoopingSound(obj);
    giveObjectStepValues(s, k, obj);
}

// A full pool leaves the rest of the step out of play; nothing is taken over.
void spawnObjects(int s, int k, int count) {
    for (int i = 1; i <= count; ++i) {
        const int obj = freeObjectSlot();
        if (obj == 0) {
            reportFull(s, k, "object", count - i + 1);
            return;
        }
        spawnStepObject(s, k, obj);
    }
}

// Repeat 0 plays the steps once and switches the spawner off, 1 starts over without end, and a
// higher number is the count of passes. With 3, the count goes 1, 2, 3 and the spawner stops after
// the third pass.
void endSequence(int s) {
    if (spawnerRepeat[s] == 0) {
        spawnerOn[s] = 0;
        return;
    }
    spawnerStep[s] = 1;
    if (spawnerRepeat[s] <= 1) return;
    spawnerRepeatCount[s] += 1;
    if (spawnerRepeatCount[s] >= spawnerRepeat[s]) spawnerOn[s] = 0;
}

bool currentStepFits(int s) {
    const int k = spawnerStep[s];
    // The smaller of the two limits counts, so a spawner that claims more steps than the tables
    // hold stops at their end instead of reading past it.
    if (k >= 1 && k <= std::min(spawnerSteps[s], kMaxSpawnerSteps)) return true;
    report(s, k, "is not a step of the spawner, the spawner stops");
    spawnerOn[s] = 0;
    return false;
}

void updateSpawner(int s) {
    if (spawnerOn[s] == 0) return;
    // Without steps it would fire whatever an earlier map left in its step tables.
    if (spawnerSteps[s] < 1) {
        spawnerOn[s] = 0;
        return;
    }
    // The spawner's own event must be exactly 1, while any value but 0 will do for a step's event
    // below. Until then the timer stands still, so the delay starts to count only once the event
    // is on.
    if (spawnerEvent[s] != 0 && eventValue(spawnerEvent[s]) != 1) return;
    if (!currentStepFits(s)) return;
    const int k = spawnerStep[s];
    spawnerTimer[s] += 1;
    // With a delay of 60 the step is due on the 60th counted frame; a delay of 0 or 1 makes it due
    // on the first.
    if (spawnerTimer[s] < spawnerDelay[s][k]) return;
    // The timer keeps counting while the step's event is off, so it fires the frame it comes on.
    if (spawnerStepEvent[s][k] > 0 && eventValue(spawnerStepEvent[s][k]) == 0) return;
    // Only a spawner without an event waits for the view. Its timer has kept counting, so an
    // overdue step fires in the frame its point comes into view.
    if (spawnerEvent[s] == 0 && !spawnPointInView(s, k)) return;
    spawnerTimer[s] = 0;
    spawnFromSpawner(s);
    // The step advances even when nothing was spawned, so a step with bad values or a full table
    // does not hold up those after it.
    spawnerStep[s] += 1;
    if (spawnerStep[s] > spawnerSteps[s]) endSequence(s);
}

}  // namespace

void updateSpawners() {
    for (int s = 1; s <= std::clamp(spawnerAmount, 0, kMaxSpawners); ++s)
        updateSpawner(s);
}

// Fires the current step at once, without looking at timer, events or view and without moving on
// to the next step; updateSpawner does both. It checks the numbers itself so that it can also be
// called from elsewhere.
void spawnFromSpawner(int s) {
    if (s < 1 || s > kMaxSpawners) return;
    const int k = spawnerStep[s];
    if (k < 1 || k > kMaxSpawnerSteps) return;
    const int kind = spawnerStepKind[s][k];
    if ((kind != kCharacterStep && kind != kObjectStep) || !stepFits(s, k)) return;
    const int count = entityCount(s, k);
    if (kind == kCharacterStep)
        spawnCharacters(s, k, count);
    else
        spawnObjects(s, k, count);
}

int checkNewUnlocks() {
    return 0;
}

// The flash and the spark share one random point, up to 50 pixels to either side and 200 above the
// character's position.
void spawnBurstAtGuy(int guy) {
    if (!isCharacter(guy)) return;
    const int x = toInt(zx[guy] + static_cast<float>(Rand(-kBurstSpread, kBurstSpread)));
    const int y = toInt(zy[guy] - static_cast<float>(kBurstHeight));
    spawnObject(guy, x, y, zface[guy], kBurstType, 0);
    playSfx(kBurstSound);
    const int spark = spawnObject(guy, x, y, zface[guy], kBurstSparkType, 0);
    // 0 means that no spark was made, and the speeds below would otherwise be written to slot 0.
    if (spark == 0) return;
    objXspeed[spark] = static_cast<float>(Rand(0, kBurstSparkSpeedX));
    objYspeed[spark] = kBurstSparkSpeedY;
}
