/*
 * Ranks the players of a versus match and runs two screens, one with a column per player and one
 * with the points. Both set up a layout map, a tune and an empty object world, then loop frame by
 * frame until they are left. vsResultScreen ranks the players before its loop, because the medals,
 * fireworks and heading read vsRank and roundWinner. vsScoreScreen ranks nothing and shows the
 * roundWinner and points it finds. The text helpers depend on the shared fontSize and drawing
 * colour, which must be set before each use.
 */
#include "frontend/versus_results.h"

#include <algorithm>
#include <string>

#include "characters/character_slots.h"
#include "characters/character_type_files.h"
#include "frontend/centred_text.h"
#include "frontend/settings_files.h"
#include "frontend/text_table.h"
#include "frontend/versus_layout.h"
#include "gameobjects/emission_patterns.h"
#include "gameobjects/object_sounds.h"
#include "gameobjects/object_spawn.h"
#include "gameobjects/object_type_files.h"
#include "gameobjects/object_update.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/images.h"
#include "platform/input.h"
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "shared/bitmap_font.h"
#include "shared/camera_state.h"
#include "shared/constant_tables.h"
#include "shared/content_folders.h"
#include "shared/facing.h"
#include "shared/frame_timing.h"
#include "shared/game_settings.h"
#include "shared/game_state.h"
#include "shared/level_box.h"
#include "shared/music_tables.h"
#include "shared/resource_images.h"
#include "shared/sound_tables.h"
#include "world/match_rules.h"
#include "world/platforms.h"
#include "world/scenery_layers.h"

