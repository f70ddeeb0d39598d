#include "main/start_up.h"

#include <array>

#include "characters/character_slots.h"
#include "frontend/credit_lines.h"
#include "frontend/menu_tables.h"
#include "frontend/progress_file.h"
#include "frontend/settings_files.h"
#include "frontend/text_table.h"
#include "gameobjects/helper_records.h"
#include "gameobjects/object_sounds.h"
#include "gameobjects/object_texts.h"
#include "gameobjects/object_type_files.h"
#include "gameobjects/quiz_questions.h"
#include "main/class_registry.h"
#include "main/main_reset.h"
#include "main/menu_loop.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/images.h"
#include "platform/input.h"
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "shared/bitmap_font.h"
#include "shared/camera_targets.h"
#include "shared/chosen_players.h"
#include "shared/constant_tables.h"
#include "shared/content_folders.h"
#include "shared/frame_timing.h"
#include "shared/game_config_file.h"
#include "shared/game_state.h"
#include "shared/graphics_mode.h"
#include "shared/music_tables.h"
#include "shared/player_files.h"
#include "shared/resource_images.h"
#include "shared/slot_counts.h"
#include "shared/sound_loader.h"
#include "shared/sound_tables.h"
#include "shared/table_reset.h"
#include "world/dialogue.h"
#include "world/match_rules.h"
#include "world/platform_grid.h"
#include "world/trigger_areas.h"

