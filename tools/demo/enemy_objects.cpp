#include "demo/enemy_objects.h"

#include "demo/object_sets.h"
#include "demo/objects.h"
#include "demo/paint.h"
#include "demo/palette.h"

namespace demo {

namespace {

using namespace palette;
using contentkit::ObjectTypeValues;

// The enemies' objects keep a picture folder of their own, so that they never share a row with
// the demo's other objects.
constexpr int kEnemyObjectFolder = 83;
constexpr int kHitSound = 65;

// A steel blade pointing forward (right) with a wrapped grip and a ring at its end; the second
// picture catches the light along the edge.
RgbaImage knifePicture(bool glint) {
    const int w = kThrowingKnifeWidth;
    const int h = kThrowingKnifeHeight;
    RgbaImage image(w, h);
    const Box all{0, 0, w, h};
    const float mid = h / 2.0f;
    const Sdf blade = polygon({{11, mid - 2.6f},
                               {w - 7.0f, mid - 2.2f},
                               {w - 1.0f, mid},
                               {w - 7.0f, mid + 2.4f},
                               {11, mid + 2.6f}});
    fillShape(
        image, all, blade,
        bevelled(blade, verticalGradient(mid - 3, mid + 3, {{0, kIce}, {1, kSteel}}), 1.2f, 0.6f));
    if (glint) {
        fillShape(image, all,
                  polygon({{14, mid - 1.6f},
                           {w - 6.0f, mid - 1.3f},
                           {w - 4.0f, mid - 0.6f},
                           {14, mid - 0.8f}}),
                  solid(kWhite), 0.9f);
    }
    fillShape(image, all, roundedBox(9, mid - 3.8f, 3, 7.6f, 1), solid(kGoldDark));
    const Sdf grip = roundedBox(3, mid - 2, 7, 4, 1.5f);
    fillShape(image, all, grip, solid({74, 46, 34}));
    for (float x : {4.5f, 7.0f})
        fillShape(image, all, roundedBox(x, mid - 2.2f, 1, 4.4f, 0.5f), solid({150, 110, 70}));
    fillShape(image, all, outline(circle(2.2f, mid, 1.6f), 1.0f), solid(kSteel));
    return image;
}

ObjectTypeValues knifeValues() {
    ObjectTypeValues v = shown(kThrowingKnifeWidth, kThrowingKnifeHeight, kInFront);
    v.hurt = 1;
    v.damage = 4;
    v.knockAngle = 30;
    v.knockPower = 2;
    v.knockFixed = 9;  // a short stagger back, however battered the victim is
    v.knockTime = 16;
    v.blockStun = 10;
    v.charAniGroup = 1;  // blockable
    v.oneShot = 1;
    v.life = 1;
    v.hitSpawnType = kSmallSparkType;
    v.hitSound = kHitSound;
    v.gravity = 0.1;
    v.rotateToMotion = 1;
    v.ghostToObj = 1;
    v.impactBurst = 1;
    v.burstType = kSmallSparkType;
    v.burstCount = 1;
    v.duration = 1;
    v.durationSeq = 120;
    v.fadeSpeed = 0.2;
    v.offScreenDie = 200;
    return v;
}

}  // namespace

void writeEnemyObjects(const std::filesystem::path& gameFolder) {
    constexpr int kKnifeFrameTime = 2;
    const DemoObject knife{kThrowingKnifeType,
                           knifeValues(),
                           kKnifeFrameTime,
                           {knifePicture(false), knifePicture(true)},
                           {{0, 0, kThrowingKnifeHeight + 4}}};
    writeObjectSet(gameFolder, kEnemyObjectFolder, {knife});
}

}  // namespace demo
