/*
 * Turns devices, computer fighters and scripted keys into per-slot input flags, then turns those
 * flags into walking and new animations. readFrameInput clears the flags and refills them in the
 * order computer, human, script, so a script has the last word. controlCharacters acts on the
 * result and belongs after it, or characters follow the previous frame's flags. The two passes
 * meet in the slot tables: a flag lasts one frame, while a buffer counts down over several. Loops
 * start at slot 1 and stop at zzamount or the end of the tables, whichever comes first.
 */
#include "characters/character_input.h"

#include <algorithm>

#include "characters/animation_engine.h"
#include "characters/animation_states.h"
#include "characters/animation_tables.h"
#include "characters/blows.h"
#include "characters/character_slots.h"
#include "characters/computer_fighter.h"
#include "characters/object_pick_up.h"
#include "characters/path_agent.h"
#include "characters/special_behaviours.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "shared/constant_tables.h"
#include "shared/facing.h"
#include "shared/frame_timing.h"
#include "shared/game_settings.h"
#include "shared/game_state.h"
#include "shared/level_exit_wipe.h"
#include "shared/message_box.h"
#include "shared/overlap_tests.h"
#include "shared/player_controls.h"
#include "shared/slot_counts.h"
#include "shared/sound_tables.h"
#include "shared/versus_settings.h"

