#pragma once
// The sides and bottom of a platform beside or over an object: hazards, liquids, walls the object
// bounces off and scrapes along, and bottoms it strikes from below.
#include "world/object_platform_pass.h"

void touchPlatformSides(int plat, ObjectPass& pass);
