/*
 * Steps the round-start and result banners by frame counters. The round start spawns its banner,
 * waits out its frames, then frees the controls; the result locks them, starts its music, spawns
 * the winner's banner and at last asks to leave the level. Neither counter is reset here, so each
 * must be back at zero before its banner can run again.
 */
#include "main/versus_banners.h"

#include <iterator>

#include "characters/character_slots.h"
#include "frontend/settings_files.h"
#include "gameobjects/object_spawn.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/numbers.h"
#include "shared/camera_state.h"
#include "shared/content_folders.h"
#include "shared/facing.h"
#include "shared/game_state.h"
#include "shared/music_tables.h"
#include "shared/slot_counts.h"
#include "world/match_rules.h"

namespace {

constexpr int kRoundStartBannerFrame = 2;
constexpr int kRoundStartFrames = 70;

constexpr int kResultBannerX = 500;
constexpr int kResultBannerY = 500;
constexpr int kResultFrames = 300;
constexpr int kDrawPauseMs = 200;
constexpr int kResultMusicSlot = 1;

// Reading a player's presses once drops those made while the banner held the players.
void dropPresses(int player) {
    if (inputDevice[player] == 0) {
        for (const int* bind : {keyBindUp, keyBindLeft, keyBindRight, keyBindDown, keyBindShoot,
                                keyBindSpecial, keyBindJump, keyBindBlock, keyBindChange})
            KeyHit(bind[player]);
        return;
    }
    for (const int* bind : {joyBindShoot, joyBindSpecial, joyBindJump, joyBindBlock, joyBindChange})
        JoyHit(bind[player], joyPort[player]);
    zJoyXLatch[player] = 0;
}

int resultBannerType() {
    // Tested before the range check, so a draw gets its banner whatever number stands for it.
    if (roundWinner == kDrawWinner) return kDrawBannerType;
    if (roundWinner < 1 || roundWinner >= static_cast<int>(std::size(kWinnerBannerTypes))) return 0;
    return kWinnerBannerTypes[roundWinner];
}

void playResultMusic() {
    // Loaded even with music off; a failed load leaves 0 and is tried again on the next call.
    if (vsResultMusic == 0) vsResultMusic = LoadSound(soundsDir + "music3.wav", 0);
    if (cfgMusic != 1) return;
    // PlaySound takes a new channel, so without this the music already in the slot would play on
    // underneath.
    StopChannel(musicChannel[kResultMusicSlot]);
    musicChannel[kResultMusicSlot] = PlaySound(vsResultMusic);
}

void startResult() {
    playResultMusic();
    const int banner = resultBannerType();
    if (banner != 0) spawnObject(0, kResultBannerX, kResultBannerY, kFaceRight, banner, 0);
    inputLocked = 1;
}

}  // namespace

void runRoundStartBanner() {
    if (roundStartOn != 1) return;
    ++roundStartSeq;
    if (roundStartSeq == kRoundStartBannerFrame)
        spawnObject(0, toInt((viewLeft + viewRight) / 2), toInt((viewTop + viewBottom) / 2),
                    kFaceRight, kRoundStartBannerType, 0);
    // Frames 1 to 70 stop here; frame 71 unlocks input and switches the banner off.
    if (roundStartSeq <= kRoundStartFrames) return;
    inputLocked = 0;
    roundStartOn = 0;
    for (int player = 1; player <= kMaxPlayers; ++player) {
        if (zOn[player] == 1) dropPresses(player);
    }
}

void runVersusResult() {
    if (roundOver != 1 || gameMode != kVersusBattleMode) return;
    ++vsResultSeq;
    if (vsResultSeq == 1) startResult();
    if (vsResultSeq == 2 && roundWinner == kDrawWinner) {
        // Presses made during this pause are dropped by the flushes after it.
        Delay(kDrawPauseMs);
        FlushKeys();
        FlushJoy();
        FlushMouse();
    }
    // First true on frame 301, and set again on each later call while the result still runs.
    if (vsResultSeq > kResultFrames) leaveLevel = 1;
}