namespace {

constexpr int kKeyEscape = 27;
constexpr int kKeyBackspace = 8;

// Group of the kAniWallBounce animation that sidestep starts.
constexpr int kGroupSidestep = 10;

constexpr int kKeyboard = 0;
constexpr int kController = 1;
constexpr int kFallBackMessageFrames = 300;

constexpr float kStickFull = 1.0f;
constexpr float kStickPress = 0.5f;
constexpr float kStickRest = 0.1f;

// Leaves the input buffers and zJoyXLatch alone. Clearing the latch here would turn a stick held
// to one side into a new press every frame.
void clearFlags(int guy) {
    for (int* flag :
         {zUpHold, zDownHold, zLeftHold, zRightHold, zJumpHold, zBlockHold, zUpHit, zDownHit,
          zLeftHit, zRightHit, zAttackHit, zJumpHit, zSpecialHit, zChangeHit, zAnyKey})
        flag[guy] = 0;
}

void checkPause() {
    // Escape is ignored while the level is being left or a transition runs, so the pause menu
    // cannot open over either.
    if (KeyHit(kKeyEscape) && leaveLevel == 0 && transitionSeq == 0) {
        gamePaused = 1;
        menuOption = 9;
        if (cfgSfx == 1) PlaySound(sndAccept);
    }
    if (KeyHit(kKeyBackspace)) backspaceToggle = 1 - backspaceToggle;
}

void startFrame(int guy) {
    clearFlags(guy);
    // zBlocking is rebuilt from zBlocked every frame, so a character still being pushed back
    // counts as blocking even with the block key released.
    if (zBlocked[guy] == 1) {
        zBlocking[guy] = 1;
        zBlow[guy] = 1;
    } else {
        zBlocking[guy] = 0;
    }
    zHazardCooldown[guy] = std::max(zHazardCooldown[guy] - 1, 0);
    zVsButtonA[guy] = 0;
    zVsButtonB[guy] = 0;
}

bool simpleVersus() {
    return gameMode == kVersusBattleMode && vsSimple == 1;
}

// Runs before runComputerPlayers, so the computer code finds this frame's buttons. Only
// computer-controlled slots 1 to 4 in play are read; startFrame has already set the others to 0.
void readSimpleVersus() {
    if (!simpleVersus()) return;
    for (int p = 1; p <= 4; ++p) {
        if (zai[p] != 1 || zOn[p] == 0) continue;
        zVsButtonA[p] = JoyDown(vsButtonA[p], vsJoyPort[p]);
        zVsButtonB[p] = JoyDown(vsButtonB[p], vsJoyPort[p]);
    }
}

void runComputerPlayers() {
    openThreatList();
    for (int guy = 1; guy <= zzamount && isCharacter(guy); ++guy) {
        if (zai[guy] != 1 || zOn[guy] == 0) continue;
        if (zUseSpecialAI[guy] < 1) {
            fighterAI(guy, aiTarget[guy]);
            continue;
        }
        // specialAI runs with the threat list closed, and the list is reopened for the next
        // fighterAI. Each path through the loop must leave it open, because the next turn and the
        // final close both expect that.
        closeThreatList();
        specialAI(guy, aiTarget[guy]);
        openThreatList();
    }
    closeThreatList();
}

// One device input: its flag, zAnyKey and, where it has one, its buffer.
void press(int* flag, int* buffer, int guy) {
    // A held input comes through here every frame and refills its buffer each time, so its
    // countdown really starts at release; a hit fills it once.
    flag[guy] = 1;
    zAnyKey[guy] = 1;
    if (buffer != nullptr) buffer[guy] = kInputBufferFull;
}

void readKeyboard(int guy) {
    struct Binding {
        const int* key;
        int* flag;
        int* buffer;
    };
    const Binding held[] = {
        {keyBindUp, zUpHold, zUpHoldBuf},       {keyBindDown, zDownHold, zDownHoldBuf},
        {keyBindLeft, zLeftHold, zLeftHoldBuf}, {keyBindRight, zRightHold, zRightHoldBuf},
        {keyBindJump, zJumpHold, zJumpHoldBuf}, {keyBindBlock, zBlockHold, zBlockHoldBuf}};
    const Binding hit[] = {{keyBindUp, zUpHit, zUpHitBuf},
                           {keyBindDown, zDownHit, zDownHitBuf},
                           {keyBindLeft, zLeftHit, zLeftHitBuf},
                           {keyBindRight, zRightHit, zRightHitBuf},
                           {keyBindShoot, zAttackHit, zAttackHitBuf},
                           {keyBindJump, zJumpHit, zJumpHitBuf},
                           {keyBindSpecial, zSpecialHit, zSpecialHitBuf},
                           {keyBindChange, zChangeHit, nullptr}};
    // Directions and jump appear in both tables: the frame a key goes down sets the hold and the
    // hit flag, later frames just the hold flag.
    for (const Binding& b : held)
        if (KeyDown(b.key[guy])) press(b.flag, b.buffer, guy);
    for (const Binding& b : hit)
        if (KeyHit(b.key[guy])) press(b.flag, b.buffer, guy);
}

// A stick press toward one side, once until the stick comes back to rest.
void stickPress(int guy, bool toward, int* flag, int* buffer) {
    // One latch serves all four sides, so the first side to pass wins. From rest to x = -0.8, y =
    // -0.8, readStick asks for left first and the up press is dropped.
    if (!toward || zJoyXLatch[guy] != 0) return;
    press(flag, buffer, guy);
    zJoyXLatch[guy] = 1;
}

void readStick(int guy, int port) {
    const float x = JoyX(port);
    const float y = JoyY(port);
    // A hold needs the axis at exactly full deflection, a press just more than half. At x = 0.6
    // the right press is set but zRightHold is not. Negative y is up.
    if (y == -kStickFull) press(zUpHold, zUpHoldBuf, guy);
    if (x == -kStickFull) press(zLeftHold, zLeftHoldBuf, guy);
    if (x == kStickFull) press(zRightHold, zRightHoldBuf, guy);
    if (y == kStickFull) press(zDownHold, zDownHoldBuf, guy);
    stickPress(guy, x < -kStickPress, zLeftHit, zLeftHitBuf);
    stickPress(guy, x > kStickPress, zRightHit, zRightHitBuf);
    stickPress(guy, y < -kStickPress, zUpHit, zUpHitBuf);
    stickPress(guy, y > kStickPress, zDownHit, zDownHitBuf);
    // Both axes must be near the centre to re-arm the latch, so rolling the stick from left to up
    // without passing the centre gives no second press.
    if (x > -kStickRest && x < kStickRest && y > -kStickRest && y < kStickRest) zJoyXLatch[guy] = 0;
}

void readController(int guy) {
    const int port = joyPort[guy];
    // A port outside 0 to kJoyPorts - 1 gives no input at all instead of reaching the Joy calls.
    if (port < 0 || port >= kJoyPorts) return;
    readStick(guy, port);
    if (JoyHit(joyBindSpecial[guy], port)) press(zSpecialHit, zSpecialHitBuf, guy);
    if (JoyHit(joyBindShoot[guy], port)) press(zAttackHit, zAttackHitBuf, guy);
    if (JoyHit(joyBindJump[guy], port)) press(zJumpHit, zJumpHitBuf, guy);
    if (JoyDown(joyBindJump[guy], port)) press(zJumpHold, zJumpHoldBuf, guy);
    if (JoyDown(joyBindBlock[guy], port)) press(zBlockHold, zBlockHoldBuf, guy);
    if (JoyHit(joyBindChange[guy], port)) press(zChangeHit, nullptr, guy);
}

void readPlayers() {
    for (int guy = 1; guy <= zzamount && isCharacter(guy); ++guy) {
        if (zai[guy] != 0 || zOn[guy] == 0) continue;
        // A player whose controller is missing gets no input this frame; the keyboard is read from
        // the next pass on, once inputDevice has changed.
        if (inputDevice[guy] == kKeyboard)
            readKeyboard(guy);
        else if (controllerMissing(guy))
            fallBackToKeyboard(guy);
        else if (inputDevice[guy] == kController)
            readController(guy);
    }
}

void applyScriptedKeys(int guy) {
    // Gives a computer fighter's block the zAnyKey flag and full buffer that press gives a
    // human's.
    if (zai[guy] == 1 && zBlockHold[guy] == 1) {
        zAnyKey[guy] = 1;
        zBlockHoldBuf[guy] = kInputBufferFull;
    }
    // The first key is the trigger: a second or third key waits while it is 0.
    if (zScriptKey1[guy] <= 0) return;
    // The script replaces the frame's input instead of adding to it, though buffers filled earlier
    // keep their count. Keys apply in order, so 1, 15, 12 leaves only the jump press, as 15 clears
    // the flags.
    clearFlags(guy);
    for (int key : {zScriptKey1[guy], zScriptKey2[guy], zScriptKey3[guy]})
        if (key > 0) injectKey(guy, key);
    zScriptKey1[guy] = 0;
    zScriptKey2[guy] = 0;
    zScriptKey3[guy] = 0;
}

void readInputs() {
    readSimpleVersus();
    runComputerPlayers();
    readPlayers();
    for (int guy = 1; guy <= zzamount && isCharacter(guy); ++guy)
        applyScriptedKeys(guy);
}

void countBuffersDown(int guy) {
    for (int* buffer : {zUpHoldBuf, zDownHoldBuf, zLeftHoldBuf, zRightHoldBuf, zJumpHoldBuf,
                        zBlockHoldBuf, zUpHitBuf, zDownHitBuf, zLeftHitBuf, zRightHitBuf,
                        zAttackHitBuf, zJumpHitBuf, zSpecialHitBuf}) {
        // A buffer filled with 12 reaches 0 after twelve calls. An idle one may go negative until
        // a frame with framePhase3 at 1 lifts it back to 0, so test for above 0, not for nonzero.
        buffer[guy] -= 1;
        if (framePhase3 == 1 && buffer[guy] < 0) buffer[guy] = 0;
    }
}

// Starts a move of the move table; a number outside the animations (0 = none) starts nothing.
void startMove(int guy, int move) {
    if (move >= 1 && move <= kMaxAnimations) setAnimation(guy, move, 0);
}

bool onPlatform(int guy) {
    return zonPlat[guy] == 1;
}
bool freeToMove(int guy) {
    return zDoingState[guy] != kDoingMove && zAniState[guy] != kStateHit;
}
bool airborneState(int guy) {
    return zAniState[guy] == kStateMidair || zAniState[guy] == kStateJumping;
}
bool forwardHeld(int guy) {
    return zface[guy] == kFaceRight ? zRightHold[guy] == 1 : zLeftHold[guy] == 1;
}
// Left wins when both directions are held, while walk lets right win. With neither held the facing
// stays.
void turnTowardHeld(int guy) {
    if (zLeftHold[guy] == 1)
        zface[guy] = kFaceLeft;
    else if (zRightHold[guy] == 1)
        zface[guy] = kFaceRight;
}

// Walking speed and facing; 2 walked right, 4 walked left, 0 neither.
void walk(int guy) {
    int walked = 0;
    // A drifting character skips acceleration and friction, but its speed is still clamped and
    // added to its position below.
    if (zDrift[guy] != 1) {
        // The override takes hold at once: at speed 5 with acceleration 1 and an override of 3,
        // holding right gives min(6, 3) = 3.
        const float top = zWalkSpeedOverride[guy] > 0 ? static_cast<float>(zWalkSpeedOverride[guy])
                                                      : zWalkMaxSpeed[guy];
        const float accel = zWalkAccel[guy];
        // Pressing attack or special on a platform cancels the held direction for this frame, so
        // friction applies instead: speed 4 with acceleration 1 becomes 3.
        const bool blocked =
            (zAttackHit[guy] == 1 || zSpecialHit[guy] == 1) && onPlatform(guy) && accel != 0.0f;
        if (zRightHold[guy] == 1 && !blocked) {
            zSpeedX[guy] = std::min(zSpeedX[guy] + accel, top);
            walked = kFaceRight;
        } else if (zLeftHold[guy] == 1 && !blocked) {
            zSpeedX[guy] = std::max(zSpeedX[guy] - accel, -top);
            walked = kFaceLeft;
        } else if (zSpeedX[guy] > 0.0f) {
            // Stopping at 0 keeps friction from reversing the walk: 0.3 less 0.5 gives 0, not
            // -0.2.
            zSpeedX[guy] = std::max(zSpeedX[guy] - accel, 0.0f);
        } else if (zSpeedX[guy] < 0.0f) {
            zSpeedX[guy] = std::min(zSpeedX[guy] + accel, 0.0f);
        }
    }
    // A negative top speed from a type file would leave no range at all: it holds the speed at 0.
    const float limit = std::max(zWalkMaxSpeed[guy], 0.0f);
    zSpeedX[guy] = std::clamp(zSpeedX[guy], -limit, limit);
    // The speed has already been updated here, so a character frozen in hit-stop keeps its
    // position but not necessarily its speed.
    if (zNoTurn[guy] == 1 || zBlowStill[guy] == 1) return;
    if (walked == kFaceRight && zRightHold[guy] == 1) zface[guy] = kFaceRight;
    if (walked == kFaceLeft && zLeftHold[guy] == 1) zface[guy] = kFaceLeft;
    if (zAniState[guy] == kStateWalk) zAniFace[guy] = zface[guy];
    zx[guy] += zSpeedX[guy];
}

// Down held: drop through a one-way platform, or crouch. True when the frame ends here.
bool crouchOrDrop(int guy) {
    // The drop ends the frame so that the same jump press does not also reach jump. A crouch lets
    // the frame go on, so attack and special can still use the held down key.
    if (zDownHold[guy] != 1) return false;
    const bool free = zHit[guy] == 0 && freeToMove(guy);
    if (zJumpHit[guy] == 1 && onPlatform(guy) && zOnSolidPlat[guy] == 0 && free) {
        zDropping[guy] = 1;
        zDropTime[guy] = 1;
        zDropSeq[guy] = 0;
        return true;
    }
    if (onPlatform(guy) && free && zAniType[guy] != kAniCrouch) setAnimation(guy, kAniCrouch, 1);
    return false;
}

// Down goes before up, and up before forward. Holding backward gives the still move.
int airMove(int guy) {
    if (zDownHold[guy] == 1) return zAniAirDown[guy];
    if (zUpHold[guy] == 1) return zAniAirUp[guy];
    if (forwardHeld(guy)) return zAniAirForward[guy];
    return zAniAirStill[guy];
}

int groundMove(int guy) {
    // An idle character turns first, so a direction held behind it becomes forward and picks the
    // forward attack.
    if (zDoingState[guy] == 0) turnTowardHeld(guy);
    if (zUpHold[guy] == 1) return zAniAttackUp[guy];
    int move = zAniAttackStill[guy];
    if (zDownHold[guy] == 1) {
        move = zAniAttackDown[guy];
    } else if (forwardHeld(guy)) {
        turnTowardHeld(guy);
        move = zAniAttackForward[guy];
    }
    // For slot 1, an enemy within 100 in front replaces the still, down or forward attack. The up
    // attack has already returned.
    if (guy == 1 && enemyInFront(1, 100) == 1) move = kAniAttackNearEnemy;
    return move;
}

// Attack pressed: the air or ground move. True when a move started.
bool attack(int guy) {
    if (zAttackHit[guy] != 1 || zAniType[guy] == kAniLedgeHang) return false;
    int move = 0;
    // The air case does not ask for freeToMove, so a press aloft can cut into a running move. On a
    // platform a running move or the hit state refuses it.
    if (!onPlatform(guy) && airborneState(guy)) {
        clearHitLinks(guy);
        move = airMove(guy);
    } else if (onPlatform(guy) && freeToMove(guy)) {
        clearHitLinks(guy);
        zGuard[guy] += 10.0f;
        move = groundMove(guy);
    } else {
        return false;
    }
    startMove(guy, move);
    // Also true when the table gave 0 and startMove did nothing: the press is used up, and neither
    // special nor jump runs this frame.
    return true;
}

int specialMove(int guy) {
    if (zUpHold[guy] == 1) {
        turnTowardHeld(guy);
        return zAniSpecialUp[guy];
    }
    if (zDownHold[guy] == 1) {
        // On the ground the down special needs a crouch or a walk; otherwise 0 starts nothing, yet
        // special still ends the frame.
        if (zAniType[guy] != kAniCrouch && zAniState[guy] != kStateWalk && !airborneState(guy))
            return 0;
        turnTowardHeld(guy);
        return zAniSpecialDown[guy];
    }
    if (zLeftHold[guy] == 1 || zRightHold[guy] == 1) {
        turnTowardHeld(guy);
        return zAniSpecialForward[guy];
    }
    // Reached with no direction held. The full bar is spent here, before startMove looks at the
    // move number.
    if (zSuperBar[guy] >= 100) {
        zSuperBar[guy] = 0;
        return zAniSpecialSuper[guy];
    }
    return zAniSpecialStill[guy];
}

// Special pressed. True when the frame ends here, a move started or not.
bool special(int guy) {
    if (zSpecialHit[guy] != 1 || zAniType[guy] == kAniLedgeHang) return false;
    const bool grounded = onPlatform(guy) && freeToMove(guy);
    const bool airborne = !onPlatform(guy) && airborneState(guy);
    if (!grounded && !airborne) return false;
    clearHitLinks(guy);
    const int move = specialMove(guy);
    startMove(guy, move);
    return true;
}

// A jump press on a platform makes the double jump available again, even when the character is not
// free to jump. Aloft, the double jump needs a running move in the midair state and works once
// until zJump2 is cleared.
void jump(int guy) {
    if (zJumpHit[guy] != 1) return;
    if (onPlatform(guy)) {
        zJump2[guy] = 0;
        if (freeToMove(guy)) setAnimation(guy, kAniJump, 0);
    } else if (zNoDoubleJump[guy] == 0 && zJump2[guy] == 0 && zDoingState[guy] == kDoingMove &&
               zAniState[guy] == kStateMidair && zAniType[guy] != kAniLedgeHang) {
        zJump2[guy] = 1;
        setAnimation(guy, kAniJump, kGroupDoubleJump);
    }
}

// Needs a fresh left or right press while the block is up; a direction that was already held does
// nothing.
void sidestep(int guy) {
    if (zBlocked[guy] != 0 || zBlockHold[guy] != 1 || zAniState[guy] != kStateBlockHigh ||
        !onPlatform(guy))
        return;
    int side = 0;
    if (zLeftHit[guy] == 1)
        side = kFaceLeft;
    else if (zRightHit[guy] == 1)
        side = kFaceRight;
    if (side == 0) return;
    zface[guy] = side;
    zAniFace[guy] = side;
    setAnimation(guy, kAniWallBounce, kGroupSidestep);
}

void controlCharacter(int guy) {
    countBuffersDown(guy);
    if (skipShown == 1) return;
    // Back to the full height every frame, so a lowered box lasts only until this line runs again.
    zBoxHeight[guy] = zBaseHeight[guy];
    if (showAI == 1) updatePathAgent(guy);
    walk(guy);
    // The order sets the priority: the first step that returns true ends the frame. With attack
    // and special pressed together, attack is tried first. Walking comes before all of them, so a
    // character moves even on the frame a move starts.
    if (pickUpObject(guy)) return;
    if (crouchOrDrop(guy)) return;
    if (attack(guy)) return;
    if (special(guy)) return;
    jump(guy);
    sidestep(guy);
}

}  // namespace

