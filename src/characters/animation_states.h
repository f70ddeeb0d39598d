#pragma once
// The values of zAniState (and of the group field aniState it is copied from), and the animation
// numbers that have the same role in every character type.

// zAniState.
inline constexpr int kStateAttack = 0;
inline constexpr int kStateNothing = 1;
inline constexpr int kStateHit = 2;
inline constexpr int kStateWalk = 3;
inline constexpr int kStateMidair = 4;
inline constexpr int kStateBlockHigh = 5;
inline constexpr int kStateBlockLow = 6;
inline constexpr int kStateJumping = 7;
inline constexpr int kStateEnded = 999;  // the animation has run out

// zDoingState.
inline constexpr int kDoingMove = 1;  // a move runs

// Animations with a fixed role.
inline constexpr int kAniWallReaction = 9;      // group 20: against a wall
inline constexpr int kAniAttackNearEnemy = 10;  // player 1's attack with an enemy close in front
inline constexpr int kAniHeld = 13;             // group 1: held by a grab
inline constexpr int kAniWalk = 15;
inline constexpr int kAniCrouch = 16;    // group 1
inline constexpr int kAniAirborne = 17;  // airborne idle, where every character starts
inline constexpr int kAniJump = 18;      // group 0; group 15 the double jump
inline constexpr int kGroupDoubleJump = 15;
inline constexpr int kAniLedgeHang =
    19;  // hanging from a ledge: no attacks, specials or double jump
inline constexpr int kAniLightHit = 21;    // group 1
inline constexpr int kAniWallBounce = 22;  // group 10; also the sidestep out of a block
inline constexpr int kAniTumble = 24;      // group 30 is death
inline constexpr int kDeathGroup = 30;
