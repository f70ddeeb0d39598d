/*
 * Tests one whole frame at a time: each test fills the global scenery, character, dialogue or
 * overlay tables, calls renderFrame, then reads the draw log, the flip count and the changed
 * globals. Pictures act as identities, since each scenery piece gets one of its own and its draws
 * can be picked out of the log. The log grows over frames, so tests that look at a later frame's
 * draws clear it first. Besides drawing, renderFrame advances state such as piece rotation, hit
 * flash, shake count, dialogue and the events panel, which is why several tests check counters
 * rather than pictures.
 */
#include "main/frame_render.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "characters/character_slots.h"
#include "frontend/developer_overlays.h"
#include "frontend/settings_files.h"
#include "gameobjects/object_pool.h"
#include "main/camera.h"
#include "platform/input.h"
#include "shared/camera_shake.h"
#include "shared/camera_state.h"
#include "shared/frame_timing.h"
#include "shared/game_state.h"
#include "shared/overlay_shapes.h"
#include "shared/resource_images.h"
#include "shared/slot_counts.h"
#include "tests/main/render_fixture.h"
#include "world/dialogue.h"
#include "world/flags.h"
#include "world/scenery_drawing.h"
#include "world/scenery_layers.h"
#include "world/trigger_areas.h"

namespace {

constexpr int kKeyX = 88;

class FrameRenderTest : public RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        curMap = 1;
        // A view of exactly one screen at the origin: at zoom 1, world and screen positions are
        // then the same number, and anything far beyond 1024 is out of sight.
        viewLeft = 0.0f;
        viewRight = 1024.0f;
        viewTop = 0.0f;
        viewBottom = 768.0f;
    }

    // A piece of the layer with its own picture; gives the picture.
    int addPiece(int layer, float x, float y, int dynamic) {
        // Pieces count from 1, so the count after adding is also the new piece's index. Tests rely
        // on this when they set further fields of piece 1, 2 or 3.
        const int piece = ++tileAmount[layer];
        tileX[layer][piece] = x;
        tileY[layer][piece] = y;
        tileDynamic[layer][piece] = dynamic;
        tilePic[layer][piece] = image(4, 4);
        return tilePic[layer][piece];
    }

    // The order in which the given pictures were first drawn.
    static std::vector<int> drawOrder(const std::vector<int>& pictures) {
        std::vector<int> order;
        for (const DrawRecord& record : drawLog()) {
            for (int picture : pictures) {
                // Only a picture's first draw counts, so one drawn repeatedly still appears once.
                // One never drawn is absent, which makes the comparison fail on length.
                if (record.image == picture &&
                    std::find(order.begin(), order.end(), picture) == order.end())
                    order.push_back(picture);
            }
        }
        return order;
    }
};

TEST_F(FrameRenderTest, DrawsBackdropLayersFlagsForegroundAndHudInOrder) {
    // A zoom and scroll other than the defaults tell the two paths apart: a piece sent through the
    // camera lands at x * 2 - 300, one that skips it keeps its own x. The very wide view keeps
    // each piece in sight.
    camZoom = 2.0f;
    xScr = 300.0f;
    yScr = 100.0f;
    viewLeft = -5000.0f;
    viewRight = 5000.0f;
    viewTop = -5000.0f;
    viewBottom = 5000.0f;
    const int parallax = addPiece(0, 100, 50, 0);
    tileParallaxY[0][1] = 0.999f;
    // Added after the parallax piece yet expected before it: a vertical factor of exactly 1 makes
    // it a backdrop, drawn ahead of the rest of layer 0.
    const int backdrop = addPiece(0, 10, 20, 1);
    tileParallaxY[0][2] = 1.0f;
    const int back = addPiece(1, 0, 0, 0);
    const int nearest = addPiece(3, 0, 0, 1);
    const int front = addPiece(4, 0, 0, 0);
    flagAmount = 1;
    flagImage[1] = image(10, 30);
    flagX[1] = 300;
    flagY[1] = 400;
    hudImage = image(10, 10);

    renderFrame();

    // The pictures are passed in a different order from the expected one, so the result can only
    // come from the log.
    EXPECT_EQ(drawOrder({hudImage, front, flagImage[1], nearest, back, parallax, backdrop}),
              (std::vector<int>{backdrop, parallax, back, nearest, flagImage[1], front, hudImage}));
    // The backdrop stays at its screen position, unscaled; 0.999 goes through the camera.
    ASSERT_EQ(drawsOf(backdrop).size(), 1u);
    EXPECT_EQ(drawsOf(backdrop)[0].x, 10);
    EXPECT_EQ(drawsOf(backdrop)[0].y, 20);
    EXPECT_EQ(drawsOf(backdrop)[0].scaleX, 1.0f);
    EXPECT_EQ(drawsOf(parallax)[0].x, 100 * 2 - 300);
    EXPECT_EQ(drawsOf(parallax)[0].y, 50 * 2 - 100);
    EXPECT_EQ(drawsOf(parallax)[0].scaleX, 2.0f);
    // A flag stands on its point: half its width of 10 goes to the left and its full height of 30
    // goes up, before zoom and scroll. That gives 290 and 640.
    EXPECT_EQ(drawsOf(flagImage[1])[0].x, (300 - 5) * 2 - 300);
    EXPECT_EQ(drawsOf(flagImage[1])[0].y, (400 - 30) * 2 - 100);
    EXPECT_EQ(flippedFrames(), 1);
}

