#pragma once
// The object types the demo writes in sets: each set keeps a picture folder of its own, and the
// n-th type of a set has its pictures in row n of that folder.

#include <filesystem>
#include <vector>

#include "contentkit/object_type_writer.h"
#include "demo/paint.h"

namespace demo {

inline constexpr int kInFront = 99;  // the draw layer in front of the fighters
// Behaviour 15 moves nothing and names, in its four parameters, types loaded with its own.
inline constexpr int kLoadsOtherTypes = 15;
inline constexpr int kRecoverHealth = 2;  // the pick-up effect that heals

struct DemoObject {
    int type = 0;
    contentkit::ObjectTypeValues values;
    int frameTime = 1;  // frames each picture stays, less one
    std::vector<RgbaImage> frames;
    std::vector<contentkit::ObjCircle> circles;
};

// What every shown object starts with: its size, its first picture, full scale and alpha, and
// its draw layer. Frame 0 has no picture: an object spawned after the frame step of its pass
// would show nothing, and log it, until the next one.
contentkit::ObjectTypeValues shown(int width, int height, int layer);
// A decoration: no gravity and nothing to collide with.
contentkit::ObjectTypeValues decoration(int width, int height, int layer);
// A particle: a decoration in front of the fighters that lives `life` frames, then fades out by
// `fade` a frame.
contentkit::ObjectTypeValues particle(int width, int height, int life, double fade);
// An item in play: it falls, rests and waits to be picked up, with the pick-up `effect`.
contentkit::ObjectTypeValues pickUpItem(int size, int effect);

// A star of `points` tips about (cx, cy), turned by `turn` radians.
Sdf star(float cx, float cy, float outer, float inner, int points, float turn = 0);

// Each object's type file, with the polygon's vertex 0 spanning the picture so that the object
// rests on platforms by half its width, and its pictures.
void writeObjectSet(const std::filesystem::path& gameFolder, int pictureFolder,
                    const std::vector<DemoObject>& objects);

}  // namespace demo
