/*
 * Reads the summaries of object types and animation files into the editor's shared tables, loads a
 * thumbnail for each, and keeps the bar of recent objects in a file of its own. Reading goes
 * through one helper that gives stream 0 for a missing or unusable file, so the loaders test only
 * for 0. Object summaries have to be loaded before the recent bar is filled, because a new box
 * copies its object's description at that moment.
 */
#include "frontend/editor_summaries.h"

#include <cstdint>

#include "frontend/editor_tables.h"
#include "platform/files.h"
#include "platform/images.h"
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "shared/constant_tables.h"
#include "shared/content_folders.h"
#include "shared/draw_helpers.h"
#include "shared/lstring.h"

namespace {

constexpr const char* kEditorCommonFile = "editorCommon.dat";
constexpr int kRecentBarX = 3;       // the bar's column, left of the object cells
constexpr int kRecentBarAbove = 80;  // a new box starts this far above the first cell

// Guards the tables by type: they have 301 entries, and entry 0 belongs to no object type.
bool isType(int type) {
    return type >= 1 && type <= kListBoxTypes;
}

std::string objectSummaryFile(int type) {
    return objectsDir + "obj" + intText(type) + ".dat.sat";
}

// The summaries are a few dozen bytes, the recent bar a few hundred.
constexpr std::int64_t kMaxSummaryFileBytes = std::int64_t{64} << 10;

// The stream of an editor file, or 0: a file that is there and cannot be used gets a line and
// counts as none.
int openEditorFile(const std::string& file) {
    const OpenedFile opened = OpenFile(file, kMaxSummaryFileBytes);
    if (opened.fault != FileFault::None && opened.fault != FileFault::Missing) {
        Print(file + " cannot be read: " + opened.reason);
    }
    return opened.stream;
}

}  // namespace

int loadSummaryThumb(int folder, int set, int frame, const std::string& file) {
    // The folder id comes straight from a summary file, so it is tested before it indexes
    // imgFolderName.
    if (folder < 0 || folder > kMaxImgFolderNames) {
        Print(file + ": image folder " + intText(folder) + " is not 0 to " +
              intText(kMaxImgFolderNames) + "; the thumbnail is the placeholder");
        return missingImage();
    }
    const std::string path =
        gfxDir + imgFolderName[folder] + "/" + intText(set) + "_" + intText(frame) + ".png";
    const int image = LoadImage(path, kImageMasked | kImageFiltered);
    return image != 0 ? image : missingImage();
}

// The fields must be read in file order; a ReadInt whose result is dropped only steps over a
// value. When this gives 0, the type's table entries stay as they were.
int loadObjectSummary(int type) {
    if (!isType(type)) return 0;
    const std::string file = objectSummaryFile(type);
    const int stream = openEditorFile(file);
    if (stream == 0) return 0;
    ReadInt(stream);
    listBoxNumberS[type] = ReadInt(stream);
    listBoxNumberC[type] = ReadInt(stream);
    ReadInt(stream);
    ReadInt(stream);
    listBoxDescription[type] = readLString(stream);
    ReadInt(stream);
    listBoxDir[type] = ReadInt(stream);
    listBoxSet[type] = ReadInt(stream);
    listBoxFrame[type] = ReadInt(stream);
    CloseFile(stream);
    // The placeholder's handle can stand in many entries, so only an image of the type's own is
    // freed when its summary is read again.
    if (listBoxThumb[type] != 0 && listBoxThumb[type] != missingImageHandle)
        FreeImage(listBoxThumb[type]);
    listBoxThumb[type] =
        loadSummaryThumb(listBoxDir[type], listBoxSet[type], listBoxFrame[type], file);
    return 1;
}

void loadObjectSummaries() {
    if (listBoxTypesRead != 0) return;
    listBoxTypesRead = 1;
    listBoxTypeAmount = 0;
    // The first type that gives 0 ends the count, be its file missing or unusable: with files 1, 2
    // and 4 the amount is 2 and type 4 is not read.
    while (listBoxTypeAmount < kListBoxTypes && loadObjectSummary(listBoxTypeAmount + 1) == 1)
        ++listBoxTypeAmount;
}

void loadAnimHeader(int folder, int column) {
    if (column == 0) column = 1;
    if (folder < 0 || folder > kAnimHeaderFolders || column < 1 || column > kAnimHeaderColumns) {
        Print("animation summary " + intText(folder) + "/a" + intText(column) +
              " refused: folder 0 to " + intText(kAnimHeaderFolders) + ", column 1 to " +
              intText(kAnimHeaderColumns));
        return;
    }
    const std::string file = gfxDir + intText(folder) + "/a" + intText(column) + ".sad";
    const int stream = openEditorFile(file);
    if (stream == 0) {
        // An unusable file counts as a miss too, and a miss for column 0 is counted at column 1.
        animHeaderMiss[folder][column] += 1;
        return;
    }
    animHeaderName[folder][column] = readLString(stream);
    const int imageFolder = ReadInt(stream);
    const int set = ReadInt(stream);
    const int frame = ReadInt(stream);
    for (int unused = 0; unused < 4; ++unused)
        ReadInt(stream);
    CloseFile(stream);
    animHeaderThumb[folder][column] = loadSummaryThumb(imageFolder, set, frame, file);
    // Columns 0 and 1 then share one image handle, so it must not be freed through both.
    if (column == 1) {
        animHeaderThumb[folder][0] = animHeaderThumb[folder][1];
        animHeaderName[folder][0] = animHeaderName[folder][1];
    }
}

// The type is not checked here and must fit the tables. The new box is made one row too high,
// because the loop moves it down along with the older ones. With the first cell at y 100 and rows
// of 90, it is made at 110 and ends at 200, while the box before it goes from 200 to 290.
void addRecentObject(int type) {
    const int top = listBoxItemY[0] + listBoxRowHeight - kRecentBarAbove;
    RecentBox::addToRecentList(RecentBox::Create(type, kRecentBarX, top, listBoxDescription[type]),
                               kMaxRecentBoxes);
    for (RecentBox& box : recentBoxes)
        box.y += listBoxRowHeight;
}

// Every valid type goes to the front, so the last one in the file ends up first, and only the last
// 10 of a longer list stay. A second call would add the types again.
void loadEditorCommon() {
    const int stream = openEditorFile(kEditorCommonFile);
    if (stream == 0) return;
    const int count = ReadInt(stream);
    if (count < 0 || count > kListBoxTypes) {
        Print(std::string(kEditorCommonFile) + ": count " + intText(count) + " is not 0 to " +
              intText(kListBoxTypes) + "; the recent objects are not read");
        CloseFile(stream);
        return;
    }
    for (int n = 1; n <= count; ++n) {
        const int type = ReadInt(stream);
        if (isType(type)) {
            addRecentObject(type);
        } else {
            Print(std::string(kEditorCommonFile) + ": object type " + intText(type) +
                  " is not 1 to " + intText(kListBoxTypes) + "; skipped");
        }
    }
    CloseFile(stream);
}

// The count goes first because loadEditorCommon needs it to know how many types follow. Boxes 7,
// 4, 9 from newest to oldest are written as 3, 9, 4, 7.
void saveEditorCommon() {
    const int stream = WriteFile(kEditorCommonFile);
    if (stream == 0) return;
    WriteInt(stream, static_cast<int>(recentBoxes.size()));
    // Oldest first, so that reading the file back puts the newest first again.
    for (auto box = recentBoxes.rbegin(); box != recentBoxes.rend(); ++box)
        WriteInt(stream, box->id);
    CloseFile(stream);
}
