#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <string>

#include "characters/add_guy.h"
#include "characters/animation_tables.h"
#include "characters/character_slots.h"
#include "demo/fighters.h"
#include "frontend/developer_overlays.h"
#include "gameobjects/object_contact_grid.h"
#include "gameobjects/object_pool.h"
#include "main/frame_render.h"
#include "main/level_loop.h"
#include "main/level_setup.h"
#include "main/map_cleanup.h"
#include "platform/test_seams.h"
#include "shared/game_state.h"
#include "shared/level_box.h"
#include "shared/slot_counts.h"
#include "support/captured_output.h"
#include "support/level_run.h"

namespace {

constexpr int kFramesPerMap = 1500;
constexpr int kEnemyTeam = 2;
constexpr int kBrutes = 3;
constexpr int kBruteSpacing = 150;  // the brutes stand this far apart, starting beside player 1
constexpr int kTopUpEvery = 120;    // frames between top-ups of the brutes that were lost
constexpr int kLongestHold = 30;
constexpr int kKeyConditions = 15;  // the key condition codes a script can press, 1 to 15
constexpr int kMaxLife = 100;
constexpr int kLeastBruteLife = 10;
constexpr int kSideMargin = 50;  // a character may stand this far past the level box's sides
constexpr std::uint32_t kSeed = 0x5eed;

// Player 1's keys in the demo's keys.cfg, with the share of the time each is held. The arrow
// toward the nearest brute is held more often than the one away from it, so that the fights go on.
constexpr int kLeftArrow = 37;
constexpr int kRightArrow = 39;
constexpr int kTowardPercent = 50;
constexpr int kAwayPercent = 20;
struct PlayerKey {
    int code;
    int heldPercent;
};
constexpr PlayerKey kPlayerKeys[] = {{kLeftArrow, 35}, {kRightArrow, 35}, {38, 20},
                                     {40, 20},         {'A', 40},         {'S', 30},
                                     {'D', 25},        {'F', 20},         {'W', 15}};
constexpr int kPlayerKeyCount = static_cast<int>(std::size(kPlayerKeys));

// What the game prints when it meets something it cannot show or do: the drawing's and the
// physics' error lines, and the fallbacks for content that is not there.
constexpr const char* kErrorMarks[] = {"BAD!",
                                       "ERRO",
                                       "NO ANI",
                                       "nothing spawned",
                                       "File not found",
                                       "cannot be loaded",
                                       "No free animation set"};

// A fixed seed, and numbers taken from it without the library's distributions, whose results
// differ between standard libraries.
class Dice {
  public:
    explicit Dice(std::uint32_t seed) : engine_(seed) {}
    int between(int low, int high) {
        return low + static_cast<int>(engine_() % static_cast<std::uint32_t>(high - low + 1));
    }
    bool percent(int share) { return between(1, 100) <= share; }

