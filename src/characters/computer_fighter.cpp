#include "characters/computer_fighter.h"

#include <algorithm>

#include "characters/character_slots.h"
#include "gameobjects/object_pool.h"
#include "platform/numbers.h"
#include "shared/overlap_tests.h"
#include "shared/slot_counts.h"

namespace {

constexpr int kFarAway = 99999;  // a search starts from this distance

// The team that looks for enemies, and the character that is never one of them.
struct Searcher {
    int team = 0;
    int self = 0;
};

Searcher searcherOf(int who, int whoIsObject) {
    if (whoIsObject == 1) {
        if (who < 0 || who > kMaxObjects) return {};
        const int owner = objOwner[who];
        return {objTeam[who], owner >= 1 && owner <= kMaxCharacters ? owner : 0};
    }
    if (who < 0 || who > kMaxCharacters) return {};
    return {zTeam[who], who};
}

bool isCandidate(int guy, int guyType) {
    return zOn[guy] == 1 && zLife[guy] > 0 && zNotTarget[guy] == 0 &&
           (guyType == 0 || curGuy[guy] == guyType);
}

int distanceToMiddle(int guy, int x, int y) {
    const float middleY = zy[guy] - static_cast<float>(zBoxHeight[guy] / 2);
    return toInt(getDistance(static_cast<float>(x), static_cast<float>(y), zx[guy], middleY));
}

}  // namespace

// The computer players arrive with their behaviours; until then they press nothing.
void fighterAI(int, int) {}
void specialAI(int, int) {}

int nearestEnemy(int who, int x, int y, int guyType, int whoIsObject) {
    const Searcher searcher = searcherOf(who, whoIsObject);
    const int count = std::clamp(zzamount, 0, kMaxCharacters);
    int nearest = 0;
    int best = kFarAway;
    for (int guy = 1; guy <= count; ++guy) {
        if (guy == searcher.self || zTeam[guy] == searcher.team) continue;
        if (!isCandidate(guy, guyType)) continue;
        const int distance = distanceToMiddle(guy, x, y);
        if (distance < best) {
            best = distance;
            nearest = guy;
        }
    }
    return nearest;
}

namespace {

// The nearest candidate to (x, y) that `accept` lets through; ties go to the lower slot.
template <typename Accept>
int nearestAccepted(int x, int y, int guyType, Accept accept) {
    const int count = std::clamp(zzamount, 0, kMaxCharacters);
    int nearest = 0;
    int best = kFarAway;
    for (int guy = 1; guy <= count; ++guy) {
        if (!accept(guy) || !isCandidate(guy, guyType)) continue;
        const int distance = distanceToMiddle(guy, x, y);
        if (distance < best) {
            best = distance;
            nearest = guy;
        }
    }
    return nearest;
}

}  // namespace

int nearestPlayerEnemy(int who, int x, int y, int guyType, int whoIsObject) {
    const Searcher searcher = searcherOf(who, whoIsObject);
    return nearestAccepted(x, y, guyType, [&searcher](int guy) {
        return guy != searcher.self && zTeam[guy] != searcher.team && zai[guy] == 0;
    });
}

int nearestCharOfType(int x, int y, int guyType, int skipped) {
    return nearestAccepted(x, y, guyType, [skipped](int guy) { return guy != skipped; });
}
