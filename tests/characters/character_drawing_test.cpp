/*
 * Checks how renderz turns one character slot into draws, by reading back the log that the
 * graphics layer keeps of them. A test fills the slot's own tables and those of its animation
 * group, clears the log, renders and looks its pictures up by image handle. Rendering also writes
 * to the slot: it advances the scale, moves a stuck character to its parent and replaces a missing
 * body frame. Loops over cases therefore set such values again before each render. One test goes
 * through renderFrame instead, to see how a whole frame calls the drawing.
 */
#include "characters/character_drawing.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "characters/animation_tables.h"
#include "characters/character_slots.h"
#include "main/frame_render.h"
#include "platform/graphics.h"
#include "platform/images.h"
#include "platform/test_seams.h"
#include "shared/camera_state.h"
#include "shared/facing.h"
#include "shared/frame_image_cache.h"
#include "shared/slot_counts.h"
#include "support/captured_output.h"
#include "tests/main/render_fixture.h"

namespace {

constexpr int kGuy = 1;
constexpr int kParent = 2;

// Character 1 in group [1, 1, 1] with a 40 x 60 body frame at (100, 200), facing right.
class CharacterDrawingTest : public RenderTest {
  protected:
    // Two index triples matter here. imgDir, zImgAni and zImgFrame select the body picture at
    // [1][1][1] of the image cache, while zAniSet, zAniType and zCurGroup select the group entry
    // that group() and entry() hand out. Changing one without the other makes a test write to
    // tables the character does not read.
    void SetUp() override {
        RenderTest::SetUp();
        body = frame(1, 1, 1, 40, 60);
        zOn[kGuy] = 1;
        zLife[kGuy] = 100;
        zAniSet[kGuy] = 1;
        zAniType[kGuy] = 1;
        zCurGroup[kGuy] = 1;
        imgDir[kGuy] = 1;
        zImgAni[kGuy] = 1;
        zImgFrame[kGuy] = 1;
        zface[kGuy] = kFaceRight;
        zx[kGuy] = 100.0f;
        zy[kGuy] = 200.0f;
        zScale[kGuy] = 1.0f;
    }

    // A picture put into the frame-image cache at [folder, a, b].
    int frame(int folder, int a, int b, int width, int height) {
        // A second call for the same place replaces the picture and gives a new handle, so the
        // caller has to keep the latest one to find its draws.
        frameImage[folder][a][b] = image(width, height);
        return frameImage[folder][a][b];
    }

    // Returns a reference so that tests can assign through it; the indices are the group chosen in
    // SetUp.
    static int& group(AniGroupInts& table) { return table[1][1][1]; }
    static int& entry(AniEntryInts& table, int k) { return table[1][1][1][k]; }

    // Extra image k of the group with a picture of its own at frame [2, k, 1]; `behind` 1 behind
    // the body, 0 in front; `rotation` 0 unrotated.
    int addExtra(int k, int behind, int rotation, int width = 10, int height = 10) {
        // An extra image is described in two places: the group tables hold its layer and whether
        // it is rotated, the slot's own tables hold the angle and the frame to show.
        entry(aniExBehind, k) = behind;
        entry(aniExRotation, k) = rotation == 0 ? 0 : 1;
        zExRotation[kGuy][k] = rotation;
        zImgDirEx[kGuy][k] = 2;
        zaniEx[kGuy][k] = k;
        zfEx[kGuy][k] = 1;
        // Taking the maximum lets extras be added in whatever order without lowering the count.
        group(extraImgAmount) = std::max(group(extraImgAmount), k);
        return frame(2, k, 1, width, height);
    }

    // Draws the character and gives what it printed.
    static std::string render() {
        return printed([] { renderz(kGuy); });
    }

    // The one draw of the picture.
    static DrawRecord drawOf(int picture) {
        const auto draws = drawsOf(picture);
        // An ASSERT cannot be used in a function that returns a value, so a wrong count is
        // recorded here and an empty record keeps the caller from indexing an empty vector.
        EXPECT_EQ(draws.size(), 1u) << "draws of picture " << picture;
        return draws.empty() ? DrawRecord{} : draws[0];
    }

