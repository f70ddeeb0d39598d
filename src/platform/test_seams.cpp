#include "platform/test_seams.h"

#include <SDL.h>

#include <algorithm>
#include <map>

#include "platform/clock.h"
#include "platform/platform_internal.h"

namespace {

bool logOn = false;
std::vector<DrawRecord> records;
bool captureOnFlip = false;
Pixmap flippedFrame;
int flips = 0;
std::multimap<int, InputEvent> scripted;
std::multimap<int, InputEvent> timed;  // by the clock's milliseconds

InputEvent event(InputEventKind kind, int code, int device = 0, float x = 0.0f, float y = 0.0f) {
    InputEvent e;
    e.kind = kind;
    e.code = code;
    e.device = device;
    e.x = x;
    e.y = y;
    return e;
}

}  // namespace

namespace platform_internal {

void resetSeams() {
    records.clear();
    scripted.clear();
    timed.clear();
    flippedFrame = Pixmap{};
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

void deliverScriptedInput() {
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
