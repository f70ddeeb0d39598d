#include "main/dialogue_driver.h"

#include <iterator>

#include "characters/character_slots.h"
#include "frontend/settings_files.h"
#include "platform/input.h"
#include "shared/game_state.h"
#include "shared/slot_counts.h"
#include "world/dialogue.h"
#include "world/trigger_areas.h"

namespace {

// A press within a line's first frames is ignored, so a line cannot be skipped unread.
constexpr int kSkipAfterFrames = 25;

bool attackPressed(int player) {
    if (inputDevice[player] == 0) return KeyHit(keyBindShoot[player]) != 0;
    if (inputDevice[player] == 1) return JoyHit(joyBindShoot[player], joyPort[player]) != 0;
    return false;
}

// While input is locked the attack key is read here and its press cleared afterwards, so the
// locked players do not attack. The first player who may skip does, and the others are not
// asked.
void letPlayersSkip(Dialog& line) {
    for (int player = 1; player <= kMaxPlayers; ++player) {
        const bool inPlay = zOn[player] == 1;
        if (inPlay && inputLocked == 1 && attackPressed(player)) zAttackHit[player] = 1;
        if (inPlay && line.textSeq > kSkipAfterFrames && zAttackHit[player] == 1) {
            line.advanceDialog();
            break;
        }
        if (inputLocked == 1) zAttackHit[player] = 0;
    }
}

void endDialogue() {
    dialogScript = 0;
    if (dialogSkip == 1) inputLocked = 0;
    if (dialogEndEvent > 0) toggleEvent(dialogEndEvent);
    if (dialogTrigger > 0) {
        specialEvents.push_back(SpecialEvent::Create(loadedMap, dialogTrigger));
        dialogTrigger = 0;
    }
}

}  // namespace

void runDialogue() {
    if (dialogScript <= 0) return;
    if (dialogLine < 0 || dialogLine >= static_cast<int>(dialogList.size())) {
        endDialogue();
        return;
    }
    Dialog& line = *std::next(dialogList.begin(), dialogLine);
    line.Update();
    line.renderDialog();
    if (dialogSkip != 1) return;
    letPlayersSkip(line);
    // A skippable dialogue swallows every other press while it shows.
    FlushKeys();
    FlushJoy();
}
