/*
 * Runs one frame of the developer keys: it queues the key list for drawing, walks a table of key
 * codes and functions, then handles keys held down and mouse clicks. The functions have no
 * arguments or results; they read and write the globals that the characters, objects, camera and
 * overlays share. Those that need an answer open a prompt or the list box, which runs inside the
 * frame, so the game waits until it closes. Numbers typed as character, skill or special event
 * indexes are checked against their tables before anything is stored.
 */
#include "frontend/developer_keys.h"

#include <algorithm>
#include <string>

#include "characters/add_guy.h"
#include "characters/character_input.h"
#include "characters/character_setup.h"
#include "characters/character_slots.h"
#include "characters/path_agent.h"
#include "characters/skills.h"
#include "frontend/developer_overlays.h"
#include "frontend/editor_pickers.h"
#include "frontend/progress_file.h"
#include "frontend/text_prompt.h"
#include "gameobjects/object_pool.h"
#include "gameobjects/object_spawn.h"
#include "gameobjects/object_type_files.h"
#include "gameobjects/object_types.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "shared/camera_state.h"
#include "shared/frame_timing.h"
#include "shared/game_settings.h"
#include "shared/overlay_shapes.h"
#include "shared/slot_counts.h"
#include "shared/slow_motion.h"
#include "world/platform_conditions.h"
#include "world/platforms.h"
#include "world/trigger_areas.h"

