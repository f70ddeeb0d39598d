#pragma once
// The content editor's list chooser: the items of a list kind in columns of cells, picked by a
// click; the sound list previews and renames its files, the object list shows thumbnails, a
// search box and the bar of recently chosen objects.

// Opens the list chooser of the kind at (x, y) and gives what the item picked stands for (0 for
// item 0). Any other kind than 1 to 16 is the runtime error.
int runListBox(int x, int y, int kind);
// The item under the mouse, or the object of the recent box under it; 0 for none. A real click
// (flag 0) picks it, ends the chooser and puts a picked object in the recent bar; flag 1 only
// looks. A click on a sound's play button plays it and picks nothing.
int listBoxHitTest(int flag);
// Draws the cells, the search hint, the tooltip, the recent bar and the message box.
void drawListBox();
