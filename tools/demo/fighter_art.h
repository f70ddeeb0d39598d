#pragma once
// The fighters' pictures: a small skeleton posed joint by joint and drawn as shaded, outlined
// limbs, so that every frame of an animation is a pose of its own. Frames face right (the game
// mirrors them for the left) and stand on the picture's bottom edge, centred across it, where
// the game puts a character's feet.

#include "contentkit/png_writer.h"
#include "demo/paint.h"

namespace demo {

// Angles are in degrees from straight down, growing toward the side the fighter faces: 90 points
// forward, 180 straight up, -90 backward.
struct LimbPose {
    float upper = 0;  // upper arm or thigh
    float lower = 0;  // forearm or shin
};

struct Pose {
    float lean = 0;  // the torso's tilt forward from upright
    float nod = 0;   // the head's tilt forward from the torso's line
    LimbPose frontArm{};
    LimbPose backArm{};
    LimbPose frontLeg{};
    LimbPose backLeg{};
    // The feet's turn from the shin: 90 is a flat foot under an upright shin, 0 points the toes
    // along the shin.
    float frontFoot = 90;
    float backFoot = 90;
    float spin = 0;     // the whole figure turned clockwise about its hips (flips, tumbles)
    float lift = 0;     // the lowest point of the figure above the ground line
    float shift = 0;    // the hips forward of the picture's middle
    float flutter = 0;  // the sway of the headband tails and belt ends, -1 to 1
    bool hurt = false;  // eyes shut
};

// Sizes in pixels.
struct Build {
    float thigh = 24;
    float shin = 23;
    float upperArm = 17;
    float foreArm = 15;
    float torso = 30;
    float neck = 3;
    float head = 10;  // radius
    float thighWidth = 5.8f;
    float shinWidth = 4.6f;
    float armWidth = 4.4f;
    float foreArmWidth = 3.6f;
    float waist = 8.5f;
    float chest = 11.5f;
    float fist = 4.3f;
    float foot = 9;
    float footWidth = 2.7f;
    float unit = 1;  // one pixel at the frame's size: the measure of belts, eyes and such details
};

enum class Headgear {
    Band,     // hair and a headband with flying tails
    Helmet,   // a steel helmet with a glowing slit and a crest
    Hood,     // a cloth hood in the hair colour, a scarf in the band colour over the chin
    Topknot,  // a shaven head with a knot of hair at the crown
};

struct FighterLook {
    Build build;
    Headgear headgear = Headgear::Band;
    Rgba skin;
    Rgba top;   // jacket, sleeves to the elbow
    Rgba trim;  // lapel and cuffs
    Rgba trousers;
    Rgba belt;
    Rgba band;            // headband, or the helmet's slit
    Rgba hair;            // hair, or the helmet's steel
    bool sleeves = true;  // the jacket covers the upper arms
    bool armour = false;  // a shoulder plate, bracers and boots of the helmet's steel
    bool wings = false;   // feathered wings from between the shoulders, in the wing colour
    Rgba wing;
};

// Joint positions in picture coordinates.
struct Skeleton {
    Point hip;
    Point neck;
    Point head;
    Point frontShoulder;
    Point frontElbow;
    Point frontFist;
    Point backShoulder;
    Point backElbow;
    Point backFist;
    Point frontHip;
    Point frontKnee;
    Point frontAnkle;
    Point frontToe;
    Point backHip;
    Point backKnee;
    Point backAnkle;
    Point backToe;
};

// Where the pose puts the joints in a frame of the given size.
Skeleton poseSkeleton(const Build& build, const Pose& pose, int width, int height);
RgbaImage drawFighter(const FighterLook& look, const Pose& pose, int width, int height);
// avatar1.png: head and shoulders over a round backdrop, for dialogue and the super-move cut-in.
RgbaImage drawPortrait(const FighterLook& look, const Pose& pose);

}  // namespace demo
