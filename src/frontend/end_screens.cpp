#include "frontend/end_screens.h"

#include <algorithm>
#include <functional>
#include <string>

#include "characters/character_slots.h"
#include "frontend/centred_text.h"
#include "frontend/credit_text.h"
#include "frontend/menu_input.h"
#include "frontend/menu_screens.h"
#include "frontend/menu_tables.h"
#include "frontend/settings_files.h"
#include "frontend/text_table.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/images.h"
#include "platform/input.h"
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "shared/bitmap_font.h"
#include "shared/content_folders.h"
#include "shared/frame_timing.h"
#include "shared/game_settings.h"
#include "shared/game_state.h"
#include "shared/progress_tables.h"
#include "shared/slot_counts.h"
#include "shared/sound_tables.h"
#include "world/spawners.h"

namespace {

constexpr int kKeyEscape = 27;
constexpr int kKeyEnter = 13;
constexpr int kKeySpace = 32;

// Texts of the statistics screen.
constexpr int kSecretAreasText = 35;
constexpr int kStageCompleteText = 36;
constexpr int kPressAnyKeyText = 37;
constexpr int kHitsTakenText = 38;
constexpr int kUntouchableText = 39;
constexpr int kNewCharacterText = 61;

// Layout of the statistics screen.
constexpr int kStatsLineHeight = 34;
constexpr int kTitleY = 75;
constexpr int kStatsLeft = 100;
constexpr int kNewCharacterY = 100;
constexpr int kSecretsY = 125;
constexpr int kFirstPlayerY = 175;
constexpr int kPlayerLineStep = 50;
constexpr int kUntouchableX = 330;
constexpr int kPressAnyKeyY = 390;
// Where a wide font's count reaches the place of UNTOUCHABLE!, the word stands two blanks after
// the count, as the count stands two blanks after its label.
constexpr const char* kUntouchableGap = "  ";
constexpr int kStatsSettleMs = 200;
constexpr int kWipeKinds = 4;

// The credits roll ends once its last line is above this.
constexpr int kCreditEndY = -20;

// The prototype notice.
constexpr int kNoticeFont = 2;
constexpr int kNoticePollMs = 20;
constexpr int kTimeoutPollMs = 20;

// The vertical blank is waited for in full screen only.
int flipSync() {
    return cfgWindowed == 0 ? 1 : 0;
}

// Closing the window ends the game on these screens as it does in the menus.
void endOnCloseRequest() {
    if (AppTerminate() == 1) End();
}

bool acceptKeyHit() {
    return KeyHit(kKeyEscape) != 0 || KeyHit(kKeyEnter) != 0 || KeyHit(kKeySpace) != 0;
}

bool keyOrButtonHit(int player, int key, int button) {
    if (inputDevice[player] == 1) return JoyHit(button, joyPort[player]) != 0;
    return KeyHit(key) != 0;
}

bool playerAttackOrSpecialHit(int player) {
    return keyOrButtonHit(player, keyBindShoot[player], joyBindShoot[player]) ||
           keyOrButtonHit(player, keyBindSpecial[player], joyBindSpecial[player]);
}

bool anyPlayerHit() {
    for (int p = 1; p <= kMaxPlayers; ++p) {
        if (playerAttackOrSpecialHit(p) || keyOrButtonHit(p, keyBindJump[p], joyBindJump[p]))
            return true;
    }
    return false;
}

void forgetHits() {
    FlushKeys();
    FlushJoy();
}

void drawStatsText(int x, int y, const std::string& text) {
    drawBitmapText(x, y, text, 0, kStatsLineHeight);
}

// In its place, or further right where a wide font's count reaches it.
int untouchableX(const std::string& hitsLine) {
    return std::max(kUntouchableX, kStatsLeft + textWidth(hitsLine + kUntouchableGap));
}

void drawPlayerLines() {
    int y = kFirstPlayerY;
    for (int p = 1; p <= kMaxPlayers; ++p) {
        if (zOnAtStart[p] != 1) continue;
        const std::string hits = uiText[kHitsTakenText] + intText(zTimesLaunched[p]);
        drawStatsText(kStatsLeft, y, hits);
        if (zTimesLaunched[p] == 0) drawStatsText(untouchableX(hits), y, uiText[kUntouchableText]);
        y += kPlayerLineStep;
    }
}

// The secret areas of the stage just left that the player found, of all it holds.
std::string secretsLine() {
    return uiText[kSecretAreasText] + " " + intText(secretsFoundOf(prevMap)) + " / " +
           intText(secretTotalOf(prevMap));
}

void drawStats(int image) {
    SetClsColor(0, 50, 100);
    Cls();
    SetColor(255, 255, 255);
    DrawImage(image, 0, 0);
    drawTextCentered(kTitleY, uiText[kStageCompleteText]);
    if (checkNewUnlocks() == 1)
        drawStatsText(kStatsLeft, kNewCharacterY, uiText[kNewCharacterText]);
    drawStatsText(kStatsLeft, kSecretsY, secretsLine());
    drawPlayerLines();
    drawTextCentered(kPressAnyKeyY, uiText[kPressAnyKeyText]);
}

void placeCreditLines() {
    creditLineY[0] = kCreditStartY;
    for (int n = 1; n <= kCreditLines; ++n)
        creditLineY[n] = creditLineY[n - 1] + creditGap[n - 1];
}

void rollCreditLines() {
    for (int n = 1; n <= kCreditLines; ++n) {
        drawTextCentered(creditLineY[n], creditText[n]);
        creditLineY[n] -= 1;
    }
}

void drawNotice() {
    fontSize = kNoticeFont;
    drawTextCentered(150, "qweqwe");
    drawTextCentered(270, "this game is under development.");
    drawTextCentered(320, "this is a prototype.");
    drawTextCentered(688, "press any to continue");
}

bool noticeDismissed() {
    if (acceptKeyHit()) return true;
    for (int p = 1; p <= kMaxPlayers; ++p) {
        if (playerAttackOrSpecialHit(p)) return true;
    }
    return false;
}

}  // namespace