// A start piece, kind 2, works out an offset from its distance and speed; an end piece, kind 3,
// has none of its own and takes the one last stored. Draw order therefore decides which offset an
// end piece gets.
TEST_F(FrameRenderTest, MovingPairsKeepTheDepthOffsetsOfTheLastStartPiece) {
    // Drawn before any start piece has stored an offset, so it appears at its plain position in
    // this first frame.
    const int endBeforeAnyStart = addPiece(0, 100, 100, 1);
    tileKind[0][1] = 3;
    const int standing = addPiece(0, 0, 0, 1);
    tileKind[0][2] = 2;  // no speed: drawn without an offset
    const int standingEnd = addPiece(0, 50, 50, 1);
    tileKind[0][3] = 3;
    const int start = addPiece(1, 0, 0, 1);
    tileKind[1][1] = 2;
    tileXspeed[1][1] = 2.0f;
    tileYspeed[1][1] = 4.0f;
    const int end = addPiece(1, 100, 100, 1);
    tileKind[1][2] = 3;

    renderFrame();
    EXPECT_EQ(drawsOf(endBeforeAnyStart)[0].x, 100);
    EXPECT_EQ(drawsOf(endBeforeAnyStart)[0].y, 100);
    EXPECT_EQ(drawsOf(standing)[0].x, 0);
    EXPECT_EQ(drawsOf(standingEnd)[0].x, 50);
    EXPECT_EQ(drawsOf(start)[0].x, -256);  // (0 + 512 - 0) / 2
    EXPECT_EQ(drawsOf(start)[0].y, -96);   // (0 + 384 - 0) / 4
    EXPECT_EQ(drawsOf(end)[0].x, 100 - 256);
    EXPECT_EQ(drawsOf(end)[0].y, 100 - 96);

    // The offsets carry over into the next frame.
    tileAmount[0] = 1;
    // Only the first end piece is left in layer 0, and it is drawn before layer 1 stores anything
    // new. Its shift of 256 and 96 can only come from the frame before; without clearing the log,
    // index 0 would still be the old draw.
    clearDrawLog();
    renderFrame();
    EXPECT_EQ(drawsOf(endBeforeAnyStart)[0].x, 100 - 256);
    EXPECT_EQ(drawsOf(endBeforeAnyStart)[0].y, 100 - 96);
}

TEST_F(FrameRenderTest, ForegroundStartPiecesAreAlwaysSeenAndMeasureFrom683) {
    // At 50000 both pieces lie far outside the view. The start piece must be drawn all the same,
    // because its offset can bring it a long way from its stored position; the plain piece beside
    // it is left out.
    const int start = addPiece(4, 50000, 0, 1);
    tileKind[4][1] = 2;
    tileXspeed[4][1] = 100.0f;
    tileYspeed[4][1] = 1.0f;
    const int far = addPiece(5, 50000, 0, 0);
    renderFrame();
    ASSERT_EQ(drawsOf(start).size(), 1u);
    EXPECT_EQ(drawsOf(start)[0].x, 50000 + 493);  // (683 - 50000) / 100 = -493.17
    EXPECT_TRUE(drawsOf(far).empty());
}