  private:
    std::mt19937 engine_;
};

// A key, or a chord of key conditions, held or left alone for a while.
struct Hold {
    bool down = false;
    int framesLeft = 0;
    std::array<int, 3> conditions = {};
};

bool isBrute(int guy) {
    return zOn[guy] != 0 && curGuy[guy] == demo::kBruteType && zTeam[guy] == kEnemyTeam;
}

int brutesInPlay() {
    int brutes = 0;
    for (int guy = kMaxPlayers + 1; guy <= kMaxCharacters; ++guy)
        brutes += isBrute(guy) ? 1 : 0;
    return brutes;
}

// A brute of the other team, with the part of a full life a spawner might give it, so that some
// fights end in a knock-out.
void addBrute(Dice& dice, int x, int y) {
    const int brute = addGuy(demo::kBruteType, x, y, 0, 0);
    if (brute == 0) return;
    zTeam[brute] = kEnemyTeam;
    zLife[brute] = dice.between(kLeastBruteLife, kMaxLife);
}

// Brutes beside player 1, one after another to its right or left, until there are three.
void topUpBrutes(Dice& dice) {
    const int side = dice.percent(50) ? 1 : -1;
    for (int n = 1; brutesInPlay() < kBrutes; ++n)
        addBrute(dice, static_cast<int>(zx[1]) + side * n * kBruteSpacing, static_cast<int>(zy[1]));
}

// Where the nearest brute stands from player 1: 1 to the right, -1 to the left, 0 none in play.
int sideOfNearestBrute() {
    int side = 0;
    float nearest = 0.0f;
    for (int guy = kMaxPlayers + 1; guy <= kMaxCharacters; ++guy) {
        if (!isBrute(guy)) continue;
        const float distance = std::fabs(zx[guy] - zx[1]);
        if (side != 0 && distance >= nearest) continue;
        nearest = distance;
        side = zx[guy] >= zx[1] ? 1 : -1;
    }
    return side;
}

int heldPercent(const PlayerKey& key, int bruteSide) {
    const int keySide = key.code == kRightArrow ? 1 : key.code == kLeftArrow ? -1 : 0;
    if (keySide == 0 || bruteSide == 0) return key.heldPercent;
    return keySide == bruteSide ? kTowardPercent : kAwayPercent;
}

// Player 1's keys go down and up in bursts of 1 to 30 frames, several at once at times.
void pressPlayerKeys(Dice& dice, std::array<Hold, kPlayerKeyCount>& holds) {
    const int bruteSide = sideOfNearestBrute();
    for (int k = 0; k < kPlayerKeyCount; ++k) {
        Hold& hold = holds[static_cast<std::size_t>(k)];
        if (--hold.framesLeft > 0) continue;
        const bool down = dice.percent(heldPercent(kPlayerKeys[k], bruteSide));
        hold.framesLeft = dice.between(1, kLongestHold);
        if (down != hold.down) scriptKey(flippedFrames(), kPlayerKeys[k].code, down);
        hold.down = down;
    }
}

// Each brute holds a chord of up to three key conditions for 1 to 30 frames, or none.
void pressBruteKeys(Dice& dice, std::array<Hold, kCharacterSlots>& holds) {
    for (int guy = kMaxPlayers + 1; guy <= kMaxCharacters; ++guy) {
        if (!isBrute(guy)) continue;
        Hold& hold = holds[static_cast<std::size_t>(guy)];
        if (--hold.framesLeft <= 0) {
            hold.framesLeft = dice.between(1, kLongestHold);
            const int keys = dice.between(0, 3);
            for (int k = 0; k < 3; ++k)
                hold.conditions[static_cast<std::size_t>(k)] =
                    k < keys ? dice.between(1, kKeyConditions) : 0;
        }
        zScriptKey1[guy] = hold.conditions[0];
        zScriptKey2[guy] = hold.conditions[1];
        zScriptKey3[guy] = hold.conditions[2];
    }
}

bool isErrorLine(const std::string& line) {
    for (const char* mark : kErrorMarks)
        if (line.find(mark) != std::string::npos) return true;
    return false;
}

std::string errorLinesOf(const std::string& out) {
    std::string found;
    for (const std::string& line : linesOf(out))
        if (isErrorLine(line)) found += "\n  " + line;
    return found;
}

bool outsideLevelBox(int guy) {
    return zy[guy] > static_cast<float>(levelBottom + zBoxHeight[guy]) ||
           zx[guy] > static_cast<float>(levelRight + kSideMargin) ||
           zx[guy] < static_cast<float>(levelLeft - kSideMargin) ||
           zy[guy] < static_cast<float>(levelTop);
}

std::string where(int guy) {
    return "#" + std::to_string(guy) + " (type " + std::to_string(curGuy[guy]) + ", animation " +
           std::to_string(zAniType[guy]) + " group " + std::to_string(zCurGroup[guy]) + ", at " +
           std::to_string(zx[guy]) + ", " + std::to_string(zy[guy]) + ", life " +
           std::to_string(zLife[guy]) + ")";
}

// What a player would notice about one character after a frame. A blow takes life below 1
// without a floor, which is legal while the character dies. Leaving the level box or losing the
// last life must start the death by the end of the next frame at the latest: a blow or a lift
// can act after the rule that tests it in the frame that makes it.
class CharacterWatch {
  public:
    std::string broken(int guy) {
        if (!std::isfinite(zx[guy]) || !std::isfinite(zy[guy]) || !std::isfinite(zSpeedX[guy]) ||
            !std::isfinite(zFallXspeed[guy]) || !std::isfinite(zFallYspeed[guy]))
            return "not a number in position or speed";
        if (zAniSet[guy] < 1 || zAniSet[guy] > kMaxAniSets || zAniType[guy] < 1 ||
            zAniType[guy] > kMaxAnimations)
            return "animation outside the tables";
        if (zCurGroup[guy] < 1 || zCurGroup[guy] > groupamount[zAniSet[guy]][zAniType[guy]])
            return "group outside its animation";
        if (zLife[guy] > kMaxLife) return "life above its maximum";
        const std::size_t slot = static_cast<std::size_t>(guy);
        const bool outside = zIgnoreBounds[guy] == 0 && outsideLevelBox(guy);
        outsideFrames_[slot] = outside ? outsideFrames_[slot] + 1 : 0;
        if (outsideFrames_[slot] > 1) return "stays outside the level box";
        const bool deadNotDying = zLife[guy] < 1 && zDying[guy] == 0;
        deadFrames_[slot] = deadNotDying ? deadFrames_[slot] + 1 : 0;
        if (deadFrames_[slot] > 1) return "no life left, but does not die";
        return {};
    }

