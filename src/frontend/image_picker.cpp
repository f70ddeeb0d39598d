/*
 * Runs a modal loop that shows one set of numbered images in columns and lets the mouse choose
 * one. Each pass reads input first and then draws, and both work from the positions that
 * loadImageDir stored for the shown set. Image handles stay cached by set and number, so returning
 * to a set only lays it out again, while changing folder empties the cache. The loop ends when
 * pickerDone becomes 1, through a choice or Escape.
 */
#include "frontend/image_picker.h"

#include <algorithm>
#include <string>

#include "frontend/editor_tables.h"
#include "frontend/text_prompt.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/images.h"
#include "platform/input.h"
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "shared/constant_tables.h"
#include "shared/content_folders.h"
#include "shared/draw_helpers.h"
#include "shared/frame_timing.h"
#include "shared/message_box.h"

namespace {

constexpr int kKeyEscape = 27;
constexpr int kKeyPageUp = 33;
constexpr int kKeyUp = 38;
constexpr int kKeyDown = 40;
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;
constexpr int kInactiveSleep = 100;

constexpr int kLayoutCorner = 4;
constexpr int kWidestColumn = 200;
constexpr int kEnlargedAt = 100;
constexpr int kEnlargedScale = 2;
constexpr int kFooterX = 804;
constexpr int kFooterY = 748;
constexpr int kPromptX = 10;
constexpr int kPromptY = 10;
constexpr int kPromptWidth = 10;
constexpr int kHintX = 10;
constexpr int kHintY = 40;
constexpr int kHintStep = 36;
constexpr int kMessageFrames = 120;

// The wheel position at the last reading. MouseZ gives a running position, so movement is the
// difference between two readings.
int wheelSeen = 0;

std::string folderPath() {
    return gfxDir + imgFolderName[pickerFolder] + "/";
}

int shownImage(int n) {
    return pickerImage[pickerSet][n];
}

// Layout, hit test and outline all take the width from here, so the clickable area matches the
// drawn cell. An image 300 wide gets a cell of 200; one 60 wide keeps 60.
int cellWidth(int n) {
    return std::min(ImageWidth(shownImage(n)), kWidestColumn);
}

// The image of the shown set under the mouse; 0 for none.
int imageUnderMouse() {
    const int mx = MouseX();
    const int my = MouseY();
    for (int n = 1; n <= pickerSetSize[pickerSet]; ++n) {
        const int x = pickerImageX[n];
        const int y = pickerImageY[n];
        // The right and bottom edges are excluded, so a pixel on the border of two stacked images
        // belongs to the lower one alone.
        if (mx >= x && mx < x + cellWidth(n) && my >= y && my < y + ImageHeight(shownImage(n)))
            return n;
    }
    return 0;
}

// Stepping past either end stays on the first or last set. pickerLastSet must be at least 1 here,
// since std::clamp needs its bounds in order; runImagePicker sees to that before its first call.
void showSet(int set) {
    pickerSet = std::clamp(set, 1, pickerLastSet);
    loadImageDir();
}

void askForFolder() {
    const char* const hints[] = {"1,2,3... = char.", "80 = tiles", "81 = stuff"};
    for (int line = 0; line < 3; ++line)
        drawLabel(hints[line], kHintX, static_cast<float>(kHintY + line * kHintStep), 255, 255,
                  255);
    const std::string answer = promptText("Dir id# ", kPromptX, kPromptY, kPromptWidth, "");
    const int folder = intFromText(answer);
    // Refused before anything is freed, so a bad number leaves the current folder and its images
    // as they were.
    if (folder < 1 || folder > kMaxImgFolderNames) {
        Print("Dir id# " + answer + " refused: image folders are 1 to " +
              intText(kMaxImgFolderNames));
        showMessage("Dir id# must be 1 to " + intText(kMaxImgFolderNames) + ".", "red",
                    kMessageFrames, 0, 0);
        return;
    }
    // The cache is keyed by set and number but not by folder. Without emptying it first,
    // loadImageDir would find the slots filled and go on showing the old folder's images.
    forgetPickerImages();
    pickerFolder = folder;
    showSet(1);
}

// Only a choice writes the picked values; leaving with Escape keeps those of an earlier choice.
void chooseImage(int n) {
    pickedImageFolder = pickerFolder;
    pickedImageSet = pickerSet;
    pickedImageIndex = n;
    Print("Image selected: " + intText(pickerFolder) + "," + intText(pickerSet) + "," + intText(n));
    pickerDone = 1;
}

void drawEnlarged(int n) {
    const int image = shownImage(n);
    const int w = ImageWidth(image) * kEnlargedScale;
    const int h = ImageHeight(image) * kEnlargedScale;
    SetColor(100, 100, 100);
    // The frame leaves 4 pixels on each side and is at least as wide as the number below the
    // image. A 30 by 20 image is drawn at 60 by 40, in a box 68 wide if its number is no wider
    // than 60.
    drawBox(kEnlargedAt - 4, kEnlargedAt - 4, std::max(w, DefaultTextWidth(intText(n))) + 8,
            h + kDefaultFontHeight + 8, 1);
    SetColor(255, 255, 255);
    DrawImageRect(image, kEnlargedAt, kEnlargedAt, static_cast<float>(w), static_cast<float>(h));
    drawTextAt(kEnlargedAt, static_cast<float>(kEnlargedAt + h + 2), intText(n));
}

}  // namespace