TEST_F(FrameRenderTest, TurningPiecesTurnBehindAlwaysAndInFrontWhileSeen) {
    struct Case {
        int layer;
        float x;
        float drawnAt;  // rotation drawn with, or -1 when not drawn
        float after;
    };
    // Layer 1 turns before drawing, so the first draw already shows 5, and it turns out of sight
    // too. Layer 4 draws first, showing 0, and turns only when it was drawn, so out of sight it
    // stays at 0.
    const Case cases[] = {{1, 100, 5, 5}, {1, 9000, -1, 5}, {4, 100, 0, 5}, {4, 9000, -1, 0}};
    for (const Case& c : cases) {
        // Emptying the layer makes the next piece number 1 again, the index whose rotation and
        // spin are set here.
        tileAmount[c.layer] = 0;
        tileRotation[c.layer][1] = 0.0f;
        clearDrawLog();
        const int picture = addPiece(c.layer, c.x, 100, 1);
        tileSpin[c.layer][1] = 5.0f;
        renderFrame();
        const auto draws = drawsOf(picture);
        if (c.drawnAt < 0) {
            EXPECT_TRUE(draws.empty()) << c.layer << " " << c.x;
        } else {
            ASSERT_EQ(draws.size(), 1u) << c.layer << " " << c.x;
            EXPECT_EQ(draws[0].rotation, c.drawnAt) << c.layer << " " << c.x;
        }
        EXPECT_EQ(tileRotation[c.layer][1], c.after) << c.layer << " " << c.x;
    }
}

TEST_F(FrameRenderTest, HitFlashCountsDownOnlyWhileDrawnInTheCharacterPasses) {
    struct Case {
        int on;
        int drawLayer;
        int aniState;
        int scenePiece;
        int flashAfter;
    };
    const Case cases[] = {
        {1, 0, 1, 0, 9},    // first pass
        {1, 1, 1, 0, 9},    // second pass
        {1, 1, 0, 0, 9},    // attacking, third pass
        {2, 0, 1, 0, 9},    // any zOn above 0
        {1, -1, 1, 0, 10},  // negative pass: never drawn
        {0, 0, 1, 0, 10},   // not in play
        {1, 0, 1, 1, 10},   // bound to a scenery piece: drawn with it, never flashes
    };
    zzamount = 1;
    for (const Case& c : cases) {
        zOn[1] = c.on;
        zDrawLayer[1] = c.drawLayer;
        zAniState[1] = c.aniState;
        zScenePiece[1] = c.scenePiece;
        zHitFlash[1] = 10;
        renderFrame();
        EXPECT_EQ(zHitFlash[1], c.flashAfter) << c.on << " " << c.drawLayer << " " << c.scenePiece;
        // The flash must not leave its blend mode behind, or whatever is drawn next would be
        // blended wrongly.
        EXPECT_EQ(GetBlend(), kBlendAlpha);
    }
    // The last row left the character bound to scenery with its flash at 10. Once freed it loses
    // one a frame, and twelve frames show that it stops at 0 instead of going to -2.
    zScenePiece[1] = 0;
    for (int frame = 0; frame < 12; ++frame)
        renderFrame();
    EXPECT_EQ(zHitFlash[1], 0);
}

TEST_F(FrameRenderTest, ShakeEndsAfterItsTimePlusOneFrames) {
    shakeOn = 1;
    shakeSeq = 0;
    shakeTime = 2;
    // Each rendered frame counts the shake once. With a time of 2 the counts 1 and 2 keep it on,
    // and only 3, above the time, ends it.
    renderFrame();
    renderFrame();
    EXPECT_EQ(shakeOn, 1);
    renderFrame();
    EXPECT_EQ(shakeOn, 0);
    EXPECT_EQ(shakeSeq, 3);
}

TEST_F(FrameRenderTest, RenderSkipDrawsOnlyOnFramesOfPhaseOne) {
    hudImage = image(10, 10);
    renderSkip = 1;
    framePhase3 = 2;
    renderFrame();
    // A skipped frame neither draws nor flips, so the picture already on the screen stays up.
    EXPECT_TRUE(drawLog().empty());
    EXPECT_EQ(flippedFrames(), 0);
    framePhase3 = 1;
    renderFrame();
    EXPECT_EQ(drawsOf(hudImage).size(), 1u);
    EXPECT_EQ(flippedFrames(), 1);
}

