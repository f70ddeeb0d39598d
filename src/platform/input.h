#pragma once
// Keyboard by Windows virtual-key code, mouse on the virtual screen, up to four controller
// ports, and the window's quit and focus state. Events are taken from the system by
// PollSystem, which Flip, WaitTimer and Delay call too.
#include <string>

inline constexpr int kJoyPorts = 4;
inline constexpr int kJoyButtons = 16;
inline constexpr int kKeyCodes = 256;

// Controller buttons, in this fixed order for every controller SDL knows; unknown devices
// report their raw buttons 0 to 15.
enum JoyButton {
    kJoyA = 0,
    kJoyB = 1,
    kJoyX = 2,
    kJoyY = 3,
    kJoyLeftShoulder = 4,
    kJoyRightShoulder = 5,
    kJoyBack = 6,
    kJoyStart = 7,
    kJoyLeftStick = 8,
    kJoyRightStick = 9,
    kJoyGuide = 10,
    kJoyLeftTrigger = 11,
    kJoyRightTrigger = 12,
    kJoyMisc = 13,
    kJoyPaddle1 = 14,
    kJoyPaddle2 = 15,
};

void PollSystem();

int KeyHit(int code);
int KeyDown(int code);
void FlushKeys();
int GetChar();

int MouseX();
int MouseY();
int MouseZ();
int MouseHit(int button);  // 1 left, 2 right, 3 middle
int MouseDown(int button);
void FlushMouse();
void ShowMouse();
void HideMouse();

int AppTerminate();
int AppSuspended();

int JoyCount();
// 1 while a device holds the port, 0 for a port without one.
int JoyAttached(int port = 0);
int JoyHit(int button, int port = 0);
int JoyDown(int button, int port = 0);
float JoyX(int port = 0);
float JoyY(int port = 0);
void FlushJoy();
std::string JoyName(int port = 0);