// The picture is the menus' own, whatever folder the scenery loader left stuffDir on.
void stageStatsScreen() {
    const int image =
        LoadImage(std::string(kStuffDir) + "stats.png", kImageMasked | kImageFiltered);
    drawStats(image);
    Flip(flipSync());
    Delay(kStatsSettleMs);
    FlushKeys();
    waitAnyInput([image] { drawStats(image); });
    screenWipe(Rand(1, kWipeKinds));
    FreeImage(image);
}

void creditsRoll() {
    if (cfgSfx == 1) PlaySound(sndAccept);
    placeCreditLines();
    SetClsColor(0, 0, 0);
    // White on the black: the statistics screen's wipe step leaves the drawing colour black.
    SetColor(255, 255, 255);
    bool escaped = false;
    while (!escaped && creditLineY[kCreditLines] >= kCreditEndY) {
        endOnCloseRequest();
        WaitTimer(curFrameTimer);
        Cls();
        rollCreditLines();
        Flip(flipSync());
        escaped = KeyHit(kKeyEscape) != 0;
    }
    FlushKeys();
    FlushJoy();
    FlushMouse();
    menuOption = kMenuMain;
    SetClsColor(255, 255, 255);
}

// The screen is shown again every frame while it waits, as the menus show theirs: the window
// answers, and input that enters by frames (the scripted input of a headless run) keeps coming.
void waitAnyInput(const std::function<void()>& drawScreen) {
    forgetHits();
    do {
        endOnCloseRequest();
        WaitTimer(curFrameTimer);
        drawScreen();
        Flip(flipSync());
    } while (!acceptKeyHit() && !anyPlayerHit());
    forgetHits();
}

int waitKeyTimeout(int milliseconds) {
    const int start = MilliSecs();
    while (true) {
        endOnCloseRequest();
        if (acceptKeyHit()) return 1;
        Delay(kTimeoutPollMs);
        if (MilliSecs() >= start + milliseconds) return 0;
    }
}

void prototypeNotice() {
    HideMouse();
    noticeShown = 1;
    forgetHits();
    while (true) {
        endOnCloseRequest();
        drawNotice();
        if (noticeDismissed()) break;
        Delay(kNoticePollMs);
        Flip(flipSync());
    }
    if (cfgSfx == 1) PlaySound(sndAccept);
    pointerMode = 0;
}
