// The words before the fight on the final stage, met by player 1 walking in on the real level
// loop: what the player sees, and how a line is skipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

#include "characters/character_slots.h"
#include "demo/fighters.h"
#include "demo/key_boards.h"
#include "demo/stage_marks.h"
#include "demo/tiles.h"
#include "frontend/developer_overlays.h"
#include "platform/images.h"
#include "platform/test_seams.h"
#include "shared/camera_shake.h"
#include "shared/camera_state.h"
#include "shared/game_state.h"
#include "shared/portraits.h"
#include "support/captured_output.h"
#include "support/demo_level_fixture.h"
#include "support/run_watch.h"
#include "world/dialogue.h"
#include "world/scenery_layers.h"
#include "world/trigger_areas.h"

namespace {

int channel(std::uint32_t rgba, int shift) {
    return static_cast<int>((rgba >> shift) & 0xff);
}

int brightness(std::uint32_t rgba) {
    return (channel(rgba, 24) + channel(rgba, 16) + channel(rgba, 8)) / 3;
}

// Pixels of the rectangle that are brighter than `above`.
int brightPixels(const Pixmap& frame, int x, int y, int width, int height, int above) {
    int count = 0;
    for (int py = y; py < y + height; ++py)
        for (int px = x; px < x + width; ++px)
            if (brightness(frame.pixel(px, py)) > above) ++count;
    return count;
}

// Pixels of the rectangle that differ between the two frames.
int changedPixels(const Pixmap& a, const Pixmap& b, int x, int y, int width, int height) {
    int count = 0;
    for (int py = y; py < y + height; ++py)
        for (int px = x; px < x + width; ++px)
            if (a.pixel(px, py) != b.pixel(px, py)) ++count;
    return count;
}

const Dialog& currentLine() {
    return *std::next(dialogList.begin(), dialogLine);
}

class FinalStageDialogueTest : public DemoLevelTest {
  protected:
    void TearDown() override {
        setCaptureOnFlip(false);
        renderSkip = 0;
    }

    // One press of attack, down on the next frame and up on the one after.
    static void pressAttack() {
        key(kAttackKey, true);
        playFrames(1);
        key(kAttackKey, false);
        playFrames(1);
    }