namespace {

constexpr int kSharpLines = kImageMasked;
constexpr int kMenuImage = kImageMasked | kImageFiltered;
constexpr int kFirstStageRecords = 30;
constexpr int kHighestJoyBinding = 15;

int loadStuffImage(const std::string& name) {
    return LoadImage(stuffDir + name, kMenuImage);
}

void readGameConfig() {
    if (loadGameConfig() == 0) writeDefaultGameConfig();
    cfgLanguage = 1;
    curWindowed = cfgWindowed;
}

// The window in the mode the settings ask for, and what needs it open: the drawing state (opening
// the window resets it) and the menus' music.
void openGameWindow() {
    setGraphicsMode(screenWidth, screenHeight, cfgWindowed == 0 ? 1 : 0);
    SetBlend(kBlendAlpha);
    // The menus' music takes longest of all the first menu needs: it loads on another core while
    // the rest is read. Not before the window is open: SDL decodes it reading settings of its own
    // that opening the window changes.
    LoadSoundAhead(kMenuMusicFile);
}

void emptyGridLists() {
    for (auto& column : platGrid) {
        for (auto& cell : column)
            cell.clear();
    }
    camTargets.clear();
    specialEvents.clear();
    helperList.clear();
}

void fillTables() {
    fillVersusControls();
    fillDeathCauseNames();
    SeedRnd(MilliSecs());
    noImage = LoadImage("gfx/stuff/no.png", kMenuImage);
    fillPreloadLists();
    fillImageFolderNames();
    fillObjectTexts();
    scanSoundDir();
    lineHImage = LoadImage("gfx/stuff/lineH.png", kSharpLines);
    lineVImage = LoadImage("gfx/stuff/lineV.png", kSharpLines);
    emptyGridLists();
}

void loadProgramImages() {
    startButtonImage = loadStuffImage("startButton.png");
    cornerImage = loadStuffImage("2_1.png");
    noImage2 = loadStuffImage("no.png");
    boxImage = loadStuffImage("box.png");
    hudImage = loadStuffImage("HUD.png");
    const int pointer = loadStuffImage("pointer.png");
    for (int n = 1; n <= kPlayerImages; ++n) {
        playerImage[n] = pointer;
        medalImage[n] = loadStuffImage("medal" + intText(n) + ".png");
    }
    for (int n = 1; n <= kPlayerImages; ++n)
        playerMarker[n] = loadStuffImage("p" + intText(n) + ".png");
    lifeBarImage = loadStuffImage("lifeBar.png");
    back1Image = loadStuffImage("back1.png");
}

void loadPreloadedSounds() {
    for (const std::string& id : preloadSfx)
        loadObjSound(intFromText(id), 0);
    sndClash = sfxHandle[4];
    sndAccept = sfxHandle[6];
    sndHitA = sfxHandle[65];
    sndHitB = sfxHandle[65];
    sndDialog = sfxHandle[83];
    sndItemDrop = sfxHandle[84];
    sndRefuse = sfxHandle[69];
}

void loadPreloadedObjectTypes() {
    for (const std::string& id : preloadObjTypes)
        loadObjectType(intFromText(id));
}

void loadControlsImage() {
    stuffDir = "gfx\\stuff\\";
    controlsImage = loadStuffImage("controls.png");
}

void loadQuizQuestions() {
    questionList.clear();
    if (quizMode == 1) loadQuestions();
}

void clearMusicTables() {
    clearTable(musicChannel);
    clearTable(musicId);
    clearTable(musicSound);
    clearTable(musicSoundFile);
}

void createTimers() {
    frameTimer = CreateTimer(fps);
    slowMotionTimer = CreateTimer(20);
    curFrameTimer = frameTimer;
}

// What start-up reads and loads that needs no window, in this order.
constexpr std::array kStepsWithoutTheWindow = {fillTables,          loadProgramImages,
                                               setTeamColors,       loadControlsImage,
                                               loadPreloadedSounds, loadPreloadedObjectTypes,
                                               loadBitmapFonts,     loadQuizQuestions,
                                               clearMusicTables,    createTimers};

// The window's renderer is chosen on the answer of the probe asking whether OpenGL runs on a GPU,
// which takes as long as a good part of start-up: the steps that need no window run while it is
// out, and the window opens between two of them as soon as the answer is in, at the latest after
// the last of them.
void loadAndOpenTheWindow() {
    bool windowOpen = false;
    for (void (*step)() : kStepsWithoutTheWindow) {
        if (!windowOpen && rendererChoiceReady()) {
            openGameWindow();
            windowOpen = true;
        }
        step();
    }
    if (!windowOpen) openGameWindow();
}

void setVersusSlotDefaults() {
    for (int p = 1; p <= kControlPlayers; ++p) {
        vsSlotMode[p] = p <= 2 ? 1 : 0;
        vsSlotModeSave[p] = vsSlotMode[p];
    }
    aiLevel[1] = 5;
}

void setDefaultPlayers() {
    zzamount = 4;
    curGuy[1] = 1;
    menuPlayerOn[1] = 1;
    zai[1] = 0;
    menuPlayerCpu[1] = 0;
    for (int slot = 2; slot <= 4; ++slot) {
        aiLevel[slot] = 5;
        curGuy[slot] = 1;
    }
    for (int slot = 5; slot <= 30; ++slot)
        zai[slot] = 1;
    ctfMinutes = 2;
    gameMode = kArcadeMode;
    lastVsMode = 1;
    for (int slot = 1; slot <= 4; ++slot)
        aiCurLevel[slot] = 3;
    setPlayerColors();
}

void clampJoyBinding(int& binding) {
    if (binding > kHighestJoyBinding) binding = 1;
}

void clampControllerBindings() {
    for (int p = 1; p <= kControlPlayers; ++p) {
        for (int* table : {joyBindUp, joyBindDown, joyBindLeft, joyBindRight, joyBindShoot,
                           joyBindJump, joyBindBlock, joyBindSpecial, joyBindChange}) {
            clampJoyBinding(table[p]);
        }
    }
}

void setDefaultDifficulty() {
    DIFFICULTY = kNormal;
    aiLevel[2] = 2;
    playerReady[1] = 1;
    for (int p = 2; p <= 4; ++p)
        playerReady[p] = 0;
}

}  // namespace

void readProgress() {
    readSaveFile();
    setOpenMap(1, 1);
    for (int i = 1; i <= kFirstStageRecords; ++i)
        saveTableA[i] = 1;
    saveTableB[1] = 1;
}

void runStartUpSteps() {
    resetAllTables();
    registerGameClasses();
    AppTitle("Tarvoss");
    removeLeftoverSaves();
    readGameConfig();
    loadAndOpenTheWindow();
    renderFreq = 1;
    loadKeysConfig();
    readProgress();
    setVersusSlotDefaults();
    setLanguageTexts(cfgLanguage);
    loadCreditLines();
    startupStub();
    setDefaultPlayers();
    clampControllerBindings();
    if (JoyCount() == 0) ShowMouse();
    setDefaultDifficulty();
}

int mainProgram() {
    static bool started = false;
    if (started) return 0;
    started = true;
    runStartUpSteps();
    outerLoop();
}

int startApplication() {
    static bool started = false;
    if (started) return 0;
    started = true;
    startPlatform();
    installFaultHandler();
    return mainProgram();
}
