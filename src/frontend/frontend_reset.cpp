/*
 * Assigns start values to the global tables shared by the menus, the versus screens, the credits
 * and the editor's choosers. Local helpers each take one group of tables, and resetFrontendTables
 * runs them in turn before calling the resets for settings and progress, text and fonts, and
 * developer keys. Most values go to zero or empty; the exceptions are those where zero would not
 * be a usable start.
 */
#include "frontend/frontend_reset.h"

#include "frontend/controls_screen.h"
#include "frontend/credit_text.h"
#include "frontend/developer_keys.h"
#include "frontend/editor_tables.h"
#include "frontend/end_screens.h"
#include "frontend/menu_tables.h"
#include "frontend/settings_files.h"
#include "frontend/text_table.h"
#include "frontend/versus_results.h"
#include "frontend/versus_screens.h"
#include "frontend/versus_setup.h"
#include "shared/chosen_players.h"
#include "shared/menu_banner.h"
#include "shared/portraits.h"
#include "shared/table_reset.h"
#include "shared/versus_settings.h"

namespace {

void resetMenuTables() {
    menuItemAmount = 0;
    // Zero stands before the first item: the next step down lands on item 1, and a step up wraps
    // to the last item.
    menuCursor = 0;
    menuTop = kFrontEndMenuTop;
    inGameMenu = 0;
    menuCursorObj = 0;
    gamestart = 0;
    // Players are numbered from 1, so zero would name no player.
    controlsPlayer = 1;
    clearTable(menuItemText);
    clearTable(menuItemX);
    clearTable(menuItemY);
    clearTable(menuItemW);
    clearTable(menuItemH);
    clearTable(menuItemOn);
    clearTable(menuItemHit);
    clearTable(menuItemChosen);
    clearTable(typeAvatar);
    clearTable(menuPlayerOn);
    clearTable(menuPlayerCpu);
    clearTable(playerReady);
    clearTable(vsSlotMode);
    clearTable(vsSlotModeSave);
    pointerMode = kPointerFollowsMouse;
    clearTable(pointerX);
    clearTable(pointerY);
    clearTable(pointerDelay);
    bannerOn = 0;
    bannerSeq = 0;
    bannerText.clear();
    vsLives = 0;
    vsTime = 0;
    vsSimple = 0;
}

void resetVersusScreens() {
    lastTeamBattle = 0;
    clearTable(menuItemFont);
    clearTable(menuItemColorR);
    clearTable(menuItemColorG);
    clearTable(menuItemColorB);
    clearTable(mapName);
    clearTable(vsRank);
    simpleControlsImage = 0;
    readyPhase = 0;
}

void resetCredits() {
    clearTable(creditText);
    clearTable(creditGap);
    clearTable(creditLineY);
    noticeShown = 0;
}

void resetListBoxTables() {
    listBoxKind = listBoxLast = listBoxColumnWidth = listBoxLessOne = listBoxObjectMode = 0;
    // Must not be zero, because rows without height would all lie on one another and could not be
    // clicked.
    listBoxRowHeight = kListBoxRowHeight;
    listBoxScroll = listBoxDone = listBoxPicked = 0;
    listBoxTooltip.clear();
    listBoxSearch = GInput{};
    clearTable(listBoxItemX);
    clearTable(listBoxItemY);
    clearTable(listBoxItemText);
    clearTable(listBoxItemValue);
    clearTable(listBoxSearchHit);
    clearTable(listBoxSound);
    clearTable(listBoxThumb);
    clearTable(listBoxDir);
    clearTable(listBoxSet);
    clearTable(listBoxFrame);
    clearTable(listBoxNumberC);
    clearTable(listBoxNumberS);
    clearTable(listBoxDescription);
    listBoxTypeAmount = listBoxTypesRead = editorCommonRead = 0;
    clearTable(animHeaderThumb);
    clearTable(animHeaderName);
    clearTable(animHeaderMiss);
}

void resetImagePicker() {
    // Folders and sets are both numbered from 1.
    pickerFolder = pickerSet = 1;
    // Zero makes the next runImagePicker fill in the set sizes again, which it must do because
    // they are cleared just below.
    pickerLastSet = 0;
    clearTable(pickerSetSize);
    clearTable(pickerImage);
    clearTable(pickerImageX);
    clearTable(pickerImageY);
    pickerDone = pickedImageFolder = pickedImageSet = pickedImageIndex = 0;
}

void resetEditorTables() {
    recentBoxes.clear();
    resetListBoxTables();
    resetImagePicker();
}

}  // namespace

void resetFrontendTables() {
    resetMenuTables();
    resetVersusScreens();
    resetCredits();
    resetEditorTables();
    resetSettingsAndProgress();
    resetTextAndFonts();
    resetDeveloperKeys();
}
