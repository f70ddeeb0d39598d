/*
 * Lets tests drive and watch the platform layer through state held in the variables below.
 * Scripted events wait in two queues, one keyed by flips and one by clock time, until
 * deliverScriptedInput passes the due ones to applyInputEvent. noteFlip moves the flip count on,
 * so it decides when frame events fall due. Virtual joysticks and pushed mouse events go through
 * SDL instead and bypass both queues. resetSeams empties the queues, the records and the device
 * list between runs.
 */
#include "platform/test_seams.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "platform/clock.h"
#include "platform/picture_prefetch.h"
#include "platform/platform_internal.h"

namespace {

// Like captureOnFlip, this switch keeps its value through resetSeams, while paintingSkipped is
// turned off there.
bool logOn = false;
bool paintingSkipped = false;
std::vector<DrawRecord> records;
bool captureOnFlip = false;
Pixmap flippedFrame;
Pixmap shownWindow;
// Flips noted since the last resetSeams; frame 0 is therefore the time before the first flip.
int flips = 0;
// A multimap keeps entries of equal key in the order they were inserted, so a key down and key up
// scripted for one frame arrive in that order.
std::multimap<int, InputEvent> scripted;
std::multimap<int, InputEvent> timed;  // by the clock's milliseconds
std::function<void()> pollHook;

InputEvent event(InputEventKind kind, int code, int device = 0, float x = 0.0f, float y = 0.0f) {
    InputEvent e;
    e.kind = kind;
    e.code = code;
    e.device = device;
    e.x = x;
    e.y = y;
    return e;
}

// setVirtualButton and setVirtualAxis cast these enums straight to SDL's numbers, so the order of
// the enumerators must match SDL's. An enumerator added or moved ahead of one checked here stops
// the build.
static_assert(static_cast<int>(PadButton::Back) == SDL_CONTROLLER_BUTTON_BACK);
static_assert(static_cast<int>(PadButton::Misc) == SDL_CONTROLLER_BUTTON_MISC1);
static_assert(static_cast<int>(PadButton::Paddle4) == SDL_CONTROLLER_BUTTON_PADDLE4);
static_assert(static_cast<int>(PadAxis::RightTrigger) == SDL_CONTROLLER_AXIS_TRIGGERRIGHT);

// The vendor id kept for open hardware and its test product.
constexpr Uint16 kVirtualVendor = 0x1209;
constexpr Uint16 kVirtualProduct = 0x0001;

// One attached device. The handle is opened by plugVirtual and closed by detach, so an entry must
// leave the list once it has been detached.
struct VirtualDevice {
    int device = -1;  // SDL instance id
    SDL_Joystick* joystick = nullptr;
};
std::vector<VirtualDevice> virtualDevices;

// Attaches, opens and lists a device. Gives -1 when the joystick subsystem is not running or SDL
// refuses.
int plugVirtual(SDL_JoystickType type, int axes, int buttons, int hats, const char* name) {
    if (SDL_WasInit(SDL_INIT_JOYSTICK) == 0) return -1;
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = static_cast<Uint16>(type);
    desc.naxes = static_cast<Uint16>(axes);
    desc.nbuttons = static_cast<Uint16>(buttons);
    desc.nhats = static_cast<Uint16>(hats);
    desc.name = name;
    // A vendor and product of its own, so that a line of gamecontrollerdb.txt can name it.
    desc.vendor_id = kVirtualVendor;
    desc.product_id = kVirtualProduct;
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    if (index < 0) return -1;
    SDL_Joystick* joystick = SDL_JoystickOpen(index);
    // A device that cannot be opened is detached again, so a failed plug leaves nothing attached
    // or listed.
    if (joystick == nullptr) {
        SDL_JoystickDetachVirtual(index);
        return -1;
    }
    // The index from attaching is only a position among the present devices and can shift as
    // others come and go; the instance id stays with the device, so that is what gets stored.
    const int device = SDL_JoystickInstanceID(joystick);
    virtualDevices.push_back({device, joystick});
    return device;
}

SDL_Joystick* virtualJoystick(int device) {
    for (const VirtualDevice& v : virtualDevices) {
        if (v.device == device) return v.joystick;
    }
    return nullptr;
}

void detach(const VirtualDevice& v) {
    SDL_JoystickClose(v.joystick);
    // Detaching takes a device index, so the current one is looked up from the instance id.
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (SDL_JoystickGetDeviceInstanceID(index) == v.device) {
            SDL_JoystickDetachVirtual(index);
            return;
        }
    }
}

