#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <string>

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
#include "support/placing.h"
#include "world/platforms.h"

namespace {

constexpr int kFramesPerMap = 1500;
constexpr int kLongestHold = 30;
constexpr int kMaxLife = 100;
constexpr int kSideMargin = 50;  // a character may stand this far past the level box's sides
constexpr std::uint32_t kSeed = 0x5eed;
// The slot count shrinks one step every third frame: after this many frames above the top slot
// in play it is stuck.
constexpr int kLongestShrink = 3 * kMaxCharacters + 3;
// The soak: frames a stage when TARVOSS_SOAK_FRAMES is set, with the computer at this level
// playing player 1 whenever an enemy is in play.
constexpr const char* kSoakFramesVariable = "TARVOSS_SOAK_FRAMES";
// and the random numbers of the seed TARVOSS_SOAK_SEED gives (the suite's own without it).
constexpr const char* kSoakSeedVariable = "TARVOSS_SOAK_SEED";
constexpr int kSoakLevel = 5;
// Player 1 has moved once his feet are this far from where they last stood.
constexpr float kMovedDistance = 16.0f;
// A computer fighter walks to its target only while it is 100 px away or more, and strikes only
// once the target is within the reach of its next move, most of them shorter than that, and its
// feet no lower than 20 px below its own. Two computer fighters can stop where neither rule moves
// them and wait for each other for good, which a person never does: after two seconds in which
// the computer's player 1 neither moved nor fought, the random keys play him for two seconds.
constexpr int kStandOffFrames = 120;
constexpr int kStepInFrames = 120;
// The soak fails when player 1 neither moves nor fights for ten seconds.
constexpr int kLongestStandStill = 625;

// Player 1's keys in the demo's keys.cfg, with the share of the time each is held. The arrow
// toward the nearest enemy is held more often than the one away from it, so that the fights go
// on; with no enemy in play, the right arrow is, so that player 1 walks on into the next wave.
constexpr int kLeftArrow = 37;
constexpr int kRightArrow = 39;
constexpr int kTowardPercent = 50;
constexpr int kAwayPercent = 20;
struct PlayerKey {
    int code;
    int heldPercent;
};
constexpr int kAheadSide = 1;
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

// A computer fighter of the waves, in play.
bool isEnemy(int guy) {
    return zOn[guy] != 0 && zTeam[guy] != zTeam[1];
}

// Where the nearest enemy stands from player 1: 1 to the right, -1 to the left; ahead when
// none is in play.
int sideOfNearestEnemy() {
    int side = 0;
    float nearest = 0.0f;
    for (int guy = kMaxPlayers + 1; guy <= kMaxCharacters; ++guy) {
        if (!isEnemy(guy)) continue;
        const float distance = std::fabs(zx[guy] - zx[1]);
        if (side != 0 && distance >= nearest) continue;
        nearest = distance;
        side = zx[guy] >= zx[1] ? 1 : -1;
    }
    return side == 0 ? kAheadSide : side;
}

bool enemyInPlay() {
    for (int guy = kMaxPlayers + 1; guy <= kMaxCharacters; ++guy)
        if (isEnemy(guy)) return true;
    return false;
}

int heldPercent(const PlayerKey& key, int enemySide) {
    const int keySide = key.code == kRightArrow ? 1 : key.code == kLeftArrow ? -1 : 0;
    if (keySide == 0) return key.heldPercent;
    return keySide == enemySide ? kTowardPercent : kAwayPercent;
}

// Player 1's keys go down and up in bursts of 1 to 30 frames, several at once at times.
void pressPlayerKeys(Dice& dice, std::array<Hold, kPlayerKeyCount>& holds) {
    const int enemySide = sideOfNearestEnemy();
    for (int k = 0; k < kPlayerKeyCount; ++k) {
        Hold& hold = holds[static_cast<std::size_t>(k)];
        if (--hold.framesLeft > 0) continue;
        const bool down = dice.percent(heldPercent(kPlayerKeys[k], enemySide));
        hold.framesLeft = dice.between(1, kLongestHold);
        if (down != hold.down) scriptKey(flippedFrames(), kPlayerKeys[k].code, down);
        hold.down = down;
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

// The slot count must come down to the top slot in play within the frames its shrinking takes.
class SlotCountWatch {
  public:
    std::string stuck() {
        int top = 0;
        for (int guy = 1; guy <= kMaxCharacters; ++guy)
            if (zOn[guy] != 0) top = guy;
        framesAbove_ = zzamount > std::max(top, kMaxPlayers) ? framesAbove_ + 1 : 0;
        if (framesAbove_ > kLongestShrink)
            return "zzamount stuck at " + std::to_string(zzamount) + " above slot " +
                   std::to_string(top);
        return {};
    }

  private:
    int framesAbove_ = 0;
};

std::string brokenWorld(CharacterWatch& watch, SlotCountWatch& slots) {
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
    const std::string stuck = slots.stuck();
    return stuck.empty() ? brokenPool() : stuck;
}

// The frames in which someone stood on a slope (an outline platform), solid or one-way.
struct SlopeVisits {
    int solid = 0;
    int oneWay = 0;

    void note() {
        bool onSolid = false;
        bool onOneWay = false;
        for (int guy = 1; guy <= kMaxCharacters; ++guy) {
            const int plat = zPlatUnder[guy];
            if (zOn[guy] == 0 || zonPlat[guy] == 0 || !isPlatform(plat) || platIsPolygon[plat] == 0)
                continue;
            (platOneWay[plat] == 1 ? onOneWay : onSolid) = true;
        }
        solid += onSolid ? 1 : 0;
        oneWay += onOneWay ? 1 : 0;
    }
};

// What player 1 does: the blows he lands, and the frames since he last moved or a blow was struck
// by him or at him.
class PlayerOneWatch {
  public:
    void note() {
        const bool fought = landedBlow() || tookBlow();
        const bool moved = !started_ || std::fabs(zx[1] - standX_) > kMovedDistance ||
                           std::fabs(zy[1] - standY_) > kMovedDistance;
        started_ = true;
        if (moved || fought) {
            standX_ = zx[1];
            standY_ = zy[1];
            stillFrames_ = 0;
        } else {
            ++stillFrames_;
        }
        longestStill_ = std::max(longestStill_, stillFrames_);
    }

    int blowsLanded() const { return blowsLanded_; }
    int stillFrames() const { return stillFrames_; }
    int longestStill() const { return longestStill_; }

  private:
    // Each enemy in play in this frame and the last that lost life to a blow of player 1.
    bool landedBlow() {
        bool landed = false;
        for (int guy = kMaxPlayers + 1; guy <= kMaxCharacters; ++guy) {
            const std::size_t slot = static_cast<std::size_t>(guy);
            const bool enemy = isEnemy(guy);
            if (enemy && wasEnemy_[slot] && zLife[guy] < life_[slot] && zLastHitter[guy] == 1) {
                ++blowsLanded_;
                landed = true;
            }
            wasEnemy_[slot] = enemy;
            life_[slot] = zLife[guy];
        }
        return landed;
    }

    bool tookBlow() {
        const bool took = zLife[1] < playerLife_;
        playerLife_ = zLife[1];
        return took;
    }

    bool started_ = false;
    float standX_ = 0.0f;
    float standY_ = 0.0f;
    int stillFrames_ = 0;
    int longestStill_ = 0;
    int blowsLanded_ = 0;
    int playerLife_ = 0;
    std::array<bool, kCharacterSlots> wasEnemy_ = {};
    std::array<int, kCharacterSlots> life_ = {};
};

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

// One map played with random keys for player 1 against the waves its spawners release; the
// computer fighters play themselves. Player 1's death restarts the level, as the level loop does,
// and a stage clear sets the same map up again where the game would go on to the next, so that
// every frame asked is played on the map.
// In the soak the computer also plays player 1 while an enemy is in play; in between, and while
// the computer's player 1 is held up in a stand-off, the keys play him.
//
// The render pass runs on one frame in three, by the game's own render-skip switch: the headless
// software renderer spends 5 to 35 ms on a frame of the demo maps, most of it on tinted layers,
// while the update pass, which the random keys shake, takes a fraction of a millisecond.
// Player 1's feet where the play starts, when not at the map's start point.
struct StartSpot {
    float x;
    float feet;
};

class RandomPlay {
  public:
    RandomPlay(int map, int frames, bool computerPlayer, std::uint32_t seed = kSeed,
               std::optional<StartSpot> spot = {})
        : map_(map),
          frames_(frames),
          computerPlayer_(computerPlayer),
          dice_(seed + static_cast<std::uint32_t>(map)),
          spot_(spot) {}

    // What went wrong first, with the frame, or nothing.
    std::string play() {
        const std::string start = faultsOf([&] {
            runLevel(map_, kNormal, 0);
            renderSkip = 1;
            placeAtSpot();
        });
        if (!start.empty()) return "at the start: " + start;
        while (played_ < frames_) {
            const std::string fault = playFrame();
            ++played_;
            if (!fault.empty()) return "frame " + std::to_string(played_) + ": " + fault;
        }
        return {};
    }

    int played() const { return played_; }
    int clears() const { return clears_; }
    int restarts() const { return restarts_; }
    int enemiesMet() const { return enemiesMet_; }
    bool met(int type) const { return typesMet_.count(type) == 1; }
    const SlopeVisits& slopes() const { return slopes_; }
    const PlayerOneWatch& playerOne() const { return playerOne_; }
    int stepIns() const { return stepIns_; }

  private:
    std::string playFrame() {
        pressPlayerKeys(dice_, playerHolds_);
        if (computerPlayer_) handPlayerOneOver();
        std::string fault = faultsOf(frameStep);
        if (fault.empty()) fault = brokenWorld(watch_, slots_);
        countEnemies();
        slopes_.note();
        playerOne_.note();
        if (!fault.empty()) return fault;
        if (stageCleared == 1) return startAgain();
        if (leaveLevel == 1) return restart();
        return {};
    }

    void placeAtSpot() {
        if (spot_) placeFighter(1, spot_->x, spot_->feet);
    }

    void handPlayerOneOver() {
        if (stepInLeft_ > 0) {
            --stepInLeft_;
        } else if (zai[1] == 1 && playerOne_.stillFrames() >= kStandOffFrames) {
            stepInLeft_ = kStepInFrames;
            ++stepIns_;
        }
        zai[1] = enemyInPlay() && stepInLeft_ == 0 ? 1 : 0;
        aiLevel[1] = kSoakLevel;
    }

    // Every slot that comes into play with an enemy in it counts once.
    void countEnemies() {
        for (int guy = kMaxPlayers + 1; guy <= kMaxCharacters; ++guy) {
            const bool enemy = isEnemy(guy);
            if (enemy && !seen_[static_cast<std::size_t>(guy)]) {
                ++enemiesMet_;
                typesMet_.insert(curGuy[guy]);
            }
            seen_[static_cast<std::size_t>(guy)] = enemy;
        }
    }

    std::string restart() {
        if (restartLevel != 1) return "the level was left without a restart or its exit";
        ++restarts_;
        return faultsOf([&] {
            freeMap();
            levelSetup();
        });
    }

    // The clear has pointed the game at the next map and dropped the checkpoint: the same map is
    // set up again from where the play began.
    std::string startAgain() {
        ++clears_;
        return faultsOf([&] {
            curMap = map_;
            freeMap();
            levelSetup();
            placeAtSpot();
        });
    }

    int map_;
    int frames_;
    int played_ = 0;
    int clears_ = 0;
    bool computerPlayer_;
    Dice dice_;
    std::optional<StartSpot> spot_;
    std::array<Hold, kPlayerKeyCount> playerHolds_ = {};
    std::array<bool, kCharacterSlots> seen_ = {};
    CharacterWatch watch_;
    SlotCountWatch slots_;
    SlopeVisits slopes_;
    PlayerOneWatch playerOne_;
    int stepInLeft_ = 0;
    int stepIns_ = 0;
    int restarts_ = 0;
    int enemiesMet_ = 0;
    std::set<int> typesMet_;
};

int soakFrames() {
    const char* frames = std::getenv(kSoakFramesVariable);
    return frames == nullptr ? 0 : std::atoi(frames);
}

std::uint32_t soakSeed() {
    const char* seed = std::getenv(kSoakSeedVariable);
    return seed == nullptr ? kSeed : static_cast<std::uint32_t>(std::strtoul(seed, nullptr, 10));
}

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

// The stages have slopes, so the random keys play them too.
TEST_P(RandomPlayTest, RandomKeysAgainstTheWavesBreakNothingAPlayerWouldNotice) {
    RandomPlay play(GetParam(), kFramesPerMap, false);
    EXPECT_EQ(play.play(), "") << "after " << play.restarts() << " restarts";
    EXPECT_GT(play.enemiesMet(), 0) << "the waves come in";
    EXPECT_GT(play.slopes().solid + play.slopes().oneWay, 0) << "no one stood on a slope";
    EXPECT_EQ(contactGridMisses, 0);
}

// Not in the default suite: set TARVOSS_SOAK_FRAMES to the frames each stage plays.
TEST_P(RandomPlayTest, SoakWithTheComputerPlayingPlayerOne) {
    const int frames = soakFrames();
    if (frames <= 0) GTEST_SKIP() << kSoakFramesVariable << " is not set";
    RandomPlay play(GetParam(), frames, true, soakSeed());
    EXPECT_EQ(play.play(), "") << "after " << play.restarts() << " restarts";
    std::cout << "[   SOAK   ] stage " << GetParam() << ": " << play.played() << " of " << frames
              << " frames played, " << play.clears() << " clears, " << play.restarts()
              << " restarts\n";
    EXPECT_EQ(play.played(), frames) << "frames played";
    EXPECT_GT(play.enemiesMet(), 0) << "the waves come in";
    EXPECT_GT(play.playerOne().blowsLanded(), 0) << "player 1 fought";
    EXPECT_LT(play.playerOne().longestStill(), kLongestStandStill)
        << "player 1 neither moved nor fought for that many frames; the keys stepped in "
        << play.stepIns() << " times";
}

// Player 1 put down where a special enemy comes in, so that the random keys meet it.
struct Post {
    int map;
    int type;
    StartSpot spot;
};

void PrintTo(const Post& post, std::ostream* out) {
    *out << "type " << post.type << " on map " << post.map << " from x " << post.spot.x;
}

class SpecialPostsRandomPlayTest : public testing::TestWithParam<Post> {
  protected:
    void TearDown() override { renderSkip = 0; }

    DemoFolder folder;
};

TEST_P(SpecialPostsRandomPlayTest, RandomKeysAtTheSpecialEnemiesBreakNothingAPlayerWouldNotice) {
    const Post post = GetParam();
    RandomPlay play(post.map, kFramesPerMap, false, kSeed, post.spot);
    EXPECT_EQ(play.play(), "") << "after " << play.restarts() << " restarts";
    EXPECT_TRUE(play.met(post.type));
}

INSTANTIATE_TEST_SUITE_P(DemoPosts, SpecialPostsRandomPlayTest,
                         testing::Values(Post{3, demo::kHarrierType, {1160.0f, 503.0f}},
                                         Post{3, demo::kSentryType, {4150.0f, 503.0f}},
                                         Post{4, demo::kSwooperType, {3390.0f, 471.0f}},
                                         Post{5, demo::kSlingerType, {5610.0f, 375.0f}},
                                         Post{5, demo::kHarrierType, {6110.0f, 471.0f}},
                                         Post{50, demo::kWarlordType, {600.0f, 599.0f}}),
                         [](const testing::TestParamInfo<Post>& info) {
                             return "Map" + std::to_string(info.param.map) + "Type" +
                                    std::to_string(info.param.type);
                         });

INSTANTIATE_TEST_SUITE_P(DemoMaps, RandomPlayTest, testing::Values(1, 2, 3, 4, 5, 50),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Map" + std::to_string(info.param);
                         });

}  // namespace
