/*
 * Tests scripted conversations from the building of their lines to the drawing of box, text and
 * portrait. startDialogScript fills dialogList from the script number in dialogScript and settles
 * who talks and on which side. Each line then counts its own frames in Update, acts on events,
 * input lock and sound, and at its end moves dialogLine on and records its talker in
 * dialogLastSpeaker. renderDialog draws from the same line and those globals, so a test either
 * runs Update first or sets textSeq by hand. Nearly all of this state is global, and tests that
 * loop over cases put it back for each round.
 */
#include "world/dialogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "characters/character_slots.h"
#include "contentkit/wav_writer.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "shared/facing.h"
#include "shared/game_settings.h"
#include "shared/game_state.h"
#include "shared/portraits.h"
#include "shared/resource_images.h"
#include "shared/sound_tables.h"
#include "support/captured_output.h"
#include "tests/main/render_fixture.h"
#include "world/trigger_areas.h"

namespace {

// The speaker and listener are character slots, while the two types are what curGuy holds for
// those slots. Portraits are looked up by type and talk colours by slot, so the numbers differ to
// show up a mix-up.
constexpr int kSpeaker = 1;
constexpr int kListener = 5;
constexpr int kSpeakerType = 2;
constexpr int kListenerType = 3;
constexpr int kBlip = 83;

class DialogueTest : public RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        curGuy[kSpeaker] = kSpeakerType;
        curGuy[kListener] = kListenerType;
    }

    // Script `script` between the speaker and the listener, as a trigger with no number starts it.
    static void start(int script, int listener = kListener) {
        // The script number travels through this global, not as an argument, so it has to be set
        // before the call. Trigger 0 stands for no trigger.
        dialogScript = script;
        dialogLine = 0;
        startDialogScript(kSpeaker, listener, 0);
    }

    static const Dialog& line(int index) { return *std::next(dialogList.begin(), index); }

    // Returns copies in drawing order, so the result stays usable after the draw log is cleared.
    static std::vector<DrawRecord> rects() {
        std::vector<DrawRecord> found;
        for (const DrawRecord& record : drawLog())
            if (record.call == "DrawRect") found.push_back(record);
        return found;
    }
};

TEST(DialogLineTest, LastsItsTextWidthInFramesAndAtLeastAHundred) {
    struct Case {
        std::string text;
        int frames;
    };
    // Sixteen letters are just wide enough to pass the minimum, at 102 frames. The same text with
    // a two-byte accented letter and a control character added still gives 102, so those bytes add
    // no width, yet they stay in the stored text.
    for (const Case& c :
         {Case{"Can I get you anything, sir?", 179}, Case{"Ok.", 100}, Case{"", 100},
          Case{std::string(16, 'a'), 102}, Case{std::string(16, 'a') + "\xc3\xa9\x07", 102}}) {
        const Dialog line = Dialog::Create(c.text, 3, 0);
        EXPECT_EQ(line.textDuration, c.frames) << c.text;
        EXPECT_EQ(line.text, c.text);
        EXPECT_EQ(line.zId, 3);
        EXPECT_EQ(line.active, 1);
        EXPECT_EQ(line.textSeq, 0);
    }
}

