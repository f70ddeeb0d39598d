/*
 * Turns SDL events into the state that the game's key, mouse and controller queries read.
 * PollSystem delivers scripted input, then drains SDL's queue; each SDL event is translated into
 * InputEvents, and applyInputEvent puts those into the one InputState at file scope. That state
 * holds press counters that reading empties, flags for what is held now, a queue of typed
 * characters and the controller ports. Queries see nothing new until a poll; FlushKeys,
 * AppTerminate and JoyCount poll by themselves, the others do not. The state has no lock, so all
 * of this belongs on one thread.
 */
#include "platform/input.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "platform/key_table.h"
#include "platform/platform_internal.h"
#include "platform/runtime.h"

namespace {

// The slot a device takes, and its place in the array is the port number the game uses. At most
// one of controller and joystick is set, and the port owns it until detachController closes it.
// Both are null on a port made by a ControllerAdded event that did not come through openDevice.
struct ControllerPort {
    bool connected = false;
    int device = -1;  // SDL instance id
    SDL_GameController* controller = nullptr;
    SDL_Joystick* joystick = nullptr;  // a device SDL has no controller mapping for
    std::string name;
    // Presses since the last JoyHit or FlushJoy, counted apart from the held state in down.
    std::array<int, kJoyButtons> hits{};
    std::array<bool, kJoyButtons> down{};
    // Index 0 is horizontal and 1 vertical, with left and up negative. The d-pad is kept apart
    // from the stick so that letting go of it brings the stick's value back.
    std::array<float, 2> stick{};
    std::array<float, 2> dpad{};
};

struct InputState {
    // Indexed directly by key code; slot 0 is unused because validKey refuses it.
    std::array<int, kKeyCodes> keyHits{};
    std::array<bool, kKeyCodes> keysDown{};
    std::deque<int> typed;
    float mouseX = 0.0f;
    float mouseY = 0.0f;
    // A running total of wheel notches, not the change since the last poll.
    int mouseZ = 0;
    // Four slots let buttons 1 to 3 index directly, and slot 0 stays unused.
    std::array<int, 4> mouseHits{};
    std::array<bool, 4> mouseDown{};
    // Stays set until AppTerminate reads it.
    bool quitRequested = false;
    bool suspended = false;
    std::array<ControllerPort, kJoyPorts> ports;
};

InputState input;

// Compared with >, so a trigger has to pass the halfway point; exactly 0.5 is still released.
constexpr float kTriggerPressed = 0.5f;
// Typed characters wait here until something reads them; play never does, so the queue keeps
// the first ones, as a keyboard buffer does, and drops what comes once it is full.
constexpr std::size_t kTypedQueueSize = 256;

void queueTyped(int code) {
    if (input.typed.size() < kTypedQueueSize) input.typed.push_back(code);
}

bool validKey(int code) {
    // Guards the array indexing: codes from outside the table are ignored by setKey and read as
    // not pressed.
    return code > 0 && code < kKeyCodes;
}
bool validMouseButton(int button) {
    return button >= 1 && button <= 3;
}
bool validButton(int button) {
    return button >= 0 && button < kJoyButtons;
}

ControllerPort* portOfDevice(int device) {
    for (ControllerPort& port : input.ports) {
        // The connected test matters because free ports hold device -1, which must not match an id
        // of -1.
        if (port.connected && port.device == device) return &port;
    }
    return nullptr;
}

ControllerPort* port(int number) {
    if (number < 0 || number >= kJoyPorts) return nullptr;
    ControllerPort& p = input.ports[static_cast<std::size_t>(number)];
    // A port without a device gives null just like a number out of range, so queries answer 0 for
    // both.
    return p.connected ? &p : nullptr;
}

void attachController(int device) {
    // A device that already has a port keeps it; adding it again changes nothing.
    if (portOfDevice(device) != nullptr) return;
    // The lowest free port is taken, so unplugging the device on port 0 leaves the others at their
    // numbers and the next device gets port 0. With all ports taken the device is dropped, which
    // openDevice finds out by looking it up afterwards.
    for (ControllerPort& p : input.ports) {
        if (!p.connected) {
            p = ControllerPort{};
            p.connected = true;
            p.device = device;
            return;
        }
    }
}

void detachController(int device) {
    if (ControllerPort* p = portOfDevice(device)) {
        // The handles are closed before the port is reset, since the reset would lose them.
        // Buttons held and presses not yet read vanish with the port.
        if (p->controller != nullptr) SDL_GameControllerClose(p->controller);
        if (p->joystick != nullptr) SDL_JoystickClose(p->joystick);
        *p = ControllerPort{};
    }
}

void setButton(int device, int button, bool down) {
    ControllerPort* p = portOfDevice(device);
    // Raw joysticks may report button numbers past the table; those are ignored.
    if (p == nullptr || !validButton(button)) return;
    const auto index = static_cast<std::size_t>(button);
    // Counts the change from up to down, so repeated down events for a held button, such as a
    // trigger's, add one press.
    if (down && !p->down[index]) p->hits[index] += 1;
    p->down[index] = down;
}

// Repeats sent while a key is held add no hit, yet they do queue the editing codes again, so
// holding Backspace gives GetChar a run of 8s while KeyHit counts one press.
void setKey(int code, bool down, bool repeat) {
    if (!validKey(code)) return;
    const auto index = static_cast<std::size_t>(code);
    if (down && !repeat && !input.keysDown[index]) input.keyHits[index] += 1;
    input.keysDown[index] = down;
    // Editing keys reach the typed-character queue as their control codes.
    if (down && (code == 8 || code == 9 || code == 13 || code == 27)) queueTyped(code);
}

// Game controllers in one fixed button order; the d-pad steers like the stick.
int controllerButton(Uint8 sdlButton) {
    // The d-pad has no number here and would give -1; translateController takes it out first and
    // turns it into directions.
    switch (sdlButton) {
        case SDL_CONTROLLER_BUTTON_A:
            return kJoyA;
        case SDL_CONTROLLER_BUTTON_B:
            return kJoyB;
        case SDL_CONTROLLER_BUTTON_X:
            return kJoyX;
        case SDL_CONTROLLER_BUTTON_Y:
            return kJoyY;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return kJoyLeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return kJoyRightShoulder;
        case SDL_CONTROLLER_BUTTON_BACK:
            return kJoyBack;
        case SDL_CONTROLLER_BUTTON_START:
            return kJoyStart;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return kJoyLeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return kJoyRightStick;
        case SDL_CONTROLLER_BUTTON_GUIDE:
            return kJoyGuide;
        case SDL_CONTROLLER_BUTTON_MISC1:
            return kJoyMisc;
        case SDL_CONTROLLER_BUTTON_PADDLE1:
            return kJoyPaddle1;
        case SDL_CONTROLLER_BUTTON_PADDLE2:
            return kJoyPaddle2;
        default:
            return -1;
    }
}

float axisValue(Sint16 raw) {
    // The range is lopsided, -32768 to 32767, so each side has its own divisor and both ends reach
    // exactly -1 and 1.
    return raw < 0 ? raw / 32768.0f : raw / 32767.0f;
}

// What code means depends on the kind: a key, a character, a button, wheel notches, or an axis
// with 0 across and 1 down. Keyboard, mouse and window events pass device 0, which applyInputEvent
// does not read for them.
InputEvent deviceEvent(InputEventKind kind, int device, int code, float x = 0.0f) {
    InputEvent event;
    event.kind = kind;
    event.device = device;
    event.code = code;
    event.x = x;
    return event;
}

void dpadEvents(int device, Uint8 button, bool down) {
    // Letting go sends 0 on the same axis. For left and up that is -0.0, which JoyX and JoyY still
    // find equal to zero.
    const float on = down ? 1.0f : 0.0f;
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            platform_internal::applyInputEvent(
                deviceEvent(InputEventKind::JoyDpad, device, 0, -on));
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            platform_internal::applyInputEvent(deviceEvent(InputEventKind::JoyDpad, device, 0, on));
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            platform_internal::applyInputEvent(
                deviceEvent(InputEventKind::JoyDpad, device, 1, -on));
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            platform_internal::applyInputEvent(deviceEvent(InputEventKind::JoyDpad, device, 1, on));
            break;
        default:
            break;
    }
}

