/*
 * Plays scripted conversations line by line in a box below the play area. startDialogScript reads
 * dialogScript, decides who stands on which side and fills dialogList; each Dialog then counts its
 * own frames in textSeq. Update opens a line on frame 1 and, once textSeq passes textDuration,
 * marks it inactive and adds one to dialogLine, while renderDialog draws from the same counter.
 * advanceDialog moves the counter to the end and leaves the closing to the following Update.
 * inputLocked and dialogLastSpeaker are shared and outlive the single line.
 */
#include "world/dialogue.h"

#include <algorithm>

#include "characters/animation_engine.h"
#include "characters/character_slots.h"
#include "platform/graphics.h"
#include "platform/images.h"
#include "platform/input.h"
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "shared/bitmap_font.h"
#include "shared/frame_timing.h"
#include "shared/game_config_file.h"
#include "shared/game_state.h"
#include "shared/portraits.h"
#include "shared/resource_images.h"
#include "shared/sound_loader.h"
#include "world/trigger_areas.h"

namespace {

constexpr int kDialogSound = 83;  // the blip of every line
constexpr float kFramesPerPixel = 0.8f;
constexpr int kFirstPrintable = 32;
constexpr int kLastPrintable = 127;
constexpr int kPortraitGrowFrames = 15;  // a new talker's portrait grows to full height this long

// The box below the play area, in screen pixels.
constexpr float kBoxLeft = 200.0f;
constexpr float kBoxRight = 1050.0f;
constexpr float kBoxWidth = 850.0f;
constexpr float kBoxTop = 618.0f;
constexpr float kPortraitTop = 608.0f;
constexpr float kShadeAlpha = 0.8f;
constexpr int kTextX = 212;
constexpr int kTextY = 624;
constexpr int kTextLineHeight = 34;

// Script numbers of the built-in scripts with their own texts.
constexpr int kServantScript = 2222;
constexpr int kDuelScript = 3333;
constexpr int kServantBowAni = 6;
constexpr int kServantLeaveAni = 5;

// Width of the text in the built-in debug font, which has glyphs only for 32 to 127.
int debugFontWidth(const std::string& text) {
    // Other bytes, such as those of a UTF-8 accented letter, add no width and so no display time.
    const auto printable = std::count_if(text.begin(), text.end(), [](char c) {
        const auto code = static_cast<unsigned char>(c);
        return code >= kFirstPrintable && code <= kLastPrintable;
    });
    return static_cast<int>(printable) * kDefaultFontWidth;
}

void setEvent(int event, int value) {
    if (event >= 1 && event <= kMaxEvents) EventN[event] = value;
}

int portraitOf(int guy) {
    if (!isCharacter(guy)) return 0;
    const int type = curGuy[guy];
    return type >= 1 && type <= kMaxAvatarTypes ? typeAvatar[type] : 0;
}

int portraitSide(const Dialog& line) {
    // dialogLeftSide holds the speaker's side and dialogRightSide everyone else's; when
    // placePortraits swaps them, the speaker's portrait stands on the right.
    return line.zId == dialogSpeaker ? dialogLeftSide : dialogRightSide;
}

// The box runs on past the right edge of the screen, so a portrait right of it would never show:
// on that side it stands flush with the screen's edge, in front of the box's end.
void drawPortrait(const Dialog& line) {
    const int portrait = portraitOf(line.zId);
    if (portrait == 0) return;
    const int side = portraitSide(line);
    // dialogLastSpeaker still names the talker of the line before, so someone with two lines in a
    // row grows just once. At textSeq 5 the height is 5/15, a third.
    const bool growing =
        line.zId != dialogLastSpeaker && line.textSeq >= 1 && line.textSeq <= kPortraitGrowFrames;
    const float height = growing ? float(line.textSeq) / kPortraitGrowFrames : 1.0f;
    const auto width = float(ImageWidth(portrait));
    if (side == kPortraitRight) {
        SetScale(-1.0f, height);
        // Under a scale of -1 the image runs leftward from x, so x is its right edge: a portrait
        // 100 wide on a screen 1024 wide goes to 1024, not 1150.
        DrawImage(portrait, std::min(kBoxRight + width, static_cast<float>(screenWidth)),
                  kPortraitTop);
    } else {
        SetScale(1.0f, height);
        DrawImage(portrait, kBoxLeft - width, kPortraitTop);
    }
    SetScale(1.0f, 1.0f);
}

void drawBox(const Dialog& line) {
    SetAlpha(kShadeAlpha);
    SetColor(0, 0, 0);
    DrawRect(197.0f, kBoxTop, 855.0f, 95.0f);
    SetAlpha(1.0f);
    const int guy = isCharacter(line.zId) ? line.zId : 0;
    SetColor(zTalkColorR[guy], zTalkColorG[guy], zTalkColorB[guy]);
    DrawRect(kBoxLeft, 617.0f, kBoxWidth, 4.0f);
    DrawRect(kBoxLeft, 712.0f, kBoxWidth, 4.0f);
    if (cornerImage != 0) {
        DrawImage(cornerImage, 195.0f, 614.0f);
        SetScale(-1.0f, 1.0f);
        DrawImage(cornerImage, 1055.0f, 614.0f);
        SetScale(1.0f, 1.0f);
    }
    // White again, or the text and a portrait on the right would take the talker's tint.
    SetColor(255, 255, 255);
}

// textCharLimit grows by one per draw, not per Update, and starts over while textSeq is 1.
void typeText(const Dialog& line) {
    if (line.textSeq == 1) textCharLimit = 0;
    textCharLimit += 1;
    drawBitmapText(kTextX, kTextY, line.text, int(kBoxWidth), kTextLineHeight);
}

void startTalkerAnimation(const Dialog& line) {
    if (isCharacter(line.zId)) setAnimation(line.zId, line.startThisAni, line.startThisFrame);
    Print("script startAni id:" + intText(line.zId) + ",ani:" + intText(line.startThisAni) +
          ",fr:" + intText(line.startThisFrame));
}

// What the line does on its first frame.
void openLine(const Dialog& line) {
    // Enabling comes before disabling, so an event named in both ends at 0.
    if (line.enableEventId > 0) setEvent(line.enableEventId, 1);
    if (line.disableEventId > 0) setEvent(line.disableEventId, 0);
    if (line.disableUserInput > 0) inputLocked = 1;
    if (line.startThisAni > 0) startTalkerAnimation(line);
    playSfx(kDialogSound);
}

void placePortraits(int speaker, int listener) {
    // Facing 2 is right and 4 is left, so 2 < 4 means the speaker looks right towards a listener
    // looking left and gets the left side. Equal facings take the swapped sides.
    const bool facingEachOther =
        isCharacter(speaker) && isCharacter(listener) && zface[speaker] < zface[listener];
    if (listener == 0 || facingEachOther) {
        dialogLeftSide = kPortraitLeft;
        dialogRightSide = kPortraitRight;
    } else {
        dialogLeftSide = kPortraitRight;
        dialogRightSide = kPortraitLeft;
    }
}

Dialog animatedLine(const std::string& text, int zId, int ani, int group) {
    Dialog line = Dialog::Create(text, zId, 0);
    line.startThisAni = ani;
    line.startThisFrame = group;
    return line;
}

// Who says each line of the numbered scripts: S the speaker, L the listener.
const char* numberedScriptTalkers(int script) {
    // One letter per line: script 9 has ten, and its second and third both belong to the listener.
    // The string's length also decides how many texts fillScript reads.
    switch (script) {
        case 1:
            return "SSS";
        case 2:
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:
            return "S";
        case 3:
            return "SS";
        case 9:
            return "SLLSLSSLSL";
        case 10:
            return "LSL";
        default:
            return nullptr;
    }
}

bool fillScript(int script, int speaker, int listener) {
    if (script == kServantScript) {
        dialogList.push_back(
            animatedLine("Can I get you anything, sir?", speaker, kServantBowAni, 1));
        dialogList.push_back(Dialog::Create("No, thanks.", listener, 0));
        dialogList.push_back(Dialog::Create("Ok.", speaker, 0));
        // Without text renderDialog draws no box, yet Update still starts the animation and holds
        // the line for kMinLineFrames.
        dialogList.push_back(animatedLine("", speaker, kServantLeaveAni, 1));
        return true;
    }
    if (script == kDuelScript) {
        dialogList.push_back(Dialog::Create("My blade will leave you in pieces!", speaker, 0));
        dialogList.push_back(Dialog::Create("Is that so?", listener, 0));
        return true;
    }
    const char* talkers = numberedScriptTalkers(script);
    if (talkers == nullptr) return false;
    for (int n = 1; talkers[n - 1] != '\0'; ++n) {
        const int talker = talkers[n - 1] == 'S' ? speaker : listener;
        dialogList.push_back(Dialog::Create(dialogScriptText[script][n], talker, 0));
    }
    return true;
}

// The script is part of the map: one the program does not know is a fault of the content that
// the game cannot play on from.
[[noreturn]] void refuseUnknownScript(int script) {
    Print("script# " + intText(script) + " DOESN'T exist!!");
    saveGameConfig();
    exitProgram(1);
}

}  // namespace

