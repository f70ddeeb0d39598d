/*
 * Turns a binding's code into the text shown to the player. A controller player's code is simply
 * numbered; a keyboard code is looked up in the table of single keys, then in the ranges whose
 * names can be computed, and finally shown as a bare number.
 */
#include "frontend/key_names.h"

#include "frontend/settings_files.h"
#include "platform/numbers.h"

namespace {

constexpr int kController = 1;

struct KeyName {
    int code;
    const char* name;
};

// Keys named one by one; the digits, letters, number pad digits and function keys are named by
// their range below.
constexpr KeyName kKeyNames[] = {
    {8, "Backspace"},
    {9, "Tab"},
    {12, "Clear"},
    {13, "Return"},
    {19, "Pause"},
    {20, "Caps Lock"},
    {32, "Space"},
    {33, "Page Up"},
    {34, "Page Down"},
    {35, "End"},
    {36, "Home"},
    {37, "Left"},
    {38, "Up"},
    {39, "Right"},
    {40, "Down"},
    {41, "Select"},
    {42, "'print"},
    {43, "Execute"},
    {44, "Screen"},
    {45, "Insert"},
    {46, "Delete"},
    {47, "Help"},
    {106, "Numpad *"},
    {107, "Numpad +"},
    {109, "Numpad -"},
    {110, "Numpad ."},
    {111, "Numpad /"},
    {144, "Num Lock"},
    {145, "Scroll Lock"},
    {160, "Shift (Left)"},
    {161, "Shift (Right)"},
    {162, "Control (Left)"},
    {163, "Control (Right)"},
    {164, "Alt key (Left)"},
    {165, "Alt key (Right)"},
    {186, "Semi-colon"},
    {187, "Equals"},
    {188, "Comma"},
    {189, "Minus"},
    {190, "Period"},
    {191, "Slash"},
    {192, "Tilde"},
    {219, "Bracket (Open)"},
    {221, "Bracket (Close)"},
    {222, "Quote"},
    {226, "Backslash"},
};

bool within(int code, int first, int last) {
    return code >= first && code <= last;
}

// Digits and capital letters have key codes equal to their characters, so the code itself is the
// name. The other ranges count from their first key: 97 gives "Numpad 1" and 112 gives "F1". An
// empty result tells the caller that no range holds the code.
std::string rangeName(int code) {
    if (within(code, '0', '9') || within(code, 'A', 'Z')) return std::string(1, char(code));
    if (within(code, 96, 105)) return "Numpad " + intText(code - 96);
    if (within(code, 112, 123)) return "F" + intText(code - 111);
    return "";
}

// The bounds are tested before inputDevice is read, so a player number outside the table counts as
// a keyboard player.
bool usesController(int player) {
    return player >= 1 && player < kCharacterSlots && inputDevice[player] == kController;
}

}  // namespace

std::string keyDisplayName(int player, int code) {
    // Must come before the table, because button numbers overlap key codes: button 8 would
    // otherwise read "Backspace".
    if (usesController(player)) return "button " + intText(code);
    for (const KeyName& key : kKeyNames) {
        if (key.code == code) return key.name;
    }
    const std::string name = rangeName(code);
    // A code found nowhere still gets a visible text, such as "code7" for 7.
    return name.empty() ? "code" + intText(code) : name;
}
