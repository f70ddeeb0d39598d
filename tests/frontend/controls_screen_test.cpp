/*
 * Checks the names given to keys and buttons, the stepping through input devices, and the screen
 * where a player rebinds controls. The screen tests set globals such as inputDevice and the
 * binding tables, run a frame with a menu item chosen, then read the globals, the menu items and
 * the draw log. A rebind waits inside that frame until input comes, so key presses and pad buttons
 * have to be scheduled before the frame starts.
 */
#include "frontend/controls_screen.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "frontend/bitmap_font.h"
#include "frontend/key_names.h"
#include "frontend/menu_screens.h"
#include "frontend/menu_tables.h"
#include "frontend/settings_files.h"
#include "frontend/text_table.h"
#include "platform/clock.h"
#include "platform/test_seams.h"
#include "shared/game_state.h"
#include "support/little_endian.h"
#include "tests/main/render_fixture.h"

namespace {

constexpr int kEscape = 27;
constexpr int kSpace = 32;
constexpr int kJumpOffset = 8;  // player 1's keyBindJump, in Int32 from the start of keys.cfg
constexpr int kUnboundCodes[] = {221, 222, 226, 247, 248};

// Codes without a name of their own, Escape's 27 among them, fall back to "code" and the number.
TEST(KeyNamesTest, KeysAreNamedByTheirRowAndOtherCodesByNumber) {
    const struct {
        int code;
        const char* name;
    } cases[] = {
        {8, "Backspace"},
        {13, "Return"},
        {20, "Caps Lock"},
        {32, "Space"},
        {33, "Page Up"},
        {40, "Down"},
        {42, "'print"},
        {47, "Help"},
        {48, "0"},
        {57, "9"},
        {65, "A"},
        {90, "Z"},
        {96, "Numpad 0"},
        {105, "Numpad 9"},
        {106, "Numpad *"},
        {107, "Numpad +"},
        {109, "Numpad -"},
        {111, "Numpad /"},
        {112, "F1"},
        {123, "F12"},
        {145, "Scroll Lock"},
        {160, "Shift (Left)"},
        {165, "Alt key (Right)"},
        {186, "Semi-colon"},
        {187, "Equals"},
        {189, "Minus"},
        {192, "Tilde"},
        {219, "Bracket (Open)"},
        {221, "Bracket (Close)"},
        {222, "Quote"},
        {226, "Backslash"},
        {0, "code0"},
        {27, "code27"},
        {108, "code108"},
        {255, "code255"},
    };
    // The name depends on the player's device, so player 1 has to be on the keyboard for the whole
    // table.
    inputDevice[1] = 0;
    for (const auto& c : cases)
        EXPECT_EQ(keyDisplayName(1, c.code), c.name) << c.code;
}

TEST(KeyNamesTest, AControllerPlayersBindingsAreButtonNumbers) {
    inputDevice[2] = 1;
    EXPECT_EQ(keyDisplayName(2, 65), "button 65");
    EXPECT_EQ(keyDisplayName(2, 0), "button 0");
    // Put back because the device table is global and later tests share it.
    inputDevice[2] = 0;
    EXPECT_EQ(keyDisplayName(99, 65), "A");  // a number that is no player reads as a keyboard
}

TEST(CycleInputDeviceTest, APlayerStepsThroughThePortsBackToTheKeyboard) {
    inputDevice[3] = 0;
    // The old port 2 plays no part: the first step goes to port 0, and after port 3 the player is
    // back on the keyboard with port 99.
    joyPort[3] = 2;
    std::vector<std::pair<int, int>> steps;
    for (int i = 0; i < 5; ++i) {
        cycleInputDevice(3);
        steps.emplace_back(inputDevice[3], joyPort[3]);
    }
    EXPECT_EQ(steps, (std::vector<std::pair<int, int>>{{1, 0}, {1, 1}, {1, 2}, {1, 3}, {0, 99}}));
    // Nothing is compared here; the call just has to return without harm for a number below the
    // first player.
    cycleInputDevice(0);  // no player: nothing to step
}

// The screen of player 1 in font 2, whose glyphs are font 1's; the demo's keyboard keys.
class ControlsScreenTest : public RenderTest {
  protected:
    void SetUp() override {
        // The base set-up comes first, and the glyphs of font 1 must be loaded before the loop
        // copies them to font 2. The loop includes kMaxGlyphCodes itself.
        RenderTest::SetUp();
        loadGlyphs();
        for (int c = 0; c <= kMaxGlyphCodes; ++c) {
            fontGlyph[2][c] = fontGlyph[1][c];
            fontGlyphWidth[2][c] = fontGlyphWidth[1][c];
        }
        fontLineHeight[2] = 26;
        setLanguageTexts(1);
        menuOption = kMenuControls;
        menuCursor = 1;
        controlsPlayer = 1;
        // Block and change get no key here, which is why their rows are expected to read "code0".
        keyBindUp[1] = 38;
        keyBindDown[1] = 40;
        keyBindLeft[1] = 37;
        keyBindRight[1] = 39;
        keyBindShoot[1] = kSpace;
        keyBindJump[1] = 'S';
        // The pad's jump starts at 0 and shoot at 2, so tests that expect a new button number can
        // tell it from the old one.
        joyBindShoot[1] = 2;
        joyBindJump[1] = 0;
    }

