/*
 * Prepares the data of the list chooser: item texts and values, cell sizes, search marks and cell
 * positions, all kept in shared list box tables. fillListBoxItems has to run first, since the
 * other steps read the kind, the last item and the cell size it sets. With a search text in the
 * object chooser, markSearchHits must then run before layoutListBox, which places only the items
 * that are shown. Drawing and clicks are left to the users of these tables.
 */
#include "frontend/list_box_items.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "frontend/editor_summaries.h"
#include "frontend/editor_tables.h"
#include "frontend/option_lists.h"
#include "platform/graphics.h"
#include "platform/images.h"
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "shared/frame_timing.h"
#include "shared/sound_tables.h"

namespace {

constexpr int kCellMargin = 4;
constexpr int kWidestThumb = 100;
constexpr int kTallThumb = 50;  // taller thumbnails get the tall row
constexpr int kTallRow = 70;
constexpr int kObjectsX = 108;  // the object chooser's corner
constexpr int kObjectsY = 50;
constexpr int kFallbackCorner = 100;
constexpr int kSoundNameTail = 3;  // the extension's letters, left out of the search

// Ties a list kind to its names. Where first is 1, item 0 stays without text: three names fill
// items 1 to 3, while with first 0 they fill items 0 to 2.
struct OptionKind {
    int kind;
    const std::vector<std::string>* names;
    int first;  // the item of the list's first entry
};

const OptionKind kOptionKinds[] = {
    {kListMaterials, &editorMaterials, 0},
    {kListSpawnPatterns, &editorSpawnPatterns, 1},
    {kListTrailModes, &editorTrailModes, 1},
    {kListKeyConditions, &editorKeyConditions, 1},
    {kListTriggerKinds, &editorTriggerKinds, 0},
    {kListMoves, &editorSkills, 1},
    {kListDifficulties, &editorDifficultyConds, 0},
    {kListCustomCodes, &editorObjectEvents, 0},
    {kListObjectBehaviours, &editorObjAiKinds, 0},
    {kListCompareOps, &editorCompareOps, 1},
    {kListSpecialEvents, &editorCondTables, 1},
    {kListActionKinds, &editorActionKinds, 1},
    {kListPickUpEffects, &editorItemEffects, 0},
    {kListKeyConditionsBare, &editorKeyConditions, 1},
};

// Runs before every fill, so a short list does not keep texts, marks or positions of a longer one
// shown before.
void clearItems() {
    for (int i = 0; i <= kListBoxItems; ++i) {
        listBoxItemText[i].clear();
        listBoxItemValue[i] = 0;
        listBoxSearchHit[i] = 0;
        listBoxItemX[i] = 0;
        listBoxItemY[i] = 0;
    }
}

void measureTextCells() {
    int widest = 0;
    for (int i = 0; i <= listBoxLast; ++i)
        widest = std::max(widest, DefaultTextWidth(listBoxItemText[i]));
    listBoxColumnWidth = widest + kCellMargin;
    listBoxRowHeight = kListBoxRowHeight;
}

void fillOptionItems(const OptionKind& option) {
    // Capped so that even a list starting at item 1 ends at kListBoxItems, the last item the
    // tables are used for.
    const int count = std::min(static_cast<int>(option.names->size()), kListBoxItems);
    for (int n = 0; n < count; ++n)
        listBoxItemText[n + option.first] = (*option.names)[static_cast<std::size_t>(n)];
    // An empty list gives -1 or 0, and the loops up to listBoxLast then touch nothing or just the
    // blank item 0.
    listBoxLast = count - 1 + option.first;
}

void fillSoundItems() {
    // The last id is one below sfxNameAmount. The lower bound turns an amount of 0 into an empty
    // list instead of -1.
    listBoxLast = std::clamp(sfxNameAmount - 1, 0, std::min(kMaxSoundNames, kListBoxItems));
    for (int id = 1; id <= listBoxLast; ++id)
        listBoxItemText[id] = intText(id) + "-" + sfxName[id];
}

void fillObjectItems() {
    loadObjectSummaries();
    listBoxLast = listBoxTypeAmount;
    int widest = 0;
    int tallest = 0;
    for (int type = 1; type <= listBoxLast; ++type) {
        listBoxItemText[type] = listBoxDescription[type];
        widest = std::max(widest, ImageWidth(listBoxThumb[type]));
        tallest = std::max(tallest, ImageHeight(listBoxThumb[type]));
    }
    if (tallest == 0) {
        // Not one thumbnail to size the cells by (no summaries, or not even the placeholder): a
        // row of no height could never be clicked and the chooser never left, so the cells are
        // text cells like those of the other lists.
        measureTextCells();
        return;
    }
    // One cell size serves all objects. A widest thumbnail of 120 gives columns of 104; a tallest
    // of 64 gives rows of 70, while one of 40 gives rows of 40.
    listBoxColumnWidth = std::min(widest, kWidestThumb) + kCellMargin;
    listBoxRowHeight = tallest > kTallThumb ? kTallRow : tallest;
}

// The name a sound item is searched by: its file name without the extension's letters.
std::string soundSearchName(int id) {
    const std::string& name = sfxName[id];
    // The dot stays: "punch.wav" is searched as "punch.". A name of three characters or fewer
    // becomes empty instead of wrapping the unsigned subtraction.
    const std::size_t keep = name.size() > kSoundNameTail ? name.size() - kSoundNameTail : 0;
    return name.substr(0, keep);
}

int columnStep() {
    // Sound columns stand further apart to leave room for the play area beside each cell.
    return listBoxColumnWidth + (listBoxKind == kListSounds ? kListBoxPlayWidth : 0);
}

// Places the shown items from (x, y); gives the right edge of the last column.
int placeItems(int x, int y, const std::string& search) {
    int cx = x;
    int cy = y;
    int lastX = x;
    for (int i = 1; i <= listBoxLast; ++i) {
        // A hidden item keeps whatever position it had, so a user of the positions must ask
        // listBoxItemShown first.
        if (!listBoxItemShown(i, search)) continue;
        listBoxItemX[i] = cx;
        listBoxItemY[i] = cy;
        // Remembered apart from cx, which may already have moved on to a column that stays empty
        // when the last item fills its own.
        lastX = cx;
        // Asks whether the next row would still fit. With a screen height of 768 and rows of 20,
        // an item at 728 is followed by one below it, but after an item at 730 a new column
        // starts.
        if (cy + 2 * listBoxRowHeight > screenHeight) {
            cx += columnStep();
            cy = y;
        } else {
            cy += listBoxRowHeight;
        }
    }
    listBoxItemX[0] = x;
    listBoxItemY[0] = y - listBoxRowHeight;
    return lastX + columnStep();
}

}  // namespace