bool isDpad(Uint8 button) {
    return button == SDL_CONTROLLER_BUTTON_DPAD_LEFT ||
           button == SDL_CONTROLLER_BUTTON_DPAD_RIGHT || button == SDL_CONTROLLER_BUTTON_DPAD_UP ||
           button == SDL_CONTROLLER_BUTTON_DPAD_DOWN;
}

bool rawJoystick(int device) {
    const ControllerPort* p = portOfDevice(device);
    // SDL sends plain joystick events for devices opened as controllers too. Testing this before
    // using them keeps one press from arriving twice, under two different button numbers.
    return p != nullptr && p->joystick != nullptr;
}

// Opens a newly attached device once: as a game controller when SDL knows its mapping, else
// as a raw joystick. Gives the port it took, if any.
ControllerPort* openDevice(int index, bool asController) {
    // The added events carry an index into SDL's current device list, which shifts as devices come
    // and go; the instance id stays with the device, so ports store that.
    const int device = SDL_JoystickGetDeviceInstanceID(index);
    if (device < 0 || portOfDevice(device) != nullptr) return nullptr;
    // A device SDL has a mapping for is opened by its controller event, which follows.
    if (!asController && SDL_IsGameController(index)) return nullptr;
    // One of the two is opened, by the kind of event that brought the device.
    SDL_GameController* controller = asController ? SDL_GameControllerOpen(index) : nullptr;
    SDL_Joystick* joystick = asController ? nullptr : SDL_JoystickOpen(index);
    if (controller == nullptr && joystick == nullptr) return nullptr;
    // The port is taken through the common event path and looked up again afterwards, which also
    // tells whether one was free.
    platform_internal::applyInputEvent(deviceEvent(InputEventKind::ControllerAdded, device, 0));
    ControllerPort* p = portOfDevice(device);
    // No port owns the handle in this case, so it has to be closed here or it would stay open.
    if (p == nullptr) {  // every port is taken
        if (controller != nullptr) SDL_GameControllerClose(controller);
        if (joystick != nullptr) SDL_JoystickClose(joystick);
        return nullptr;
    }
    // From here on the port owns the handle, and detachController closes it.
    p->controller = controller;
    p->joystick = joystick;
    const char* name = controller ? SDL_GameControllerName(controller) : SDL_JoystickName(joystick);
    // SDL may give no name; a std::string must not be made from a null pointer.
    p->name = name ? name : "";
    return p;
}