    // One frame of the screen with `item` chosen (0: none).
    void frame(int item = 0) {
        if (item != 0) {
            menuItemHit[item] = 1;
            menuItemAmount = 0;  // so the poll keeps the choice: it clears the last frame's items
        }
        // The log is emptied first, so textAt() finds just what this frame drew.
        clearDrawLog();
        controlsConfigScreen();
    }

    // Schedules a press and its release one millisecond later, counted from now on the platform
    // clock. Call it before frame(), which does not return while the screen waits for a key.
    static void pressLater(int key, int after) {
        scriptKeyAtTime(MilliSecs() + after, key, true);
        scriptKeyAtTime(MilliSecs() + after + 1, key, false);
    }
};

TEST_F(ControlsScreenTest, TheKeyboardRowsShowTheKeysInLowerCaseWhereThePlayerCanReachThem) {
    frame();
    // Rows out of the player's reach are counted too: they stay in the list but are placed at x
    // 5000.
    EXPECT_EQ(menuItemAmount, 14);
    const struct {
        int item;
        int x;
        int y;
        const char* text;
    } rows[] = {
        {1, 100, 220, "controller: keyboard"},
        {2, 5000, 270, "2"},
        {4, 5000, 270, "4"},
        {5, 100, 270, "up      : up"},
        {6, 100, 305, "down    : down"},
        {7, 100, 340, "left    : left"},
        {8, 100, 375, "right   : right"},
        {9, 100, 410, "shoot   : space"},
        {10, 100, 445, "jump    : s"},
        {11, 5000, 480, "block   : code0"},
        {13, 5000, 550, "change  : code0"},
        {14, 100, 620, "back"},
        {15, 550, 220, ""},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(menuItemX[row.item], row.x) << row.item;
        EXPECT_EQ(menuItemY[row.item], row.y) << row.item;
        EXPECT_EQ(menuItemText[row.item], row.text) << row.item;
    }
    // textAt() finds drawn text by its height on the screen, and 410 is the shoot row, so the
    // drawing is checked along with the menu item.
    EXPECT_EQ(textAt(410).text, "shoot   : space");
    EXPECT_EQ(textAt(410).x, 100.0f);
    EXPECT_EQ(menuItemW[10], 100);  // a short row is still 100 wide
    EXPECT_EQ(menuItemW[14], textWidth("back"));
    EXPECT_EQ(menuItemW[2], 0);
}

TEST_F(ControlsScreenTest, AControllerPlayersDirectionsCannotChange) {
    inputDevice[1] = 1;
    frame();
    EXPECT_EQ(menuItemText[1], "controller: controller");
    EXPECT_EQ(menuItemText[5], "up      : up");
    EXPECT_EQ(menuItemText[8], "right   : right");
    EXPECT_EQ(menuItemText[9], "shoot   : button 2");
    EXPECT_EQ(menuItemText[15], "port# 0");
    for (int item = 5; item <= 8; ++item) {
        // All four are set to 7 again for each row, so the sum of 28 below means that none has
        // changed.
        joyBindUp[1] = joyBindDown[1] = joyBindLeft[1] = joyBindRight[1] = 7;
        const int start = MilliSecs();
        frame(item);
        // No input is scheduled: the message stays for at least a second and the frame then ends
        // by itself.
        EXPECT_GE(MilliSecs() - start, 1000) << item;
        const auto shown = textAt(float(menuItemY[item]));
        EXPECT_NE(shown.text.find("can't change this"), std::string::npos) << item;
        EXPECT_EQ(joyBindUp[1] + joyBindDown[1] + joyBindLeft[1] + joyBindRight[1], 28) << item;
    }
}

TEST_F(ControlsScreenTest, ARebindStoresTheNextKeyOrButton) {
    const struct {
        int device;
        int item;
        int key;
        // Points to the whole table, which is indexed by player, so the check below reads entry 1.
        int* binding;
        int stored;
        const char* row;
    } cases[] = {
        {0, 10, 'J', keyBindJump, 'J', "jump    : j"},
        {0, 10, kEscape, keyBindJump, kEscape, "jump    : code27"},  // Escape binds
        {0, 9, 'A', keyBindShoot, 'A', "shoot   : a"},
        {1, 9, kEscape, joyBindShoot, 0, "shoot   : button 0"},  // Escape ends a button's wait
    };
    for (const auto& c : cases) {
        inputDevice[1] = c.device;
        // The press falls 200 ms into the frame, when the screen is already waiting for it.
        pressLater(c.key, 200);
        frame(c.item);
        EXPECT_EQ(c.binding[1], c.stored) << c.row;
        // Another frame with nothing chosen builds the row afresh from the stored binding.
        frame();
        EXPECT_EQ(menuItemText[c.item], c.row);
    }
}

TEST_F(ControlsScreenTest, TheDeviceItemSwitchesAndBackWritesKeysCfgAndReturnsToControls) {
    joyPort[1] = 2;
    frame(1);
    EXPECT_EQ(inputDevice[1], 1);
    frame(1);
    EXPECT_EQ(inputDevice[1], 0);
    // The item on the screen switches the device alone and leaves the port at 2, whereas
    // cycleInputDevice() changes both.
    EXPECT_EQ(joyPort[1], 2);
    keyBindJump[1] = 'K';
    frame(14);
    EXPECT_EQ(menuOption, kMenuOptions);
    EXPECT_EQ(menuCursor, 1);  // on "CONTROLS"
    const std::vector<int> saved = fileInts(folder.file("keys.cfg"));
    // Has to hold before single entries are read, as an index past the end of the vector would be
    // undefined.
    ASSERT_EQ(saved.size(), 80u);
    EXPECT_EQ(saved[kJumpOffset], 'K');
    EXPECT_EQ(saved[1], 2);
}

TEST_F(ControlsScreenTest, AControllerPlayerBindsTheButtonPressedDuringTheWait) {
    const int pad = plugVirtualController();
    ASSERT_GE(pad, 0);
    inputDevice[1] = 1;
    joyPort[1] = 0;
    const int start = MilliSecs();
    // The hook presses B once more than 200 ms have passed. It runs while frame() is waiting, when
    // the test itself cannot act, and it keeps its own copies of the pad and the start time.
    setPollHook([pad, start] { setVirtualButton(pad, PadButton::B, MilliSecs() - start > 200); });
    frame(10);
    // Taken away before the pad is unplugged, so that no later poll sets a button on a device that
    // is gone.
    setPollHook({});
    EXPECT_EQ(joyBindJump[1], 1);
    EXPECT_GT(MilliSecs() - start, 200);
    unplugVirtualDevice(pad);
}

TEST_F(ControlsScreenTest, AControllerOnAPortThatCannotBeWaitsOnlyForEscape) {
    inputDevice[1] = 1;
    // Port 99 is also what cycleInputDevice() leaves behind on the way back to the keyboard. No
    // button can arrive from it, so the scheduled Escape ends the wait and the 3 becomes 0.
    joyPort[1] = 99;
    joyBindJump[1] = 3;
    pressLater(kEscape, 100);
    frame(10);
    EXPECT_EQ(joyBindJump[1], 0);
}

// The screen looks for the codes 2 to 220; the five codes the game reads beyond them, which the
// README names, are passed over while it waits, and the next key is bound.
TEST_F(ControlsScreenTest, TheKeysPastTheLastCodeLookedForCannotBeBoundAsTheReadmeSays) {
    std::ifstream file(TARVOSS_README);
    const std::string readme{std::istreambuf_iterator<char>(file), {}};
    const std::size_t section = readme.find("## Rebinding controls");
    // An unreadable file gives an empty text, so it fails here as well.
    ASSERT_NE(section, std::string::npos);
    // Cuts out the section up to the next heading of the same level. If it is the last one, find()
    // gives npos, the length becomes huge and substr() stops at the end of the text.
    const std::string rebinding =
        readme.substr(section, readme.find("\n## ", section + 1) - section);
    for (int code : kUnboundCodes) {
        // Set back on every pass, or the J bound by the pass before would satisfy the check.
        keyBindJump[1] = 'S';
        pressLater(code, 100);
        // J comes 200 ms after the code under test: had that code been accepted, the wait would
        // have ended with it instead of J.
        pressLater('J', 300);
        frame(10);
        EXPECT_EQ(keyBindJump[1], 'J') << code;
        EXPECT_NE(rebinding.find(std::to_string(code)), std::string::npos) << code;
    }
    pressLater(220, 100);
    frame(10);
    EXPECT_EQ(keyBindJump[1], 220) << "the last code looked for";
}

}  // namespace