TEST_F(DialogueTest, ScriptsSayTheirLinesInOrder) {
    struct Said {
        std::string text;
        int zId;
        int ani;
        int group;
        // Lets EXPECT_EQ compare a whole script at once, so a missing, extra or misplaced line
        // fails as well as a wrong one.
        bool operator==(const Said&) const = default;
    };
    struct Case {
        int script;
        std::vector<Said> lines;
    };
    // Many scripts hold only wordless lines, which act as timed pauses for one talker or the
    // other. These two stand for such a line by the speaker and by the listener.
    const Said s{"", kSpeaker, 0, 0};
    const Said l{"", kListener, 0, 0};
    const std::vector<Case> cases = {
        {2222,
         {{"Can I get you anything, sir?", kSpeaker, 6, 1},
          {"No, thanks.", kListener, 0, 0},
          {"Ok.", kSpeaker, 0, 0},
          {"", kSpeaker, 5, 1}}},
        {3333,
         {{"My blade will leave you in pieces!", kSpeaker, 0, 0},
          {"Is that so?", kListener, 0, 0}}},
        {1, {s, s, s}},
        {2, {s}},
        {3, {s, s}},
        {8, {s}},
        {9, {s, l, l, s, l, s, s, l, s, l}},
        {10, {l, s, l}},
    };
    for (const Case& c : cases) {
        start(c.script);
        std::vector<Said> said;
        for (const Dialog& d : dialogList)
            said.push_back({d.text, d.zId, d.startThisAni, d.startThisFrame});
        EXPECT_EQ(said, c.lines) << c.script;
        // The scripts numbered below 2222 have no text at all, so each of their lines must last
        // exactly the minimum.
        if (c.script < 2222) {
            for (const Dialog& d : dialogList)
                EXPECT_EQ(d.textDuration, kMinLineFrames) << c.script;
        }
    }
}

TEST_F(DialogueTest, PortraitsSitOnTheSidesTheTalkersFace) {
    struct Case {
        int speakerFace;
        int listenerFace;
        int listener;
        int speakerSide;
        int listenerSide;
    };
    // The cases follow the listener's facing, not the speaker's: when both face right the sides
    // are still 4 and 2. Without a listener they are 2 and 4, even with the speaker facing left.
    // Side 2 puts the portrait at the left of the box, side 4 mirrored at the right.
    for (const Case& c :
         {Case{kFaceRight, kFaceLeft, kListener, 2, 4},
          Case{kFaceLeft, kFaceRight, kListener, 4, 2},
          Case{kFaceRight, kFaceRight, kListener, 4, 2}, Case{kFaceLeft, kFaceRight, 0, 2, 4}}) {
        zface[kSpeaker] = c.speakerFace;
        zface[kListener] = c.listenerFace;
        start(3333, c.listener);
        EXPECT_EQ(dialogLeftSide, c.speakerSide) << c.speakerFace << c.listener;
        EXPECT_EQ(dialogRightSide, c.listenerSide) << c.speakerFace << c.listener;
        EXPECT_EQ(dialogSpeaker, kSpeaker);
        EXPECT_EQ(dialogListener, c.listener);
        EXPECT_EQ(dialogLastSpeaker, 0);
    }
}

TEST_F(DialogueTest, SkippingIsAllowedByTheTriggersSixthValue) {
    triggerP6[4] = 1;
    dialogScript = 3333;
    startDialogScript(kSpeaker, kListener, 4);
    EXPECT_EQ(dialogSkip, 1);
    // The later calls must also clear the 1 left by the first. A number past the last trigger
    // counts as no permission to skip.
    startDialogScript(kSpeaker, kListener, 0);
    EXPECT_EQ(dialogSkip, 0);
    startDialogScript(kSpeaker, kListener, kMaxTriggers + 1);
    EXPECT_EQ(dialogSkip, 0);
}

TEST_F(DialogueTest, ALineRunsItsFramesPlusOneAndActsOnItsFirstFrame) {
    Dialog d = Dialog::Create("Ok.", kSpeaker, 0);
    d.enableEventId = 4;
    d.disableEventId = 6;
    d.disableUserInput = 1;
    d.startThisAni = 5;
    d.startThisFrame = 1;
    // Set beforehand so that the line's clearing of this event can be seen.
    EventN[6] = 1;
    const std::string said = printed([&] { d.Update(); });
    EXPECT_NE(said.find("script startAni id:1,ani:5,fr:1"), std::string::npos) << said;
    EXPECT_EQ(EventN[4], 1);
    EXPECT_EQ(EventN[6], 0);
    EXPECT_EQ(inputLocked, 1);
    // With the update above this makes 100, the full duration of "Ok.", and the line is still
    // active. Only update 101 ends it and moves the script on.
    for (int frame = 2; frame <= 100; ++frame)
        d.Update();
    EXPECT_EQ(d.active, 1);
    EXPECT_EQ(dialogLine, 0);
    d.Update();
    EXPECT_EQ(d.active, 0);
    EXPECT_EQ(dialogLine, 1);
    EXPECT_EQ(dialogLastSpeaker, kSpeaker);
}

