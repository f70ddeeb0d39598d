#pragma once
// The scenery tiles of the demo maps, gfx/tiles/<set>_<number>.png: what each set holds, the
// size of each picture and where its surface lies, so that the maps can lay them out.

#include <filesystem>

namespace demo::tiles {

// Sets.
constexpr int kGrassSet = 1;  // grass on earth
constexpr int kStoneSet = 2;  // stone cap on ashlar
constexpr int kWoodSet = 3;   // ledges, posts and the lift plate
constexpr int kSceneSet = 4;  // hills, mountains, town, trees, clouds
constexpr int kSkySet = 5;    // sky strips, stars, sun and moon

// Ground blocks, the same numbers in the grass and the stone set. A top tile shows the surface
// kSurfaceDrop pixels below its top edge; fill tiles go under it, side by side and row by row.
constexpr int kTopMiddle = 1;
constexpr int kTopLeftEnd = 2;
constexpr int kTopRightEnd = 3;
constexpr int kFillMiddle = 4;
constexpr int kFillLeftEnd = 5;
constexpr int kFillRightEnd = 6;
constexpr int kGroundTileWidth = 128;
constexpr int kTopTileHeight = 80;
constexpr int kSurfaceDrop = 16;
constexpr int kFillTileHeight = 128;
// Ramps of ground, in both sets: kRampWidth wide, climbing kRampRise to the right or to the
// left, the surface kSurfaceDrop below the top at the high end; the ground under the surface
// reaches kRampFoot below the low end, where it fades into the ground the ramp stands on.
constexpr int kRampUpRight = 7;
constexpr int kRampUpLeft = 8;
constexpr int kRampWidth = 192;
constexpr int kRampRise = 96;
constexpr int kRampFoot = 32;

// A fighter stands on a platform until the middle of his feet is half his width past its end:
// the hero, 32 px wide, 16 px. The pictures of ledges, lifts, plates and strips reach that far
// past their platforms, so that he stands exactly as far as they reach.
constexpr int kStandingReach = 16;

// Wooden ledges: a left end, middle planks and a right end, each kPlankWidth wide with the
// walking surface kPlankDrop pixels below the picture's top; the end pieces reach
// kStandingReach further out, to kLedgeEndWidth.
constexpr int kLedgeLeftEnd = 1;
constexpr int kLedgeMiddle = 2;
constexpr int kLedgeRightEnd = 3;
constexpr int kPost = 4;  // a post kPostWidth wide that holds a deck up from the ground
constexpr int kLiftPlate = 5;
// A gangway kGangwayWidth wide whose walking surface falls kGangwayDrop from its left end, which
// lies kPlankDrop below the picture's top.
constexpr int kGangway = 6;
constexpr int kPlankWidth = 64;
constexpr int kPlankDrop = 2;
constexpr int kPostWidth = 24;
constexpr int kLedgeEndWidth = kPlankWidth + kStandingReach;
constexpr int kLiftWidth = 192;  // the lift's platform; its picture reaches kStandingReach past
constexpr int kLiftPictureWidth = kLiftWidth + 2 * kStandingReach;
constexpr int kLiftDrop = 4;
constexpr int kGangwayWidth = 128;
constexpr int kGangwayDrop = 52;

// Scenery: the far and middle layers repeat every kSceneryTileWidth pixels.
constexpr int kMountains = 1;
constexpr int kHills = 2;
constexpr int kTown = 3;
constexpr int kPine = 4;
constexpr int kBroadleaf = 5;
constexpr int kTuft = 6;
constexpr int kCloud = 7;
// Under the hills and under the town the land goes on down in their darkest colour, one
// kSceneryFillHeight row after another.
constexpr int kHillsFill = 8;
constexpr int kTownFill = 9;
constexpr int kSceneryTileWidth = 512;
constexpr int kSceneryFillHeight = 256;
constexpr int kMountainsHeight = 320;
constexpr int kHillsHeight = 384;
constexpr int kTownHeight = 384;
constexpr int kPineWidth = 96;
constexpr int kPineHeight = 224;
constexpr int kBroadleafWidth = 160;
constexpr int kBroadleafHeight = 208;
constexpr int kTuftHeight = 40;
constexpr int kTuftRoot = 32;  // where the blades leave the ground

// Sky: strips that fill the screen side by side, a star field, the sun and the moon.
constexpr int kDuskSky = 1;
constexpr int kNightSky = 2;
constexpr int kDawnSky = 3;
constexpr int kStars = 4;
constexpr int kSun = 5;
constexpr int kMoon = 6;
constexpr int kSkyStripWidth = 64;
constexpr int kStarsWidth = 512;
constexpr int kSunSize = 320;
constexpr int kMoonSize = 192;

}  // namespace demo::tiles

namespace demo {

// Every tile picture above into gfx/tiles/.
void writeTiles(const std::filesystem::path& gameFolder);

}  // namespace demo