    void forget(int guy) {
        outsideFrames_[static_cast<std::size_t>(guy)] = 0;
        deadFrames_[static_cast<std::size_t>(guy)] = 0;
    }

  private:
    std::array<int, kCharacterSlots> outsideFrames_ = {};
    std::array<int, kCharacterSlots> deadFrames_ = {};
};

std::string brokenPool() {
    if (objAmount < 0 || objAmount > kMaxObjects) return "objAmount outside the pool";
    for (int obj = objAmount + 1; obj <= kMaxObjects; ++obj)
        if (objOn[obj] != 0) return "object #" + std::to_string(obj) + " in use above objAmount";
    return {};
}

std::string brokenWorld(CharacterWatch& watch) {
    if (zzamount < 0 || zzamount > kMaxCharacters) return "zzamount outside the slots";
    for (int guy = 1; guy <= kMaxCharacters; ++guy) {
        if (zOn[guy] == 0) {
            watch.forget(guy);
            continue;
        }
        if (guy > zzamount) return "character " + where(guy) + " in play above zzamount";
        const std::string fault = watch.broken(guy);
        if (!fault.empty()) return "character " + where(guy) + ": " + fault;
    }
    return brokenPool();
}

// Runs part of the game; what went wrong in it: a runtime error or the error lines it printed.
std::string faultsOf(const std::function<void()>& part) {
    throwOnRuntimeError(true);
    std::string fault;
    const std::string out = printed([&] {
        try {
            part();
        } catch (const RuntimeErrorThrown& error) {
            closeAllStreams();
            fault = "runtime error: " + error.message;
        }
    });
    throwOnRuntimeError(false);
    return fault.empty() ? errorLinesOf(out) : fault;
}

// One map played with random keys. Player 1's death restarts the level, as the level loop
// does, with new brutes beside it.
//
// The render pass runs on one frame in three, by the game's own render-skip switch: the headless
// software renderer spends 5 to 35 ms on a frame of the demo maps, most of it on tinted layers,
// while the update pass, which the random keys shake, takes a fraction of a millisecond.
class RandomPlay {
  public:
    explicit RandomPlay(int map) : map_(map), dice_(kSeed + static_cast<std::uint32_t>(map)) {}

    // What went wrong first, with the frame, or nothing.
    std::string play() {
        const std::string start = faultsOf([&] {
            runLevel(map_, kNormal, 0);
            renderSkip = 1;
            topUpBrutes(dice_);
        });
        if (!start.empty()) return "at the start: " + start;
        for (int frame = 1; frame <= kFramesPerMap && stageCleared == 0; ++frame) {
            const std::string fault = playFrame(frame);
            if (!fault.empty()) return "frame " + std::to_string(frame) + ": " + fault;
        }
        return {};
    }

    int restarts() const { return restarts_; }

  private:
    std::string playFrame(int frame) {
        pressPlayerKeys(dice_, playerHolds_);
        pressBruteKeys(dice_, bruteHolds_);
        std::string fault = faultsOf(frameStep);
        if (fault.empty()) fault = brokenWorld(watch_);
        if (!fault.empty() || stageCleared == 1) return fault;
        if (leaveLevel == 1) return restart();
        if (frame % kTopUpEvery == 0 && zonPlat[1] == 1)
            return faultsOf([&] { topUpBrutes(dice_); });
        return {};
    }

    std::string restart() {
        if (restartLevel != 1) return "the level was left without a restart or its exit";
        ++restarts_;
        return faultsOf([&] {
            freeMap();
            levelSetup();
            topUpBrutes(dice_);
        });
    }

    int map_;
    Dice dice_;
    std::array<Hold, kPlayerKeyCount> playerHolds_ = {};
    std::array<Hold, kCharacterSlots> bruteHolds_ = {};
    CharacterWatch watch_;
    int restarts_ = 0;
};

// Every candidate list of the object contacts' grid is checked against the squares that overlap
// at that moment, so the play also shows that the grid misses no contact.
class RandomPlayTest : public testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        contactGridChecked = true;
        contactGridMisses = 0;
    }
    void TearDown() override {
        renderSkip = 0;
        contactGridChecked = false;
    }

    DemoFolder folder;
};

TEST_P(RandomPlayTest, RandomKeysAgainstBrutesBreakNothingAPlayerWouldNotice) {
    RandomPlay play(GetParam());
    EXPECT_EQ(play.play(), "") << "after " << play.restarts() << " restarts";
    EXPECT_EQ(contactGridMisses, 0);
}

INSTANTIATE_TEST_SUITE_P(DemoMaps, RandomPlayTest, testing::Range(1, 6),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Map" + std::to_string(info.param);
                         });

}  // namespace
