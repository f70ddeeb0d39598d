/*
 * Drives the text input, the recent list and the mouse zone and compares their public fields.
 * Characters reach the input's queue at once through typeNow or at scripted frames, and Update
 * takes them from there. Blinking runs on the manual clock, and drawing is read back from the draw
 * log. The recent list and the log's switch are shared program state, so the fixture resets both
 * afterwards.
 */
#include "frontend/editor_widgets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/editor_tables.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/test_seams.h"
#include "support/draw_log.h"
#include "support/program_folder.h"

namespace {

constexpr int kBackspace = 8;
constexpr int kTab = 9;
constexpr int kEnter = 13;
constexpr int kEscape = 27;

// Scripts the character for the current frame and polls at once, so the next Update finds it
// queued without a Flip.
void typeNow(int code) {
    InputEvent typed;
    typed.kind = InputEventKind::TextInput;
    typed.code = code;
    scriptInput(flippedFrames(), typed);
    PollSystem();
}

class EditorWidgetsTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(Graphics(1024, 768, 0));
        recentBoxes.clear();
    }
    void TearDown() override {
        // The drawing test leaves the log on, and a failed ASSERT would end it early, so the
        // switch goes back here.
        setDrawLogEnabled(false);
        recentBoxes.clear();
    }
    ProgramFolder folder;
};

TEST_F(EditorWidgetsTest, TypedCharactersEditTheText) {
    struct Case {
        const char* start;
        std::vector<int> typed;
        const char* text;
        int pressedEnter;
    };
    // "map" loses its p to Backspace and gains x, giving "max"; Backspace on an empty text changes
    // nothing; Tab appends five spaces.
    const Case cases[] = {
        {"", {'a', 'B', '7'}, "aB7", 0},
        {"", {kBackspace}, "", 0},
        {"", {kBackspace, kBackspace, 'x'}, "x", 0},
        {"map", {kBackspace, 'x'}, "max", 0},
        {"a", {kTab}, "a     ", 0},
        {"a", {kEscape}, "a", 0},
        {"ok", {kEnter}, "ok", 1},
        {"ok", {kEnter, 'k'}, "okk", 0},  // the next keystroke clears Enter
        {"", {233}, "\xE9", 0},           // a Latin-1 letter is kept as its code
    };
    for (const Case& c : cases) {
        GInput input = GInput::Create(10, 20, c.start);
        for (int code : c.typed) {
            typeNow(code);
            input.Update();
        }
        EXPECT_EQ(input.text, c.text) << c.start << " + " << c.typed.size() << " keys";
        EXPECT_EQ(input.width, DefaultTextWidth(c.text)) << c.text;
        EXPECT_EQ(input.pressedEnter, c.pressedEnter) << c.text;
    }
}

TEST_F(EditorWidgetsTest, EachUpdateTakesOneCharacterAndADisabledInputNone) {
    GInput input = GInput::Create(0, 0, "");
    typeNow('a');
    typeNow('b');
    // Both characters are queued by now. If the disabled Update took one, 'a' would be lost and
    // the next Update would yield 'b'.
    input.enabled = 0;
    input.Update();
    EXPECT_EQ(input.text, "");
    input.enabled = 1;
    input.Update();
    EXPECT_EQ(input.text, "a");
    EXPECT_EQ(GetChar(), 'b');  // left for whoever reads the queue next
}

TEST_F(EditorWidgetsTest, TheCursorBlinksEvery400MsAndAKeystrokeShowsItAgain) {
    GInput input = GInput::Create(0, 0, "");
    // Advances add up from the last change: 400 ms leaves the cursor alone and 1 more, 401 in all,
    // flips it. The last pair reaches the same 401 as 300 + 101.
    const struct {
        int advance;
        int cursor;
    } steps[] = {{0, 1}, {400, 1}, {1, 0}, {400, 0}, {1, 1}, {300, 1}, {101, 0}};
    for (const auto& step : steps) {
        advanceManualClock(step.advance);
        input.Update();
        EXPECT_EQ(input.cursor, step.cursor) << "at " << MilliSecs();
    }
    // The cursor is off and 399 ms is too short for a blink, so the keystroke must have shown it.
    // Another 400 makes 799 since the last flip, which would hide it had the timer not restarted.
    advanceManualClock(399);
    typeNow('z');
    input.Update();
    EXPECT_EQ(input.cursor, 1);
    advanceManualClock(400);
    input.Update();
    EXPECT_EQ(input.cursor, 1);  // the keystroke started the 400 ms again
}

