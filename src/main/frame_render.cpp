#include "main/frame_render.h"

#include <algorithm>

#include "characters/animation_states.h"
#include "characters/character_drawing.h"
#include "characters/character_slots.h"
#include "frontend/developer_overlays.h"
#include "frontend/settings_files.h"
#include "gameobjects/object_drawing.h"
#include "gameobjects/object_pool.h"
#include "main/dialogue_driver.h"
#include "main/hud.h"
#include "main/pause_loop.h"
#include "main/super_cut_in.h"
#include "main/versus_banners.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/images.h"
#include "shared/camera_shake.h"
#include "shared/camera_state.h"
#include "shared/frame_timing.h"
#include "shared/game_state.h"
#include "shared/message_box.h"
#include "shared/slot_counts.h"
#include "world/flags.h"
#include "world/scenery_drawing.h"

namespace {

constexpr int kLastBackLayer = 3;
constexpr int kFirstFrontLayer = 4;
constexpr int kLastFrontLayer = 5;

// The wait consumes every pending tick, so a slow frame drops ticks instead of catching up; it
// is the only pacing of play.
void clearAndPace() {
    SetColor(bgColorR, bgColorG, bgColorB);
    Cls();
    WaitTimer(curFrameTimer);
}

// Objects of draw layer 1 come before scenery layer 2, those of draw layer 2 before layer 3.
void drawBackLayers() {
    SetScale(camZoom, camZoom);
    for (int layer = 0; layer <= kLastBackLayer; ++layer) {
        if (layer == 2) drawObjectLayer(1, objLayerMax1);
        if (layer == 3) drawObjectLayer(2, objLayerMax2);
        drawBackLayer(layer);
    }
}

void drawFlags() {
    for (int flag = 1; flag <= std::clamp(flagAmount, 0, kMaxFlags); ++flag) {
        const int image = flagImage[flag];
        DrawImage(image, float(flagX[flag] - ImageWidth(image) / 2) * camZoom - xScr,
                  float(flagY[flag] - ImageHeight(image)) * camZoom - yScr, 0);
    }
}

void drawObjectsBeforeCharacters() {
    SetTransform(0, camZoom, camZoom);
    drawObjectLayer(3, objLayerMax3);
    drawFlags();
}

// Characters bound to a scenery piece are drawn with their piece instead; a negative draw pass
// is never drawn.
bool inCharacterPass(int guy, int pass) {
    if (zOn[guy] <= 0 || zScenePiece[guy] != 0) return false;
    const bool attacking = zAniState[guy] == kStateAttack;
    switch (pass) {
        case 1:
            return zDrawLayer[guy] == 0;
        case 2:
            return zDrawLayer[guy] > 0 && !attacking;
        default:
            return zDrawLayer[guy] > 0 && attacking;
    }
}

// A struck character is drawn a second time in additive light while its flash lasts, and the
// flash only counts down while it is drawn here.
void drawWithHitFlash(int guy) {
    renderz(guy);
    if (zHitFlash[guy] <= 0) return;
    SetBlend(kBlendLight);
    renderz(guy);
    SetBlend(kBlendAlpha);
    --zHitFlash[guy];
}

// Draw pass 0 first; then the others, attackers last so that they are drawn over everyone.
void drawCharacters() {
    const int last = std::min(zzamount, kMaxCharacters);
    for (int pass = 1; pass <= 3; ++pass) {
        for (int guy = 1; guy <= last; ++guy) {
            if (inCharacterPass(guy, pass)) drawWithHitFlash(guy);
        }
    }
}

void drawForegroundLayers() {
    for (int layer = kFirstFrontLayer; layer <= kLastFrontLayer; ++layer)
        drawForegroundLayer(layer);
}

void drawSuperCutIns() {
    for (int player = 1; player <= kMaxPlayers; ++player) {
        if (superCutIn[player] == 1) drawSuperCutIn(player);
    }
}

void drawWorld() {
    drawBackdrop();
    drawBackLayers();
    drawObjectsBeforeCharacters();
    drawCharacters();
    drawCarriedObjects();
    drawForegroundLayers();
}

void drawOverWorld() {
    drawHud();
    drawSkipPrompt();
    drawTeamScores();
    drawSuperCutIns();
    runDialogue();
    drawDeveloperOverlays();
    runRoundStartBanner();
    runVersusResult();
    drawMessage();
}

}  // namespace

void renderFrame() {
    if (renderSkip == 1 && framePhase3 != 1) return;
    clearAndPace();
    countDownShake();
    drawWorld();
    drawOverWorld();
    pauseLoop();
    levelExitWipe();
    Flip(cfgVsync);
}

void resetFrameRender() {
    renderSkip = 0;
    debugOverlay = 0;
    hitBoxOverlay = 0;
    eventsPanelOn = 0;
    eventsPanelX = 0;
    debugCharId = 0;
    vsResultSeq = 0;
    vsResultMusic = 0;
}