    int body = 0;
};

TEST_F(CharacterDrawingTest, BodyStandsOnItsFeetThroughTheCameraAndIsMirroredFacingLeft) {
    struct Case {
        const char* what;
        int face;
        float feetX;
        int width;
        float zoom, scrollX, scrollY;
        int offX, offY, rotation;
        float scaleStep;
        float x, y, scaleX, scaleY, handleX;
    };
    // The top-left corner is the feet less half the width and the full height: 100 - 20 = 80 and
    // 200 - 60 = 140. Facing left, the mirrored picture starts at its right edge, 80 + 40 = 120.
    // The corner is cut to whole pixels, then zoomed, then scrolled: 17.5 - 20 = -2.5 becomes -2,
    // and -2 * 2 - 10 = -14. With offset 5, zoom 1.5 and scroll 100, (80 + 5) * 1.5 - 100 = 27.5
    // is drawn at 27. Rotated, half the width is added before the zoom: 105 * 1.5 - 100 = 57.5,
    // drawn at 57.
    const Case cases[] = {
        {"right", 2, 100, 40, 1, 0, 0, 0, 0, 0, 0, 80, 140, 1, 1, 0},
        {"left: mirrored from the right edge, a pixel lower", 4, 100, 40, 1, 0, 0, 0, 0, 0, 0, 120,
         141, -1, 1, 0},
        {"odd width halves down", 2, 100, 41, 1, 0, 0, 0, 0, 0, 0, 80, 140, 1, 1, 0},
        {"odd width facing left", 4, 100, 41, 1, 0, 0, 0, 0, 0, 0, 121, 141, -1, 1, 0},
        {"-2.5 truncates to -2 before the zoom", 2, 17.5f, 40, 2, 10, 0, 0, 0, 0, 0, -14, 280, 2, 2,
         0},
        {"zoom, scroll and offsets", 2, 100, 40, 1.5f, 100, 50, 5, -3, 0, 0, 27, 155, 1.5f, 1.5f,
         0},
        {"offsets mirrored facing left", 4, 100, 40, 1.5f, 100, 50, 5, -3, 0, 0, 72, 157, -1.5f,
         1.5f, 0},
        {"rotated: centred", 2, 100, 40, 1.5f, 100, 50, 5, -3, 30, 0, 57, 200, 1.5f, 1.5f, 20},
        {"rotated facing left", 4, 100, 40, 1.5f, 100, 50, 5, -3, 30, 0, 42, 200, -1.5f, 1.5f, 20},
        {"scaling: centred and scaled", 2, 100, 40, 1, 0, 0, 0, 0, 0, 0.5f, 100, 170, 1.5f, 1.5f,
         20},
        {"scaling facing left", 4, 100, 40, 1, 0, 0, 0, 0, 0, 0.5f, 100, 170, -1.5f, 1.5f, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        body = frame(1, 1, 1, c.width, 60);
        zface[kGuy] = c.face;
        zx[kGuy] = c.feetX;
        camZoom = c.zoom;
        xScr = c.scrollX;
        yScr = c.scrollY;
        group(aniImgOffX) = c.offX;
        group(aniImgOffY) = c.offY;
        zRotation[kGuy] = c.rotation;
        // Rendering adds the step to the scale, so without this the 1.5 of one scaling case would
        // carry over into the next.
        zScale[kGuy] = 1.0f;
        zScaleStep[kGuy] = c.scaleStep;
        clearDrawLog();
        render();
        const DrawRecord drawn = drawOf(body);
        EXPECT_FLOAT_EQ(drawn.x, c.x);
        EXPECT_FLOAT_EQ(drawn.y, c.y);
        EXPECT_FLOAT_EQ(drawn.scaleX, c.scaleX);
        EXPECT_FLOAT_EQ(drawn.scaleY, c.scaleY);
        EXPECT_FLOAT_EQ(drawn.rotation, float(c.rotation));
        // The handle is the point the picture turns and grows about: half the width, 20, when
        // rotated or scaled, and the corner otherwise.
        EXPECT_FLOAT_EQ(ImageHandleX(body), c.handleX);
    }
}

TEST_F(CharacterDrawingTest, ExtraImagesGoBehindAndInFrontWithTheRotationInForce) {
    zRotation[kGuy] = 20;
    // Extra 4 has a layer value that is neither 1 nor 0 and must not appear in the order at all.
    // The names are looked up with at(), which throws if a picture outside this map is drawn.
    const std::map<int, std::string> names = {
        {addExtra(1, 1, 0), "behind 1"}, {addExtra(2, 1, 45), "behind 2"},
        {addExtra(3, 1, 0), "behind 3"}, {addExtra(4, 2, 0), "neither"},
        {addExtra(5, 0, 0), "front 5"},  {addExtra(6, 0, 90), "front 6"},
        {addExtra(7, 0, 0), "front 7"},  {body, "body"}};
    // A rotation left over from earlier drawing. An extra without an angle of its own does not
    // reset it, so the first one is drawn at 12.
    SetRotation(12);
    render();
    std::vector<std::string> order;
    std::vector<float> rotations;
    for (const DrawRecord& record : drawLog()) {
        order.push_back(names.at(record.image));
        rotations.push_back(record.rotation);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"behind 1", "behind 2", "behind 3", "body",
                                               "front 5", "front 6", "front 7"}));
    // Each angle lasts until another picture sets one: extra 3 inherits 45 from extra 2, front 5
    // takes the body's 20, and front 7 keeps the 90 of front 6.
    EXPECT_EQ(rotations, (std::vector<float>{12, 45, 45, 20, 20, 90, 90}));
}

