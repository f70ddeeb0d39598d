/*
 * Shows a grid of cells over the current screen and runs its own frame loop until one is picked,
 * then returns the number. Each turn lays out the cells for the search text, redraws the
 * background, reads keyboard and mouse, and draws. The state lives in the shared listBox
 * variables, which are filled once on opening and used by layout, hit test and drawing alike. Hit
 * test and drawing apply the same filter, positions and scroll, so a change to one must be made in
 * the other. Sounds can also be played and renamed from their list without closing it.
 */
#include "frontend/editor_pickers.h"

#include <algorithm>
#include <string>

#include "frontend/editor_summaries.h"
#include "frontend/editor_tables.h"
#include "frontend/list_box_items.h"
#include "frontend/sound_rename.h"
#include "frontend/text_prompt.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/images.h"
#include "platform/input.h"
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "shared/content_folders.h"
#include "shared/draw_helpers.h"
#include "shared/frame_timing.h"
#include "shared/game_settings.h"
#include "shared/message_box.h"
#include "shared/sound_tables.h"

namespace {

constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;
constexpr int kKeyLeftShift = 160;
constexpr int kInactiveSleep = 100;
constexpr int kDrawPause = 33;
constexpr int kScrollStep = 300;  // per wheel notch

constexpr int kSearchOffsetX = 85;  // the search box, from the first cell
constexpr int kSearchOffsetY = 20;
constexpr int kCloseCellWidth = 15;
constexpr int kHintHeight = 40;
constexpr int kSoundHintWidth = 250;
constexpr int kObjectHintWidth = 300;
constexpr int kTextInset = 2;
constexpr int kDescriptionShown = 13;  // characters of an object's description in its cell
constexpr int kBadgeX = 80;
constexpr int kBadgeY = 15;
constexpr int kBadgeSize = 20;
constexpr int kTooltipLeast = 50;
constexpr int kTooltipOffset = 12;

constexpr int kRenameX = 10;
constexpr int kRenameY = 10;
constexpr int kRenameWidth = 40;

// The wheel position at the last reading; scrolling works with the difference to it.
int wheelSeen = 0;
int tooltipItem = 0;

// Item 0 is the top left cell, so its position anchors the parts that are not cells.
int originX() {
    return listBoxItemX[0];
}

int originY() {
    return listBoxItemY[0] + listBoxRowHeight;
}

// Lists of other kinds have no search, and searchText then gives an empty text, so anything left
// in the search field cannot filter them.
bool hasSearchBox() {
    return listBoxKind == kListSounds || listBoxObjectMode == 1;
}

std::string searchText() {
    return hasSearchBox() ? listBoxSearch.text : std::string();
}

bool strictlyInside(int mx, int my, int x, int y, int w, int h) {
    // The edges do not count: a cell at x 10 with width 20 takes x 11 to 29. A click on the line
    // between two touching cells therefore hits neither.
    return x < mx && mx < x + w && y < my && my < y + h;
}

bool inRecentBar(int type) {
    return std::any_of(recentBoxes.begin(), recentBoxes.end(),
                       [type](const RecentBox& box) { return box.id == type; });
}

void playSoundItem(int id) {
    // A sound is loaded the first time it is asked for and its handle kept, with 0 meaning not
    // loaded yet. Number 7 named a.wav is read from sfx7-a.wav. Loading takes place even with
    // sound switched off; just the playing is skipped.
    if (listBoxSound[id] == 0)
        listBoxSound[id] = LoadSound(soundsDir + "sfx" + intText(id) + "-" + sfxName[id], 0);
    if (cfgSfx == 1) PlaySound(listBoxSound[id]);
}

// Flag 0 makes the choice final and ends the chooser's loop. Any other flag merely asks what is
// under the mouse, for the tooltip and the rename.
int pick(int picked, int flag) {
    if (flag == 0) {
        listBoxPicked = picked;
        listBoxDone = 1;
    }
    return picked;
}

int recentBoxUnderMouse(int mx, int my) {
    for (const RecentBox& box : recentBoxes) {
        if (strictlyInside(mx, my, box.x, box.y, listBoxColumnWidth, listBoxRowHeight))
            return box.id;
    }
    return 0;
}

void renameSoundItem(int id) {
    const std::string answer = lowerText(promptText("type new file name for '" + sfxName[id] + "' ",
                                                    kRenameX, kRenameY, kRenameWidth, ""));
    // The cell's text is rebuilt after a successful rename alone, since it is made from sfxName;
    // otherwise the old name stays on show.
    if (renameSoundFile(id, answer)) listBoxItemText[id] = intText(id) + "-" + sfxName[id];
}

void scrollByWheel() {
    // MouseZ is a running position: going from 5 to 7 moves the cells 600 pixels to the left.
    const int wheel = MouseZ();
    // A notch away from the player shows the columns further right.
    listBoxScroll -= (wheel - wheelSeen) * kScrollStep;
    wheelSeen = wheel;
}

void chooserInput() {
    if (MouseHit(kLeftButton) > 0) {
        listBoxHitTest(0);
        // In the object list the keys typed so far are dropped after a click, unless the left
        // Shift is held.
        if (listBoxObjectMode == 1 && KeyDown(kKeyLeftShift) == 0) FlushKeys();
    }
    // The tooltip is worked out anew each frame, so it goes away as soon as the right button is
    // released.
    tooltipItem = 0;
    listBoxTooltip.clear();
    if (MouseDown(kRightButton) == 1) {
        tooltipItem = listBoxHitTest(1);
        if (tooltipItem >= 1) {
            // The range is tested before the description is read, because items can lie beyond the
            // object tables.
            const bool described = listBoxObjectMode == 1 && tooltipItem <= kListBoxTypes &&
                                   !listBoxDescription[tooltipItem].empty();
            // A single blank stands for a missing description: an empty text would hide the whole
            // tooltip, including its second line.
            listBoxTooltip = described ? listBoxDescription[tooltipItem] : " ";
        }
    }
    // In the sound list one right click both shows the tooltip and opens the rename prompt. Item 0
    // is not a sound and is left out.
    if (MouseHit(kRightButton) > 0 && listBoxKind == kListSounds) {
        const int id = listBoxHitTest(1);
        if (id >= 1) renameSoundItem(id);
    }
    scrollByWheel();
}

void drawObjectCell(int type, int x, int y) {
    // Cell 0 and numbers past the tables have no picture or description, so just their frame,
    // drawn by the caller, is seen.
    if (type < 1 || type > kListBoxTypes) return;
    SetColor(255, 255, 255);
    drawImageFit(listBoxThumb[type], static_cast<float>(x), static_cast<float>(y),
                 static_cast<float>(listBoxColumnWidth), static_cast<float>(listBoxRowHeight));
    const std::string number = intText(type);
    // The number is set flush right by subtracting its width, so longer numbers grow to the left
    // and stay in the cell.
    drawTextAt(static_cast<float>(x + listBoxColumnWidth - DefaultTextWidth(number) - kTextInset),
               static_cast<float>(y + kTextInset), number);
    drawTextAt(static_cast<float>(x + kTextInset),
               static_cast<float>(y + listBoxRowHeight - kDefaultFontHeight),
               listBoxDescription[type].substr(0, kDescriptionShown));
    const int badge = listBoxNumberS[type];
    // The badge is a small picture of another object type. It needs a count of at least 1 and a
    // type number within the pictures' table.
    if (listBoxNumberC[type] >= 1 && badge >= 1 && badge <= kListBoxTypes) {
        DrawImageRect(listBoxThumb[badge], static_cast<float>(x + kBadgeX),
                      static_cast<float>(y + kBadgeY), kBadgeSize, kBadgeSize);
    }
}

void setCellColor(int item, bool searching) {
    if (searching && listBoxSearchHit[item] == 1 && listBoxKind == kListSounds) {
        SetColor(0, 0, 255);
    } else if (searching && listBoxSearchHit[item] == 1 && listBoxObjectMode == 1) {
        // A new random red value in every frame makes matching objects flicker and stand out from
        // their neighbours.
        SetColor(Rand(200, 255), 0, 255);
    } else {
        SetColor(120, 120, 155);
    }
}

void drawCell(int item, bool searching) {
    // The scroll is added on the fly and not stored in the item's position, which the layout
    // rewrites each frame.
    const int x = listBoxItemX[item] + listBoxScroll;
    const int y = listBoxItemY[item];
    if (listBoxKind != kListKeyConditionsBare) {
        setCellColor(item, searching);
        drawBox(x, y, listBoxColumnWidth, listBoxRowHeight, 1);
    }
    SetColor(255, 255, 255);
    drawBoxOutline(x, y, listBoxColumnWidth, listBoxRowHeight);
    if (listBoxObjectMode == 1) {
        drawObjectCell(item, x, y);
    } else {
        drawTextAt(static_cast<float>(x + kTextInset), static_cast<float>(y + 1),
                   listBoxItemText[item]);
    }
    // Each sound has a second, narrow cell to its right that plays it. It lies outside the column
    // width, so the hit test checks it separately.
    if (listBoxKind == kListSounds && item >= 1) {
        drawBoxOutline(x + listBoxColumnWidth, y, kListBoxPlayWidth, listBoxRowHeight);
        drawTextAt(static_cast<float>(x + listBoxColumnWidth + kTextInset),
                   static_cast<float>(y + 1), " >");
    }
}

void drawSearchHint() {
    const bool sounds = listBoxKind == kListSounds;
    const int width = sounds ? kSoundHintWidth : kObjectHintWidth;
    const int top = listBoxSearch.y - kHintHeight / 2 - kTextInset;
    SetColor(0, 0, 0);
    drawBox(originX(), top, width, kHintHeight, 1);
    SetColor(255, 255, 255);
    drawBoxOutline(originX(), top, width, kHintHeight);
    drawTextAt(static_cast<float>(originX() + kTextInset), static_cast<float>(top + kTextInset),
               sounds ? "Right click file to rename it " : "Type to search by object description");
    const std::string label = "SEARCH: ";
    // Starting left of the field by the label's width puts the typed text itself exactly at
    // listBoxSearch.x.
    drawTextAt(static_cast<float>(listBoxSearch.x - DefaultTextWidth(label)),
               static_cast<float>(listBoxSearch.y), label + listBoxSearch.text);
}

void drawTooltip() {
    if (listBoxTooltip.empty()) return;
    std::string second;
    if (listBoxObjectMode == 1 && tooltipItem >= 1 && tooltipItem <= kListBoxTypes)
        second = "S: " + intText(listBoxNumberS[tooltipItem]);
    // The wider of the two lines decides, but at least 50, plus 2 pixels on each side: lines of 80
    // and 30 give 84.
    const int width =
        std::max({kTooltipLeast, DefaultTextWidth(listBoxTooltip), DefaultTextWidth(second)}) +
        2 * kTextInset;
    const int x = MouseX() + kTooltipOffset;
    const int y = MouseY() + kTooltipOffset;
    SetColor(200, 200, 200);
    drawBox(x, y, width, 2 * kDefaultFontHeight + 2 * kTextInset, 1);
    SetColor(0, 0, 0);
    drawTextAt(static_cast<float>(x + kTextInset), static_cast<float>(y + kTextInset),
               listBoxTooltip);
    drawTextAt(static_cast<float>(x + kTextInset),
               static_cast<float>(y + kTextInset + kDefaultFontHeight), second);
}

// The screen the chooser opened over, kept as an image to draw under the cells.
int grabBackground() {
    const Pixmap screen = GrabPixmap(0, 0, screenWidth, screenHeight);
    const int image = CreateImage(screenWidth, screenHeight, 0);
    // Without an image, or with a grab of another width, nothing is copied. The caller owns the
    // image and has to free it.
    if (image != 0 && screen.width == screenWidth) WriteImagePixels(image, screen);
    return image;
}

void drawBackground(int background) {
    // While objects are being searched the screen is cleared, so the matches stand on a plain
    // ground. In other cases the saved picture is drawn, which also wipes the cells of the last
    // frame.
    if (listBoxObjectMode == 1 && !searchText().empty()) {
        Cls();
        return;
    }
    SetColor(255, 255, 255);
    DrawImage(background, 0, 0);
}

void openChooser(int x, int y, int kind) {
    // The order matters from here on: the items must exist before they are laid out, and the
    // search field is placed from item 0's position, which the layout sets.
    fillListBoxItems(kind);
    listBoxScroll = 0;
    listBoxDone = 0;
    listBoxPicked = 0;
    listBoxTooltip.clear();
    tooltipItem = 0;
    layoutListBox(x, y, "");
    // Keys hit before opening, such as the one that called the chooser, are dropped so that they
    // do not end up in the search text.
    FlushKeys();
    listBoxSearch =
        GInput::Create(originX() + kSearchOffsetX, originY() - kSearchOffsetY, std::string());
    if (listBoxObjectMode == 1 && editorCommonRead == 0) {
        // The shared editor data is read once per run of the program, when an object list is first
        // opened.
        editorCommonRead = 1;
        loadEditorCommon();
    }
    // Taking the wheel's position now keeps turns made before opening from scrolling the list.
    wheelSeen = MouseZ();
}

}  // namespace

