/*
 * Checks the message box that is started by a call and then drawn frame by frame until its time
 * runs out. Text, colour name, remaining time and the showing flag are shared state, so tests with
 * several cases reset the box between them. Each drawn frame leaves a coloured rectangle, a black
 * one inside it and the text in the log, and the tests work out placing, wrapping and flicker from
 * these. Whether a new message replaces the current one depends on both colours.
 */
#include "shared/message_box.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "tests/main/drawing_fixture.h"

namespace {

using MessageBoxTest = DrawingTest;

TEST_F(MessageBoxTest, ATextWithoutAPositionSitsAtTheBottomRight) {
    // An x of 0 means no position was given, so the 300 is ignored.
    ASSERT_EQ(showMessage("0123456789", "green", 5, 0, 300), 1);  // y counts only with an x
    drawMessage();
    const auto rects = calls("DrawRect");
    ASSERT_EQ(rects.size(), 2u);
    // The box is 10 pixels wide per character and ends 20 pixels from the right of a 1024 wide
    // screen: 1024 - 20 - 100 = 904.
    EXPECT_EQ(rects[0].x, 904);
    EXPECT_EQ(rects[0].y, 718);
    EXPECT_EQ(rects[0].width, 100);
    EXPECT_EQ(rects[0].height, 25);
    // The black box is inset by 3 pixels on each side, which takes 6 off the width and the height.
    EXPECT_EQ(rects[1].x, 907);
    EXPECT_EQ(rects[1].y, 721);
    EXPECT_EQ(rects[1].width, 94);
    EXPECT_EQ(rects[1].height, 19);
    EXPECT_EQ(rects[1].r + rects[1].g + rects[1].b, 0);
    const auto texts = calls("DrawText");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "0123456789");
    // The text starts 8 pixels right of the outer box's corner and 6 below it.
    EXPECT_EQ(texts[0].x, 912);
    EXPECT_EQ(texts[0].y, 724);
    EXPECT_EQ(texts[0].r + texts[0].g + texts[0].b, 3 * 255);
}

TEST_F(MessageBoxTest, AGivenPositionIsKept) {
    showMessage("abc", "blue", 5, 50, 60);
    drawMessage();
    const auto rects = calls("DrawRect");
    ASSERT_FALSE(rects.empty());
    EXPECT_EQ(rects[0].x, 50);
    EXPECT_EQ(rects[0].y, 60);
    EXPECT_EQ(rects[0].width, 30);
}

// showMessage returns 1 when it takes the message and 0 when the current box stays, in which case
// the old text must be untouched. Yellow does not even replace yellow, while red replaces red.
TEST_F(MessageBoxTest, YellowAndRedBoxesGiveWayOnlyToRed) {
    struct Case {
        const char* showing;
        const char* next;
        int accepted;
    };
    const Case cases[] = {
        {"yellow", "green", 0}, {"yellow", "yellow", 0}, {"yellow", "red", 1},
        {"red", "blue", 0},     {"red", "red", 1},       {"green", "yellow", 1},
        {"green", "green", 1},  {"blue", "other", 1},
    };
    for (const Case& c : cases) {
        resetMessageBox();
        showMessage("first", c.showing, 10, 0, 0);
        EXPECT_EQ(showMessage("second", c.next, 10, 0, 0), c.accepted)
            << c.next << " over " << c.showing;
        EXPECT_EQ(msgText, c.accepted ? "second" : "first");
    }
    // Once the box has run out, any colour may follow.
    resetMessageBox();
    showMessage("first", "yellow", 1, 0, 0);
    // A time of 1 has run out after these two frames.
    drawMessage();
    drawMessage();
    EXPECT_EQ(msgShowing, 0);
    EXPECT_EQ(showMessage("second", "green", 10, 0, 0), 1);
}

TEST_F(MessageBoxTest, TheTimeRunsDownAndStopsAtZero) {
    showMessage("hi", "red", 2, 0, 0);
    // More frames than the time of 2, to show that drawing stops after two of them and that the
    // counter does not go below 0.
    for (int frame = 0; frame < 5; ++frame)
        drawMessage();
    EXPECT_EQ(calls("DrawText").size(), 2u);
    EXPECT_EQ(msgTime, 0);
    EXPECT_EQ(msgShowing, 0);
}

