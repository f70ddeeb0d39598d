/*
 * Pads and cuts number text, and answers whether a numbered condition holds at the current
 * DIFFICULTY, the only shared state read here.
 */
#include "shared/text_helpers.h"

#include <algorithm>
#include <cstdio>

#include "shared/game_state.h"

std::string zeroPad(const std::string& text, int n) {
    std::string padded = text;
    // The cast keeps the comparison signed, so a negative n adds nothing; "7" with n 3 gives
    // "007".
    if (n > static_cast<int>(padded.size())) padded.insert(0, n - padded.size(), '0');
    return padded;
}

int difficultyAllows(int condition) {
    switch (condition) {
        case 0:
            return 1;
        case 1:
            return DIFFICULTY == kEasy ? 1 : 0;
        case 2:
            // Neighbouring ranges share their bounds: at DIFFICULTY 2, conditions 2, 3 and 5 all
            // hold.
            return DIFFICULTY >= 2 ? 1 : 0;
        case 3:
            return DIFFICULTY <= 2 ? 1 : 0;
        case 4:
            return DIFFICULTY >= 3 ? 1 : 0;
        case 5:
            return DIFFICULTY <= 3 ? 1 : 0;
        case 6:
            return DIFFICULTY == kExtreme ? 1 : 0;
        default:
            return 0;
    }
}

std::string formatDecimals(double value, int n) {
    // Printed with spare digits and then cut, so the last digit kept is never rounded up.
    constexpr int kSpareDigits = 20;
    const int digits = std::clamp(n, 0, 60);
    const int precision = digits + kSpareDigits;
    std::string text(std::snprintf(nullptr, 0, "%.*f", precision, value), '\0');
    std::snprintf(text.data(), text.size() + 1, "%.*f", precision, value);
    const auto point = text.find('.');
    // Infinity and NaN print without a point and go back whole; 1.999 cut to 2 digits gives
    // "1.99".
    if (point == std::string::npos) return text;
    return text.substr(0, digits == 0 ? point : point + 1 + digits);
}