void forgetPickerImages() {
    for (int set = 1; set <= kPickerSets; ++set) {
        for (int n = 1; n <= kPickerImages; ++n) {
            int& image = pickerImage[set][n];
            // The placeholder is one handle shared by many slots, so it must outlive them; a slot
            // holding it is just set to 0.
            if (image != 0 && image != missingImageHandle) FreeImage(image);
            image = 0;
        }
    }
}

void loadImageDir() {
    const std::string path = folderPath();
    Print("tileSet=" + intText(pickerSet) + ", imageDir=" + path);
    int x = kLayoutCorner;
    int y = kLayoutCorner;
    int columnWidth = 0;
    for (int n = 1; n <= pickerSetSize[pickerSet]; ++n) {
        int& image = pickerImage[pickerSet][n];
        if (image == 0) {
            image = LoadImage(path + intText(pickerSet) + "_" + intText(n) + ".png", 0);
            // The placeholder also fills the slot, so a file that failed to load is not tried
            // again at each layout.
            if (image == 0) image = missingImage();
        }
        // Starts a new column when the image would pass the bottom of the screen. The second test
        // keeps an image taller than the screen at the top of its column, where moving on would
        // only leave an empty column behind.
        if (y + ImageHeight(image) > screenHeight && y > kLayoutCorner) {
            x += columnWidth;
            y = kLayoutCorner;
            columnWidth = 0;
        }
        pickerImageX[n] = x;
        pickerImageY[n] = y;
        columnWidth = std::max(columnWidth, cellWidth(n));
        y += ImageHeight(image);
    }
}

void imagePickerInput() {
    if (KeyHit(kKeyEscape) > 0) {
        pickerDone = 1;
        return;
    }
    if (KeyHit(kKeyPageUp) > 0) askForFolder();
    const int wheel = MouseZ();
    const int notches = wheel - wheelSeen;
    wheelSeen = wheel;
    // The size of the movement does not matter: going from 5 to 7 gives 2 notches but still steps
    // back just one set in this pass.
    if (notches > 0 || KeyHit(kKeyUp) > 0) showSet(pickerSet - 1);
    if (notches < 0 || KeyHit(kKeyDown) > 0) showSet(pickerSet + 1);
    if (MouseHit(kLeftButton) > 0) {
        const int n = imageUnderMouse();
        if (n > 0) chooseImage(n);
    }
}

void drawImagePicker() {
    SetColor(150, 150, 150);
    DrawRect(0, 0, static_cast<float>(screenWidth), static_cast<float>(screenHeight));
    for (int n = 1; n <= pickerSetSize[pickerSet]; ++n) {
        const int image = shownImage(n);
        const float x = static_cast<float>(pickerImageX[n]);
        const float y = static_cast<float>(pickerImageY[n]);
        SetColor(255, 255, 255);
        drawImageInBox(image, x, y, kWidestColumn, static_cast<float>(ImageHeight(image)));
        SetColor(255, 255, 190);
        drawBoxOutline(pickerImageX[n], pickerImageY[n], cellWidth(n), ImageHeight(image));
    }
    // Drawn after the grid so that the enlarged image covers it, and only while the button is
    // held.
    if (MouseDown(kRightButton) == 1) {
        const int n = imageUnderMouse();
        if (n > 0) drawEnlarged(n);
    }
    SetColor(255, 255, 255);
    drawTextAt(kFooterX, kFooterY, "Dir=" + intText(pickerFolder) + " PAGEUP=Change dir.");
    drawMessage();
}

void runImagePicker() {
    // Done on the first run and again after a reset. Later runs keep the sizes, and pickerSet
    // still holds the set shown last, so the picker reopens there.
    if (pickerLastSet == 0) {
        for (int set = 1; set <= kPickerSets; ++set)
            pickerSetSize[set] = kPickerImages;
        pickerLastSet = kPickerSets;
    }
    pickerDone = 0;
    // Takes the present position as the start, or wheel turns made before the picker opened would
    // change the set at once.
    wheelSeen = MouseZ();
    showSet(pickerSet);
    while (pickerDone == 0) {
        // While the program is suspended the loop sleeps and neither reads input nor draws.
        if (AppSuspended() == 1) {
            Delay(kInactiveSleep);
            continue;
        }
        imagePickerInput();
        if (pickerDone == 1) break;
        drawImagePicker();
        Flip(-1);
    }
    // Drops key presses still waiting, so that they do not act on the screen that follows.
    FlushKeys();
}