TEST_F(EditorWidgetsTest, TheTextIsDrawnEnabledOrNotAndTheCursorAfterIt) {
    GInput input = GInput::Create(30, 40, "abc");
    input.enabled = 0;
    setDrawLogEnabled(true);
    clearDrawLog();
    input.Update();
    input.DrawCursor();
    const std::vector<DrawRecord> texts = calls("DrawText");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "abc");
    EXPECT_EQ(texts[0].x, 30.0f);
    EXPECT_EQ(texts[0].y, 40.0f);
    const std::vector<DrawRecord> lines = calls("DrawLine");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].x, 30.0f + 3 * kDefaultFontWidth);
    EXPECT_EQ(lines[0].x2, lines[0].x);
    EXPECT_EQ(lines[0].y, 41.0f);
    EXPECT_EQ(lines[0].y2, 40.0f + kDefaultFontHeight - 1);

    clearDrawLog();
    input.cursor = 0;
    input.DrawCursor();
    EXPECT_TRUE(calls("DrawLine").empty());
}

// Keys pressed frame by frame through the platform's scripted input, as a player types them:
// letters reach the queue as typed text, Backspace and Enter as their key presses.
TEST_F(EditorWidgetsTest, ScriptedKeysTypeALineAndEnterEndsIt) {
    // Both lambdas advance this counter: a letter takes one frame, a key press two, down then up.
    // So "maq" uses +1 to +3, Backspace +4 and +5, "p5" +6 and +7, Enter +8 and +9.
    int frame = flippedFrames() + 1;
    auto typeAt = [&frame](int code) {
        InputEvent typed;
        typed.kind = InputEventKind::TextInput;
        typed.code = code;
        scriptInput(frame++, typed);
    };
    auto pressAt = [&frame](int key) {
        scriptKey(frame, key, true);
        scriptKey(frame + 1, key, false);
        frame += 2;
    };
    for (char c : std::string("maq"))
        typeAt(c);
    pressAt(kBackspace);
    typeAt('p');
    typeAt('5');
    pressAt(kEnter);

    GInput input = GInput::Create(100, 100, "");
    // The bound of 20 turns an Enter that does not arrive into a failed check, not an endless
    // loop.
    for (int i = 0; i < 20 && input.pressedEnter == 0; ++i) {
        input.Update();
        Flip(0);
    }
    EXPECT_EQ(input.text, "map5");
    EXPECT_EQ(input.pressedEnter, 1);
    EXPECT_EQ(input.width, 4 * kDefaultFontWidth);
}

TEST_F(EditorWidgetsTest, RecentBoxesStartAtTheirSize) {
    const RecentBox box = RecentBox::Create(42, 3, 7, "crate");
    EXPECT_EQ(box.id, 42);
    EXPECT_EQ(box.x, 3);
    EXPECT_EQ(box.y, 7);
    EXPECT_EQ(box.text, "crate");
    EXPECT_EQ(box.enabled, 1);
    EXPECT_EQ(box.width, 50);
    EXPECT_EQ(box.height, 50);
}

TEST_F(EditorWidgetsTest, TheRecentListKeepsTheNewestTenFirst) {
    for (int id = 1; id <= 11; ++id)
        RecentBox::addToRecentList(RecentBox::Create(id, 0, 0, ""), 10);
    ASSERT_EQ(recentBoxes.size(), 10u);
    EXPECT_EQ(recentBoxes.front().id, 11);
    EXPECT_EQ(recentBoxes.back().id, 2);  // the oldest, 1, was dropped
}

TEST_F(EditorWidgetsTest, AZoneHoldsItsLeftAndTopEdgesButNotItsRightAndBottom) {
    // At 10, 20 and 30 by 40 in size, the zone covers x 10 to 39 and y 20 to 59.
    TZone zone = TZone::Create(10, 20, 30, 40, 3);
    EXPECT_EQ(zone.index, 3);
    EXPECT_EQ(zone.over, 0);
    const struct {
        int x, y, over;
    } points[] = {{10, 20, 1}, {39, 59, 1}, {25, 40, 1}, {40, 20, 0},
                  {10, 60, 0}, {9, 20, 0},  {10, 19, 0}, {40, 60, 0}};
    for (const auto& p : points) {
        EXPECT_EQ(zone.isOver(p.x, p.y), p.over) << p.x << ", " << p.y;
        // isOver also stores its answer; the misses come after hits, so a stale 1 would show.
        EXPECT_EQ(zone.over, p.over);
    }
    zone.update(11, 21);
    EXPECT_EQ(zone.over, 1);
    zone.update(0, 0);
    EXPECT_EQ(zone.over, 0);
}

}  // namespace