std::string lowerText(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

void fillListBoxItems(int kind) {
    clearItems();
    listBoxKind = kind;
    // Spawn pattern values count from 0 although their items start at 1.
    listBoxLessOne = kind == kListSpawnPatterns ? 1 : 0;
    listBoxObjectMode = kind == kListObjects ? 1 : 0;
    if (kind == kListSounds) {
        fillSoundItems();
    } else if (kind == kListObjects) {
        fillObjectItems();
    } else {
        const auto* option = std::find_if(std::begin(kOptionKinds), std::end(kOptionKinds),
                                          [kind](const OptionKind& o) { return o.kind == kind; });
        if (option == std::end(kOptionKinds))
            RuntimeError("Error: ListBox = " + intText(kind) + " not valid");
        fillOptionItems(*option);
    }
    // Objects are sized by their thumbnails in fillObjectItems, and measuring the texts here would
    // overwrite that.
    if (kind != kListObjects) measureTextCells();
    for (int i = 0; i <= listBoxLast; ++i)
        listBoxItemValue[i] = listBoxLessOne == 1 ? std::max(i - 1, 0) : i;
}

void markSearchHits(const std::string& search) {
    const std::string wanted = lowerText(search);
    for (int i = 0; i <= listBoxLast; ++i) {
        std::string name;
        if (listBoxKind == kListSounds && i >= 1) name = soundSearchName(i);
        if (listBoxObjectMode == 1 && i >= 1) name = listBoxDescription[i];
        // Empty search text is found in every name, so all items are marked. Item 0 and the items
        // of lists other than sounds and objects have an empty name here and match nothing else.
        listBoxSearchHit[i] = lowerText(name).find(wanted) != std::string::npos ? 1 : 0;
    }
}

bool listBoxItemShown(int item, const std::string& search) {
    if (item < 0 || item > listBoxLast) return false;
    // Outside the object chooser a search hides nothing; the marks are merely set.
    if (listBoxObjectMode == 0 || search.empty()) return true;
    return listBoxSearchHit[item] == 1;
}

void layoutListBox(int x, int y, const std::string& search) {
    if (listBoxObjectMode == 1) {
        x = kObjectsX;
        y = kObjectsY;
    }
    // The width is known only once the items are placed, so the first pass doubles as the
    // measurement and the second overwrites its positions.
    if (placeItems(x, y, search) > screenWidth)
        placeItems(kFallbackCorner, kFallbackCorner, search);
}