// A result of 0 can mean nothing hit, cell 0 or a play button. With flag 0, listBoxDone tells a
// real choice of cell 0 from the others.
int listBoxHitTest(int flag) {
    const int mx = MouseX();
    const int my = MouseY();
    if (listBoxObjectMode == 1) {
        // The recent bar is asked first because it is drawn over the cells, and a click has to go
        // to what is visible on top.
        if (const int type = recentBoxUnderMouse(mx, my); type != 0) return pick(type, flag);
    }
    const std::string search = searchText();
    for (int item = 0; item <= listBoxLast; ++item) {
        if (!listBoxItemShown(item, search)) continue;
        const int x = listBoxItemX[item] + listBoxScroll;
        const int y = listBoxItemY[item];
        if (strictlyInside(mx, my, x, y, listBoxColumnWidth, listBoxRowHeight)) {
            // An object joins the recent bar when it is chosen, not when the tooltip asks about
            // it, and not a second time while it is there.
            if (flag == 0 && listBoxObjectMode == 1 && item >= 1 && !inRecentBar(item))
                addRecentObject(item);
            return pick(item, flag);
        }
        if (listBoxKind == kListSounds && item >= 1 &&
            strictlyInside(mx, my, x + listBoxColumnWidth, y, kListBoxPlayWidth,
                           listBoxRowHeight)) {
            // The play button leaves listBoxDone alone, so several sounds can be heard before one
            // is picked.
            if (flag == 0) playSoundItem(item);
            return 0;
        }
    }
    return 0;
}

