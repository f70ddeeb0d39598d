#pragma once
// The top of a platform under an object: landing and resting on it, riding it, rolling off its
// edges and down its slopes, bouncing, splashing into liquid and striking switches from above.
#include "world/object_platform_pass.h"

enum class TopContact {
    Done,   // the platform is done with this object
    Sides,  // its sides and bottom are tested next
};

TopContact touchPlatformTop(int plat, ObjectPass& pass);
