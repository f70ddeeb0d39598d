#include <SDL.h>
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/key_table.h"
#include "platform/test_seams.h"
#include "support/program_folder.h"

namespace {

constexpr int kLeftArrow = 37;
constexpr int kKeyA = 65;

class InputTest : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(Graphics(1024, 768, 0)); }
    ProgramFolder folder;
};

TEST_F(InputTest, ScriptedKeysAreHitOncePerPressAndHeldUntilReleased) {
    scriptKey(0, kLeftArrow, true);
    InputEvent repeat;
    repeat.kind = InputEventKind::KeyDown;
    repeat.code = kLeftArrow;
    repeat.repeat = true;
    scriptInput(0, repeat);
    PollSystem();
    EXPECT_EQ(KeyHit(kLeftArrow), 1);
    EXPECT_EQ(KeyHit(kLeftArrow), 0);  // counted since the last query
    EXPECT_EQ(KeyDown(kLeftArrow), 1);
    scriptKey(0, kLeftArrow, false);
    PollSystem();
    EXPECT_EQ(KeyDown(kLeftArrow), 0);
}

TEST_F(InputTest, ScriptedInputWaitsForItsFrame) {
    scriptKey(2, kKeyA, true);
    PollSystem();
    Flip(0);
    EXPECT_EQ(KeyDown(kKeyA), 0);
    Flip(0);
    EXPECT_EQ(KeyDown(kKeyA), 1);
    EXPECT_EQ(flippedFrames(), 2);
}

TEST_F(InputTest, CodesOutsideTheTableAreNeverHitOrHeld) {
    for (int code : {0, -1, 256, 1000}) {
        scriptKey(0, code, true);
        PollSystem();
        EXPECT_EQ(KeyHit(code), 0) << code;
        EXPECT_EQ(KeyDown(code), 0) << code;
    }
}

// The controls screen looks for the codes up to 220: the keys beyond them are these five, which
// the README names as the ones that cannot be bound.
TEST(KeyTableTest, FiveKeysHaveCodesAbove220) {
    std::set<int> above;
    for (int scancode = 0; scancode < SDL_NUM_SCANCODES; ++scancode) {
        const int code = virtualKeyOf(static_cast<SDL_Scancode>(scancode));
        if (code > 220) above.insert(code);
    }
    EXPECT_EQ(above, (std::set<int>{221, 222, 226, 247, 248}));
}

TEST_F(InputTest, SystemKeyEventsArriveAsVirtualKeyCodes) {
    struct Case {
        SDL_Scancode scancode;
        int code;
    };
    const Case cases[] = {
        {SDL_SCANCODE_LEFT, 37},    {SDL_SCANCODE_RETURN, 13},     {SDL_SCANCODE_ESCAPE, 27},
        {SDL_SCANCODE_SPACE, 32},   {SDL_SCANCODE_CAPSLOCK, 20},   {SDL_SCANCODE_F12, 123},
        {SDL_SCANCODE_LSHIFT, 160}, {SDL_SCANCODE_RSHIFT, 161},    {SDL_SCANCODE_Z, 'Z'},
        {SDL_SCANCODE_7, '7'},      {SDL_SCANCODE_SEMICOLON, 186}, {SDL_SCANCODE_APOSTROPHE, 222}};
    for (const Case& c : cases) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.scancode = c.scancode;
        SDL_PushEvent(&event);
        PollSystem();
        EXPECT_EQ(KeyHit(c.code), 1) << SDL_GetScancodeName(c.scancode);
        FlushKeys();
    }
}

