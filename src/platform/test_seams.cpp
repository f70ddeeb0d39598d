#include "platform/test_seams.h"

#include <SDL.h>

#include <algorithm>
#include <map>

#include "platform/platform_internal.h"

namespace {

bool logOn = false;
std::vector<DrawRecord> records;
bool captureOnFlip = false;
Pixmap flippedFrame;
Pixmap shownWindow;
int flips = 0;
std::multimap<int, InputEvent> scripted;

InputEvent event(InputEventKind kind, int code, int device = 0, float x = 0.0f, float y = 0.0f) {
    InputEvent e;
    e.kind = kind;
    e.code = code;
    e.device = device;
    e.x = x;
    e.y = y;
    return e;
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
    scripted.clear();
    flippedFrame = Pixmap{};
    shownWindow = Pixmap{};
    flips = 0;
}

void recordDraw(DrawRecord record) {
    records.push_back(std::move(record));
}
bool drawLogOn() {
    return logOn;
}

void noteFlip() {
    if (captureOnFlip) flippedFrame = captureFrame();
    ++flips;
}

void noteWindowShown() {
    if (!captureOnFlip) return;
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(window().renderer, &width, &height);
    shownWindow = GrabPixmap(0, 0, width, height);
}

void deliverScriptedInput() {
    while (!scripted.empty() && scripted.begin()->first <= flips) {
        const InputEvent next = scripted.begin()->second;
        scripted.erase(scripted.begin());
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

void setDrawLogEnabled(bool on) {
    logOn = on;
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
    SDL_SetRenderTarget(w.renderer, w.screen);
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
