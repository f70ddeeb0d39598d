/*
 * Builds the starting values for common kinds of object and writes whole sets of them to the game
 * folder. The value functions are layered: each richer kind starts from a simpler one and
 * overrides fields, so a change to the basic one reaches them all. Writing ties every type file to
 * its pictures through the folder, row and picture numbers.
 */
#include "demo/object_sets.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "contentkit/character_writer.h"

namespace demo {

namespace {

using contentkit::ObjectTypeFile;
using contentkit::ObjectTypeValues;

constexpr int kAcceptSound = 6;  // an item taken
constexpr float kPi = std::numbers::pi_v<float>;

ObjectTypeFile typeFile(const DemoObject& object, int pictureFolder, int row) {
    ObjectTypeFile file;
    file.values = object.values;
    file.polygon = {
        {static_cast<int32_t>(object.values.width), static_cast<int32_t>(object.values.height)}};
    // Picture numbers start at 1 and must match the paths writeObjectSet writes to: two pictures
    // in row 3 are listed as row 3, numbers 1 and 2.
    for (size_t n = 0; n < object.frames.size(); ++n) {
        file.frames.push_back(
            {object.frameTime, pictureFolder, row, static_cast<int32_t>(n + 1), 0, 0});
    }
    file.circles = object.circles;
    return file;
}

}  // namespace

ObjectTypeValues shown(int width, int height, int layer) {
    ObjectTypeValues v;
    v.width = width;
    v.height = height;
    v.curFrame = 1;
    v.scaleX = 1;
    v.scaleY = 1;
    v.alpha = 1;
    v.layer = layer;
    v.noTrigger = 1;
    return v;
}

ObjectTypeValues decoration(int width, int height, int layer) {
    ObjectTypeValues v = shown(width, height, layer);
    v.floating = 1;
    v.ghostToPlat = 1;
    v.ghostToPlayer = 1;
    v.ghostToObj = 1;
    return v;
}

ObjectTypeValues particle(int width, int height, int life, double fade) {
    ObjectTypeValues v = decoration(width, height, kInFront);
    v.duration = 1;
    v.durationSeq = life;
    v.fadeSpeed = fade;
    return v;
}

ObjectTypeValues pickUpItem(int size, int effect) {
    // Starts from shown rather than decoration, because an item has to fall and land: the floating
    // and platform ghost flags are left alone.
    ObjectTypeValues v = shown(size, size, kInFront);
    v.pickUp = 1;
    v.item = effect;
    v.hitSound = kAcceptSound;
    v.gravity = 0.4;
    v.friction = 0.2;
    v.bounciness = 0.3;
    v.keepRotation = 1;
    v.ghostToObj = 1;
    v.life = 1;
    v.weight = 1;
    return v;
}

Sdf star(float cx, float cy, float outer, float inner, int points, float turn) {
    std::vector<Point> corners;
    for (int k = 0; k < 2 * points; ++k) {
        // Corners alternate between tip and notch, the first tip straight up when `turn` is 0.
        // With 4 points they are 45 degrees apart, tips at 0, 90, 180 and 270, clockwise as y
        // grows downward.
        const float angle = turn + kPi * static_cast<float>(k) / static_cast<float>(points);
        const float r = k % 2 == 0 ? outer : inner;
        corners.push_back({cx + r * std::sin(angle), cy - r * std::cos(angle)});
    }
    return polygon(std::move(corners));
}

void writeObjectSet(const std::filesystem::path& gameFolder, int pictureFolder,
                    const std::vector<DemoObject>& objects) {
    for (size_t i = 0; i < objects.size(); ++i) {
        const DemoObject& object = objects[i];
        // The row comes from the place in the list, so reordering `objects` renumbers the
        // pictures; type file and pictures must be written with the same row.
        const int row = static_cast<int>(i) + 1;
        contentkit::writeObjectType(gameFolder / contentkit::objectTypePath(object.type),
                                    typeFile(object, pictureFolder, row));
        for (size_t n = 0; n < object.frames.size(); ++n) {
            contentkit::writePng(gameFolder / contentkit::frameImagePath(pictureFolder, row,
                                                                         static_cast<int>(n + 1)),
                                 object.frames[n]);
        }
    }
}

}  // namespace demo