TEST_F(DialogueTest, EveryLineBlipsOnItsFirstFrameEvenWhenItDrawsNothing) {
    contentkit::writeWav(folder.file("blip.wav"), std::vector<float>(2000, 0.25f), {});
    sfxHandle[kBlip] = LoadSound("blip.wav", 0);
    // A handle of 0 means the sound did not load, and the counts below would then mean nothing.
    ASSERT_NE(sfxHandle[kBlip], 0);
    cfgSfx = 1;
    start(1);
    // Every play takes the next free channel.
    auto blipsOf = [](const std::function<void()>& action) {
        // Counts plays by the gap between two channel numbers. If this play gets channel 3 and the
        // action blips once on 4, the next play gets 5, and 5 - 3 - 1 = 1. The two measuring plays
        // go straight to PlaySound, so they still count with cfgSfx at 0.
        const int before = PlaySound(sfxHandle[kBlip]);
        action();
        return PlaySound(sfxHandle[kBlip]) - before - 1;
    };
    // A reference, not a copy: the second update has to see that the first frame has passed.
    Dialog& first = dialogList.front();
    EXPECT_EQ(blipsOf([&] { first.Update(); }), 1);
    EXPECT_EQ(blipsOf([&] { first.Update(); }), 0);
    cfgSfx = 0;
    // Uses a line that has not been updated yet, so its silence comes from the setting and not
    // from its first frame being over.
    EXPECT_EQ(blipsOf([&] { dialogList.back().Update(); }), 0);
}

TEST_F(DialogueTest, EventNumbersOutsideTheTableAreNoEvent) {
    for (int event : {kMaxEvents + 1, 100000}) {
        Dialog d = Dialog::Create("Ok.", kSpeaker, 0);
        d.enableEventId = event;
        d.disableEventId = event;
        d.Update();
        // Reaching frame 1 shows that the update ran on past both event numbers.
        EXPECT_EQ(d.textSeq, 1);
    }
}

TEST_F(DialogueTest, AdvancingEndsTheLineOnTheNextUpdateAndMayUnlockInput) {
    for (int unlock : {0, 1}) {
        // Ending a line adds one to this, so each round starts again from 0.
        dialogLine = 0;
        inputLocked = 1;
        Dialog d = Dialog::Create("Can I get you anything, sir?", kSpeaker, 0);
        d.enableUserInput = unlock;
        d.Update();
        // Jumps from frame 1 straight to the line's full duration, which leaves the next update to
        // end it. The frame that would have unlocked input is passed over, so the unlocking has to
        // happen here.
        d.advanceDialog();
        EXPECT_EQ(d.textSeq, d.textDuration);
        EXPECT_EQ(inputLocked, 1 - unlock);
        d.Update();
        EXPECT_EQ(d.active, 0);
        EXPECT_EQ(dialogLine, 1);
    }
}

TEST_F(DialogueTest, InputIsUnlockedOnTheLinesLastFrame) {
    inputLocked = 1;
    Dialog d = Dialog::Create("Ok.", kSpeaker, 0);
    d.enableUserInput = 1;
    // Runs 99 of the 100 frames. Input opens on update 100, one update before the line goes
    // inactive.
    for (int frame = 1; frame < 100; ++frame)
        d.Update();
    EXPECT_EQ(inputLocked, 1);
    d.Update();
    EXPECT_EQ(inputLocked, 0);
}