TEST_F(CharacterDrawingTest, ExtraImagesArePlacedFromTheFeetAndMirroredWithTheBody) {
    struct Case {
        const char* what;
        int face, rotation;
        float feetX, feetY, zoom, scrollX, scrollY;
        float x, y, scaleX, handleX;
    };
    // The picture is 41 x 30 with offset (10, -5). Unrotated, x is 100 - 20 + 10 = 90, with the
    // half width cut to 20, and y is 200 - 30 - 5 plus one pixel, 166. Facing left, the offset is
    // mirrored and the width added: 100 - 20 - 10 + 41 = 111. Rotated, the centre sits at the feet
    // plus the offset, and the fraction survives until after the zoom: (100.7 + 10) * 1.5 - 100 =
    // 66.05 gives 66, where cutting 100.7 first would give 65.
    const Case cases[] = {
        {"unrotated: top-left corner", 2, 0, 100, 200, 1, 0, 0, 90, 166, 1, 0},
        {"unrotated facing left", 4, 0, 100, 200, 1, 0, 0, 111, 166, -1, 0},
        {"unrotated through the camera", 2, 0, 100, 200, 1.5f, 100, 50, 35, 199, 1.5f, 0},
        {"rotated: centred on the offset", 2, 30, 100, 200, 1.5f, 100, 50, 65, 242, 1.5f, 20.5f},
        {"rotated: no truncation before the zoom", 2, 30, 100.7f, 200.5f, 1.5f, 100, 50, 66, 243,
         1.5f, 20.5f},
        {"rotated facing left", 4, 30, 100, 200, 1.5f, 100, 50, 35, 242, -1.5f, 20.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int extra = addExtra(1, 0, c.rotation, 41, 30);
        entry(aniExX, 1) = 10;
        entry(aniExY, 1) = -5;
        zface[kGuy] = c.face;
        zx[kGuy] = c.feetX;
        zy[kGuy] = c.feetY;
        camZoom = c.zoom;
        xScr = c.scrollX;
        yScr = c.scrollY;
        clearDrawLog();
        render();
        const DrawRecord drawn = drawOf(extra);
        EXPECT_FLOAT_EQ(drawn.x, c.x);
        EXPECT_FLOAT_EQ(drawn.y, c.y);
        EXPECT_FLOAT_EQ(drawn.scaleX, c.scaleX);
        EXPECT_FLOAT_EQ(ImageHandleX(extra), c.handleX);
    }
}

TEST_F(CharacterDrawingTest, ScaleAnimationTakesOneStepPerCall) {
    struct Case {
        const char* what;
        float target, step, start;
        std::vector<float> scales;
    };
    // With a target the scale is computed afresh as 1.5 + 0.1, so it stays at 1.6 however often it
    // is drawn. A step alone adds to the last scale, so it keeps growing with the number of calls.
    const Case cases[] = {
        {"a target: target + step every call", 1.5f, 0.1f, 1.0f, {1.6f, 1.6f, 1.6f}},
        {"a step alone grows", 0, 0.01f, 1.0f, {1.01f, 1.02f, 1.03f}},
        {"neither: back to 1", 0, 0, 2.0f, {1, 1, 1}},
    };
    camZoom = 2.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        zScaleTarget[kGuy] = c.target;
        zScaleStep[kGuy] = c.step;
        zScale[kGuy] = c.start;
        // The scale is not reset between these renders, because its progress from call to call is
        // what is being checked.
        for (float expected : c.scales) {
            clearDrawLog();
            render();
            EXPECT_FLOAT_EQ(zScale[kGuy], expected);
            EXPECT_FLOAT_EQ(drawOf(body).scaleX, 2.0f * expected);
        }
        // Target and step are inputs that drawing leaves as they were; only zScale moves.
        EXPECT_FLOAT_EQ(zScaleTarget[kGuy], c.target);
        EXPECT_FLOAT_EQ(zScaleStep[kGuy], c.step);
    }
}