namespace {

constexpr int kKeyEnter = 13;
constexpr int kResultTune = 15;  // the sound effect the result screen plays as its music
constexpr int kAfterResultMs = 1500;
constexpr int kControllerPorts = 4;
constexpr int kControllerButtons = 16;
constexpr int kRedTeam = 1;
constexpr int kGreenTeam = 2;
constexpr int kLastPlace = 4;

constexpr int kTextDraw = 34;
constexpr int kTextRed = 26;
constexpr int kTextGreen = 27;
constexpr int kTextTeamWon = 28;

// The result screen's layout.
constexpr int kResultFont = 2;
constexpr int kHeadingY = 370;
constexpr int kMedalY = 30;
constexpr int kPortraitY = 180;
constexpr int kKillsY = 440;
constexpr int kDeathsY = 480;
constexpr int kUntouchableY = 520;
constexpr int kBoxOffsetX = -15;
constexpr int kBoxY = 711;
constexpr int kBoxW = 290;
constexpr int kBoxH = 40;
constexpr int kBoxTextX = 12;
constexpr int kStatsInset = 16;
constexpr int kBoxTextY = 8;
constexpr int kColumnStep = 250;  // columns of a layout without pieces for them
constexpr int kFirstColumnX = 30;
constexpr int kFireworksY = 140;
constexpr int kFireworksHalfWidth = 130;  // over a column the layout gives no width
constexpr int kFireworkCycle = 59;
constexpr int kRingWithRandomSpeed = 3;
constexpr int kFireworkStars = 16;
constexpr float kFireworkSpeed = 4.0f;
// The phase runs from 1 to 59, so bursts at 1 and 30 come 29 and 30 frames apart in turn.
constexpr int kFirstBurstPhase = 1;
constexpr int kSecondBurstPhase = 30;
constexpr int kBlinkShown = 20;  // "press attack" shows for this many frames of every 30
constexpr int kBlinkPeriod = 30;
constexpr int kWideLevelBox = 5000;

// The score screen.
constexpr int kScoreX[] = {0, 150, 550, 950};
constexpr int kScoreY = 450;
// kScoreX is indexed by player number and its place 0 is unused; a higher amount needs more places
// there.
constexpr int kScorePlayers = 3;

int killsLessDeaths(int p) {
    return zKills[p] - zDeaths[p];
}

bool tookPart(int p) {
    return zOnAtStart[p] == 1;
}

// Each player starts at place 4 and moves up one for each other player with a lower result; equal
// results share a place. Results of 5, 3, 3 and 1 give 1, 3, 3 and 4, which the second step closes
// up to 1, 2, 2 and 3. With two players the first step gives 3 and 4, so the best is 1 only after
// that step. Whoever took no part keeps 0. The start value must not be below the number of
// players, or the best could end at 0 as well.
void rankPlaces() {
    for (int p = 1; p <= kMenuPlayers; ++p) {
        vsRank[p] = 0;
        if (!tookPart(p)) continue;
        vsRank[p] = kLastPlace;
        for (int q = 1; q <= kMenuPlayers; ++q) {
            if (q != p && tookPart(q) && killsLessDeaths(q) < killsLessDeaths(p)) vsRank[p] -= 1;
        }
    }
    // Dense places: each distinct place, from the best, takes the next number.
    int next = 1;
    for (int place = 1; place <= kLastPlace; ++place) {
        bool used = false;
        for (int p = 1; p <= kMenuPlayers; ++p) {
            if (vsRank[p] == place) used = true;
        }
        if (!used) continue;
        for (int p = 1; p <= kMenuPlayers; ++p) {
            // The minus sign marks a number already given out, so it cannot be taken for a place
            // still to be renumbered.
            if (vsRank[p] == place) vsRank[p] = -next;
        }
        ++next;
    }
    for (int p = 1; p <= kMenuPlayers; ++p)
        vsRank[p] = -vsRank[p];
}

// A team without players sums to 0, which is more than a team with more deaths than kills has.
int teamSum(int team) {
    int sum = 0;
    for (int p = 1; p <= kMenuPlayers; ++p) {
        if (tookPart(p) && zTeam[p] == team) sum += killsLessDeaths(p);
    }
    return sum;
}

// Flag matches compare teamScore, other modes the sums of kills less deaths. Red players at 4 and
// -1 against a green one at 2 make 3 to 2 for red.
void decideTeamWinner() {
    const bool flags = gameMode == kCaptureTheFlagMode;
    const int red = flags ? teamScore[kRedTeam] : teamSum(kRedTeam);
    const int green = flags ? teamScore[kGreenTeam] : teamSum(kGreenTeam);
    if (red > green) {
        roundWinner = kRedTeam;
    } else if (green > red) {
        roundWinner = kGreenTeam;
    } else {
        roundWinner = kDrawWinner;
    }
}

bool attackHit(int p) {
    if (inputDevice[p] == 1) {
        const int port = joyPort[p];
        const int button = joyBindShoot[p];
        // A port outside 0 to 3 or a button outside 0 to 15 counts as not pressed and is not
        // passed to JoyHit.
        if (port < 0 || port >= kControllerPorts || button < 0 || button >= kControllerButtons)
            return false;
        return JoyHit(button, port) != 0;
    }
    return KeyHit(keyBindShoot[p]) != 0;
}

// Without a piece for the player the columns stand 250 apart from 30 on: player 3 gets 530.
int columnX(int p) {
    return layoutPieceX(p, kFirstColumnX + kColumnStep * (p - 1));
}

// The layout's picture of the player's column, 0 when the layout has none.
int columnPicture(int p) {
    return p <= layoutPieceCount() ? tilePic[kLayoutLayer][p] : 0;
}

// The clamp keeps the index within the colour tables; a team number outside them takes the colour
// at the nearer end.
void setTeamColour(int team) {
    const int t = std::clamp(team, 0, kMaxTeamColors);
    SetColor(teamColorR[t], teamColorG[t], teamColorB[t]);
}

// A draw is tested first, whatever the mode. A match with neither flags nor teams gets no other
// heading: there the medals show who won.
void drawHeading() {
    fontSize = kResultFont;
    SetColor(255, 255, 255);
    if (roundWinner == kDrawWinner) {
        drawTextCentered(kHeadingY, uiText[kTextDraw]);
    } else if (gameMode == kCaptureTheFlagMode) {
        if (roundWinner != kRedTeam && roundWinner != kGreenTeam) return;
        setTeamColour(roundWinner);
        drawTextCentered(kHeadingY, uiText[roundWinner == kRedTeam ? kTextRed : kTextGreen] +
                                        uiText[kTextTeamWon]);
    } else if (vsTeamBattle == 1) {
        if (roundWinner == kRedTeam) {
            drawTextCentered(kHeadingY, "red team won!");
        } else if (roundWinner == kGreenTeam) {
            drawTextCentered(kHeadingY, "green team won!");
        } else {
            drawTextCentered(kHeadingY, "tie!");
        }
    }
}

void setOffFireworks(int phase) {
    if (vsTeamBattle == 1 || (phase != kFirstBurstPhase && phase != kSecondBurstPhase)) return;
    for (int p = 1; p <= kMenuPlayers; ++p) {
        // Places are shared on equal results, so several columns can have fireworks in the same
        // frame.
        if (!tookPart(p) || vsRank[p] != 1) continue;
        const int width = ImageWidth(columnPicture(p));
        // A picture 200 wide at x 30 puts the burst at 130; without a width it goes to 160.
        const int middle = columnX(p) + (width > 0 ? width / 2 : kFireworksHalfWidth);
        emitObjects(0, middle, kFireworksY, kFaceRight, kFireworkType, kRingWithRandomSpeed, 0,
                    kFireworkStars, kFireworkSpeed, 0, 360, 0, 0);
    }
}

// The line height is looked up by fontSize, so the caller sets the font first.
void drawText(int x, int y, const std::string& text) {
    drawBitmapText(x, y, text, 0, fontLineHeight[fontSize]);
}

// x of a picture centred in the column, or at the column's x when the layout gives no width.
int centredIn(int x, int columnWidth, int image) {
    // In a column at 30 that is 290 wide, a picture 90 wide starts at 130. One wider than the
    // column starts to the left of it.
    return columnWidth > 0 ? x + (columnWidth - ImageWidth(image)) / 2 : x;
}

void drawReadyBox(int x, int phase, bool ready) {
    const int left = x + kBoxOffsetX;
    if (ready) {
        SetColor(0, 150, 0);
    } else {
        SetColor(150, 0, 0);
    }
    DrawRect(float(left), kBoxY, kBoxW, kBoxH);
    SetColor(255, 255, 255);
    fontSize = kResultFont;
    if (ready) {
        // With phases 1 to 59 the text shows during 1 to 19 and 30 to 49 and is hidden in between
        // and at the end.
        drawText(left + kBoxTextX, kBoxY + kBoxTextY, "ready");
    } else if (phase % kBlinkPeriod < kBlinkShown) {
        drawText(left + kBoxTextX, kBoxY + kBoxTextY, "press attack");
    }
}

void drawColumn(int p, int phase, bool ready) {
    const int x = columnX(p);
    const int panel = columnPicture(p);
    const int width = ImageWidth(panel);
    // The heading may have left a team's colour set, which would otherwise carry over to the
    // column's text.
    SetColor(255, 255, 255);
    DrawImage(panel, float(x), tileY[kLayoutLayer][p]);
    // The place is checked before it indexes medalImage; in a team battle no column has a medal.
    if (vsTeamBattle != 1 && vsRank[p] >= 1 && vsRank[p] <= kPlayerImages) {
        const int medal = medalImage[vsRank[p]];
        DrawImage(medal, float(centredIn(x, width, medal)), kMedalY);
    }
    const int portrait = typePortrait(curGuy[p]);
    DrawImage(portrait, float(centredIn(x, width, portrait)), kPortraitY);
    fontSize = kResultFont;
    const int textX = x + kStatsInset;
    drawText(textX, kKillsY, "kills " + intText(zKills[p]));
    drawText(textX, kDeathsY, "deaths " + intText(zDeaths[p]));
    if (zTimesLaunched[p] == 0) drawText(textX, kUntouchableY, "untouchable");
    drawReadyBox(x, phase, ready);
}

// The world of the result screen is the screen itself.
void resetResultCamera() {
    // With zoom 1 and no scroll, world and screen positions agree, so fireworks placed by columnX
    // appear over their column.
    camZoom = 1.0f;
    xScr = 0.0f;
    yScr = 0.0f;
    viewLeft = 0.0f;
    viewTop = 0.0f;
    viewRight = float(kVirtualScreenWidth);
    viewBottom = float(kVirtualScreenHeight);
}

void clearResultWorld() {
    emptyObjectPool();
    platAmount = 0;
    levelLeft = -kWideLevelBox;
    levelRight = kWideLevelBox;
    levelTop = -kWideLevelBox;
    levelBottom = kWideLevelBox;
}

// The tune is loaded even with music off. A channel still in use is stopped before its number is
// overwritten, as it could not be reached afterwards.
void playResultTune() {
    loadObjSound(kResultTune, 0);
    if (cfgMusic != 1) return;
    if (musicChannel[1] != 0) StopChannel(musicChannel[1]);
    musicChannel[1] = PlaySound(sfxHandle[kResultTune]);
}

void stopResultTune() {
    if (musicChannel[1] != 0) StopChannel(musicChannel[1]);
    musicChannel[1] = 0;
}

// Only players who took part and whose zai is 0 are waited for. Without any such player the answer
// is false, so the screen stays until Enter instead of closing in its first frame.
bool allHumansReady(const bool* ready) {
    bool anyHuman = false;
    for (int p = 1; p <= kMenuPlayers; ++p) {
        if (!tookPart(p) || zai[p] != 0) continue;
        anyHuman = true;
        if (!ready[p]) return false;
    }
    return anyHuman;
}

int loadScreenPicture() {
    return LoadImage(std::string(kStuffDir) + "resultScreen.png", kImageMasked | kImageFiltered);
}

// The world is cleared after the map is loaded, so that the empty platform list and wide level
// edges are the ones that hold.
void setUpResultScreen() {
    resetResultCamera();
    loadLayoutMap(kVsResultMap);
    playResultTune();
    clearResultWorld();
    loadObjectType(kFireworkType);
}

}  // namespace

