#include "frontend/text_prompt.h"

// Not built yet (the editor issue): nothing is typed.
std::string promptText(const std::string&, int, int, int, const std::string&) {
    return {};
}

std::string promptTextNoLabel(int x, int y, int widthChars, const std::string& defaultText) {
    return promptText("", x, y, widthChars, defaultText);
}