void drawListBox() {
    // The pause of 33 milliseconds holds the chooser to about 30 frames a second.
    Delay(kDrawPause);
    const bool searching = !searchText().empty();
    SetColor(255, 255, 255);
    const int closeX = originX() + listBoxScroll - kCloseCellWidth;
    drawBoxOutline(closeX, listBoxItemY[0], kCloseCellWidth, listBoxRowHeight);
    drawTextAt(static_cast<float>(closeX + 4), static_cast<float>(listBoxItemY[0] + 1), "X");
    if (hasSearchBox()) drawSearchHint();
    const std::string search = searchText();
    for (int item = 0; item <= listBoxLast; ++item) {
        if (listBoxItemShown(item, search)) drawCell(item, searching);
    }
    drawTooltip();
    // The recent boxes are drawn last and without the scroll, so they stay in place while the
    // cells move beneath them.
    for (const RecentBox& box : recentBoxes) {
        SetColor(120, 120, 155);
        drawBox(box.x, box.y, listBoxColumnWidth, listBoxRowHeight, 1);
        SetColor(255, 255, 255);
        drawBoxOutline(box.x, box.y, listBoxColumnWidth, listBoxRowHeight);
        drawObjectCell(box.id, box.x, box.y);
    }
    drawMessage();
}

int runListBox(int x, int y, int kind) {
    openChooser(x, y, kind);
    // The grab has to come before the first cell is drawn, or the chooser would be part of its own
    // background.
    const int background = grabBackground();
    while (listBoxDone == 0) {
        // While the program is suspended nothing is read or drawn; it looks again every 100
        // milliseconds.
        if (AppSuspended() == 1) {
            Delay(kInactiveSleep);
            continue;
        }
        // Laid out again each frame because filtering changes which cells are shown. The text is
        // read before this frame's typing, so a new letter moves the cells one frame later.
        layoutListBox(x, y, searchText());
        drawBackground(background);
        if (hasSearchBox()) {
            listBoxSearch.Update();
            markSearchHits(listBoxSearch.text);
        }
        chooserInput();
        // Leaving here skips one last drawing of a chooser that is already closed.
        if (listBoxDone == 1) break;
        drawListBox();
        Flip(-1);
    }
    FreeImage(background);
    // Some lists have their cells one above the number they stand for: cell 5 returns 4, while
    // cells 1 and 0 both return 0 and the result is not negative.
    return listBoxLessOne == 1 ? std::max(listBoxPicked - 1, 0) : listBoxPicked;
}