void rankVsPlayers() {
    rankPlaces();
    // Outside a team battle roundWinner keeps its earlier value, which drawHeading still reads.
    if (vsTeamBattle == 1) decideTeamWinner();
}

void vsResultScreen() {
    setUpResultScreen();
    const int picture = loadScreenPicture();
    rankVsPlayers();
    // Indexed by player number. Nothing sets an entry back, so one press of attack is enough.
    bool ready[kMenuPlayers + 1] = {};
    // Presses left over from before the screen must not count as ready or close it.
    FlushKeys();
    FlushJoy();
    int phase = 0;
    while (true) {
        WaitTimer(curFrameTimer);
        // Starting from 0, the first frame has phase 1 and sets off a burst at once; after 59
        // comes 1 again.
        phase = phase >= kFireworkCycle ? 1 : phase + 1;
        if (KeyHit(kKeyEnter) > 0) break;
        for (int p = 1; p <= kMenuPlayers; ++p) {
            if (tookPart(p) && attackHit(p)) ready[p] = true;
        }
        // Both ways out come before the drawing, so the last finished frame stays up during the
        // pause after the loop, with the tune still playing.
        if (allHumansReady(ready)) break;
        Cls();
        SetColor(255, 255, 255);
        DrawImage(picture, 0, 0);
        setOffFireworks(phase);
        updateObjects();
        drawHeading();
        for (int p = 1; p <= kMenuPlayers; ++p) {
            if (tookPart(p)) drawColumn(p, phase, ready[p]);
        }
        Flip(cfgWindowed == 0 ? 1 : 0);
    }
    Delay(kAfterResultMs);
    stopResultTune();
    FreeImage(picture);
}

void vsScoreScreen() {
    setUpResultScreen();
    const int picture = loadScreenPicture();
    FlushKeys();
    // Enter is the only way out here: attack buttons are not read, and no pause follows.
    while (KeyHit(kKeyEnter) == 0) {
        WaitTimer(curFrameTimer);
        Cls();
        SetColor(255, 255, 255);
        DrawImage(picture, 0, 0);
        updateObjects();
        fontSize = kResultFont;
        if (roundWinner == kDrawWinner) {
            drawTextCentered(kScoreY, uiText[kTextDraw]);
        } else {
            for (int p = 1; p <= kScorePlayers; ++p) {
                SetColor(playerColorR[p], playerColorG[p], playerColorB[p]);
                drawText(kScoreX[p], kScoreY, "PONTOS: " + intText(points[p]));
            }
        }
        Flip(cfgWindowed == 0 ? 1 : 0);
    }
    stopResultTune();
    FreeImage(picture);
}