// -1 and 1 are the ends of SDL's range, which the platform reads back as exactly -1 and 1.
Sint16 rawAxis(float value) {
    const float v = std::clamp(value, -1.0f, 1.0f);
    // Sint16 reaches -32768 but only 32767, hence a factor for each side: -1 gives -32768, 1 gives
    // 32767, and 0.5 gives 16383.5, rounded to 16384. The clamp above keeps the result in range.
    return static_cast<Sint16>(std::lround(v < 0.0f ? v * 32768.0f : v * 32767.0f));
}

// The game counts 1 left, 2 right, 3 middle; SDL numbers the middle button 2 and the right 3.
Uint8 sdlMouseButton(int button) {
    if (button == 2) return SDL_BUTTON_RIGHT;
    if (button == 3) return SDL_BUTTON_MIDDLE;
    return static_cast<Uint8>(button);
}

Uint32 windowId() {
    SDL_Window* shown = platform_internal::window().window;
    return shown != nullptr ? SDL_GetWindowID(shown) : 0;
}

}  // namespace

namespace platform_internal {

void resetSeams() {
    records.clear();
    paintingSkipped = false;
    scripted.clear();
    timed.clear();
    pollHook = {};
    flippedFrame = Pixmap{};
    shownWindow = Pixmap{};
    flips = 0;
    // The handles are needed for detaching, so the list is cleared only afterwards.
    for (const VirtualDevice& v : virtualDevices)
        detach(v);
    virtualDevices.clear();
}

void recordDraw(DrawRecord record) {
    records.push_back(std::move(record));
}
bool drawLogOn() {
    return logOn;
}
bool paintingOff() {
    return paintingSkipped;
}

void noteFlip() {
    // Captured before the count moves on, while flips still holds the number of the frame being
    // ended.
    if (captureOnFlip) flippedFrame = captureFrame();
    ++flips;
}

void noteWindowShown() {
    if (captureOnFlip) shownWindow = grabShownWindow();
}

void deliverScriptedInput() {
    // The hook goes first, so an event it scripts for the current frame is delivered in this same
    // poll.
    if (pollHook) pollHook();
    // Events of earlier frames count as due too: at flips 3, those for 2 and 3 enter and one for 4
    // stays. Each is copied and erased before it is applied, as erasing ends the iterator's use.
    while (!scripted.empty() && scripted.begin()->first <= flips) {
        const InputEvent next = scripted.begin()->second;
        scripted.erase(scripted.begin());
        applyInputEvent(next);
    }
    while (!timed.empty() && timed.begin()->first <= MilliSecs()) {
        const InputEvent next = timed.begin()->second;
        timed.erase(timed.begin());
        applyInputEvent(next);
    }
}

}  // namespace platform_internal

void scriptInput(int frame, const InputEvent& e) {
    scripted.emplace(frame, e);
}

void scriptKey(int frame, int code, bool down) {
    scriptInput(frame, event(down ? InputEventKind::KeyDown : InputEventKind::KeyUp, code));
}

void scriptKeyAtTime(int milliseconds, int code, bool down) {
    timed.emplace(milliseconds,
                  event(down ? InputEventKind::KeyDown : InputEventKind::KeyUp, code));
}

void scriptControllerAdded(int frame, int device) {
    scriptInput(frame, event(InputEventKind::ControllerAdded, 0, device));
}

void scriptJoyButton(int frame, int device, int button, bool down) {
    scriptInput(frame, event(down ? InputEventKind::JoyButtonDown : InputEventKind::JoyButtonUp,
                             button, device));
}

void scriptJoyAxis(int frame, int device, int axis, float value) {
    scriptInput(frame, event(InputEventKind::JoyAxis, axis, device, value));
}

void scriptMouseMove(int frame, float x, float y) {
    scriptInput(frame, event(InputEventKind::MouseMove, 0, 0, x, y));
}

void scriptMouseButton(int frame, int button, bool down) {
    scriptInput(frame, event(down ? InputEventKind::MouseButtonDown : InputEventKind::MouseButtonUp,
                             button));
}

void scriptQuit(int frame) {
    scriptInput(frame, event(InputEventKind::Quit, 0));
}

void closeAllStreams() {
    platform_internal::releaseStreams();
}

int flippedFrames() {
    return flips;
}

void setPollHook(std::function<void()> hook) {
    pollHook = std::move(hook);
}