std::vector<SDL_Event> heldControllerControls(int device, SDL_GameController* controller) {
    std::vector<SDL_Event> held;
    // One event is reused for all entries: push_back copies it, and each pass sets the type and
    // the fields that translateController reads for it.
    SDL_Event event{};
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) {
        if (!SDL_GameControllerGetButton(controller, SDL_GameControllerButton(b))) continue;
        event.type = SDL_CONTROLLERBUTTONDOWN;
        event.cbutton.which = device;
        event.cbutton.button = static_cast<Uint8>(b);
        held.push_back(event);
    }
    for (int a = 0; a < SDL_CONTROLLER_AXIS_MAX; ++a) {
        const Sint16 value = SDL_GameControllerGetAxis(controller, SDL_GameControllerAxis(a));
        // A fresh port already has its axes at zero, so centred ones need no event.
        if (value == 0) continue;
        event.type = SDL_CONTROLLERAXISMOTION;
        event.caxis.which = device;
        event.caxis.axis = static_cast<Uint8>(a);
        event.caxis.value = value;
        held.push_back(event);
    }
    return held;
}

std::vector<SDL_Event> heldJoystickControls(int device, SDL_Joystick* joystick) {
    std::vector<SDL_Event> held;
    SDL_Event event{};
    // All buttons and axes are reported, and the translation sorts out those the game has no place
    // for, as it does for live events.
    for (int b = 0; b < SDL_JoystickNumButtons(joystick); ++b) {
        if (!SDL_JoystickGetButton(joystick, b)) continue;
        event.type = SDL_JOYBUTTONDOWN;
        event.jbutton.which = device;
        event.jbutton.button = static_cast<Uint8>(b);
        held.push_back(event);
    }
    for (int a = 0; a < SDL_JoystickNumAxes(joystick); ++a) {
        const Sint16 value = SDL_JoystickGetAxis(joystick, a);
        if (value == 0) continue;
        event.type = SDL_JOYAXISMOTION;
        event.jaxis.which = device;
        event.jaxis.axis = static_cast<Uint8>(a);
        event.jaxis.value = value;
        held.push_back(event);
    }
    // Just the first hat is read, matching translateController, which ignores the others.
    if (SDL_JoystickNumHats(joystick) > 0 && SDL_JoystickGetHat(joystick, 0) != SDL_HAT_CENTERED) {
        event.type = SDL_JOYHATMOTION;
        event.jhat.which = device;
        event.jhat.hat = 0;
        event.jhat.value = SDL_JoystickGetHat(joystick, 0);
        held.push_back(event);
    }
    return held;
}