    static void skipOpening() { pressAttack(); }
};

// The board of the world layer that names the key starting the summit: its left, top and right.
std::array<float, 3> startBoard() {
    constexpr int kWorldLayer = 3;
    for (int piece = 1; piece <= tileAmount[kWorldLayer]; ++piece) {
        if (tileImgSet[kWorldLayer][piece] != demo::tiles::kKeyBoardSet ||
            tileNumber[kWorldLayer][piece] != static_cast<int>(demo::KeyLesson::Start))
            continue;
        const float left = tileX[kWorldLayer][piece];
        return {left, tileY[kWorldLayer][piece],
                left + static_cast<float>(ImageWidth(tilePic[kWorldLayer][piece]))};
    }
    return {};
}

// The summit opens on a still scene: "SKIP >>" shows, and a board in sight under the HUD names
// attack's key; nobody moves until attack is pressed, and then the prompt goes and the roof
// shakes.
TEST_F(FinalStageDialogueTest, TheOpeningSceneHoldsEveryoneUntilTheKeyItsBoardNamesIsPressed) {
    printed([] { runLevel(demo::kFinalStageMap, kNormal, 2); });
    EXPECT_EQ(skipShown, 1);
    constexpr float kHudBottom = 120;
    const auto [left, top, right] = startBoard();
    EXPECT_GT(right - left, 100) << "its picture is loaded";
    EXPECT_GE(left, xScr);
    EXPECT_LE(right, xScr + 1024);
    EXPECT_GE(top, yScr + kHudBottom);
    const float start = zx[1];
    key(kRightArrow, true);
    playFrames(30);
    EXPECT_EQ(zx[1], start) << "player 1 stands still under the prompt";
    pressAttack();
    EXPECT_EQ(skipShown, 0);
    EXPECT_EQ(shakeOn, 1);
    playFrames(20);
    EXPECT_GT(zx[1], start + 20.0f) << "and then walks";
}

TEST_F(FinalStageDialogueTest, WordsBeforeTheFightLockInputShowAndCanBeSkipped) {
    printed([] { runLevel(demo::kFinalStageMap, kNormal, 2); });
    skipOpening();
    setCaptureOnFlip(true);
    key(kRightArrow, true);
    Pixmap before;
    ASSERT_TRUE(playUntil(600, [&before] {
        if (dialogScript == 0) before = lastFlippedFrame();
        return dialogScript > 0;
    }));
    key(kRightArrow, false);
    ASSERT_EQ(before.width, 1024);
    EXPECT_EQ(inputLocked, 1);
    // The warlord threatens with his blade, and the hero, who fights bare-handed, answers.
    const int warlord = dialogSpeaker;
    ASSERT_EQ(curGuy[warlord], demo::kWarlordType);
    EXPECT_EQ(dialogListener, 1);
    ASSERT_EQ(dialogList.size(), 2u);
    EXPECT_EQ(dialogList.front().text, "My blade will leave you in pieces!");
    EXPECT_EQ(dialogList.back().text, "Is that so?");
    EXPECT_EQ(dialogList.back().zId, 1);
    EXPECT_EQ(onScreen(static_cast<int>(zx[warlord]), static_cast<int>(zy[warlord]), 0), 1)
        << "the warlord is in sight";

    // The warlord's line: his portrait grown to full size at the screen's right end, in front of
    // the box, the box dark, the text typed.
    playUntil(40, [] { return currentLine().textSeq >= 20; });
    const Pixmap during = lastFlippedFrame();
    setCaptureOnFlip(false);
    const int his = typeAvatar[demo::kWarlordType];
    ASSERT_NE(his, 0);
    const int hw = ImageWidth(his);
    const int h = std::min(ImageHeight(his), 768 - 608);
    EXPECT_GT(changedPixels(before, during, 1024 - hw, 608, hw, h), hw * h / 4);
    EXPECT_LT(brightPixels(during, 600, 700, 250, 8, 60), 10);    // the box, right of the text
    EXPECT_GT(brightPixels(during, 212, 624, 200, 30, 200), 20);  // the letters typed so far

    // A press in the line's first 25 frames is dropped; a later one ends the line at once.
    pressAttack();
    EXPECT_EQ(dialogLine, 0);
    ASSERT_LE(currentLine().textSeq, 25);
    playUntil(20, [] { return currentLine().textSeq > 26; });
    pressAttack();
    EXPECT_EQ(dialogLine, 1);
    EXPECT_EQ(currentLine().zId, 1);

    // The hero's answer: his portrait left of the box.
    setCaptureOnFlip(true);
    playUntil(40, [] { return currentLine().textSeq >= 20; });
    const Pixmap answer = lastFlippedFrame();
    setCaptureOnFlip(false);
    const int portrait = typeAvatar[curGuy[1]];
    ASSERT_NE(portrait, 0);
    const int w = ImageWidth(portrait);
    EXPECT_GT(changedPixels(during, answer, 200 - w, 608, w, h), w * h / 4);

    ASSERT_TRUE(playUntil(200, [] { return dialogScript == 0; }));
    EXPECT_EQ(inputLocked, 0);
    // The hero is free to walk on towards the warlord, who comes for him and strikes.
    renderSkip = 1;
    const float standing = zx[1];
    key(kRightArrow, true);
    playFrames(30);
    key(kRightArrow, false);
    EXPECT_GT(zx[1], standing + 30.0f);
    ASSERT_EQ(zOn[warlord], 1);
    const float life = zLife[1];
    EXPECT_TRUE(playUntil(400, [life] { return zLife[1] < life; })) << "player 1 loses life";
    EXPECT_EQ(zLastHitter[1], warlord);
}

// A player who keeps right held from before the opening scene, through the scene and the words,
// walks on as soon as the words end, and again once the warlord's first blow lets him: the key
// held all along is not forgotten while the words swallow the presses.
TEST_F(FinalStageDialogueTest, RightHeldThroughTheSceneAndTheWordsWalksOnAfterThemAndAfterABlow) {
    printed([] { runLevel(demo::kFinalStageMap, kNormal, 2); });
    key(kRightArrow, true);
    playFrames(10);
    skipOpening();
    ASSERT_TRUE(playUntil(600, [] { return dialogScript > 0; })) << "he walks into the words";
    EXPECT_EQ(inputLocked, 1);
    ASSERT_TRUE(playUntil(900, [] { return dialogScript == 0; })) << "they run out unskipped";
    const float afterWords = zx[1];
    playFrames(30);
    EXPECT_GT(zx[1], afterWords + 30.0f) << "he walks on once the words end";
    const float life = zLife[1];
    ASSERT_TRUE(playUntil(600, [life] { return zLife[1] < life; })) << "the warlord strikes him";
    const float struck = zx[1];
    EXPECT_TRUE(playUntil(300, [struck] { return zx[1] > struck + 100.0f; }))
        << "he walks on from where the blow met him, at " << struck << ", and stands at " << zx[1];
}

}  // namespace