void startupStub() {}

Dialog Dialog::Create(const std::string& text, int zId, int) {
    Dialog line;
    line.text = text;
    line.zId = zId;
    // Wider text stays longer: 100 pixels give 80 frames, unless kMinLineFrames is larger.
    line.textDuration =
        std::max(kMinLineFrames, static_cast<int>(float(debugFontWidth(text)) * kFramesPerPixel));
    return line;
}

void startDialogScript(int speaker, int listener, int trigger) {
    // A trigger outside 1 to kMaxTriggers has no table entry to read, so dialogSkip becomes 0.
    dialogSkip = trigger >= 1 && trigger <= kMaxTriggers ? triggerP6[trigger] : 0;
    dialogSpeaker = speaker;
    dialogListener = listener;
    dialogLastSpeaker = 0;
    placePortraits(speaker, listener);
    dialogList.clear();
    if (!fillScript(dialogScript, speaker, listener)) refuseUnknownScript(dialogScript);
}

void Dialog::Update() {
    textSeq += 1;
    if (textSeq == 1) openLine(*this);
    // Unlocking comes one Update before the line closes, so the flush below is then passed over.
    if (textSeq == textDuration && enableUserInput > 0) inputLocked = 0;
    if (textSeq <= textDuration) return;
    // Presses made while input is locked are dropped here, so they cannot act on what follows.
    if (inputLocked == 1) {
        FlushKeys();
        FlushJoy();
    }
    dialogLastSpeaker = zId;
    active = 0;
    dialogLine += 1;
}

void Dialog::renderDialog() {
    float entryScaleX = 1.0f;
    float entryScaleY = 1.0f;
    GetScale(entryScaleX, entryScaleY);
    SetScale(1.0f, 1.0f);
    SetColor(255, 255, 255);
    if (!text.empty()) {
        const bool onTheRight = portraitSide(*this) == kPortraitRight;
        // The left portrait goes under the box and the right one over it, which is why the side is
        // settled before drawing.
        if (!onTheRight) drawPortrait(*this);
        drawBox(*this);
        typeText(*this);
        if (onTheRight) drawPortrait(*this);
    }
    SetScale(entryScaleX, entryScaleY);
}

void Dialog::advanceDialog() {
    textSeq = textDuration;
    // Update unlocks when its count arrives at textDuration; this jump makes the next count pass
    // that value, so the unlock is repeated here.
    if (enableUserInput > 0) inputLocked = 0;
}