// SDL reports only what changes after a device is opened, so the controls already held or
// pushed when it is plugged in are read from it once, as events of their own.
std::vector<SDL_Event> heldControls(const ControllerPort& p) {
    // The port must have one of its two handles open, as it does straight after openDevice.
    return p.controller != nullptr ? heldControllerControls(p.device, p.controller)
                                   : heldJoystickControls(p.device, p.joystick);
}

void translateController(const SDL_Event& event) {
    using platform_internal::applyInputEvent;
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_JOYDEVICEADDED:
            // For an added event, which is a device index and not an instance id. The controller
            // and joystick device events have the same layout, so reading it through cdevice
            // serves both.
            if (ControllerPort* p =
                    openDevice(event.cdevice.which, event.type == SDL_CONTROLLERDEVICEADDED)) {
                // Goes one level deep: the events made for held controls are buttons, axes and
                // hats, not further devices.
                for (const SDL_Event& held : heldControls(*p))
                    translateController(held);
                // The held flags stay, so JoyDown reports such a button at once, while JoyHit
                // waits until it is let go and pressed again.
                p->hits.fill(0);  // held when plugged in is not a press
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_JOYDEVICEREMOVED:
            // Here which is the instance id. SDL can report the removal of a controller in both
            // forms; the second finds no port and does nothing.
            applyInputEvent(deviceEvent(InputEventKind::ControllerRemoved, event.jdevice.which, 0));
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
            // Taken first because controllerButton has no number for the d-pad.
            if (isDpad(event.cbutton.button)) {
                dpadEvents(event.cbutton.which, event.cbutton.button, down);
                break;
            }
            const int button = controllerButton(event.cbutton.button);
            if (button < 0) break;
            applyInputEvent(
                deviceEvent(down ? InputEventKind::JoyButtonDown : InputEventKind::JoyButtonUp,
                            event.cbutton.which, button));
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            const int device = event.caxis.which;
            const float value = axisValue(event.caxis.value);
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX ||
                event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
                // The comparison gives the axis number: false is 0 for across, true is 1 for down.
                applyInputEvent(deviceEvent(InputEventKind::JoyAxis, device,
                                            event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY, value));
            } else if (event.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT ||
                       event.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
                // The triggers are axes to SDL but buttons to the game. Each movement sends a down
                // or an up and setButton counts the changes, so a pull through 0.6, 0.8 and 1.0 is
                // one press. Other axes, such as the right stick's, match neither branch and are
                // ignored.
                const int button = event.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT
                                       ? kJoyLeftTrigger
                                       : kJoyRightTrigger;
                applyInputEvent(deviceEvent(value > kTriggerPressed ? InputEventKind::JoyButtonDown
                                                                    : InputEventKind::JoyButtonUp,
                                            device, button));
            }
            break;
        }
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP:
            if (!rawJoystick(event.jbutton.which)) break;
            applyInputEvent(deviceEvent(event.type == SDL_JOYBUTTONDOWN
                                            ? InputEventKind::JoyButtonDown
                                            : InputEventKind::JoyButtonUp,
                                        event.jbutton.which, event.jbutton.button));
            break;
        case SDL_JOYAXISMOTION:
            // Axes 0 and 1 are taken as the stick; a raw joystick's further axes are dropped.
            if (!rawJoystick(event.jaxis.which) || event.jaxis.axis > 1) break;
            applyInputEvent(deviceEvent(InputEventKind::JoyAxis, event.jaxis.which,
                                        event.jaxis.axis, axisValue(event.jaxis.value)));
            break;
        case SDL_JOYHATMOTION: {
            if (!rawJoystick(event.jhat.which) || event.jhat.hat != 0) break;
            // The hat is a set of bits, so a diagonal has two: left with up gives x = -1 and y =
            // -1.
            const Uint8 hat = event.jhat.value;
            const float x = (hat & SDL_HAT_LEFT) ? -1.0f : ((hat & SDL_HAT_RIGHT) ? 1.0f : 0.0f);
            const float y = (hat & SDL_HAT_UP) ? -1.0f : ((hat & SDL_HAT_DOWN) ? 1.0f : 0.0f);
            // Both axes are sent each time, so a hat back at its centre clears both.
            applyInputEvent(deviceEvent(InputEventKind::JoyDpad, event.jhat.which, 0, x));
            applyInputEvent(deviceEvent(InputEventKind::JoyDpad, event.jhat.which, 1, y));
            break;
        }
        default:
            break;
    }
}