namespace {

constexpr int kKeyTab = 9;
constexpr int kKeyTilde = 192;  // the key left of 1
constexpr int kKeyPlus = 187;
constexpr int kKeyPadPlus = 107;
constexpr int kKeyMinus = 189;
constexpr int kKeyPadMinus = 109;
constexpr int kKeyLeftControl = 162;
constexpr int kKeyRightControl = 163;
constexpr int kKeyF1 = 112;
// Function keys have consecutive codes, so F3 is 112 + 2 = 114, and the key table counts on from
// F1 in the same way.
constexpr int kKeyF3 = kKeyF1 + 2;
constexpr int kLeftButton = 1;

constexpr int kPlayerTeam = 102;  // the team of a character added by hand
constexpr int kAiLevelTop = 5;
constexpr int kSuperBarFull = 100;
constexpr int kSkillTypes = 3;      // 5 turns player 1 through the types 1 to 3
constexpr int kSkillEffectA = 164;  // the two objects shown at the turn
constexpr int kSkillEffectB = 165;
constexpr int kObjectChooser = 3;     // the list kind of the object types
constexpr int kObjectChooserAt = 50;  // its corner, x and y
constexpr int kRenderFreqTop = 3;     // F9 cycles 1 to 3
// This is 1,073,741,824, the largest power of two a 32-bit int can hold; one more shift would
// overflow.
constexpr int kSlowMotionForever = 1 << 30;
constexpr float kZoomStep = 0.01f;  // per frame while + or - is held
constexpr float kZoomLowest = 0.1f;
constexpr int kTargetSize = 40;  // the path-agent target of Ctrl and a click
constexpr int kPickWidth = 10;   // least half width and height of an object picked by a click
constexpr int kPickHeight = 20;

constexpr int kPromptX = 10;
constexpr int kPromptY = 10;
constexpr int kPromptLine = 20;
constexpr int kPromptWidth = 20;

constexpr int kLabelX = 780;  // the list of the keys, at the right edge
constexpr int kLabelY = 60;
constexpr int kLabelStep = 15;

// Display text alone: no code ties a label to its key, so a change to the key table has to be
// repeated here by hand. The 21 lines run from y 60 to y 360 in steps of 15.
const char* const kLabels[] = {"Tilde=pause game",
                               "0=add player",
                               "1=Debug info on",
                               "2=set top zoom",
                               "3=toggle A.I player 2-4",
                               "4=fill super bar",
                               "5=Turn skill >",
                               "6=spawn object",
                               "7=finish round",
                               "8=set life for entity",
                               "F1=draw delay",
                               "F2=hit boxes",
                               "F3=hold F3 and click obj/z",
                               "F4=toggle sound",
                               "F5=Skills",
                               "F6=change char type",
                               "F7=Change event value",
                               "F8=Change SPECIAL event value",
                               "F9=renderFreq",
                               "F10=change open maps tool",
                               "Ctrl+click= set target"};

// Any value other than 0 counts as on and becomes 0, so a switch holding 2 is turned off, not
// raised to 1.
void flip(int& value) {
    value = value == 0 ? 1 : 0;
}

// The answer to a prompt as a number; `line` 0 is the first prompt of a key, 1 the second.
int askNumber(const std::string& label, int line) {
    // Later prompts go 20 pixels lower each, at y 10, 30 and 50, so the earlier questions of the
    // same key are not drawn over.
    return intFromText(
        promptText(label, kPromptX, kPromptY + line * kPromptLine, kPromptWidth, ""));
}

// The game stands still until a key is hit or the window is closed.
void waitForKey() {
    // Hits queued before the pause are dropped; otherwise an older key press would end the wait at
    // once.
    FlushKeys();
    while (AppTerminate() == 0) {
        for (int code = 1; code < kKeyCodes; ++code)
            if (KeyHit(code) > 0) return;
        // The sleep between two scans of the keys keeps the paused game from using a whole
        // processor core.
        Delay(10);
    }
}

// The new character appears where character 1 stands. A slot of 0 or less is taken as no character
// added, and then no team is written.
void addPlayer() {
    const int type = askNumber("Char type: ", 0);
    const int slot = addGuy(type, static_cast<int>(zx[1]), static_cast<int>(zy[1]), 1, 1);
    if (slot > 0) zTeam[slot] = kPlayerTeam;
}

void toggleDebugOverlay() {
    // Both kinds of value panel are closed by this: 1 and 2 turn into 0. From 0 it opens the
    // character panel, so object values are reached by picking an object.
    debugOverlay = debugOverlay == 0 ? 1 : 0;
}

void setTopZoom() {
    const float zoom = static_cast<float>(
        floatFromText(promptText("set top zoom# ", kPromptX, kPromptY, kPromptWidth, "")));
    // Zero and negative answers leave the zoom limit as it was.
    if (zoom > 0.0f) camMaxZoom = zoom;
}

// Each player is flipped on its own, so a mixed state stays mixed: 0, 1, 0 becomes 1, 0, 1. The
// level is set to 5 in both directions, also for a player just switched off.
void toggleComputerPlayers() {
    for (int p = 2; p <= kMaxPlayers; ++p) {
        flip(zai[p]);
        aiLevel[p] = kAiLevelTop;
    }
}

void fillSuperBars() {
    for (int p = 1; p <= kMaxPlayers; ++p)
        zSuperBar[p] = kSuperBarFull;
}

// The type is loaded before the spawn that uses it, because a type picked by hand may not have
// been needed in the level so far. The object takes character 1's position and facing.
void spawnAtPlayerOne(int type) {
    loadObjectType(type);
    spawnObject(1, static_cast<int>(zx[1]), static_cast<int>(zy[1]), zface[1], type, 0);
}

void turnSkill() {
    // Types 1, 2, 3 go round as 2, 3, 1. A character of a type outside that range, such as 7,
    // starts at 1.
    const int next = curGuy[1] >= 1 && curGuy[1] < kSkillTypes ? curGuy[1] + 1 : 1;
    setGuyType(1, next);
    initGuy(1, 1);
    spawnAtPlayerOne(kSkillEffectA);
    spawnAtPlayerOne(kSkillEffectB);
}

void spawnChosenObject() {
    const int type = runListBox(kObjectChooserAt, kObjectChooserAt, kObjectChooser);
    // The chooser returns 0 when its cell 0 is picked, so the lower bound also serves as the way
    // out without a spawn.
    if (type >= 1 && type <= maxObjTypes) spawnAtPlayerOne(type);
}

void fillPlayerOneSuperBar() {
    zSuperBar[1] = kSuperBarFull;
}

// Both questions are asked before the id is checked, so a wrong id still shows the second prompt
// and then changes nothing.
void setLife() {
    const int guy = askNumber("z id# ", 0);
    const int life = askNumber("life=", 1);
    if (isCharacter(guy)) zLife[guy] = life;
}

void toggleSlowMotion() {
    if (slowMotionOn == 1) {
        slowMotionOn = 0;
        // The frame timer in use is put back to the normal one here, since clearing the flag alone
        // would leave curFrameTimer at whatever it held.
        curFrameTimer = frameTimer;
    } else {
        startSlowMotion(kSlowMotionForever);
    }
}

void toggleHitBoxes() {
    flip(hitBoxOverlay);
}

void toggleSound() {
    flip(cfgSfx);
}

// Slot 0 is accepted while skills count from 1. Any answer other than 0 is stored as 1, so zSkill
// receives nothing but 0 or 1 from here.
void editSkill() {
    const int slot = askNumber("Char type# ", 0);
    const int skill = askNumber("Skill ID: ", 1);
    const int value = askNumber("Skill value (0/1): ", 2);
    if (slot >= 0 && slot <= kMaxSkillSlot && skill >= 1 && skill <= kMaxSkills)
        zSkill[slot][skill] = value != 0 ? 1 : 0;
}

void changeCharType() {
    const int guy = askNumber("z id#: ", 0);
    const int type = askNumber("Char type: ", 1);
    if (!isCharacter(guy) || zOn[guy] == 0) return;
    setGuyType(guy, type);
    // Comparing curGuy with the answer shows whether setGuyType took the type. If it did not, the
    // character is left running as it is instead of being set up again.
    if (curGuy[guy] == type) initGuy(guy, 1);
}

void flipEvent() {
    const int event = askNumber("Event Number: ", 0);
    if (event >= 1) toggleEvent(event);
}

void setSpecialEvent() {
    const int id = askNumber("Special Event ID: ", 0);
    const int value = askNumber("Special Event value: ", 1);
    if (id >= 1 && id <= kMaxSpecialValues) specialEventValue[id] = value;
}

void cycleRenderFreq() {
    // The values go 1, 2, 3 and back to 1; anything outside that range, such as 0, also leads to
    // 1.
    renderFreq = renderFreq >= 1 && renderFreq < kRenderFreqTop ? renderFreq + 1 : 1;
}

// One key drives two switches. From their start values, 0 for renderSkip and 1 for overlayRectsOn,
// they move in opposite directions: skipping goes on as the path agent's rectangles go off.
void toggleRenderSkip() {
    flip(renderSkip);
    flip(overlayRectsOn);
}

void toggleOverlayShapes() {
    flip(overlayShapesOn);
}

struct HitKey {
    int code;
    void (*act)();
};

// The entries are tested in this order every frame, and several keys hit in one frame all act. The
// digits can be written as characters because their key codes equal the character codes, '0' being
// 48. Lambdas here must capture nothing, or they would not convert to the plain function pointer.
const HitKey kHitKeys[] = {{kKeyTab, [] { flip(eventsPanelOn); }},
                           {kKeyTilde, waitForKey},
                           {'0', addPlayer},
                           {'1', toggleDebugOverlay},
                           {'2', setTopZoom},
                           {'3', toggleComputerPlayers},
                           {'4', fillSuperBars},
                           {'5', turnSkill},
                           {'6', spawnChosenObject},
                           {'7', fillPlayerOneSuperBar},
                           {'8', setLife},
                           {kKeyF1, toggleSlowMotion},
                           {kKeyF1 + 1, toggleHitBoxes},
                           {kKeyF1 + 3, toggleSound},
                           {kKeyF1 + 4, editSkill},
                           {kKeyF1 + 5, changeCharType},
                           {kKeyF1 + 6, flipEvent},
                           {kKeyF1 + 7, setSpecialEvent},
                           {kKeyF1 + 8, cycleRenderFreq},
                           {kKeyF1 + 9, editOpenMapTool},
                           {kKeyF1 + 10, toggleRenderSkip},
                           {kKeyF1 + 11, toggleOverlayShapes}};

bool held(int code, int other) {
    return KeyDown(code) == 1 || KeyDown(other) == 1;
}

void heldKeys() {
    // Holding plus and minus together cancels out, except near the lower limit.
    if (held(kKeyPlus, kKeyPadPlus)) camMaxZoom += kZoomStep;
    // The limit stays at 0.1 or above: 0.105 less one step would be 0.095 and is raised to 0.1.
    if (held(kKeyMinus, kKeyPadMinus)) camMaxZoom = std::max(camMaxZoom - kZoomStep, kZoomLowest);
    // World y grows downwards, so E and U push characters 1 and 2 down by their top fall speed
    // each frame, straight through the position and not through a speed.
    if (KeyDown('E') == 1) zy[1] += zMaxFallSpeed[1];
    if (KeyDown('U') == 1) zy[2] += zMaxFallSpeed[2];
}

// Where the mouse points in the world.
float mouseWorldX() {
    // Undoes the camera: a world x is drawn at x * camZoom - xScr. With MX 300, xScr 100 and zoom
    // 2 the result is 200, and 200 * 2 - 100 gives 300 again. The zoom must not be 0.
    return (static_cast<float>(MX) + xScr) / camZoom;
}
float mouseWorldY() {
    return (static_cast<float>(MY) + yScr) / camZoom;
}

// Returns the lowest slot in use whose box holds the point, or 0 for none. An object's position is
// the middle of its bottom edge, so the box reaches to both sides and upwards from it.
int objectAt(float x, float y) {
    for (int obj = 1; obj <= objAmount && obj <= kMaxObjects; ++obj) {
        if (objOn[obj] != 1) continue;
        // Small objects get a larger box to make them easier to hit: with a half width of 4, an
        // object at x 100 is picked from 90 to 110.
        const float halfWidth = static_cast<float>(std::max(objHalfWidth[obj], kPickWidth));
        const float height = static_cast<float>(std::max(objHeight[obj], kPickHeight));
        if (x >= xobj[obj] - halfWidth && x <= xobj[obj] + halfWidth && y >= yobj[obj] - height &&
            y <= yobj[obj])
            return obj;
    }
    return 0;
}

// The same search from the feet up, but with the character's real box and no least size. The
// isCharacter test also ends the loop should zzamount run past the slots.
int characterAt(float x, float y) {
    for (int guy = 1; guy <= zzamount && isCharacter(guy); ++guy) {
        if (zOn[guy] == 0) continue;
        const float halfWidth = static_cast<float>(zHalfWidth[guy]);
        if (x >= zx[guy] - halfWidth && x <= zx[guy] + halfWidth &&
            y >= zy[guy] - static_cast<float>(zBoxHeight[guy]) && y <= zy[guy])
            return guy;
    }
    return 0;
}

// Platforms are placed by their top left corner, unlike objects and characters. The plain
// rectangle is tested even for a platform with another shape.
int platformAt(float x, float y) {
    for (int plat = 1; plat <= platAmount && plat <= kMaxPlatforms; ++plat) {
        if (platOn[plat] != 1) continue;
        if (x >= platX[plat] && x <= platX[plat] + static_cast<float>(platW[plat]) &&
            y >= platY[plat] && y <= platY[plat] + static_cast<float>(platH[plat]))
            return plat;
    }
    return 0;
}

// F3 and a click: the object, else the character, else the platform under the mouse.
void pickForOverlay() {
    const float x = mouseWorldX();
    const float y = mouseWorldY();
    if (const int obj = objectAt(x, y); obj > 0) {
        // debugCharId holds an object number or a character number, and debugOverlay says which,
        // so the two are set together.
        debugCharId = obj;
        debugOverlay = 2;
        Print("picked object");
    } else if (const int guy = characterAt(x, y); guy > 0) {
        debugCharId = guy;
        debugOverlay = 1;
        Print("picked player");
    } else if (const int plat = platformAt(x, y); plat > 0) {
        // A platform has no value panel, so debugOverlay keeps what it showed before.
        debugPlatId = plat;
        Print("picked platform");
    }
}

void setPathTarget() {
    // The old targets go first, so that the clicked point is the sole one left.
    agentTargets.clear();
    agentTargets.push_back(PathTarget::CreateTarget(static_cast<int>(mouseWorldX()),
                                                    static_cast<int>(mouseWorldY()), kTargetSize,
                                                    kTargetSize, 1));
}

void clicks() {
    if (MouseHit(kLeftButton) == 0) return;
    // The two tests are independent: with F3 and Ctrl both down, one click picks something and
    // sets the target too.
    if (KeyDown(kKeyF3) == 1) pickForOverlay();
    if (held(kKeyLeftControl, kKeyRightControl)) setPathTarget();
}

// One frame of the list: shapes live for the frame they are added in.
void showLabels() {
    if (overlayShapesOn != 1) return;
    int y = kLabelY;
    for (const char* label : kLabels) {
        addShapeText(label, kLabelX, static_cast<float>(y), 1, "white", 1);
        y += kLabelStep;
    }
}

}  // namespace

void developerKeys() {
    if (developerKeysOn != 1) return;
    // The list is queued before the keys are read, so a hit on F12 decides about the list from the
    // next frame on.
    showLabels();
    for (const HitKey& key : kHitKeys)
        if (KeyHit(key.code) > 0) key.act();
    heldKeys();
    clicks();
}

void resetDeveloperKeys() {
    developerKeysOn = 0;
    overlayRectsOn = kOverlayShown;
    overlayShapesOn = kOverlayShown;
    debugPlatId = 0;
}