TEST_F(DialogueTest, TheBoxBarsCornersAndTextSitBelowThePlay) {
    loadGlyphs();
    cornerImage = image(6, 6);
    zTalkColorR[kSpeaker] = 255;
    zTalkColorG[kSpeaker] = 255;
    zTalkColorB[kSpeaker] = 0;
    Dialog d = Dialog::Create("Ok.", kSpeaker, 0);
    d.Update();
    d.renderDialog();
    const std::vector<DrawRecord> drawn = rects();
    // The order is the box first, then its top and bottom bars. The bars take the talker's colour,
    // while the box is black and partly see-through.
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ((std::vector<float>{drawn[0].x, drawn[0].y, drawn[0].width, drawn[0].height}),
              (std::vector<float>{197, 618, 855, 95}));
    EXPECT_FLOAT_EQ(drawn[0].alpha, 0.8f);
    EXPECT_EQ(drawn[0].r + drawn[0].g + drawn[0].b, 0);
    for (const DrawRecord& bar : {drawn[1], drawn[2]}) {
        EXPECT_EQ((std::vector<float>{bar.x, bar.width, bar.height}),
                  (std::vector<float>{200, 850, 4}));
        EXPECT_EQ((std::vector<int>{bar.r, bar.g, bar.b}), (std::vector<int>{255, 255, 0}));
        EXPECT_FLOAT_EQ(bar.alpha, 1.0f);
    }
    EXPECT_EQ(drawn[1].y, 617);
    EXPECT_EQ(drawn[2].y, 712);
    const std::vector<DrawRecord> corners = drawsOf(cornerImage);
    ASSERT_EQ(corners.size(), 2u);
    EXPECT_EQ((std::vector<float>{corners[0].x, corners[0].y, corners[0].scaleX}),
              (std::vector<float>{195, 614, 1}));
    // The second corner is the same image mirrored, so it reaches left from x 1055.
    EXPECT_EQ((std::vector<float>{corners[1].x, corners[1].y, corners[1].scaleX}),
              (std::vector<float>{1055, 614, -1}));
    // The typewriter shows one character more every frame.
    EXPECT_EQ(textAt(624).text, "O");
    EXPECT_EQ(textAt(624).x, 212);
    d.Update();
    clearDrawLog();
    d.renderDialog();
    EXPECT_EQ(textAt(624).text, "Ok");
}

TEST_F(DialogueTest, AnEmptyLineDrawsNothing) {
    // The portrait is there to be drawn, so an empty log can only come from the empty text.
    typeAvatar[kSpeakerType] = image(40, 60);
    Dialog d = Dialog::Create("", kSpeaker, 0);
    d.Update();
    d.renderDialog();
    EXPECT_TRUE(drawLog().empty());
}

TEST_F(DialogueTest, ANewTalkersPortraitGrowsBesideTheBox) {
    typeAvatar[kSpeakerType] = image(40, 60);
    typeAvatar[kListenerType] = image(30, 60);
    zface[kSpeaker] = kFaceRight;
    zface[kListener] = kFaceLeft;
    start(3333);
    struct Case {
        int talker;
        int lastSpeaker;
        int shown;
        float x;
        float scaleX;
        float scaleY;
    };
    // A new talker's portrait reaches full height over 15 frames: 1/15 on the first, 6/15 on the
    // sixth, and no more than 1 from then on. A talker who also had the line before is at full
    // height at once, here on frame 3.
    for (const Case& c : {Case{kSpeaker, 0, 1, 160, 1, 1.0f / 15}, Case{kSpeaker, 0, 15, 160, 1, 1},
                          Case{kSpeaker, 0, 16, 160, 1, 1}, Case{kSpeaker, kSpeaker, 3, 160, 1, 1},
                          Case{kListener, kSpeaker, 6, 1024, -1, 6.0f / 15}}) {
        // Set after start, which puts it back to 0, and again for each case.
        dialogLastSpeaker = c.lastSpeaker;
        Dialog d = Dialog::Create("Hello", c.talker, 0);
        d.textSeq = c.shown;
        clearDrawLog();
        d.renderDialog();
        const std::vector<DrawRecord> portrait = drawsOf(typeAvatar[curGuy[c.talker]]);
        ASSERT_EQ(portrait.size(), 1u) << c.talker << " " << c.shown;
        EXPECT_EQ(portrait[0].x, c.x) << c.shown;
        EXPECT_EQ(portrait[0].y, 608);
        EXPECT_FLOAT_EQ(portrait[0].scaleX, c.scaleX) << c.shown;
        EXPECT_FLOAT_EQ(portrait[0].scaleY, c.scaleY) << c.shown;
    }
}

