#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/runtime.h"
#include "platform/test_seams.h"
#include "support/captured_output.h"
#include "support/file_stand_ins.h"
#include "support/program_folder.h"

namespace {

// Controllers plugged into SDL's own joystick layer, read back through the platform's ports.
class ControllerTest : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(Graphics(1024, 768, 0)); }

    static int plug() {
        const int device = plugVirtualController();
        EXPECT_GE(device, 0);
        return device;
    }

    // The buttons held on the port, as the game numbers them.
    static std::string buttonsDown(int port) {
        std::string held;
        for (int button = 0; button < kJoyButtons; ++button) {
            if (JoyDown(button, port) == 1) held += std::to_string(button) + " ";
        }
        return held;
    }

    // SDL holds back the release of a guide button let go within a quarter of a second of its
    // press; every other release arrives at once.
    static void pollUntilReleased(int button) {
        PollSystem();
        for (int wait = 0; wait < 100 && JoyDown(button, 0) == 1; ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            PollSystem();
        }
    }

    ProgramFolder folder;
};

// Each device leans its stick by its own amount, so a port shows which device it reads.
TEST_F(ControllerTest, PortsFollowTheDevicesThroughUnplugAndPlugAgain) {
    std::array<int, 6> device{};
    const auto lean = [&device](int d, float x) { setVirtualAxis(device[d], PadAxis::LeftX, x); };
    for (int d = 0; d < 4; ++d) {
        device[d] = plug();
        lean(d, 0.25f * float(d + 1) - 0.5f);
    }
    EXPECT_EQ(JoyCount(), 4);  // known before any frame has polled the system
    PollSystem();
    for (int port = 0; port < 4; ++port)
        EXPECT_NEAR(JoyX(port), 0.25f * float(port + 1) - 0.5f, 0.001f) << port;

    unplugVirtualDevice(device[1]);
    PollSystem();
    EXPECT_EQ(JoyCount(), 3);
    EXPECT_EQ(JoyX(1), 0.0f);
    EXPECT_EQ(JoyName(1), "");
    EXPECT_EQ((std::vector<int>{JoyAttached(-1), JoyAttached(0), JoyAttached(1), JoyAttached(2),
                                JoyAttached(3), JoyAttached(4)}),
              (std::vector<int>{0, 1, 0, 1, 1, 0}));
    EXPECT_NEAR(JoyX(2), 0.25f, 0.001f) << "port 2 still reads the third device";
    EXPECT_NEAR(JoyX(3), 0.5f, 0.001f);
    setVirtualButton(device[2], PadButton::A, true);
    PollSystem();
    EXPECT_EQ(buttonsDown(1), "");
    EXPECT_EQ(buttonsDown(2), "0 ");

    device[4] = plug();
    lean(4, -1.0f);
    setVirtualButton(device[4], PadButton::B, true);
    PollSystem();
    EXPECT_EQ(JoyCount(), 4);
    EXPECT_EQ(JoyX(1), -1.0f) << "the new device takes the free port";
    EXPECT_EQ(JoyName(1), "Virtual controller");
    EXPECT_EQ(buttonsDown(1), "1 ") << "held while it was plugged in";
    EXPECT_EQ(JoyHit(kJoyB, 1), 0) << "but not pressed";

    device[5] = plug();
    lean(5, 1.0f);
    PollSystem();
    EXPECT_EQ(JoyCount(), 4) << "no fifth port";
    for (int port = 0; port < 4; ++port)
        EXPECT_NE(JoyX(port), 1.0f) << port;

    unplugVirtualDevice(device[4]);
    unplugVirtualDevice(device[0]);
    PollSystem();
    EXPECT_EQ(JoyCount(), 2);
    device[4] = plug();
    lean(4, -0.75f);
    PollSystem();
    EXPECT_NEAR(JoyX(0), -0.75f, 0.001f) << "plugged again, it takes the lowest free port";
    EXPECT_EQ(JoyX(1), 0.0f);
}

