#include "demo/fighters.h"

#include "demo/enemy_types.h"
#include "demo/fighter_moves.h"
#include "demo/objects.h"
#include "demo/palette.h"
#include "demo/special_types.h"

namespace demo {

namespace {

using contentkit::AnimationFile;
using contentkit::CharacterStats;
using namespace frames;

constexpr int kThrowAni = 20;  // the brute's rock

// ---- Looks ----

Build heroBuild() {
    return {};
}

Build bruteBuild() {
    Build b;
    b.thigh = 21;
    b.shin = 20;
    b.torso = 32;
    b.head = 9;
    b.thighWidth = 8.5f;
    b.shinWidth = 6.5f;
    b.armWidth = 6.5f;
    b.foreArmWidth = 5.5f;
    b.waist = 13;
    b.chest = 16;
    b.fist = 6.5f;
    b.foot = 10;
    b.footWidth = 3.4f;
    return b;
}

FighterLook giLook(Rgba top, Rgba trim, Rgba trousers, Rgba belt, Rgba band, Rgba hair, Rgba skin) {
    FighterLook look;
    look.build = heroBuild();
    look.top = top;
    look.trim = trim;
    look.trousers = trousers;
    look.belt = belt;
    look.band = band;
    look.hair = hair;
    look.skin = skin;
    return look;
}

constexpr Rgba kFairSkin{238, 188, 146};
constexpr Rgba kDarkHair{38, 28, 26};

FighterLook bruteLook() {
    FighterLook look;
    look.build = bruteBuild();
    look.headgear = Headgear::Helmet;
    look.sleeves = false;
    look.armour = true;
    look.skin = {150, 170, 128};
    look.top = {74, 54, 64};
    look.trim = {74, 54, 64};
    look.trousers = {104, 34, 46};
    look.belt = {64, 44, 30};
    look.band = {255, 122, 40};
    look.hair = {160, 170, 192};
    return look;
}

// ---- The brute's rock ----

// The swing of the throwing arm, for whoever stands too close.
constexpr Blow kThrowSwingBlow{.striker = Striker::FrontFist,
                               .damage = 4,
                               .angle = 30,
                               .fixedPower = 12,
                               .stun = 14,
                               .hitStop = 5,
                               .stillTime = 3};

// The rock leaves the hand of the release frame, its middle on the fist, flying forward and a
// little up so that gravity bends it down into a fighter's body some way off.
constexpr float kRockSpeed = 11;
constexpr float kRockRise = 4;

// The rock hefted back over the shoulder, then hurled from the hand as the arm comes through.
AnimationFile rockThrow(const Fighter& f) {
    AnimationFile file =
        groundMove(f, {{kThrowWindUp, 10}, {kThrow, 3, kThrowSwingBlow, 1.0f}, {kThrowFollow, 10}});
    file.groups[1].spawns = {
        fromThrowingHand(f, kBruteRockType, kBruteRockSize, kRockSpeed, -kRockRise)};
    return file;
}

// How far off the brute throws its rock at someone.
constexpr int kRockReach = 240;

void bruteMoves(const Fighter& f, std::map<int, AnimationFile>& moves) {
    moves[kThrowAni] = rockThrow(f);
    reachesTo(moves[kThrowAni], kRockReach);
    enemyClosesIn(moves, {kJabAni, kSideKickAni, kUppercutAni, kSweepAni, kPalmAni, kDragonAni});
}

// ---- Stats ----

// The players' fighters keep their feet better than anyone: a blow sends them a shorter way, so
// that a fight near a pit's edge need not end in it.
constexpr double kPlayerKnockFactor = 0.6;

CharacterStats bruteStats() {
    CharacterStats s = fighterStats();
    s.weight = 18;
    s.width = 40;
    s.baseHeight = 98;
    s.walkBaseSpeed = 2.6;
    s.walkAccel = 0.35;
    s.knockFactor = 0.75;
    s.guardMax = 140;
    s.canGrabLedge = 0;
    s.noDoubleJump = 1;
    s.aniSpecialStill = kThrowAni;
    return s;
}

std::vector<Fighter> demoFighters() {
    using namespace palette;
    Fighter hero{
        kHeroType,
        giLook({46, 92, 214}, kGoldLight, {28, 46, 120}, kGold, kEmber, kDarkHair, kFairSkin),
        fighterStats()};
    Fighter rival{kRivalType,
                  giLook({236, 236, 228}, {70, 70, 84}, {214, 214, 206}, {30, 30, 34},
                         {60, 120, 255}, {196, 198, 212}, {222, 170, 124}),
                  fighterStats()};
    Fighter hub{kHubType,
                giLook({70, 128, 92}, {232, 212, 160}, {124, 98, 72}, {92, 62, 40}, kGold,
                       kDarkHair, kFairSkin),
                fighterStats()};
    Fighter partner{kPartnerType,
                    giLook({214, 52, 44}, kGoldLight, {118, 30, 30}, {30, 30, 34}, kIce,
                           {70, 44, 22}, {200, 150, 110}),
                    fighterStats()};
    Fighter student{kStudentType,
                    giLook({50, 170, 82}, {20, 64, 32}, {32, 92, 52}, {250, 210, 40},
                           {250, 210, 40}, {200, 92, 40}, {240, 198, 162}),
                    fighterStats()};
    for (Fighter* player : {&hero, &rival, &hub, &partner, &student}) {
        player->playable = true;
        player->stats.knockFactor = kPlayerKnockFactor;
    }
    Fighter brute{kBruteType, bruteLook(), bruteStats(), 1.35f, 1.0f, 11, bruteMoves};
    std::vector<Fighter> all = {hero, rival, hub, partner, student, brute};
    for (const Fighter& enemy : enemyFighters())
        all.push_back(enemy);
    for (const Fighter& enemy : specialFighters())
        all.push_back(enemy);
    return all;
}

}  // namespace

void writeFighters(const std::filesystem::path& gameFolder) {
    writeFighterTypes(gameFolder, demoFighters());
}

}  // namespace demo
