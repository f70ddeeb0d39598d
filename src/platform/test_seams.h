#pragma once
// Seams for tests and tools. Nothing in the shipped program's own input reaches them: only code
// that calls them directly (the test suite, the demo writer) can switch them on.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/images.h"

// SDL's dummy video and audio drivers, for runs without a display or a sound card.
void useHeadlessDrivers();
// The folder startPlatform makes the working folder, instead of the executable's own.
void useProgramFolder(const std::string& folder);

// The runtime error throws RuntimeErrorThrown instead of ending the program, so a fuzz target
// can feed a loader bad files one after another.
struct RuntimeErrorThrown {
    std::string message;
};
void throwOnRuntimeError(bool on);
// Closes every open stream, as the function that opened it would have.
void closeAllStreams();

// Manual clock: time stands still until a timer wait advances it by one tick, a Delay by its
// milliseconds, or a test by advanceManualClock.
void useManualClock(bool on);
bool manualClockOn();
void advanceManualClock(int milliseconds);

// Scripted input: events queued for a frame (the number of Flip calls made so far) enter at the
// first poll of that frame through the same path as the system's events.
enum class InputEventKind {
    KeyDown,
    KeyUp,
    TextInput,
    MouseMove,
    MouseButtonDown,
    MouseButtonUp,
    MouseWheel,
    ControllerAdded,
    ControllerRemoved,
    JoyButtonDown,
    JoyButtonUp,
    JoyAxis,
    JoyDpad,  // code 0 x, 1 y; x holds -1, 0 or 1
    Quit,
    FocusLost,
    FocusGained,
};

struct InputEvent {
    InputEventKind kind = InputEventKind::KeyDown;
    int code = 0;    // virtual-key code, mouse button, joy button or axis (0 x, 1 y), character
    int device = 0;  // controller instance id
    float x = 0.0f;  // mouse position on the virtual screen, or axis value -1 to 1
    float y = 0.0f;
    bool repeat = false;
};

void scriptInput(int frame, const InputEvent& event);
void scriptKey(int frame, int code, bool down);
void scriptControllerAdded(int frame, int device);
void scriptJoyButton(int frame, int device, int button, bool down);
void scriptJoyAxis(int frame, int device, int axis, float value);
void scriptMouseMove(int frame, float x, float y);
void scriptMouseButton(int frame, int button, bool down);
void scriptQuit(int frame);
int flippedFrames();

// Draw log: every draw call with the drawing state it used.
struct DrawRecord {
    std::string call;  // "DrawRect", "DrawLine", "DrawImage", "DrawText", ...
    int image = 0;
    float x = 0, y = 0, width = 0, height = 0;
    float x2 = 0, y2 = 0;  // line end, or source position of a sub-image
    std::string text;
    int r = 255, g = 255, b = 255;
    float alpha = 1.0f;
    int blend = 0;
    float rotation = 0.0f;
    float scaleX = 1.0f, scaleY = 1.0f;
    float originX = 0.0f, originY = 0.0f;
};

void setDrawLogEnabled(bool on);
const std::vector<DrawRecord>& drawLog();
void clearDrawLog();

// Tinted copies of images stand in for colour modulation, and pictures are drawn by tiles, where
// that draws the same pixels (on by default); a test switches them off to compare the frames
// drawn both ways.
void useTintedCopies(bool on);

// Frame capture: the virtual screen as drawn so far, and the one shown by the last Flip when
// capture on flip is on.
Pixmap captureFrame();
void setCaptureOnFlip(bool on);
const Pixmap& lastFlippedFrame();