// The fixed button order of every controller SDL knows; the triggers press past half way.
TEST_F(ControllerTest, EveryControllerButtonArrivesInTheFixedOrder) {
    constexpr int kNone = -1;
    struct Case {
        std::optional<PadButton> button;  // else the trigger
        PadAxis trigger;
        int gameButton;
    };
    const Case cases[] = {
        {PadButton::A, {}, 0},
        {PadButton::B, {}, 1},
        {PadButton::X, {}, 2},
        {PadButton::Y, {}, 3},
        {PadButton::LeftShoulder, {}, 4},
        {PadButton::RightShoulder, {}, 5},
        {PadButton::Back, {}, 6},
        {PadButton::Start, {}, 7},
        {PadButton::LeftStick, {}, 8},
        {PadButton::RightStick, {}, 9},
        {PadButton::Guide, {}, 10},
        {std::nullopt, PadAxis::LeftTrigger, 11},
        {std::nullopt, PadAxis::RightTrigger, 12},
        {PadButton::Misc, {}, 13},
        {PadButton::Paddle1, {}, 14},
        {PadButton::Paddle2, {}, 15},
        {PadButton::Paddle3, {}, kNone},
        {PadButton::Paddle4, {}, kNone},
    };
    const int device = plug();
    PollSystem();
    EXPECT_EQ(buttonsDown(0), "") << "at rest, the triggers too";
    for (const Case& c : cases) {
        const auto press = [&](bool down) {
            if (c.button) {
                setVirtualButton(device, *c.button, down);
            } else {
                setVirtualAxis(device, c.trigger, down ? 1.0f : 0.0f);
            }
            if (down) {
                PollSystem();
            } else {
                pollUntilReleased(c.gameButton);
            }
        };
        const std::string held = c.gameButton == kNone ? "" : std::to_string(c.gameButton) + " ";
        press(true);
        EXPECT_EQ(buttonsDown(0), held) << c.gameButton;
        EXPECT_EQ(JoyHit(c.gameButton, 0), c.gameButton == kNone ? 0 : 1) << c.gameButton;
        press(false);
        EXPECT_EQ(buttonsDown(0), "") << c.gameButton;
    }
    setVirtualAxis(device, PadAxis::LeftTrigger, 0.45f);
    PollSystem();
    EXPECT_EQ(buttonsDown(0), "") << "a trigger pulled less than half way";
}

// The left stick at full deflection reads exactly -1 and 1, as the character input needs for a
// held direction; the d-pad steers like it, the right stick not at all.
TEST_F(ControllerTest, TheLeftStickAndTheDpadSteerTheAxes) {
    struct Case {
        std::optional<PadButton> dpad;  // else the stick
        PadAxis axis;
        float value;
        float x, y;
    };
    const Case cases[] = {
        {{}, PadAxis::LeftX, -1.0f, -1.0f, 0.0f},     {{}, PadAxis::LeftX, 1.0f, 1.0f, 0.0f},
        {{}, PadAxis::LeftY, -1.0f, 0.0f, -1.0f},     {{}, PadAxis::LeftY, 1.0f, 0.0f, 1.0f},
        {{}, PadAxis::RightX, 1.0f, 0.0f, 0.0f},      {{}, PadAxis::RightY, -1.0f, 0.0f, 0.0f},
        {PadButton::DpadLeft, {}, 0.0f, -1.0f, 0.0f}, {PadButton::DpadRight, {}, 0.0f, 1.0f, 0.0f},
        {PadButton::DpadUp, {}, 0.0f, 0.0f, -1.0f},   {PadButton::DpadDown, {}, 0.0f, 0.0f, 1.0f},
    };
    const int device = plug();
    for (const Case& c : cases) {
        const auto push = [&](bool on) {
            if (c.dpad) {
                setVirtualButton(device, *c.dpad, on);
            } else {
                setVirtualAxis(device, c.axis, on ? c.value : 0.0f);
            }
            PollSystem();
        };
        const std::string name = c.dpad ? "d-pad " + std::to_string(int(*c.dpad))
                                        : "axis " + std::to_string(int(c.axis));
        push(true);
        EXPECT_EQ(JoyX(0), c.x) << name;
        EXPECT_EQ(JoyY(0), c.y) << name;
        EXPECT_EQ(buttonsDown(0), "") << name;
        push(false);
        EXPECT_EQ(JoyX(0), 0.0f) << name << " at rest";
        EXPECT_EQ(JoyY(0), 0.0f) << name << " at rest";
    }
}

// A device SDL has no mapping for answers with its raw buttons, its first two axes and its hat.
TEST_F(ControllerTest, ADeviceWithNoMappingAnswersWithItsRawControls) {
    const int device = plugVirtualJoystick();
    ASSERT_GE(device, 0);
    PollSystem();
    EXPECT_EQ(JoyCount(), 1);
    EXPECT_EQ(JoyName(0), "Virtual joystick");
    for (int button = 0; button < kJoyButtons; ++button) {
        setVirtualButton(device, button, true);
        PollSystem();
        EXPECT_EQ(buttonsDown(0), std::to_string(button) + " ");
        EXPECT_EQ(JoyHit(button, 0), 1) << button;
        setVirtualButton(device, button, false);
    }
    setVirtualAxis(device, 0, -1.0f);
    setVirtualAxis(device, 1, 1.0f);
    PollSystem();
    EXPECT_EQ(JoyX(0), -1.0f);
    EXPECT_EQ(JoyY(0), 1.0f);
    setVirtualAxis(device, 0, 0.0f);
    setVirtualAxis(device, 1, 0.0f);
    struct Hat {
        int x, y;
    };
    for (const Hat& hat : {Hat{-1, -1}, Hat{1, 0}, Hat{0, 1}, Hat{1, 1}, Hat{0, 0}}) {
        setVirtualHat(device, hat.x, hat.y);
        PollSystem();
        EXPECT_EQ(JoyX(0), float(hat.x)) << hat.x << ", " << hat.y;
        EXPECT_EQ(JoyY(0), float(hat.y)) << hat.x << ", " << hat.y;
    }
}

