#pragma once
// The editor's image picker: the numbered images "gfx/<folder>/<set>_<n>.png" of one image folder,
// a set at a time; a click chooses one.

// Runs until an image is clicked (its folder, set and number go to pickedImageFolder,
// pickedImageSet and pickedImageIndex) or Escape is pressed.
void runImagePicker();
// One pass of the picker's input: PageUp asks for another folder, the wheel and the Up and Down
// arrows change the set, a left click chooses.
void imagePickerInput();
// Loads the images of the shown set not loaded yet and lays them out in columns.
void loadImageDir();
void drawImagePicker();
// Frees the images the picker loaded.
void forgetPickerImages();