// Window coordinates to the virtual screen, whatever the window's size and shape. A position in
// the black bars around the picture is taken to the nearest edge of the screen.
void mouseToVirtual(int wx, int wy, float& vx, float& vy) {
    const auto& w = platform_internal::window();
    const SDL_Rect shown = platform_internal::screenInWindow();
    // With no picture area to measure against, the window position is passed on as it is, which
    // also avoids dividing by zero.
    if (shown.w <= 0 || shown.h <= 0) {
        vx = static_cast<float>(wx);
        vy = static_cast<float>(wy);
        return;
    }
    // With the picture shown at x = 100 and 1600 wide for a virtual width of 800, window x = 500
    // becomes 400 * 800 / 1600 = 200. At x = 50, in the bar, the sum is -25 and is raised to 0;
    // the right edge stops at 799.
    vx = std::clamp(static_cast<float>(wx - shown.x) * w.virtualWidth / shown.w, 0.0f,
                    static_cast<float>(w.virtualWidth - 1));
    vy = std::clamp(static_cast<float>(wy - shown.y) * w.virtualHeight / shown.h, 0.0f,
                    static_cast<float>(w.virtualHeight - 1));
}

void translateText(const char* text) {
    // Latin-1 characters arrive as two UTF-8 bytes; anything wider has no code here.
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    for (std::size_t i = 0; bytes[i] != 0;) {
        // Plain ASCII is one byte and is its own code.
        if (bytes[i] < 0x80) {
            platform_internal::applyInputEvent(deviceEvent(InputEventKind::TextInput, 0, bytes[i]));
            i += 1;
        } else if ((bytes[i] & 0xE0) == 0xC0 && bytes[i + 1] != 0) {
            // Five bits come from the first byte and six from the second: 0xC3 0xA9 gives 3 * 64 +
            // 41 = 233. The test above for a second byte keeps the loop from stepping over the
            // text's end.
            const int code = ((bytes[i] & 0x1F) << 6) | (bytes[i + 1] & 0x3F);
            // Two bytes can hold codes up to 2047, so those past Latin-1 are dropped, though both
            // bytes are still consumed.
            if (code < 256) {
                platform_internal::applyInputEvent(deviceEvent(InputEventKind::TextInput, 0, code));
            }
            i += 2;
        } else {
            // Longer characters pass through here byte by byte: neither their first byte nor the
            // ones that follow match the cases above, so they produce nothing.
            i += 1;
        }
    }
}