// A gamecontrollerdb.txt beside the program is read at start: the device it names then answers
// in the fixed order of a controller SDL knows.
TEST_F(ControllerTest, AMappingBesideTheProgramMakesAPlainDeviceAController) {
    const int plain = plugVirtualJoystick();
    const std::string guid = virtualDeviceGuid(plain);
    ASSERT_EQ(guid.size(), 32u);
    unplugVirtualDevice(plain);
    std::ofstream(folder.file("gamecontrollerdb.txt"))
        << guid << ",Mapped pad,a:b5,x:b7,leftx:a1,lefty:a0,dpleft:h0.8,platform:Linux,\n";
    stopPlatform();
    startPlatform();
    ASSERT_TRUE(Graphics(1024, 768, 0));

    const int pad = plugVirtualJoystick();
    setVirtualButton(pad, 5, true);
    setVirtualAxis(pad, 1, -1.0f);
    PollSystem();
    EXPECT_EQ(JoyName(0), "Mapped pad");
    EXPECT_EQ(buttonsDown(0), "0 ");
    EXPECT_EQ(JoyX(0), -1.0f);
    setVirtualButton(pad, 5, false);
    setVirtualButton(pad, 7, true);
    setVirtualAxis(pad, 1, 0.0f);
    setVirtualHat(pad, -1, 0);
    PollSystem();
    EXPECT_EQ(buttonsDown(0), "2 ");
    EXPECT_EQ(JoyX(0), -1.0f) << "the hat is the d-pad";
}

// SDL passes over the lines it cannot take without a word: a copy of the list it takes none of,
// or one it refuses whole, is told, and the platform starts all the same.
TEST_F(ControllerTest, AMappingFileSdlTakesNothingFromIsTold) {
    const int plain = plugVirtualJoystick();
    const std::string guid = virtualDeviceGuid(plain);
    unplugVirtualDevice(plain);
    const std::string line =
        guid + ",Mapped pad,a:b5,x:b7,leftx:a1,lefty:a0,dpleft:h0.8,platform:Linux,\n";
    std::string flipped = line;
    flipped[line.find("Linux")] ^= 0x01;  // Minux, a system SDL does not run on
    std::string random(600, ' ');
    for (size_t i = 0; i < random.size(); ++i)
        random[i] = static_cast<char>(i * 2654435761u >> 13);
    const std::string none = "gamecontrollerdb.txt not read: SDL takes none of its lines\n";
    struct Case {
        const char* what;
        std::string text;
        std::string told;
    };
    const Case cases[] = {
        {"whole", line, ""},
        {"empty", "", "gamecontrollerdb.txt not read: SDL refuses it (Invalid RWops)\n"},
        {"cut inside its name", line.substr(0, guid.size() + 5), none},
        {"a bit flipped in its system", flipped, none},
        {"random bytes", random, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(folder.file("gamecontrollerdb.txt"), std::ios::binary) << c.text;
        stopPlatform();
        EXPECT_EQ(printed(startPlatform), c.told);
        EXPECT_TRUE(platformStarted());
    }
}

// SDL counts only the mappings it adds: a line that changes the mapping of a pad SDL's own list
// holds (here the wired pad of a big console maker) is taken without a word.
TEST_F(ControllerTest, AMappingForAControllerSdlKnowsIsTakenWithoutAWord) {
    std::ofstream(folder.file("gamecontrollerdb.txt"))
        << "030000005e0400008e02000004010000,Console pad,a:b1,b:b0,leftx:a0,lefty:a1,"
           "platform:Linux,\n";
    stopPlatform();
    EXPECT_EQ(printed(startPlatform), "");
}

// A list far larger than any SDL's community keeps is not read: the platform starts all the same.
TEST_F(ControllerTest, AMappingFileTooLargeToBeAnyIsNotRead) {
    makeSparseFile(folder.file("gamecontrollerdb.txt"));
    stopPlatform();
    EXPECT_EQ(printed(startPlatform),
              "gamecontrollerdb.txt not read: 68719476736 bytes, above the 8388608 it may have\n");
    EXPECT_TRUE(platformStarted());
}

}  // namespace