void setDrawLogEnabled(bool on) {
    logOn = on;
}
void skipPainting(bool on) {
    paintingSkipped = on;
}
const std::vector<DrawRecord>& drawLog() {
    return records;
}
void clearDrawLog() {
    records.clear();
}

Pixmap captureFrame() {
    const auto& w = platform_internal::window();
    if (w.renderer == nullptr) return {};
    // With the canvas off, the virtual screen is made the render target before the grab; the
    // former target is not put back here.
    if (!platform_internal::canvasOn()) SDL_SetRenderTarget(w.renderer, w.screen);
    return GrabPixmap(0, 0, w.virtualWidth, w.virtualHeight);
}

void setCaptureOnFlip(bool on) {
    captureOnFlip = on;
}
const Pixmap& lastFlippedFrame() {
    return flippedFrame;
}
const Pixmap& lastShownWindow() {
    return shownWindow;
}

void resizeWindow(int width, int height) {
    SDL_Window* shown = platform_internal::window().window;
    if (shown != nullptr) SDL_SetWindowSize(shown, width, height);
}

void pushMouseMotion(int windowX, int windowY) {
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.windowID = windowId();
    motion.motion.x = windowX;
    motion.motion.y = windowY;
    // SDL copies the event into its queue, so a local one is enough.
    SDL_PushEvent(&motion);
}

void pushMouseButton(int button, bool down, int windowX, int windowY) {
    SDL_Event click{};
    click.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    click.button.windowID = windowId();
    click.button.button = sdlMouseButton(button);
    click.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    click.button.clicks = 1;
    click.button.x = windowX;
    click.button.y = windowY;
    SDL_PushEvent(&click);
}

int plugVirtualController() {
    return plugVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                       SDL_CONTROLLER_BUTTON_MAX, 0, "Virtual controller");
}

int plugVirtualJoystick() {
    return plugVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 16, 1, "Virtual joystick");
}

void unplugVirtualDevice(int device) {
    const auto found =
        std::find_if(virtualDevices.begin(), virtualDevices.end(),
                     [device](const VirtualDevice& v) { return v.device == device; });
    // An unknown id, or one already unplugged, is ignored.
    if (found == virtualDevices.end()) return;
    detach(*found);
    virtualDevices.erase(found);
}

void setVirtualButton(int device, PadButton button, bool down) {
    setVirtualButton(device, static_cast<int>(button), down);
}

// Triggers rest at the low end of SDL's range.
void setVirtualAxis(int device, PadAxis axis, float value) {
    const bool trigger = axis == PadAxis::LeftTrigger || axis == PadAxis::RightTrigger;
    // Maps 0 to 1 onto the full range: 0 becomes -1 (raw -32768), 0.5 becomes 0, and 1 stays 1
    // (raw 32767).
    setVirtualAxis(device, static_cast<int>(axis), trigger ? value * 2.0f - 1.0f : value);
}

void setVirtualButton(int device, int button, bool down) {
    if (SDL_Joystick* joystick = virtualJoystick(device)) {
        // SDL applies the new state at its next joystick update, not at once; the same holds for
        // axes and hats.
        SDL_JoystickSetVirtualButton(joystick, button, down ? SDL_PRESSED : SDL_RELEASED);
    }
}

void setVirtualAxis(int device, int axis, float value) {
    if (SDL_Joystick* joystick = virtualJoystick(device)) {
        SDL_JoystickSetVirtualAxis(joystick, axis, rawAxis(value));
    }
}

void setVirtualHat(int device, int x, int y) {
    SDL_Joystick* joystick = virtualJoystick(device);
    if (joystick == nullptr) return;
    // The directions are bits that combine: x -1 with y 1 gives left and down together, and 0, 0
    // leaves the hat centred.
    Uint8 hat = SDL_HAT_CENTERED;
    if (x < 0) hat |= SDL_HAT_LEFT;
    if (x > 0) hat |= SDL_HAT_RIGHT;
    if (y < 0) hat |= SDL_HAT_UP;
    if (y > 0) hat |= SDL_HAT_DOWN;
    SDL_JoystickSetVirtualHat(joystick, 0, hat);
}

std::string virtualDeviceGuid(int device) {
    SDL_Joystick* joystick = virtualJoystick(device);
    if (joystick == nullptr) return "";
    // A GUID is written as 32 hex digits, plus the terminating zero.
    char guid[33] = {};
    SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(joystick), guid, sizeof guid);
    return guid;
}

void finishPicturesAhead() {
    platform_internal::waitForPrefetches();
}

void finishSoundsAhead() {
    platform_internal::waitForSoundsAhead();
}