// SDL counts only the mappings it adds, not those a line changes: a line that names a controller
// SDL already knows (its own list holds the common pads) may have been taken all the same.
bool namesAKnownController(const std::vector<std::uint8_t>& bytes) {
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    while (!text.empty()) {
        // find gives npos when the last line has no newline, and the minimum turns that into the
        // rest of the text.
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        // Removes the line with its newline. The minimum is needed at the end, where there may be
        // no newline to remove. Since the text shrinks before the continue below, the loop always
        // ends.
        text.remove_prefix(std::min(end + 1, text.size()));
        const std::size_t comma = line.find(',');
        if (comma == std::string_view::npos) continue;
        // Copied into a string because SDL needs a terminated one and the view is not.
        const std::string guid(line.substr(0, comma));
        char* mapping =
            SDL_GameControllerMappingForGUID(SDL_JoystickGetGUIDFromString(guid.c_str()));
        const bool known = mapping != nullptr;
        // SDL hands the mapping over as allocated memory, so it is freed whether or not it was
        // wanted; freeing null does nothing.
        SDL_free(mapping);
        if (known) return true;
    }
    return false;
}

}  // namespace

namespace platform_internal {

void applyInputEvent(const InputEvent& event) {
    // Codes are range-checked here or in the setters, so an event with a code outside the tables
    // is ignored and does not write past them.
    switch (event.kind) {
        case InputEventKind::KeyDown:
            setKey(event.code, true, event.repeat);
            break;
        case InputEventKind::KeyUp:
            setKey(event.code, false, false);
            break;
        case InputEventKind::TextInput:
            // Zero is kept out, as GetChar uses it to say that nothing is waiting.
            if (event.code > 0 && event.code < 256) queueTyped(event.code);
            break;
        case InputEventKind::MouseMove:
            input.mouseX = event.x;
            input.mouseY = event.y;
            break;
        case InputEventKind::MouseButtonDown:
        case InputEventKind::MouseButtonUp: {
            // Further buttons, such as a mouse's side buttons, arrive with numbers above 3 and
            // stop here.
            if (!validMouseButton(event.code)) break;
            const auto index = static_cast<std::size_t>(event.code);
            const bool down = event.kind == InputEventKind::MouseButtonDown;
            // As for keys, a press counts when the button goes from up to down.
            if (down && !input.mouseDown[index]) input.mouseHits[index] += 1;
            input.mouseDown[index] = down;
            break;
        }
        case InputEventKind::MouseWheel:
            input.mouseZ += event.code;
            break;
        case InputEventKind::ControllerAdded:
            attachController(event.device);
            break;
        case InputEventKind::ControllerRemoved:
            detachController(event.device);
            break;
        case InputEventKind::JoyButtonDown:
            setButton(event.device, event.code, true);
            break;
        case InputEventKind::JoyButtonUp:
            setButton(event.device, event.code, false);
            break;
        case InputEventKind::JoyAxis:
        case InputEventKind::JoyDpad: {
            ControllerPort* p = portOfDevice(event.device);
            // Events for a device without a port, for instance one that came when all were taken,
            // end here.
            if (p == nullptr || event.code < 0 || event.code > 1) break;
            auto& axes = event.kind == InputEventKind::JoyAxis ? p->stick : p->dpad;
            // Clamped so that readers can rely on -1 to 1 whatever the event carried.
            axes[static_cast<std::size_t>(event.code)] = std::clamp(event.x, -1.0f, 1.0f);
            break;
        }
        case InputEventKind::Quit:
            input.quitRequested = true;
            break;
        case InputEventKind::FocusLost:
            input.suspended = true;
            break;
        case InputEventKind::FocusGained:
            input.suspended = false;
            break;
    }
}

void translateSdlEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            applyInputEvent(deviceEvent(InputEventKind::Quit, 0, 0));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Keys are looked up by scancode, the position on the keyboard, so they do not move
            // with the layout. Typed characters come separately, through SDL_TEXTINPUT, and do
            // follow it.
            InputEvent key = deviceEvent(
                event.type == SDL_KEYDOWN ? InputEventKind::KeyDown : InputEventKind::KeyUp, 0,
                virtualKeyOf(event.key.keysym.scancode));
            key.repeat = event.key.repeat != 0;
            applyInputEvent(key);
            break;
        }
        case SDL_TEXTINPUT:
            translateText(event.text.text);
            break;
        case SDL_MOUSEMOTION: {
            InputEvent move = deviceEvent(InputEventKind::MouseMove, 0, 0);
            // Converted on arrival, so the stored position is in virtual screen units. A later
            // change of the window's size does not move it until the mouse moves.
            mouseToVirtual(event.motion.x, event.motion.y, move.x, move.y);
            applyInputEvent(move);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL numbers the middle button 2 and the right one 3; the game counts 1 left,
            // 2 right, 3 middle.
            const int button = event.button.button == SDL_BUTTON_RIGHT    ? 2
                               : event.button.button == SDL_BUTTON_MIDDLE ? 3
                                                                          : event.button.button;
            applyInputEvent(deviceEvent(event.type == SDL_MOUSEBUTTONDOWN
                                            ? InputEventKind::MouseButtonDown
                                            : InputEventKind::MouseButtonUp,
                                        0, button));
            break;
        }
        case SDL_MOUSEWHEEL: {
            // Notches away from the user count up, also where the system's setting flips the
            // wheel's reports.
            const int notches =
                event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
            applyInputEvent(deviceEvent(InputEventKind::MouseWheel, 0, notches));
            break;
        }
        case SDL_WINDOWEVENT:
            // Minimising counts as losing the focus and restoring as gaining it. The flag is
            // simply set or cleared, so getting both events for one action does no harm.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                applyInputEvent(deviceEvent(InputEventKind::FocusLost, 0, 0));
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                       event.window.event == SDL_WINDOWEVENT_RESTORED) {
                applyInputEvent(deviceEvent(InputEventKind::FocusGained, 0, 0));
            }
            break;
        default:
            // Events not handled above go on to the controller code, which ignores types it does
            // not know.
            translateController(event);
            break;
    }
}