// Codes 6 and 7 are backward and forward, so they depend on the facing: code 6 holds left for a
// character facing right. Codes 10 and 11 hold right and left whatever the facing. Neither zAnyKey
// nor a buffer is set, and unknown codes do nothing.
void injectKey(int guy, int code) {
    if (!isCharacter(guy)) return;
    const bool right = zface[guy] == kFaceRight;
    switch (code) {
        case 1:
        case 2:
            zAttackHit[guy] = 1;
            break;
        case 3:
            zBlockHold[guy] = 1;
            break;
        case 4:
            zDownHold[guy] = 1;
            break;
        case 5:
            zUpHold[guy] = 1;
            break;
        case 6:
            (right ? zLeftHold : zRightHold)[guy] = 1;
            break;
        case 7:
            (right ? zRightHold : zLeftHold)[guy] = 1;
            break;
        case 8:
            zJumpHold[guy] = 1;
            break;
        case 9:
            zAttackHit[guy] = 1;
            zSpecialHit[guy] = 1;
            break;
        case 10:
            zRightHold[guy] = 1;
            break;
        case 11:
            zLeftHold[guy] = 1;
            break;
        case 12:
            zJumpHit[guy] = 1;
            break;
        case 13:
            zJumpHold[guy] = 0;
            break;
        case 14:
            zSpecialHit[guy] = 1;
            break;
        case 15:
            clearFlags(guy);
            break;
        default:
            break;
    }
}

