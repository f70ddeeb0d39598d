#pragma once
// The content editor's modal tools: the list chooser and the one-line text prompt.
#include <string>

// Opens the list chooser of the kind at (x, y) and gives the item picked (0 for item 0).
int runListBox(int x, int y, int kind);

// Asks for one line of text beside the label, starting from defaultText; gives what was typed.
std::string promptText(const std::string& label, int x, int y, int widthChars,
                       const std::string& defaultText);
