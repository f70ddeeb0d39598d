#pragma once
// Switch and breakable platforms: what a character, an object or the platform's own timer does
// when it strikes one.

// A secret wall (platform material 5) falls apart into debris objects of type 29, one for each
// of its scenery pieces, showing the piece's picture.
inline constexpr int kSecretWallMaterial = 5;
inline constexpr int kSecretWallDebrisType = 29;

// The character guy (0 = the platform itself) strikes the platform with contact 1 (side),
// 2 (head), 3 (feet) or 4 (a delayed firing). 1 when the platform fired.
int charHitsSwitch(int plat, int guy, int contact);
// The object strikes the platform with contact 3 (from above) or 1 (side); spare has no effect.
// 1 when the platform fired.
int objectHitsSwitch(int plat, int obj, int contact, int spare);
// The platform breaks: its pieces vanish or fall as debris, its drops come out, hanging
// characters let go, chained platforms start their delay, its event toggles and it leaves play.
// hitterKind 1: hitter is a character slot (0 for the platform itself); 2: an object slot.
void fireSwitchPlatform(int plat, int hitter, int hitterKind);

// The strike rules a character must meet, shared with the touch that starts a delayed firing:
// it moved at least the platform's minimum impact this frame (a mostly vertical move must exceed
// twice that), and it plays the animation, group and state the platform asks for.
bool strikeImpactHolds(int plat, int guy);
bool strikeAnimationHolds(int plat, int guy);
