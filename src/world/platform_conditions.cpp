/*
 * Tests the conditions attached to platforms and carries out their actions. runAllPlatformActions
 * first settles which platform character 1 stands on, then walks the platform slots in rising
 * order; for each, runPlatformActions tests the pending actions through platformConditionMet and
 * hands those that hold to runAction. Conditions read special values or map unlocks, and actions
 * can write special values, so one action can enable another. platformTriggerMatches is a separate
 * test of a character's strike, and two tools change map unlocks and save a picture of the screen.
 */
#include "world/platform_conditions.h"

#include <algorithm>

#include "characters/add_guy.h"
#include "characters/character_slots.h"
#include "frontend/progress_file.h"
#include "frontend/text_prompt.h"
#include "gameobjects/object_spawn.h"
#include "platform/images.h"
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "shared/content_folders.h"
#include "shared/facing.h"
#include "shared/frame_timing.h"
#include "shared/game_state.h"
#include "shared/message_box.h"
#include "shared/overlap_tests.h"
#include "shared/slot_counts.h"
#include "world/platforms.h"
#include "world/switch_platforms.h"
#include "world/trigger_areas.h"

namespace {

constexpr int kSpecialTable = 1;  // platActTable: special values; anything else map unlocks

// platActOp holds these numbers, so a new operator belongs at the end; inserting one would shift
// the meaning of those after it.
enum Operator { kEqual = 1, kAtLeast, kAbove, kAtMost, kBelow };
enum ActionKind { kSpawnObject = 1, kToggleEvent, kSetEvent, kSetSpecial, kAddCharacter };

constexpr int kActionOwner = 1;  // spawned objects belong to player 1
constexpr int kHubGuy = 1;

// The unlock tool's three prompts, one under the other.
constexpr int kToolX = 10;
constexpr int kToolY = 10;
constexpr int kToolLine = 20;
constexpr int kToolWidth = 20;
constexpr int kToolMessageFrames = 100;

constexpr int kPreviewWidth = 600;
constexpr int kPreviewHeight = 338;
constexpr int kPreviewCompression = 5;

// The maps the progress file keeps.
bool isSavedMap(int map) {
    return map >= 1 && map <= saveStageAmount;
}

bool isAction(int n) {
    return n >= 1 && n <= kMaxPlatActions;
}

bool isEvent(int e) {
    return e >= 0 && e <= kMaxEvents;
}

bool isSpecial(int s) {
    return s >= 1 && s <= kMaxSpecialValues;
}

// A special index out of range reads as 0 instead of failing, so a condition such as "below 1"
// holds for it.
int tableValue(int table, int index) {
    if (table != kSpecialTable) return openMapOf(index);
    return isSpecial(index) ? specialEventValue[index] : 0;
}

// With v = 3 and c = 3, kEqual, kAtLeast and kAtMost hold while kAbove and kBelow do not. An
// unknown operator never holds, so its action stays pending.
bool compares(int op, int v, int c) {
    switch (op) {
        case kEqual:
            return v == c;
        case kAtLeast:
            return v >= c;
        case kAbove:
            return v > c;
        case kAtMost:
            return v <= c;
        case kBelow:
            return v < c;
        default:
            return false;
    }
}

// The point of the action on the map: an offset from the platform's top-left corner.
int actionX(int plat, int n) {
    return toInt(platX[plat] + float(platActX[plat][n]));
}

int actionY(int plat, int n) {
    return toInt(platY[plat] + float(platActY[plat][n]));
}

// A result of 0 from addGuy is taken as no character, and the facing from platActArg is then not
// written.
void addCharacter(int plat, int n) {
    const int guy = addGuy(platActTarget[plat][n], actionX(plat, n), actionY(plat, n), 0, 0);
    if (guy != 0) zAniFace[guy] = platActArg[plat][n];
}

// Event and special targets index arrays directly, so they are range checked here; event 0 is
// valid, while special values start at 1. An action with a bad target or kind does nothing but
// still stays marked done.
void runAction(int plat, int n) {
    const int target = platActTarget[plat][n];
    const int arg = platActArg[plat][n];
    switch (platActKind[plat][n]) {
        case kSpawnObject:
            spawnObject(kActionOwner, actionX(plat, n), actionY(plat, n), kFaceRight, target, 0);
            break;
        case kToggleEvent:
            if (isEvent(target)) toggleEvent(target);
            break;
        case kSetEvent:
            if (isEvent(target)) EventN[target] = arg;
            break;
        case kSetSpecial:
            if (isSpecial(target)) specialEventValue[target] = arg;
            break;
        case kAddCharacter:
            addCharacter(plat, n);
            break;
        default:
            break;
    }
}

// A map number of 0 skips the unlock test and counts as open.
bool stageOpen(int plat) {
    return platStageMap[plat] == 0 || openMapOf(platStageMap[plat]) != 0;
}

// The feet are a 2 by 2 box around the character's point: at (100, 50) it starts at (99, 49).
bool underFeetOfHubGuy(int plat) {
    return rectsOverlap(toInt(zx[kHubGuy]) - 1, toInt(zy[kHubGuy]) - 1, 2, 2, toInt(platX[plat]),
                        toInt(platY[plat]), platW[plat], platH[plat]) == 1;
}

}  // namespace

