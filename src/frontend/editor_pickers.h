#pragma once
// The content editor's list chooser.

// Opens the list chooser of the kind at (x, y) and gives the item picked (0 for item 0).
int runListBox(int x, int y, int kind);