void resetInput() {
    // Closes nothing: ports with open devices would lose their handles, so closeControllers has to
    // come first when any are open.
    input = InputState{};
}

void closeControllers() {
    for (ControllerPort& p : input.ports) {
        // Goes through detachController, which leaves each port empty, so a second call finds
        // nothing to close.
        if (p.connected) detachController(p.device);
    }
}

void addControllerMappings(const std::string& folder) {
    // SDL's own reader takes the file whole, whatever its size: the list of every controller SDL's
    // community knows is under a megabyte.
    constexpr std::int64_t kMaxMappingFileBytes = std::int64_t{8} << 20;
    const std::string file = (std::filesystem::path(folder) / "gamecontrollerdb.txt").string();
    const FileContent mappings = ReadWholeFile(file, kMaxMappingFileBytes);
    // Having no such file is normal, so nothing is printed.
    if (mappings.fault == FileFault::Missing) return;
    if (mappings.fault != FileFault::None) {
        Print("gamecontrollerdb.txt not read: " + mappings.reason);
        return;
    }
    // SDL passes over the lines it cannot take, and those for other systems, without a word:
    // a file none of whose lines it takes is told, as one it refuses whole (an empty one).
    const int added = SDL_GameControllerAddMappingsFromRW(
        SDL_RWFromConstMem(mappings.bytes.data(), static_cast<int>(mappings.bytes.size())), 1);
    if (added < 0)
        Print(std::string("gamecontrollerdb.txt not read: SDL refuses it (") + SDL_GetError() +
              ")");
    // Zero can also mean that the lines only changed mappings SDL had, so the message waits for
    // that check.
    if (added == 0 && !namesAKnownController(mappings.bytes))
        Print("gamecontrollerdb.txt not read: SDL takes none of its lines");
}

}  // namespace platform_internal

void PollSystem() {
    // Comes before the check on SDL, so scripted input is delivered even when SDL's events were
    // not started.
    platform_internal::deliverScriptedInput();
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
    SDL_Event event;
    // Drains the whole queue, so several presses of a key between two polls add up in its counter.
    while (SDL_PollEvent(&event))
        platform_internal::translateSdlEvent(event);
}

int KeyHit(int code) {
    if (!validKey(code)) return 0;
    // Reads and clears in one step: after three presses the first call gives 3 and the next 0. Two
    // places asking for the same key in one frame therefore do not both see it.
    return std::exchange(input.keyHits[static_cast<std::size_t>(code)], 0);
}

int KeyDown(int code) {
    // Reads without clearing, so it can be asked any number of times while the key is held.
    return validKey(code) && input.keysDown[static_cast<std::size_t>(code)] ? 1 : 0;
}