// The box runs past the screen's right edge, so the right-hand portrait stands flush with that
// edge, wholly on the screen and in front of the box's end.
TEST_F(DialogueTest, APortraitOnTheRightShowsWhole) {
    constexpr int kWidth = 160;
    typeAvatar[kSpeakerType] = image(kWidth, kWidth);
    typeAvatar[kListenerType] = image(kWidth, kWidth);
    zface[kSpeaker] = kFaceRight;
    zface[kListener] = kFaceLeft;
    start(3333);
    // With the listener as last talker too, the portrait is at full size without growing.
    dialogLastSpeaker = kListener;
    Dialog d = Dialog::Create("Is that so?", kListener, 0);
    d.textSeq = 20;
    clearDrawLog();
    d.renderDialog();
    const std::vector<DrawRecord>& log = drawLog();
    const auto portrait = std::find_if(log.begin(), log.end(), [](const DrawRecord& r) {
        return r.call == "DrawImage" && r.image == typeAvatar[kListenerType];
    });
    ASSERT_NE(portrait, log.end());
    // Mirrored, the image reaches left from x, so 160 pixels cover 864 to 1024. The box runs from
    // 197 to 1052 and overlaps it, which is why the drawing order matters.
    EXPECT_EQ(portrait->x, 1024);
    EXPECT_FLOAT_EQ(portrait->scaleX, -1);
    EXPECT_TRUE(std::none_of(portrait, log.end(), [](const DrawRecord& r) {
        return r.call == "DrawRect";
    })) << "the box is drawn before it";
}

TEST_F(DialogueTest, DrawingRestoresTheScaleItFound) {
    typeAvatar[kSpeakerType] = image(40, 60);
    // An uneven scale, so that swapped axes would be noticed. The box and bars must be drawn at
    // scale 1 all the same, not at the scale in force.
    SetScale(0.5f, 0.75f);
    Dialog d = Dialog::Create("Hello", kSpeaker, 0);
    d.Update();
    d.renderDialog();
    float sx = 0.0f;
    float sy = 0.0f;
    GetScale(sx, sy);
    EXPECT_FLOAT_EQ(sx, 0.5f);
    EXPECT_FLOAT_EQ(sy, 0.75f);
    for (const DrawRecord& record : rects())
        EXPECT_FLOAT_EQ(record.scaleX, 1.0f);
}

TEST_F(DialogueTest, AnUnknownScriptEndsTheProgramAfterSavingTheSettings) {
    // The death test may run in a fresh copy of the program, so the settings go to a folder whose
    // name both copies know.
    const std::filesystem::path saved =
        std::filesystem::path(testing::TempDir()) / "unknown_script";
    // The numbers lie right beside known scripts, such as 11 after 10 and 2223 after 2222, or
    // below them all.
    for (int script : {0, 11, 2223, -1}) {
        // Emptied for every script, or a game.cfg saved in an earlier round would pass the check
        // below.
        std::filesystem::remove_all(saved);
        std::filesystem::create_directories(saved);
        // The block runs in a child process, so neither its change of folder nor its exit touches
        // this one. Only the saved file is left to look at afterwards, and the empty pattern
        // accepts any error output.
        EXPECT_EXIT(
            {
                std::filesystem::current_path(saved);
                start(script);
            },
            testing::ExitedWithCode(1), "")
            << script;
        EXPECT_TRUE(std::filesystem::exists(saved / "game.cfg")) << script;
    }
    std::filesystem::remove_all(saved);
}

}  // namespace
