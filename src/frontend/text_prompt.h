#pragma once
// The editor's one-line text prompt.
#include <string>

// Asks for one line of text beside the label at (x, y), starting from defaultText, until Enter;
// gives what was typed.
std::string promptText(const std::string& label, int x, int y, int widthChars,
                       const std::string& defaultText);
// The same without a label.
std::string promptTextNoLabel(int x, int y, int widthChars, const std::string& defaultText);