TEST_F(FrameRenderTest, SkippableDialogueIgnoresEarlyPressesAndSwallowsThem) {
    zOn[1] = 1;
    inputDevice[1] = 0;
    keyBindShoot[1] = kKeyX;
    dialogScript = 1;
    // A second line follows, so skipping the first does not end the dialogue and dialogScript
    // stays 1 in all three cases.
    dialogList = {Dialog::Create("Hello", 0, 0), Dialog::Create("Bye", 0, 0)};
    dialogSkip = 1;
    inputLocked = 1;
    struct Case {
        int shownFrames;  // before this frame's update counts one more
        int attackAfter;  // 1: the press skipped the line
    };
    // The update raises the count before the press is judged: 24 becomes 25 and is still too
    // early, 25 becomes 26 and is accepted. An early press is used up, leaving no attack for
    // player 1.
    for (const Case& c : {Case{9, 0}, Case{24, 0}, Case{25, 1}}) {
        dialogList.front().textSeq = c.shownFrames;
        zAttackHit[1] = 0;
        // Press and release are both filed under the current flip count, so they belong to the
        // frame about to be rendered.
        scriptKey(flippedFrames(), kKeyX, true);
        scriptKey(flippedFrames(), kKeyX, false);
        renderFrame();
        EXPECT_EQ(zAttackHit[1], c.attackAfter) << c.shownFrames;
        EXPECT_EQ(dialogScript, 1);
    }
}

TEST_F(FrameRenderTest, DialogueEndsWhenItsLinesAreUsedUp) {
    // The loop value serves both as the skip setting and as the event's starting value, so the two
    // passes cover the event going from 0 to 1 and from 1 to 0. Only a skippable dialogue gives
    // the input back when it ends.
    for (int skip : {0, 1}) {
        dialogScript = 1;
        // One entry with the line index already at 1 means there is nothing left to show, so the
        // very next frame ends the dialogue.
        dialogList = {Dialog{}};
        dialogLine = 1;
        dialogSkip = skip;
        inputLocked = 1;
        dialogEndEvent = 7;
        EventN[7] = skip;
        dialogTrigger = 12;
        specialEvents.clear();
        renderFrame();
        EXPECT_EQ(dialogScript, 0);
        EXPECT_EQ(inputLocked, 1 - skip);
        EXPECT_EQ(EventN[7], 1 - skip);
        ASSERT_EQ(specialEvents.size(), 1u);
        EXPECT_EQ(specialEvents.front().mapId, loadedMap);
        EXPECT_EQ(specialEvents.front().triggerId, 12);
        EXPECT_EQ(dialogTrigger, 0);
    }

    // A map may start the end event at any Int: its toggle stays an Int.
    dialogScript = 1;
    dialogList = {Dialog{}};
    dialogLine = 1;
    dialogEndEvent = 7;
    // One minus the smallest int would be 2147483649, which an int cannot hold. The result has to
    // stop at the largest int, 2147483647, not wrap round to a negative number.
    EventN[7] = std::numeric_limits<int>::min();
    renderFrame();
    EXPECT_EQ(EventN[7], std::numeric_limits<int>::max());
}

TEST_F(FrameRenderTest, DeveloperOverlaysShowValuesShapesAndTheEventsPanel) {
    debugOverlay = 1;
    hitBoxOverlay = 1;
    zzamount = 1;
    zOn[1] = 1;
    zLives[1] = 3;
    objAmount = 1;
    objOn[1] = 1;
    objCircleAmount[1] = 1;
    objCircleSize[1][1] = 10;
    renderFrame();
    std::vector<std::string> texts;
    for (const DrawRecord& record : calls("DrawText"))
        texts.push_back(record.text);
    EXPECT_EQ(texts.at(0), "camZoom  : 1.00000000");
    EXPECT_NE(std::find(texts.begin(), texts.end(), "zLives: 3"), texts.end());
    // The circle's shape is added and removed within the same frame. Were it kept, the list would
    // grow with each frame the overlay is on.
    EXPECT_TRUE(shapeList.empty());  // the hit circle's square lives one frame

    debugOverlay = 0;
    hitBoxOverlay = 0;
    eventsPanelOn = 1;
    // The panel rests at -150, off the left edge, and slides in by 20 a frame. Five frames after
    // switching it off it is back at -150 exactly, so the slide out stops there and does not run
    // on.
    eventsPanelX = -150;
    renderFrame();
    EXPECT_EQ(eventsPanelX, -130);
    eventsPanelOn = 0;
    for (int frame = 0; frame < 5; ++frame)
        renderFrame();
    EXPECT_EQ(eventsPanelX, -150);
}

}  // namespace