int platformConditionMet(int plat, int action) {
    if (!isPlatform(plat) || !isAction(action)) return 0;
    const int index = platActIndex[plat][action];
    if (index < 1) return 0;
    const int v = tableValue(platActTable[plat][action], index);
    return compares(platActOp[plat][action], v, platActValue[plat][action]) ? 1 : 0;
}

int runPlatformActions(int plat) {
    if (!isPlatform(plat)) return 0;
    const int amount = std::clamp(platActAmount[plat], 0, kMaxPlatActions);
    for (int n = 1; n <= amount; ++n) {
        // Conditions are read afresh for each action. If action 1 sets special value 4 to 1,
        // action 2 testing it for 1 runs in this same call; in the reverse order the test has to
        // wait for the next call.
        if (platActDone[plat][n] != 0 || platformConditionMet(plat, n) != 1) continue;
        platActDone[plat][n] = 1;
        runAction(plat, n);
    }
    return 0;
}

int platformTriggerMatches(int plat, int guy) {
    if (!isPlatform(plat) || guy < 1 || guy > kMaxCharacters) return 0;
    // A required type or least weight of 0 or below switches that test off; a weight equal to the
    // minimum passes.
    if (platReqType[plat] > 0 && curGuy[guy] != platReqType[plat]) return 0;
    if (platMinWeight[plat] > 0 && zWeight[guy] < platMinWeight[plat]) return 0;
    if (!strikeImpactHolds(plat, guy)) return 0;
    return strikeAnimationHolds(plat, guy) ? 1 : 0;
}

void runAllPlatformActions() {
    const int amount = lastPlatformSlot();
    zPlatHub[kHubGuy] = 0;
    for (int plat = 1; plat <= amount; ++plat) {
        // There is no break, so the highest slot wins: with open platforms 3 and 7 both underfoot,
        // 7 is noted.
        if (underFeetOfHubGuy(plat) && stageOpen(plat)) zPlatHub[kHubGuy] = plat;
    }
    for (int plat = 1; plat <= amount; ++plat)
        runPlatformActions(plat);
}

void editOpenMapTool() {
    const int value =
        intFromText(promptText("New openMap value: ", kToolX, kToolY, kToolWidth, ""));
    const int from =
        intFromText(promptText("change from map# ", kToolX, kToolY + kToolLine, kToolWidth, "2"));
    const int to = intFromText(
        promptText("         to map# ", kToolX, kToolY + 2 * kToolLine, kToolWidth, ""));
    // Both ends are checked before anything changes, so a bad number leaves the unlocks and the
    // save file untouched.
    if (!isSavedMap(from) || !isSavedMap(to)) {
        showMessage("Map numbers are 1 to " + intText(saveStageAmount) + ".", "red",
                    kToolMessageFrames, 0, 0);
        return;
    }
    // Both ends are included: 2 to 4 sets maps 2, 3 and 4. The file is written once, after the
    // whole range.
    for (int map = from; map <= to; ++map)
        setOpenMap(map, value);
    writeSaveFile();
    showMessage("openMap values changed from " + intText(from) + " to " + intText(to), "green",
                kToolMessageFrames, 0, 0);
}

void saveMapPreview() {
    const Pixmap screen = GrabPixmap(0, 0, screenWidth, screenHeight);
    // mapsDir is joined without a separator, so it must end in its own. The name depends on the
    // map alone, so a later snapshot of the same map uses the same path.
    const std::string path = mapsDir + "_" + intText(curMap) + ".png";
    SavePixmapPNG(ResizePixmap(screen, kPreviewWidth, kPreviewHeight), path, kPreviewCompression);
    Print("pic saved on " + path);
}