TEST_F(InputTest, ControllerButtonsAndAxesReadBackByPort) {
    scriptControllerAdded(0, 41);
    scriptJoyButton(0, 41, kJoyX, true);
    scriptJoyAxis(0, 41, 0, -1.0f);
    scriptJoyAxis(0, 41, 1, 0.25f);
    PollSystem();
    EXPECT_EQ(JoyCount(), 1);
    EXPECT_EQ(JoyHit(kJoyX, 0), 1);
    EXPECT_EQ(JoyHit(kJoyX, 0), 0);
    EXPECT_EQ(JoyDown(kJoyX, 0), 1);
    EXPECT_EQ(JoyX(0), -1.0f);
    EXPECT_FLOAT_EQ(JoyY(0), 0.25f);
    EXPECT_EQ(JoyHit(kJoyX, 1), 0);  // nothing on port 1
    EXPECT_EQ(JoyHit(16, 0), 0);
}

// A flush drops the presses not yet read; a key or a button still held stays held until it is
// let go, as no device tells of it again before then.
TEST_F(InputTest, AFlushDropsThePressesAndKeepsWhatIsStillHeld) {
    scriptKey(0, kLeftArrow, true);
    scriptControllerAdded(0, 41);
    scriptJoyButton(0, 41, kJoyX, true);
    PollSystem();
    FlushKeys();
    FlushJoy();
    EXPECT_EQ(KeyHit(kLeftArrow), 0);
    EXPECT_EQ(KeyDown(kLeftArrow), 1);
    EXPECT_EQ(JoyHit(kJoyX, 0), 0);
    EXPECT_EQ(JoyDown(kJoyX, 0), 1);
    scriptKey(0, kLeftArrow, false);
    scriptJoyButton(0, 41, kJoyX, false);
    PollSystem();
    EXPECT_EQ(KeyDown(kLeftArrow), 0);
    EXPECT_EQ(JoyDown(kJoyX, 0), 0);
}

TEST_F(InputTest, FullDeflectionIsExactlyOne) {
    scriptControllerAdded(0, 7);
    PollSystem();
    for (Sint16 raw : {Sint16{-32768}, Sint16{32767}}) {
        SDL_Event event{};
        event.type = SDL_CONTROLLERAXISMOTION;
        event.caxis.which = 7;
        event.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
        event.caxis.value = raw;
        SDL_PushEvent(&event);
        PollSystem();
        EXPECT_EQ(JoyX(0), raw < 0 ? -1.0f : 1.0f);
    }
}

TEST_F(InputTest, HotPlugTakesTheLowestFreePortOncePerDevice) {
    for (int device : {10, 11, 10, 12, 13, 14})
        scriptControllerAdded(0, device);
    PollSystem();
    EXPECT_EQ(JoyCount(), 4);  // device 10 once, and no fifth port for 14
    InputEvent removed;
    removed.kind = InputEventKind::ControllerRemoved;
    removed.device = 11;
    scriptInput(0, removed);
    scriptControllerAdded(0, 14);
    scriptJoyButton(0, 14, kJoyA, true);
    PollSystem();
    EXPECT_EQ(JoyCount(), 4);
    EXPECT_EQ(JoyDown(kJoyA, 1), 1);  // 14 took the port 11 left
}

// The picture is scaled to fit the window whole and centred: 1400 x 900 shows it 1200 x 900 with
// bars of 100 at the sides, 800 x 800 shows it 800 x 600 with bars of 100 above and below. The
// positions are read while the virtual screen is the render target, as they are in play.
TEST_F(InputTest, SystemMousePositionsLandWhereTheScreenIsShownInAWindowOfAnySize) {
    struct Case {
        int windowW, windowH;
        int x, y;
        int virtualX, virtualY;
    };
    const Case cases[] = {
        {1024, 768, 512, 384, 512, 384}, {1400, 900, 700, 450, 512, 384},
        {1400, 900, 100, 0, 0, 0},       {1400, 900, 1299, 899, 1023, 767},
        {1400, 900, 40, 450, 0, 384},    {1400, 900, 1390, 9, 1023, 7},
        {800, 800, 400, 400, 512, 384},  {800, 800, 200, 175, 256, 96},
        {800, 800, 0, 20, 0, 0},         {800, 800, 799, 790, 1022, 767},
        {640, 480, 320, 240, 512, 384},  {640, 480, 64, 48, 102, 76},
    };
    for (const Case& c : cases) {
        resizeWindow(c.windowW, c.windowH);
        pushMouseMotion(c.x, c.y);
        PollSystem();
        EXPECT_EQ(MouseX(), c.virtualX) << c.windowW << " x " << c.windowH << " at " << c.x;
        EXPECT_EQ(MouseY(), c.virtualY) << c.windowW << " x " << c.windowH << " at " << c.y;
    }
}