// Presses not yet read and typed characters are dropped; a key still held stays down, as the
// keyboard sends nothing more for it until it is let go.
void FlushKeys() {
    // Polled first, so presses still waiting in SDL's queue are dropped too and do not turn up
    // after the flush.
    PollSystem();
    input.keyHits.fill(0);
    input.typed.clear();
}

int GetChar() {
    // 0 means nothing is waiting and cannot be confused with a character, as zero is not queued.
    // Characters come out oldest first.
    if (input.typed.empty()) return 0;
    const int code = input.typed.front();
    input.typed.pop_front();
    return code;
}

int MouseX() {
    // Cut to a whole pixel of the virtual screen; the stored position may hold fractions when the
    // window is scaled.
    return static_cast<int>(input.mouseX);
}
int MouseY() {
    return static_cast<int>(input.mouseY);
}
int MouseZ() {
    // Reading does not reset the total, so a caller who wants the movement compares it with the
    // value from before.
    return input.mouseZ;
}

int MouseHit(int button) {
    if (!validMouseButton(button)) return 0;
    return std::exchange(input.mouseHits[static_cast<std::size_t>(button)], 0);
}

int MouseDown(int button) {
    return validMouseButton(button) && input.mouseDown[static_cast<std::size_t>(button)] ? 1 : 0;
}

void FlushMouse() {
    input.mouseHits.fill(0);
    // Unlike the keyboard's flush this also lets go of held buttons: one still pressed reads as up
    // until it is released and pressed again. There is no poll here, so events still waiting in
    // SDL count afterwards.
    input.mouseDown.fill(false);
    input.mouseZ = 0;
}

void ShowMouse() {
    // Does nothing before video is started, as there is no cursor to show yet.
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(SDL_ENABLE);
}

void HideMouse() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(SDL_DISABLE);
}

int AppTerminate() {
    PollSystem();
    // Reading clears the request, so a quit is reported once and the caller has to act on it or
    // remember it.
    return std::exchange(input.quitRequested, false) ? 1 : 0;
}

int AppSuspended() {
    // Does not poll, so the answer is as of the last poll.
    return input.suspended ? 1 : 0;
}

int JoyCount() {
    // A device plugged in since the last poll counts at once: start-up asks before its first
    // frame.
    PollSystem();
    // Counts the ports in use, which need not be the first ones: with devices on ports 0 and 2 the
    // answer is 2 although port 1 is empty.
    return static_cast<int>(std::count_if(input.ports.begin(), input.ports.end(),
                                          [](const ControllerPort& p) { return p.connected; }));
}

int JoyAttached(int portNumber) {
    return port(portNumber) != nullptr ? 1 : 0;
}

int JoyHit(int button, int portNumber) {
    ControllerPort* p = port(portNumber);
    if (p == nullptr || !validButton(button)) return 0;
    // Cleared by reading, like KeyHit, and separately for each port and button.
    return std::exchange(p->hits[static_cast<std::size_t>(button)], 0);
}

int JoyDown(int button, int portNumber) {
    const ControllerPort* p = port(portNumber);
    return p != nullptr && validButton(button) && p->down[static_cast<std::size_t>(button)] ? 1 : 0;
}

float JoyX(int portNumber) {
    const ControllerPort* p = port(portNumber);
    if (p == nullptr) return 0.0f;
    // The d-pad wins while it is pressed: with it at -1 and the stick at 0.4 the answer is -1, and
    // 0.4 again once it is let go.
    return p->dpad[0] != 0.0f ? p->dpad[0] : p->stick[0];
}

float JoyY(int portNumber) {
    const ControllerPort* p = port(portNumber);
    if (p == nullptr) return 0.0f;
    return p->dpad[1] != 0.0f ? p->dpad[1] : p->stick[1];
}

// As for the keyboard: the presses go, a button still held stays down.
void FlushJoy() {
    // Does not poll first, so presses still waiting in SDL's queue are counted after the flush.
    for (ControllerPort& p : input.ports)
        p.hits.fill(0);
}

std::string JoyName(int portNumber) {
    const ControllerPort* p = port(portNumber);
    // Empty both for a port without a device and for a device SDL has no name for.
    return p ? p->name : std::string();
}