TEST_F(CharacterDrawingTest, AFlashingCharacterIsDrawnTwiceAndScalesTwicePerFrame) {
    zzamount = 1;
    zHitFlash[kGuy] = 3;
    zScaleStep[kGuy] = 0.01f;
    renderFrame();
    const auto draws = drawsOf(body);
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_NE(draws[0].blend, kBlendLight);
    EXPECT_EQ(draws[1].blend, kBlendLight);
    // Both passes go through the scale step, 1.00 to 1.01 to 1.02, so the light pass is drawn
    // slightly larger than the plain one under it.
    EXPECT_FLOAT_EQ(draws[1].scaleX, 1.02f);
    EXPECT_FLOAT_EQ(zScale[kGuy], 1.02f);
}

TEST_F(CharacterDrawingTest, TintAppliesOnlyWithRedAboveZeroAndWhiteIsRestoredAfterward) {
    struct Case {
        const char* what;
        int r, g, b, hitFlash;
        int drawn[3];
        int after[3];
    };
    // Red decides whether the tint is used: with red 0 the green of 200 is ignored and the colour
    // set before the call shows through. White comes back after a tint or while flashing;
    // otherwise the caller's colour is still in force.
    const Case cases[] = {
        {"tinted", 50, 60, 70, 0, {50, 60, 70}, {255, 255, 255}},
        {"no red: no tint, colour left alone", 0, 200, 0, 0, {10, 20, 30}, {10, 20, 30}},
        {"flashing: white afterward", 0, 200, 0, 5, {10, 20, 30}, {255, 255, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        zTintR[kGuy] = c.r;
        zTintG[kGuy] = c.g;
        zTintB[kGuy] = c.b;
        zHitFlash[kGuy] = c.hitFlash;
        // Gives the body a rotation, so that the check for 0 at the end of the loop proves a
        // reset.
        zRotation[kGuy] = 15;
        SetColor(10, 20, 30);
        clearDrawLog();
        render();
        const DrawRecord drawn = drawOf(body);
        EXPECT_EQ((std::vector<int>{drawn.r, drawn.g, drawn.b}),
                  std::vector<int>(c.drawn, c.drawn + 3));
        int after[3];
        GetColor(after[0], after[1], after[2]);
        EXPECT_EQ(std::vector<int>(after, after + 3), std::vector<int>(c.after, c.after + 3));
        float sx = 0, sy = 0;
        GetScale(sx, sy);
        EXPECT_FLOAT_EQ(sx, 1.0f);
        EXPECT_FLOAT_EQ(sy, 1.0f);
        EXPECT_FLOAT_EQ(GetRotation(), 0.0f);
    }
}

TEST_F(CharacterDrawingTest, AStuckCharacterFollowsItsParentUntilTheParentDies) {
    struct Case {
        const char* what;
        int parent, parentFace, parentLife;
        float x, y;
        int stuckAfter;
    };
    // The parent stands at (300, 400) and the offset is (30, -10), so facing right gives 330 and
    // facing left 270, with y at 390 both times. A dead parent drops the offset and clears
    // zStickParent, while an unknown slot number is left as it is.
    const Case cases[] = {
        {"parent facing right", kParent, 2, 50, 330, 390, kParent},
        {"parent facing left: offset mirrored", kParent, 4, 50, 270, 390, kParent},
        {"any other facing counts as left", kParent, 0, 50, 270, 390, kParent},
        {"dead parent: its exact place, then free", kParent, 2, 0, 300, 400, 0},
        {"no such slot: stays put", 99, 2, 50, 100, 200, 99},
    };
    zx[kParent] = 300.0f;
    zy[kParent] = 400.0f;
    zStickOffsetX[kGuy] = 30;
    zStickOffsetY[kGuy] = -10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        zx[kGuy] = 100.0f;
        zy[kGuy] = 200.0f;
        // Set again for every case, since a dead parent clears it during the render.
        zStickParent[kGuy] = c.parent;
        zface[kParent] = c.parentFace;
        zLife[kParent] = c.parentLife;
        clearDrawLog();
        render();
        EXPECT_FLOAT_EQ(zx[kGuy], c.x);
        EXPECT_FLOAT_EQ(zy[kGuy], c.y);
        EXPECT_EQ(zStickParent[kGuy], c.stuckAfter);
        // The draw uses the new position, so the move to the parent happens before the body is
        // placed.
        EXPECT_FLOAT_EQ(drawOf(body).x, c.x - 20);
    }
}

TEST_F(CharacterDrawingTest, AFacingOtherThanRightOrLeftDrawsNothingAndIsTriedAgain) {
    curGuy[kGuy] = 6;
    zHit[kGuy] = 1;
    zGroupSeq[kGuy] = 4;
    zface[kGuy] = 0;
    EXPECT_EQ(render(),
              "NO DIRECTION ERROR !=!!! \n"
              "ERRO-#1 imgDir=1, ani=1, fr=1, zhit=1 zface=0\n"
              "ERRO-#1 curGuy= 6, zaniType=1, zCurGroup=1, zgroupseq=4\n");
    EXPECT_TRUE(drawLog().empty());
    float sx = 0, sy = 0;
    GetScale(sx, sy);
    // Giving up early must not leave a changed scale behind for whatever is drawn next.
    EXPECT_FLOAT_EQ(sx, 1.0f);
    zface[kGuy] = kFaceRight;
    EXPECT_EQ(render(), "");
    EXPECT_EQ(drawsOf(body).size(), 1u);
}

TEST_F(CharacterDrawingTest, ABodyWithoutAFolderIsDrawnWithTheFirstFrame) {
    curGuy[kGuy] = 6;
    imgDir[kGuy] = 0;
    zImgAni[kGuy] = 5;
    zImgFrame[kGuy] = 7;
    zDrawAni[kGuy] = 1;
    zBlow[kGuy] = 1;
    EXPECT_EQ(render(),
              "ERRO NO IMG#1 Guy=6, img=0 ani=5, fr=7, zDrawAni=1, zhit=0\n"
              "ERRO NO IMG#1 zBlow=1, curBlow=0, zaniType=1, zCurGroup=1, zgroupseq=0\n");
    EXPECT_EQ(drawsOf(body).size(), 1u);
    // The slot's own indices are rewritten and not just replaced for this one draw, so the next
    // render starts from a valid frame.
    EXPECT_EQ(std::vector<int>({imgDir[kGuy], zImgAni[kGuy], zImgFrame[kGuy]}),
              std::vector<int>({1, 1, 1}));
}

TEST_F(CharacterDrawingTest, IndicesOutsideTheirTablesDrawNothingForTheirPart) {
    struct Case {
        const char* what;
        int set, ani, group, extraAmount, extraFolder, bodyAni;
        bool bodyDrawn;
        int extrasDrawn;
        float bodyX;
    };
    // Each bad index costs its own part and nothing else: a bad group index loses offsets and
    // extras but keeps the body, and a bad body frame keeps both extras. A count of 1000 draws the
    // 20 entries the list holds.
    const Case cases[] = {
        {"all in range", 1, 1, 1, 2, 2, 1, true, 2, 85},
        {"group beyond the tables: no offsets, no extras", 1, 1, 40, 2, 2, 1, true, 0, 80},
        {"set beyond the tables", 20, 1, 1, 2, 2, 1, true, 0, 80},
        {"negative animation", 1, -1, 1, 2, 2, 1, true, 0, 80},
        {"extra count beyond the list: only the list", 1, 1, 1, 1000, 2, 1, true, 20, 85},
        {"negative extra count", 1, 1, 1, -3, 2, 1, true, 0, 85},
        {"extra folder beyond the cache", 1, 1, 1, 2, 999, 1, true, 0, 85},
        {"body frame beyond the cache", 1, 1, 1, 2, 2, 500, false, 2, 0},
    };
    for (int k = 1; k <= kMaxAniGroupEntries; ++k)
        addExtra(k, 0, 0);
    // Makes it visible whether the group tables were read: the body is at 80 + 5 = 85 with the
    // offset and at 80 without it.
    group(aniImgOffX) = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        zAniSet[kGuy] = c.set;
        zAniType[kGuy] = c.ani;
        zCurGroup[kGuy] = c.group;
        group(extraImgAmount) = c.extraAmount;
        for (int k = 1; k <= kMaxAniGroupEntries; ++k)
            zImgDirEx[kGuy][k] = c.extraFolder;
        zImgAni[kGuy] = c.bodyAni;
        clearDrawLog();
        render();
        const auto bodyDraws = drawsOf(body);
        EXPECT_EQ(bodyDraws.size(), c.bodyDrawn ? 1u : 0u);
        if (!bodyDraws.empty()) {
            EXPECT_FLOAT_EQ(bodyDraws[0].x, c.bodyX);
        }
        // What remains in the log after the body draws are taken out are the extra images.
        EXPECT_EQ(int(drawLog().size() - bodyDraws.size()), c.extrasDrawn);
    }
}

}  // namespace
