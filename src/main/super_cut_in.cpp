/*
 * Runs each player's cut-in from a frame counter: starting one zeroes the counter and sets slow
 * motion aside, and each draw call then advances it, moves the portrait and paints the stripes
 * with the portrait on top. The first draw places the portrait just off the screen edge, so the
 * start must come before the draws. The draw after the last slide frame ends the cut-in and gives
 * slow motion back.
 */
#include "main/super_cut_in.h"

#include "characters/character_slots.h"
#include "main/camera.h"
#include "platform/graphics.h"
#include "platform/images.h"
#include "platform/numbers.h"
#include "shared/camera_state.h"
#include "shared/facing.h"
#include "shared/portraits.h"
#include "shared/slow_motion.h"

namespace {

constexpr int kFromLeft = 2;
constexpr int kFromRight = 4;
constexpr int kSlideIn = 15;   // last frame of the slide in
constexpr int kHoldEnd = 30;   // last frame standing still
constexpr int kSlideOut = 50;  // last frame of the slide out
constexpr int kSlideStep = 20;
constexpr int kScreenW = 1024;
constexpr float kLowerScreenFrom = 240.0f;
constexpr int kHighY = 100;  // for a player in the lower part of the screen
constexpr int kLowY = 250;
constexpr int kStripes = 12;
constexpr int kStripeHeight = 10;

// Gives image 0 for a type outside 1 to kMaxAvatarTypes, so the table is not indexed with it.
int portrait(int player) {
    const int type = curGuy[player];
    return type >= 1 && type <= kMaxAvatarTypes ? typeAvatar[type] : 0;
}

void placePortrait(int player) {
    if (zface[player] == kFaceRight) {
        superCutInX[player] = -ImageWidth(portrait(player));
        superCutInDir[player] = kFromLeft;
    } else {
        superCutInX[player] = kScreenW;
        superCutInDir[player] = kFromRight;
    }
    superCutInY[player] = zy[player] - yScr > kLowerScreenFrom ? kHighY : kLowY;
}

void slidePortrait(int player) {
    const int seq = superCutInSeq[player];
    const int inward = superCutInDir[player] == kFromLeft ? kSlideStep : -kSlideStep;
    if (seq <= kSlideIn) {
        superCutInX[player] += inward;
    } else if (seq > kHoldEnd && seq <= kSlideOut) {
        // Sliding out takes 20 frames against 15 for sliding in, so a portrait that came in by 300
        // pixels leaves by 400 and ends 100 beyond where it started.
        superCutInX[player] -= inward;
    }
}

// Each character type has its own colours of stripe.
void setStripeColor(int type) {
    switch (type) {
        case 1: {
            const int v = Rand(90, 150);
            SetColor(v, v, v);
            break;
        }
        case 2: {
            const int v = Rand(0, 80);
            SetColor(v, v, 255);
            break;
        }
        case 3:
            SetColor(0, Rand(70, 150), 0);
            break;
        case 4:
            SetColor(Rand(150, 250), 0, 0);
            break;
        default: {
            const int g = Rand(83, 143);
            const int b = Rand(0, 88);
            SetColor(255, g, b);
            break;
        }
    }
}

void drawStripes(int player) {
    for (int i = 0; i < kStripes; ++i) {
        // The colour is picked anew for each stripe on each frame, so the band flickers.
        setStripeColor(curGuy[player]);
        DrawRect(0.0f, static_cast<float>(superCutInY[player] + i * kStripeHeight),
                 static_cast<float>(kScreenW), static_cast<float>(kStripeHeight));
    }
}

}  // namespace

void startSuperCutIn(int player) {
    superCutIn[player] = 1;
    superCutInSeq[player] = 0;
    zSuperBar[player] = 0;
    slowMotionSaved = slowMotionOn;
    slowMotionOn = 0;
}

void drawSuperCutIn(int player) {
    superCutInSeq[player] += 1;
    if (superCutInSeq[player] == 1) placePortrait(player);
    slidePortrait(player);
    // Frame 51 clears the running flag but still goes on to the drawing below, one last time.
    if (superCutInSeq[player] > kSlideOut) {
        slowMotionOn = slowMotionSaved;
        superCutIn[player] = 0;
        zSuperBar[player] = 0;
    }
    drawStripes(player);
    // Without this the last stripe's colour would tint the portrait.
    SetColor(255, 255, 255);
    DrawImage(portrait(player), static_cast<float>(superCutInX[player]),
              static_cast<float>(superCutInY[player]), 0);
}
