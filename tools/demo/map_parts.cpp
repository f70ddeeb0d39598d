/*
 * Turns a Layout into a whole map: the pieces of the layers, the platforms, the start points, the
 * camera and the limits of the level. buildMap leads: it works out the view at the start, fills
 * the backdrop, the distant scenery and the world layer, and tints them. The world's pieces and
 * its platforms are made in one pass from the same blocks, ramps and ledges, so that the pictures
 * and the solid shapes stay together. y grows downwards throughout, so a smaller top is a higher
 * surface.
 */
#include "demo/map_parts.h"

#include <algorithm>

#include "demo/landmarks.h"
#include "demo/tiles.h"

namespace demo::parts {

namespace {

using contentkit::MapData;
using contentkit::MapPiece;
using contentkit::MapPlatform;
using contentkit::Rgba;
using namespace tiles;

constexpr int kBlockDepth = 768;  // every block reaches this far below its surface
constexpr int kStartPoints = 4;
constexpr int kStartSpacing = 80;
constexpr int kMaxGridLines = 30;
constexpr int kLevelAbove = 1600;  // the level box reaches this far above the start
constexpr int kLevelBelow = 400;   // and this far below it: a fall under it is lost
// The camera settles on player 1 half a screen to its right and above the middle of its box.
constexpr int kCameraLeftOfStart = 512;
constexpr int kCameraAboveStart = 409;
// The share of the camera's movement that a distant piece goes along with: at 0.85 it slides over
// the screen by 15 px while the camera moves 100.
constexpr float kFarDepthX = 0.85f;
constexpr float kFarDepthY = 0.9f;
constexpr float kMiddleDepthX = 0.6f;
constexpr float kMiddleDepthY = 0.75f;
constexpr float kMountainsTop = 200;  // screen heights at the start
constexpr float kHillsTop = 255;
constexpr float kTownTop = 205;

MapPlatform box(int x, int y, int w, int h) {
    MapPlatform platform;
    platform.x = static_cast<float>(x);
    platform.y = static_cast<float>(y);
    platform.w = w;
    platform.h = h;
    return platform;
}

// A parallax of 1 pins the piece to the screen, so x and y are screen positions here.
MapPiece screenPiece(int set, int number, float x, float y) {
    MapPiece piece = fixedPiece(set, number, x, y);
    piece.parallaxX = 1;
    piece.parallaxY = 1;
    return piece;
}

// A block shows its end where nothing as high adjoins it.
bool showsEnd(const std::vector<Ground>& ground, const Ground& block, int side) {
    for (const Ground& other : ground) {
        const bool touches =
            side < 0 ? other.x + other.width == block.x : other.x == block.x + block.width;
        // The first block whose edge meets this one exactly decides. Beside a block with its top
        // at 400, a neighbour at 460 is lower and the end shows; one at 400 or 340 hides it.
        if (touches) return other.top > block.top;
    }
    return true;
}

void layBlock(std::vector<MapPiece>& world, int set, const Ground& block, bool leftEnd,
              bool rightEnd) {
    // Widths are meant to be whole multiples of the tile: a remainder gets no column.
    const int columns = block.width / kGroundTileWidth;
    for (int c = 0; c < columns; ++c) {
        const bool left = leftEnd && c == 0;
        const bool right = rightEnd && c == columns - 1;
        const float x = static_cast<float>(block.x + c * kGroundTileWidth);
        // A block of one column with both ends free takes the left one.
        const int top = left ? kTopLeftEnd : right ? kTopRightEnd : kTopMiddle;
        const int fill = left ? kFillLeftEnd : right ? kFillRightEnd : kFillMiddle;
        world.push_back(fixedPiece(set, top, x, static_cast<float>(block.top - kSurfaceDrop)));
        for (int y = block.top - kSurfaceDrop + kTopTileHeight; y < block.top + kBlockDepth;
             y += kFillTileHeight) {
            world.push_back(fixedPiece(set, fill, x, static_cast<float>(y)));
        }
    }
}

// The left end piece starts kStandingReach before the ledge, and the right one reaches as far
// past it.
void layLedge(std::vector<MapPiece>& world, const Ledge& ledge) {
    for (int i = 0; i < ledge.planks; ++i) {
        const int number = i == 0                  ? kLedgeLeftEnd
                           : i == ledge.planks - 1 ? kLedgeRightEnd
                                                   : kLedgeMiddle;
        const int x = ledge.x + i * kPlankWidth - (i == 0 ? kStandingReach : 0);
        world.push_back(fixedPiece(kWoodSet, number, static_cast<float>(x),
                                   static_cast<float>(ledge.top - kPlankDrop)));
    }
}

// A block holds its left edge but not its right one, so where two meet, the right-hand one counts.
// Over a gap the height of the start is used instead.
int groundTopAt(const Layout& layout, int x) {
    for (const Ground& block : layout.ground) {
        if (x >= block.x && x < block.x + block.width) return block.top;
    }
    return layout.startY;
}

// A solid outline whose underside lies inside the ground the ramp stands on.
MapPlatform rampPlatform(int x, int low, bool risesRight) {
    const int high = low - kRampRise;
    const int bottom = low + kRampFoot;
    MapPlatform platform = box(x, high, kRampWidth, bottom - high);
    // Clockwise from the upper left corner. The slope is the first edge, so a ramp that rises to
    // the right has its first point low and its second high.
    platform.outline = {{x, risesRight ? low : high},
                        {x + kRampWidth, risesRight ? high : low},
                        {x + kRampWidth, bottom},
                        {x, bottom}};
    return platform;
}

void layRamp(std::vector<MapPiece>& world, MapData& map, const Layout& layout, const Ramp& ramp) {
    // The ramp stands on the ground under its low end. When it rises to the left that is its last
    // pixel column, x + kRampWidth - 1; one further could already be the next block.
    const int low = groundTopAt(layout, ramp.risesRight ? ramp.x : ramp.x + kRampWidth - 1);
    world.push_back(fixedPiece(layout.groundSet, ramp.risesRight ? kRampUpRight : kRampUpLeft,
                               static_cast<float>(ramp.x),
                               static_cast<float>(low - kRampRise - kSurfaceDrop)));
    map.platforms.push_back(rampPlatform(ramp.x, low, ramp.risesRight));
}

std::vector<MapPiece> worldLayer(MapData& map, const Layout& layout) {
    std::vector<MapPiece> world;
    // Starts the platforms afresh, so any others have to be added after this has run.
    map.platforms.clear();
    for (const Ground& block : layout.ground) {
        layBlock(world, layout.groundSet, block, showsEnd(layout.ground, block, -1),
                 showsEnd(layout.ground, block, 1));
        map.platforms.push_back(box(block.x, block.top, block.width, kBlockDepth));
    }
    for (const Ramp& ramp : layout.ramps)
        layRamp(world, map, layout, ramp);
    for (const Ledge& ledge : layout.ledges) {
        layLedge(world, ledge);
        map.platforms.push_back(box(ledge.x, ledge.top, ledge.planks * kPlankWidth, kOneWayHeight));
    }
    return world;
}

std::vector<MapPiece> backdrop(const Layout& layout) {
    std::vector<MapPiece> layer;
    for (int x = 0; x < kScreenWidth; x += kSkyStripWidth) {
        layer.push_back(screenPiece(kSkySet, layout.skyStrip, static_cast<float>(x), 0));
    }
    if (layout.stars) {
        for (int x = 0; x < kScreenWidth; x += kStarsWidth) {
            layer.push_back(screenPiece(kSkySet, kStars, static_cast<float>(x), 0));
        }
    }
    layer.push_back(screenPiece(kSkySet, layout.skyBody, 640, 60));
    return layer;
}

// Where the camera stands at the start, and how far it can travel: distant pieces are placed by
// where they show on the screen at the start, a row of them as far as the travel brings them.
struct View {
    float cameraX;
    float cameraY;
    float travel;
};

void layRow(std::vector<MapPiece>& layer, int number, const View& view, float depthX, float depthY,
            float screenTop) {
    // While the camera travels, the row slides by (1 - depthX) of the way and has to be that much
    // longer: with 6000 px of travel and a depth of 0.85, 900 px on top of the one and a half
    // screens.
    const float end = kScreenWidth * 1.5f + (1 - depthX) * view.travel;
    for (float x = -kScreenWidth / 2.0f; x < end; x += kSceneryTileWidth) {
        MapPiece piece = fixedPiece(kSceneSet, number, view.cameraX + x, view.cameraY + screenTop);
        piece.parallaxX = depthX;
        piece.parallaxY = depthY;
        layer.push_back(piece);
    }
}

void setLayerColour(contentkit::MapLayer& layer, Rgba tint) {
    layer.colorR = tint.r;
    layer.colorG = tint.g;
    layer.colorB = tint.b;
}

// The smallest round cell size that cuts `span` into at most kMaxGridLines cells.
int gridCellFor(int span) {
    constexpr int kStep = 50;
    // Rounded up, with 29 cells between 30 lines: a span of 10000 needs 345, which becomes 350. Up
    // to a span of 7250 the least size of 250 holds.
    const int least = (span + kMaxGridLines - 2) / (kMaxGridLines - 1);
    return std::max(250, (least + kStep - 1) / kStep * kStep);
}

void placeStartPoints(MapData& map, const Layout& layout) {
    map.startPoints.clear();
    for (int i = 0; i < kStartPoints; ++i) {
        // The points all take startY without looking at the ground, which should be level for 240
        // px to the right of the start.
        const int x = layout.startX + i * kStartSpacing;
        map.startPoints.push_back({x, layout.startY, x, layout.startY});
    }
}

}  // namespace

MapPiece fixedPiece(int set, int number, float x, float y) {
    MapPiece piece;
    piece.imgSet = set;
    piece.number = number;
    piece.x = x;
    piece.y = y;
    return piece;
}

// x is the middle of the picture and `top` the surface. A gate 256 high on a surface at 400 gets y
// = 150, and its lowest 6 px lie in the ground.
MapPiece landmarkAt(int number, int width, int height, int x, int top) {
    return fixedPiece(landmarks::kLandmarkSet, number, static_cast<float>(x - width / 2),
                      static_cast<float>(top + landmarks::kLandmarkRoot - height));
}

MapData buildMap(const Layout& layout) {
    MapData map;
    // Needs at least one block, with the leftmost first and the rightmost last, since these two
    // give the sides of the level.
    const int left = layout.ground.front().x;
    const int right = layout.ground.back().x + layout.ground.back().width;
    const View view{static_cast<float>(layout.startX - kCameraLeftOfStart),
                    static_cast<float>(layout.startY - kCameraAboveStart),
                    static_cast<float>(right - left)};
    // The layers have to exist before they are indexed below. The front one gets a tint but no
    // pieces here.
    map.layers = std::vector<contentkit::MapLayer>(kFrontLayer + 1);
    map.layers[kBackdropLayer].pieces = backdrop(layout);
    layRow(map.layers[kFarLayer].pieces, kMountains, view, kFarDepthX, kFarDepthY, kMountainsTop);
    if (layout.distance == Distance::Town) {
        layRow(map.layers[kMiddleLayer].pieces, kTown, view, kMiddleDepthX, kMiddleDepthY,
               kTownTop);
    } else {
        layRow(map.layers[kMiddleLayer].pieces, kHills, view, kMiddleDepthX, kMiddleDepthY,
               kHillsTop);
    }
    map.layers[kWorldLayer].pieces = worldLayer(map, layout);
    setLayerColour(map.layers[kFarLayer], layout.distanceTint);
    setLayerColour(map.layers[kMiddleLayer], layout.distanceTint);
    setLayerColour(map.layers[kWorldLayer], layout.worldTint);
    setLayerColour(map.layers[kFrontLayer], layout.worldTint);
    setLayerColour(map.layers[kBackdropLayer], {255, 255, 255});
    map.clsColor = {12, 16, 38};
    placeStartPoints(map, layout);

    contentkit::MapLevel& level = map.level;
    level.camStartX = static_cast<int32_t>(view.cameraX);
    level.camStartY = static_cast<int32_t>(view.cameraY);
    level.knockRule = 2;
    level.left = left;
    level.right = right;
    level.top = layout.startY - kLevelAbove;
    level.bottom = layout.startY + kLevelBelow;
    level.gridCellWidth = gridCellFor(right - left);
    // The height is 2000 for every layout, so this comes out as 250.
    level.gridCellHeight = gridCellFor(level.bottom - level.top);
    level.layerOn = {1, 1, 0, 0};  // layers 1 and 2 scroll with the camera
    map.music[0] = 1;              // sounds/music1.wav
    return map;
}

}  // namespace demo::parts