// Letters come as the system's typed text (Latin-1 from its two UTF-8 bytes, wider characters
// dropped), the editing keys as their presses, repeats of a held key included.
TEST_F(InputTest, TypedTextAndEditingKeysQueueAsCharacterCodes) {
    auto pushText = [](const char* text) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        SDL_strlcpy(event.text.text, text, sizeof(event.text.text));
        SDL_PushEvent(&event);
    };
    auto pushKey = [](SDL_Scancode scancode, bool repeat) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.scancode = scancode;
        event.key.repeat = repeat ? 1 : 0;
        SDL_PushEvent(&event);
    };
    pushText("aZ");
    pushText("\xC3\xA9\xE2\x82\xAC!");  // e acute, the euro sign, "!"
    pushKey(SDL_SCANCODE_BACKSPACE, false);
    pushKey(SDL_SCANCODE_BACKSPACE, true);
    pushKey(SDL_SCANCODE_TAB, false);
    pushKey(SDL_SCANCODE_ESCAPE, false);
    pushKey(SDL_SCANCODE_RETURN, false);
    pushKey(SDL_SCANCODE_A, false);  // a letter's key press is not text
    PollSystem();
    std::vector<int> typed;
    while (const int code = GetChar())
        typed.push_back(code);
    EXPECT_EQ(typed, (std::vector<int>{'a', 'Z', 233, '!', 8, 8, 9, 27, 13}));

    pushText("x");
    FlushKeys();
    EXPECT_EQ(GetChar(), 0);
}

TEST_F(InputTest, AFullTypedQueueKeepsItsFirstCharacters) {
    InputEvent typed;
    typed.kind = InputEventKind::TextInput;
    for (int i = 0; i < 300; ++i) {
        typed.code = i < 256 ? 'a' : 'z';
        scriptInput(0, typed);
    }
    PollSystem();
    int count = 0;
    while (const int code = GetChar()) {
        EXPECT_EQ(code, 'a');
        ++count;
    }
    EXPECT_EQ(count, 256);
}

TEST_F(InputTest, WheelNotchesAddUpAwayFromTheUserWhicheverWayTheSystemReportsThem) {
    auto pushWheel = [](int notches, bool flipped) {
        SDL_Event event{};
        event.type = SDL_MOUSEWHEEL;
        event.wheel.y = notches;
        event.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
        SDL_PushEvent(&event);
    };
    pushWheel(2, false);
    pushWheel(-3, false);
    PollSystem();
    EXPECT_EQ(MouseZ(), -1);
    pushWheel(-2, true);  // two notches away from the user
    PollSystem();
    EXPECT_EQ(MouseZ(), 1);
    FlushMouse();
    EXPECT_EQ(MouseZ(), 0);
}

TEST_F(InputTest, MouseAndQuitRequests) {
    scriptMouseMove(0, 512, 384);
    scriptMouseButton(0, 1, true);
    scriptQuit(0);
    PollSystem();
    EXPECT_EQ(MouseX(), 512);
    EXPECT_EQ(MouseY(), 384);
    EXPECT_EQ(MouseHit(1), 1);
    EXPECT_EQ(MouseDown(1), 1);
    EXPECT_EQ(AppTerminate(), 1);
    EXPECT_EQ(AppTerminate(), 0);
}

}  // namespace
