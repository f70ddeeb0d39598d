#pragma once
// Every frame picture a fighter has: its image numbers a and b (gfx/<type>/<a>_<b>.png, a being
// the animation that shows it first), the pose and the picture's width. All types share the
// poses; their builds and colours make them look different.

#include <vector>

#include "demo/fighter_art.h"

namespace demo {

inline constexpr int kFrameHeight = 128;
inline constexpr int kNarrowFrame = 96;  // standing, walking, jumping
inline constexpr int kWideFrame = 128;   // reaching out: attacks, tumbles, lying

struct FrameRef {
    int a = 0;
    int b = 0;

    bool operator==(const FrameRef&) const = default;
};

struct FrameImage {
    FrameRef ref;
    Pose pose;
    int width = kNarrowFrame;
};

const std::vector<FrameImage>& fighterFrames();
// The frame's pose and width; throws std::out_of_range for a frame that does not exist.
const FrameImage& frameImage(FrameRef ref);
// The pose of the portrait.
Pose portraitPose();

inline constexpr int kWalkFrames = 7;
inline constexpr int kBreathFrames = 4;
inline constexpr int kFlipFrames = 4;
inline constexpr int kTumbleFrames = 4;

namespace frames {

constexpr FrameRef walk(int i) {
    return {15, 1 + i};
}
constexpr FrameRef breath(int i) {
    return {15, 1 + kWalkFrames + i};
}
constexpr FrameRef kCrouch{16, 1};
constexpr FrameRef kReach{16, 2};  // using something in the scenery
constexpr FrameRef kFallA{17, 1};
constexpr FrameRef kFallB{17, 2};
constexpr FrameRef kLand{17, 3};
constexpr FrameRef kTakeOff{18, 1};
constexpr FrameRef kRise{18, 2};
constexpr FrameRef kTuck{18, 3};
constexpr FrameRef flip(int i) {
    return {18, 4 + i};
}
constexpr FrameRef kHang{19, 1};
constexpr FrameRef kRecoil{21, 1};
constexpr FrameRef kRecoilEnd{21, 2};
constexpr FrameRef kHeld{13, 1};
constexpr FrameRef kSidestep{22, 1};
constexpr FrameRef kWallKick{9, 1};
constexpr FrameRef tumble(int i) {
    return {24, 1 + i};
}
constexpr FrameRef kBounce{24, 5};
constexpr FrameRef kLying{24, 6};
constexpr FrameRef kGettingUp{24, 7};
constexpr FrameRef kKnockedOut{24, 8};
constexpr FrameRef kBlock{14, 1};
constexpr FrameRef kJabReady{1, 1};
constexpr FrameRef kJab{1, 2};
constexpr FrameRef kJabBack{1, 3};
constexpr FrameRef kKickChamber{3, 1};
constexpr FrameRef kSideKick{3, 2};
constexpr FrameRef kKickBack{3, 3};
constexpr FrameRef kUpperDip{4, 1};
constexpr FrameRef kUppercut{4, 2};
constexpr FrameRef kUpperTop{4, 3};
constexpr FrameRef kSweepDip{5, 1};
constexpr FrameRef kSweep{5, 2};
constexpr FrameRef kSweepBack{5, 3};
constexpr FrameRef kFlyChamber{6, 1};
constexpr FrameRef kFlyingKick{6, 2};
constexpr FrameRef kFlipChamber{7, 1};
constexpr FrameRef kFlipKick{7, 2};
constexpr FrameRef kFlipBack{7, 3};
constexpr FrameRef kDiveChamber{8, 1};
constexpr FrameRef kDiveKick{8, 2};
constexpr FrameRef kCross{10, 1};
constexpr FrameRef kKnee{10, 2};
constexpr FrameRef kComboBack{10, 3};
constexpr FrameRef kPalmReady{11, 1};
constexpr FrameRef kPalm{11, 2};
constexpr FrameRef kPalmBack{11, 3};
constexpr FrameRef kDragonDip{12, 1};
constexpr FrameRef kDragon{12, 2};
constexpr FrameRef kDragonTop{12, 3};
constexpr FrameRef kThrowWindUp{20, 1};  // a rock hefted back over the shoulder
constexpr FrameRef kThrow{20, 2};        // let go, the arm out in front
constexpr FrameRef kThrowFollow{20, 3};

}  // namespace frames

}  // namespace demo