// A text too long for the box's place keeps 20 pixels from the left edge as from the right, and
// goes on to more lines, broken at blanks, where one line of the screen does not hold it; the
// box grows upwards.
TEST_F(MessageBoxTest, ALongTextShowsWholeWithinTheScreen) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
        int boxY;
        int boxWidth;
    };
    const std::string words =
        "Controller lag input detected for player #1. it's probably "
        "unplugged. disabling it and setting it to keyboard.";
    const std::string longer = words + " " + words;
    const std::string word(130, 'x');
    // The box is at most 1024 - 2 * 20 = 984 wide, which holds 121 characters of 8 pixels with 8
    // pixels of margin on either side. The 98 characters need 980 and still fit at 10 pixels each;
    // the 110 of the controller text would need 1100, so the box is held at 984 but one line is
    // enough. A word without blanks is cut after 121 characters.
    const Case cases[] = {
        {words, {words}, 718, 984},
        {longer, {longer.substr(0, 121), longer.substr(122)}, 702, 984},  // at the blank after 121
        {word, {word.substr(0, 121), word.substr(121)}, 702, 984},
        {std::string(98, 'y'), {std::string(98, 'y')}, 718, 980},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        resetMessageBox();
        clearDrawLog();
        showMessage(c.text, "yellow", 5, 0, 0);
        drawMessage();
        const auto rects = calls("DrawRect");
        ASSERT_EQ(rects.size(), 2u);
        EXPECT_EQ(rects[0].x, 1004 - c.boxWidth);
        EXPECT_EQ(rects[0].y, c.boxY);
        EXPECT_EQ(rects[0].width, c.boxWidth);
        // A second line adds 16 pixels of height and moves the top from 718 to 702, so the bottom
        // edge stays at 743.
        EXPECT_EQ(rects[0].y + rects[0].height, 743) << "the bottom stays in its place";
        EXPECT_EQ(rects[1].height, rects[0].height - 6);
        const auto texts = calls("DrawText");
        ASSERT_EQ(texts.size(), c.lines.size());
        for (std::size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(texts[i].text, c.lines[i]);
            EXPECT_EQ(texts[i].x, rects[0].x + 8);
            EXPECT_EQ(texts[i].y, c.boxY + 6 + 16 * static_cast<int>(i));
            // At 8 pixels per character a full line ends at 28 + 8 * 121 = 996, exactly the
            // margin.
            EXPECT_LE(texts[i].x + 8 * static_cast<float>(c.lines[i].size()), 1004 - 8);
        }
    }
}

// The controller's message, started in the menus, waits there for play: the menus neither draw
// it nor count its time. Any other box shows in the menus, and a red one replaces it.
TEST_F(MessageBoxTest, ABoxForPlayWaitsThroughTheMenus) {
    ASSERT_EQ(showMessageInPlay("controller", "yellow", 300), 1);
    // More frames than the message's 300, so the box would have run out if the menus counted its
    // time.
    for (int frame = 0; frame < 400; ++frame)
        drawMenuMessage();
    EXPECT_TRUE(drawLog().empty());
    EXPECT_EQ(msgTime, 300);
    drawMessage();
    EXPECT_EQ(calls("DrawText").size(), 1u) << "drawn in play";
    EXPECT_EQ(msgTime, 299);

    clearDrawLog();
    // Red replaces the waiting yellow box, and the new message must not inherit its wait for play.
    showMessage("cannot read", "red", 5, 0, 0);
    drawMenuMessage();
    ASSERT_EQ(calls("DrawText").size(), 1u);
    EXPECT_EQ(calls("DrawText")[0].text, "cannot read");
}

// The colour changes from frame to frame, so the test checks bounds, not exact values. Upper and
// lower case are treated alike, and an unknown name such as "purple" varies in all three channels.
TEST_F(MessageBoxTest, EachColourNameFlickersInItsOwnRange) {
    struct Range {
        const char* name;
        int rLow, rHigh, gLow, gHigh, bLow, bHigh;
    };
    const Range ranges[] = {
        {"green", 0, 0, 100, 255, 0, 0}, {"red", 100, 255, 0, 0, 0, 0},
        {"Red", 100, 255, 0, 0, 0, 0},   {"yellow", 200, 255, 200, 255, 0, 0},
        {"BLUE", 0, 0, 0, 0, 200, 255},  {"purple", 100, 255, 100, 255, 100, 255},
    };
    for (const Range& c : ranges) {
        resetMessageBox();
        showMessage("x", c.name, 20, 0, 0);
        clearDrawLog();
        for (int frame = 0; frame < 20; ++frame)
            drawMessage();
        const auto rects = calls("DrawRect");
        // Twenty frames with two rectangles each; the loop steps by 2 to look at the coloured
        // outer one and skip the black inner one.
        ASSERT_EQ(rects.size(), 40u);
        for (size_t i = 0; i < rects.size(); i += 2) {
            const DrawRecord& frameBox = rects[i];
            EXPECT_TRUE(frameBox.r >= c.rLow && frameBox.r <= c.rHigh) << c.name;
            EXPECT_TRUE(frameBox.g >= c.gLow && frameBox.g <= c.gHigh) << c.name;
            EXPECT_TRUE(frameBox.b >= c.bLow && frameBox.b <= c.bHigh) << c.name;
        }
    }
}

// Numbers outside the table, here 9 and -4, give the same white as 0. The call sets both the
// drawing colour and the indexColor globals, and the two must agree.
TEST_F(MessageBoxTest, ColoursByNumberFallBackToWhite) {
    struct Case {
        int number, r, g, b;
    };
    const Case cases[] = {{0, 255, 255, 255}, {1, 0, 0, 255}, {5, 255, 138, 0},
                          {7, 255, 0, 255},   {8, 0, 0, 0},   {9, 255, 255, 255},
                          {-4, 255, 255, 255}};
    for (const Case& c : cases) {
        setColorByIndex(c.number);
        int r = 0, g = 0, b = 0;
        GetColor(r, g, b);
        EXPECT_EQ(r, c.r) << c.number;
        EXPECT_EQ(g, c.g) << c.number;
        EXPECT_EQ(b, c.b) << c.number;
        EXPECT_EQ(indexColorR, c.r) << c.number;
        EXPECT_EQ(indexColorG, c.g) << c.number;
        EXPECT_EQ(indexColorB, c.b) << c.number;
    }
}

}  // namespace
