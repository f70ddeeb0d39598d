#pragma once
// Seams for tests and tools. Nothing in the shipped program's own input reaches them: only code
// that calls them directly (the test suite, the demo writer) can switch them on.
#include <cstdint>
#include <functional>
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
// A key event that enters at the first poll once the clock (MilliSecs) has reached the time: for
// the screens that wait for a key without showing new frames.
void scriptKeyAtTime(int milliseconds, int code, bool down);
void scriptControllerAdded(int frame, int device);
void scriptJoyButton(int frame, int device, int button, bool down);
void scriptJoyAxis(int frame, int device, int axis, float value);
void scriptMouseMove(int frame, float x, float y);
void scriptMouseButton(int frame, int button, bool down);
void scriptQuit(int frame);
int flippedFrames();
// A hook that runs at every poll of the system's input, before the scripted input of the frame
// enters: a test can watch the game as it plays and script input as it goes, also inside loops
// that do not flip. An empty function removes it.
void setPollHook(std::function<void()> hook);

// Virtual controllers: devices attached to SDL's own joystick layer, which SDL reports exactly
// like real ones, so that what they do passes through SDL's queue and the platform's own
// translation. Their input is let through although a headless window never has the focus.
// The controls of a game controller, as SDL names and numbers them:
enum class PadButton {
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Misc,
    Paddle1,
    Paddle2,
    Paddle3,
    Paddle4,
};
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };

// Plugs in a game controller SDL knows, or a device it has no mapping for (16 buttons, two axes
// and a hat); gives its SDL instance id, -1 when SDL refuses.
int plugVirtualController();
int plugVirtualJoystick();
void unplugVirtualDevice(int device);
// Sticks -1 to 1, y down; triggers 0 (at rest) to 1.
void setVirtualButton(int device, PadButton button, bool down);
void setVirtualAxis(int device, PadAxis axis, float value);
// The raw controls of a device with no mapping: buttons and axes by number, the hat as x and y
// of -1, 0 or 1 (y down).
void setVirtualButton(int device, int button, bool down);
void setVirtualAxis(int device, int axis, float value);
void setVirtualHat(int device, int x, int y);
// The device's GUID as a line of gamecontrollerdb.txt names it.
std::string virtualDeviceGuid(int device);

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

// Frames without pixels: draw calls and flips leave the screen untouched (the draw log still
// records them), for tests that play long stretches of a stage and read only the game's tables.
void skipPainting(bool on);
const std::vector<DrawRecord>& drawLog();
void clearDrawLog();

// Images loaded or created and not freed yet.
int imagesInUse();
// Waits until every picture set decoding ahead of its load has been decoded.
void finishPicturesAhead();
// Waits until every sound set loading ahead of its load has been loaded.
void finishSoundsAhead();

// The faster forms of drawing the same pixels on the game's own canvas (on by default): tinted
// copies of images in place of colour modulation, pictures drawn by tiles, pictures blended,
// scaled and mirrored by the game, the screen cleared by the game; a test switches them off to
// compare the frames drawn both ways.
void useFastDrawing(bool on);
// Backdrops put back as an earlier frame drew them instead of drawn again, since the start.
int backdropsPutBack();
// The pixels of put-back backdrops written so far: only those nothing opaque was copied over.
std::int64_t backdropPixelsPutBack();

// Frame capture: the virtual screen as drawn so far, and the one shown by the last Flip when
// capture on flip is on, also as the whole window showed it, bars included.
Pixmap captureFrame();
void setCaptureOnFlip(bool on);
const Pixmap& lastFlippedFrame();
const Pixmap& lastShownWindow();

// The window as a player sizes it by dragging its edges; the virtual screen keeps its size.
void resizeWindow(int width, int height);
// Mouse events in window coordinates, pushed into SDL's own event queue as the system would
// send them. Buttons 1 left, 2 right, 3 middle.
void pushMouseMotion(int windowX, int windowY);
void pushMouseButton(int button, bool down, int windowX, int windowY);