int enemyInFront(int guy, int range) {
    if (!isCharacter(guy)) return 0;
    // The search box runs from 50 above the feet to 100 below, as y grows downward: feet at 400
    // give 350 to 500. Facing left from x = 300 with range 100, it spans 200 to 300.
    const int top = static_cast<int>(zy[guy] - 50.0f);
    const int left =
        static_cast<int>(zface[guy] == kFaceRight ? zx[guy] : zx[guy] - static_cast<float>(range));
    for (int other = 1; other <= zzamount && isCharacter(other); ++other) {
        if (other == guy || zOn[other] == 0 || zLife[other] <= 0 || zTeam[other] == zTeam[guy])
            continue;
        // Without this test the 2-wide box of an enemy just behind could touch the edge: at 299 it
        // reaches 301, past a character at 300 facing right. An equal x is not ahead.
        const bool ahead = zface[guy] == kFaceRight ? zx[other] > zx[guy] : zx[other] < zx[guy];
        if (ahead && rectsOverlap(static_cast<int>(zx[other]), static_cast<int>(zy[other]), 2, 2,
                                  left, top, range, 150) == 1)
            return 1;
    }
    return 0;
}

// The range check comes first because the operands after it index the tables with player.
bool controllerMissing(int player) {
    return player >= 1 && player <= kMaxPlayers && inputDevice[player] == kController &&
           zOn[player] == 1 && zai[player] == 0 && JoyAttached(joyPort[player]) == 0;
}

void fallBackToKeyboard(int player) {
    Print("controller not plugged?");
    showMessageInPlay("Controller lag input detected for player #" + intText(player) +
                          ". it's probably unplugged. disabling it and setting it to keyboard.",
                      "yellow", kFallBackMessageFrames);
    // This also makes controllerMissing false, so the message is not raised again each frame.
    // Plugging the controller back in does not undo it here.
    inputDevice[player] = kKeyboard;
}

void readFrameInput() {
    checkPause();
    for (int guy = 1; guy <= zzamount && isCharacter(guy); ++guy)
        startFrame(guy);
    // The flags were cleared above, so a locked frame has no input, and scripted keys stay queued
    // until the lock ends.
    if (inputLocked != 1) readInputs();
    MX = MouseX();
    MY = MouseY();
}

void controlCharacters() {
    for (int guy = 1; guy <= zzamount && isCharacter(guy); ++guy)
        if (zOn[guy] != 0) controlCharacter(guy);
}
