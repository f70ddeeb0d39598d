/*
 * Draws the fixed-size texts and images that lie over the world, plus the markers that follow
 * helper characters through it. The map on the screen decides between the stage panel and the
 * hub's door line. drawHud runs first in the render pass and sets the scale and font size; the
 * skip prompt and the team scores set neither themselves.
 */
#include "main/hud.h"

#include <algorithm>
#include <string>

#include "characters/character_slots.h"
#include "platform/graphics.h"
#include "platform/images.h"
#include "platform/numbers.h"
#include "shared/bitmap_font.h"
#include "shared/camera_state.h"
#include "shared/game_state.h"
#include "shared/progress_tables.h"
#include "shared/resource_images.h"
#include "shared/slot_counts.h"
#include "shared/text_helpers.h"
#include "world/match_rules.h"
#include "world/platforms.h"

namespace {

constexpr int kHudLineHeight = 34;

constexpr double kLifeBarPixelsPerLife = 2.2;
constexpr int kLifeBarWidth = 213;
constexpr int kLifeBarHeight = 24;
constexpr int kLifeBarX = 151;
constexpr int kLifeBarY = 78;
constexpr int kStageLabelX = 585;
constexpr int kStageLabelY = 78;
constexpr int kScoreX = 300;
constexpr int kScoreY = 45;
constexpr int kScoreDigits = 6;
constexpr int kDoorLineX = 10;
constexpr int kDoorLineY = 718;

constexpr int kFirstHelperSlot = 5;  // slots 1 to 4 are the players
constexpr float kMarkerLeft = 15.0f;
constexpr float kMarkerAbove = 35.0f;
constexpr int kMarkerRise = 25;  // above the top of the body

constexpr int kTeamScoreY = 708;

// An exit taken moves curMap on at once, while the map it leaves stays on the screen under the
// closing bars until they have closed.
int mapOnScreen() {
    return stageCleared == 1 ? prevMap : curMap;
}

void drawText(int x, int y, const std::string& text) {
    drawBitmapText(x, y, text, 0, kHudLineHeight);
}

// Life 97 to 100 all fill the bar; life 0 or below shows none of it.
void drawLifeBar() {
    // Life 50 gives 110 px and life 96 gives 211; life 100 would give 220 and is cut to 213.
    const int w = std::clamp(toInt(zLife[1] * kLifeBarPixelsPerLife), 0, kLifeBarWidth);
    // The source width equals the drawn width, so a falling life crops the bar from the right
    // instead of squeezing it.
    DrawSubImageRect(lifeBarImage, kLifeBarX, kLifeBarY, float(w), kLifeBarHeight, 0, 0, float(w),
                     kLifeBarHeight, 0);
}

void drawStageHud() {
    SetColor(255, 255, 255);
    DrawImage(hudImage, 0, 0, 0);
    drawLifeBar();
    drawText(kStageLabelX, kStageLabelY, "1-" + intText(mapOnScreen()));
    drawText(kScoreX, kScoreY, zeroPad(intText(points[1]), kScoreDigits));
}

// In the current colour.
void drawStageDoorLine() {
    const int stage = zStageDoor[1];
    // The update pass zeroes the door number every frame until a trigger area sets it again, so
    // the line goes once player 1 has left the door.
    if (stage <= 0) return;
    drawText(kDoorLineX, kDoorLineY,
             "Stage# " + intText(stage) + " - secrets: " + intText(secretsFoundOf(stage)) + " / " +
                 intText(secretTotalOf(stage)));
}

bool isComputerHelper(int guy) {
    return zOn[guy] == 1 && zai[guy] == 1 && zIsHelper[guy] == 1;
}

void drawHelperMarkers() {
    for (int guy = kFirstHelperSlot; guy <= std::min(zzamount, kMaxCharacters); ++guy) {
        if (!isComputerHelper(guy)) continue;
        // The rise above the body is in world pixels and grows with the zoom, while the last
        // offsets stay in screen pixels. At zoom 2, feet at y 300, base height 60 and yScr 100
        // give (300 - 85) * 2 - 35 - 100 = 295.
        DrawImage(playerMarker[1], zx[guy] * camZoom - kMarkerLeft - xScr,
                  (zy[guy] - float(zBaseHeight[guy] + kMarkerRise)) * camZoom - kMarkerAbove - yScr,
                  0);
    }
}

}  // namespace

void drawHud() {
    // The world is drawn at the camera's zoom, which would otherwise carry over to the panel.
    SetScale(1, 1);
    fontSize = 1;
    if (mapOnScreen() == kHubMap) {
        drawStageDoorLine();
    } else {
        drawStageHud();
    }
    drawHelperMarkers();
}

void drawSkipPrompt() {
    if (skipShown == 1) drawText(824, 688, "SKIP >>");
}

void drawTeamScores() {
    if (gameMode != kCaptureTheFlagMode) return;
    SetColor(255, 0, 0);
    drawText(20, kTeamScoreY, "p: " + intText(teamScore[1]));
    SetColor(0, 255, 0);
    drawText(894, kTeamScoreY, "p: " + intText(teamScore[2]));
}
