/*
 * Prompts for a value and the first and last map of a range, checks both ends against the maps the
 * save file keeps, then changes the progress tables in memory and writes them out.
 */
#include "frontend/open_map_tool.h"

#include "frontend/progress_file.h"
#include "frontend/text_prompt.h"
#include "platform/numbers.h"
#include "shared/message_box.h"
#include "shared/progress_tables.h"

namespace {

// The three prompts, one under the other.
constexpr int kToolX = 10;
constexpr int kToolY = 10;
// Puts the prompts at y 10, 30 and 50.
constexpr int kToolLine = 20;
constexpr int kToolWidth = 20;
constexpr int kToolMessageFrames = 100;

// The maps the progress file keeps.
bool isSavedMap(int map) {
    return map >= 1 && map <= saveStageAmount;
}

}  // namespace

void editOpenMapTool() {
    const int value =
        intFromText(promptText("New openMap value: ", kToolX, kToolY, kToolWidth, ""));
    const int from =
        intFromText(promptText("change from map# ", kToolX, kToolY + kToolLine, kToolWidth, "2"));
    const int to = intFromText(
        promptText("         to map# ", kToolX, kToolY + 2 * kToolLine, kToolWidth, ""));
    // Checking the two ends is enough: every map the loop visits lies between them. Nothing has
    // been changed yet when this returns.
    if (!isSavedMap(from) || !isSavedMap(to)) {
        showMessage("Map numbers are 1 to " + intText(saveStageAmount) + ".", "red",
                    kToolMessageFrames, 0, 0);
        return;
    }
    for (int map = from; map <= to; ++map)
        setOpenMap(map, value);
    writeSaveFile();
    showMessage("openMap values changed from " + intText(from) + " to " + intText(to), "green",
                kToolMessageFrames, 0, 0);
}
