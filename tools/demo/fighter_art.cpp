/*
 * Draws a fighter from a build, a look and a pose, as a whole figure or as a head and shoulders in
 * a gold frame. The pose's angles become joint positions, the joints become limbs with a signed
 * distance and a surface normal, and drawPart turns those into shaded, rimmed pixels. Nothing is
 * sorted by depth: a part covers whatever was painted before it, so the order of the calls in
 * drawFigure and in the functions below it decides what lies in front. Picture y grows downward
 * and the fighter faces right, so up is (0, -1) and forward is (1, 0).
 */
#include "demo/fighter_art.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

#include "demo/palette.h"

namespace demo {

namespace {

using namespace palette;

constexpr float kDegrees = std::numbers::pi_v<float> / 180;
constexpr Rgba kInk{14, 14, 30};
// Both the shadow side of a part and the far limbs are mixed toward this blue, so a change shifts
// the two together.
constexpr Rgba kDepthShade{20, 24, 56};
constexpr float kOutline = 1.4f;

Point operator+(Point a, Point b) {
    return {a.x + b.x, a.y + b.y};
}

Point operator-(Point a, Point b) {
    return {a.x - b.x, a.y - b.y};
}

Point operator*(Point a, float s) {
    return {a.x * s, a.y * s};
}

float dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}

float lengthOf(Point a) {
    return std::hypot(a.x, a.y);
}

// A zero vector has no direction, so it yields straight up instead of a division by zero; two
// joints in the same place still give the torso and the head a usable axis.
Point unit(Point a) {
    const float length = lengthOf(a);
    return length > 0 ? a * (1 / length) : Point{0, -1};
}

// A quarter turn clockwise on the picture: from the way up to the way forward.
Point forwardOf(Point up) {
    return {-up.y, up.x};
}

float clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// The unit direction of an angle measured from straight down toward the front.
Point along(float degrees) {
    // 0 gives (0, 1), straight down; 90 gives (1, 0), forward; 180 gives (0, -1), up. The skeleton
    // therefore uses 180 - lean, which tips the torso forward for a positive lean.
    return {std::sin(degrees * kDegrees), std::cos(degrees * kDegrees)};
}

// With y growing downward a positive angle turns clockwise on the picture: 90 degrees takes a
// point above the centre to the same distance in front of it.
Point turned(Point p, Point centre, float degrees) {
    const float c = std::cos(degrees * kDegrees);
    const float s = std::sin(degrees * kDegrees);
    const Point d = p - centre;
    return {centre.x + d.x * c - d.y * s, centre.y + d.x * s + d.y * c};
}

// ---- The skeleton ----

template <typename Step>
void forEachJoint(Skeleton& k, Step step) {
    // Spinning and moving the figure both go through this list. A joint added to Skeleton must be
    // added here too, or it stays behind when the rest of the body moves.
    for (Point* joint :
         {&k.hip, &k.neck, &k.head, &k.frontShoulder, &k.frontElbow, &k.frontFist, &k.backShoulder,
          &k.backElbow, &k.backFist, &k.frontHip, &k.frontKnee, &k.frontAnkle, &k.frontToe,
          &k.backHip, &k.backKnee, &k.backAnkle, &k.backToe})
        step(*joint);
}

// The joints with the hips at the origin.
Skeleton skeletonAtHips(const Build& b, const Pose& p) {
    Skeleton k;
    const Point up = along(180 - p.lean);
    const Point front = forwardOf(up);
    // Up the body the joints hang on the tilted torso axis, so a lean carries neck, head,
    // shoulders and hip sockets with it. The angles of arms and legs are absolute, measured from
    // straight down, so a lean shifts an arm's root but does not swing the arm.
    k.neck = up * b.torso;
    k.head = k.neck + along(180 - p.lean - p.nod) * (b.neck + b.head);
    const Point shoulder = k.neck - up * (b.armWidth * 0.8f + 2 * b.unit);
    k.frontShoulder = shoulder + front * b.unit;
    k.backShoulder = shoulder - front * (1.5f * b.unit);
    k.frontElbow = k.frontShoulder + along(p.frontArm.upper) * b.upperArm;
    k.frontFist = k.frontElbow + along(p.frontArm.lower) * b.foreArm;
    k.backElbow = k.backShoulder + along(p.backArm.upper) * b.upperArm;
    k.backFist = k.backElbow + along(p.backArm.lower) * b.foreArm;
    k.frontHip = front * (1.5f * b.unit);
    k.backHip = front * (-1.5f * b.unit);
    k.frontKnee = k.frontHip + along(p.frontLeg.upper) * b.thigh;
    k.frontAnkle = k.frontKnee + along(p.frontLeg.lower) * b.shin;
    // The foot's angle is added to that of the shin: with a shin at 0 and a foot at 90 the toe
    // points straight forward, and it keeps that right angle when the shin swings.
    k.frontToe = k.frontAnkle + along(p.frontLeg.lower + p.frontFoot) * b.foot;
    k.backKnee = k.backHip + along(p.backLeg.upper) * b.thigh;
    k.backAnkle = k.backKnee + along(p.backLeg.lower) * b.shin;
    k.backToe = k.backAnkle + along(p.backLeg.lower + p.backFoot) * b.foot;
    // The spin comes last, once the joints are in place, so that it turns the finished pose about
    // the hips as one rigid figure.
    forEachJoint(k, [&](Point& joint) { joint = turned(joint, {0, 0}, p.spin); });
    return k;
}

// Starts inside out, so that the first part measured replaces all three values. There is no top,
// since placing the figure needs only its sides and its lowest edge.
struct Extent {
    float left = 1e9f;
    float right = -1e9f;
    float bottom = -1e9f;
};

// How far the figure reaches, measured from its hips.
Extent extentOf(const Build& b, const Skeleton& k) {
    // Each joint counts with about the thickness of the flesh drawn round it, so that the skin of
    // the lowest part meets the ground and not its bone. Hair, wings, tails and the dark rim are
    // left out and do not move the figure.
    const std::initializer_list<std::pair<Point, float>> parts = {
        {k.head, b.head + 1},
        {k.neck, b.chest},
        {k.hip, b.thighWidth},
        {k.frontFist, b.fist},
        {k.backFist, b.fist},
        {k.frontElbow, b.armWidth},
        {k.backElbow, b.armWidth},
        {k.frontKnee, b.shinWidth},
        {k.backKnee, b.shinWidth},
        {k.frontAnkle, b.footWidth + 0.8f},
        {k.backAnkle, b.footWidth + 0.8f},
        {k.frontToe, b.footWidth},
        {k.backToe, b.footWidth}};
    Extent extent;
    for (const auto& [point, radius] : parts) {
        extent.left = std::min(extent.left, point.x - radius);
        extent.right = std::max(extent.right, point.x + radius);
        extent.bottom = std::max(extent.bottom, point.y + radius);
    }
    return extent;
}

void moveBy(Skeleton& k, Point by) {
    forEachJoint(k, [&](Point& joint) { joint = joint + by; });
}

// The values go in by position, so they must follow the order of Build's fields, and a field added
// to Build needs its scaled value here. Joint distances and thicknesses grow by the same factor,
// which keeps the proportions.
Build scaledBuild(const Build& b, float s) {
    return {b.thigh * s,        b.shin * s,  b.upperArm * s,   b.foreArm * s,   b.torso * s,
            b.neck * s,         b.head * s,  b.thighWidth * s, b.shinWidth * s, b.armWidth * s,
            b.foreArmWidth * s, b.waist * s, b.chest * s,      b.fist * s,      b.foot * s,
            b.footWidth * s,    b.unit * s};
}

// ---- Shapes: a signed distance and the normal of the rounded surface there ----

struct Hit {
    float d = 1e9f;
    float nx = 0;
    float ny = 0;
    float nz = 1;
};

// A limb: a segment whose thickness runs from `ra` at `a` to `rb` at `b`, round like a cylinder.
struct Capsule {
    // A point is projected onto the segment and compared with the thickness at that spot. With ra
    // 6 and rb 4, a point level with the middle and 3 away from the axis meets radius 5: d is -2,
    // the depth 0.6 and nz 0.8.
    Point a;
    Point b;
    float ra;
    float rb;

    Hit at(Point p) const {
        const Point ab = b - a;
        const float span = dot(ab, ab);
        // When both ends coincide, as in ball(), there is no direction to project on; t stays 0
        // and the shape is a circle of radius ra.
        const float t = span > 0 ? clamp01(dot(p - a, ab) / span) : 0;
        const float radius = ra + (rb - ra) * t;
        const Point v = p - (a + ab * t);
        const float distance = lengthOf(v);
        Hit hit;
        hit.d = distance - radius;
        // Depth runs from 0 on the axis to 1 at the edge and stays 1 outside, so the root below
        // never gets a negative value and pixels just past the edge are lit like the edge itself.
        const float depth = radius > 0 ? std::min(distance / radius, 1.0f) : 1.0f;
        if (distance > 0) {
            hit.nx = v.x / distance * depth;
            hit.ny = v.y / distance * depth;
        }
        hit.nz = std::sqrt(std::max(0.0f, 1 - depth * depth));
        return hit;
    }

    Box box(float margin) const {
        const float left = std::min(a.x - ra, b.x - rb);
        const float top = std::min(a.y - ra, b.y - rb);
        const float right = std::max(a.x + ra, b.x + rb);
        const float bottom = std::max(a.y + ra, b.y + rb);
        // The cast drops the fraction of the margin and the 2 makes up for it, with room for the
        // soft edge: a rim of 1.4 gives 3 pixels on each side.
        return boxAround(left, top, right - left, bottom - top, static_cast<int>(margin) + 2);
    }
};

Capsule ball(Point centre, float radius) {
    return {centre, centre, radius, radius};
}

// A rounded shape cut down to where `keep` (a signed distance, negative inside) allows; the
// cut edges get the outline too.
template <typename Keep>
struct Cut {
    Capsule shape;
    Keep keep;

    Hit at(Point p) const {
        Hit hit = shape.at(p);
        // The larger of two distances is inside only where both are. The normal stays that of the
        // uncut shape, so a cap or a strap is shaded as part of the round body it lies on.
        hit.d = std::max(hit.d, keep(p));
        return hit;
    }
    // Cutting can only take away, so the box of the whole shape still holds the result, if
    // loosely.
    Box box(float margin) const { return shape.box(margin); }
};

template <typename Keep>
Cut<Keep> cut(Capsule shape, Keep keep) {
    return {shape, keep};
}

// Signed distance to the side of a line where dot(p - origin, normal) >= offset.
auto beyond(Point origin, Point normal, float offset) {
    // The normal must have length 1 for the result to be in pixels; otherwise the rim along the
    // cut would come out too thick or too thin.
    return [=](Point p) { return offset - dot(p - origin, normal); };
}

// Two limbs drawn as one part. The nearer surface wins, so the rim runs round the pair and no dark
// line appears where they meet, as it would if they were drawn one after the other.
struct Union {
    Capsule first;
    Capsule second;

    Hit at(Point p) const {
        const Hit a = first.at(p);
        const Hit b = second.at(p);
        return a.d < b.d ? a : b;
    }
    Box box(float margin) const {
        const Box a = first.box(margin);
        const Box b = second.box(margin);
        const int left = std::min(a.x, b.x);
        const int top = std::min(a.y, b.y);
        return {left, top, std::max(a.x + a.width, b.x + b.width) - left,
                std::max(a.y + a.height, b.y + b.height) - top};
    }
};

// ---- Painting ----

// Light from the top left and in front, as on the rest of the demo's pictures.
constexpr float kLightX = -0.42f;
// Negative x and y point left and up on the picture. The three parts together have a length of
// almost exactly 1, so the light value below is close to a plain cosine.
constexpr float kLightY = -0.55f;
constexpr float kLightZ = 0.72f;

Rgba litColour(Rgba base, const Hit& hit) {
    // A surface facing the viewer gets 0.72, which is above kMid and so lies (0.72 - 0.55) / 0.45,
    // about 0.38, of the way from base to bright. Surfaces turned away to the lower right clamp to
    // 0 and take the full shadow colour. Both ramps meet in the base colour at kMid, so no step
    // shows.
    const float light = clamp01(hit.nx * kLightX + hit.ny * kLightY + hit.nz * kLightZ);
    const Rgba shadow = mix(darker(base, 0.45f), kDepthShade, 0.25f);
    const Rgba bright = lighter(base, 0.32f);
    constexpr float kMid = 0.55f;
    return light < kMid ? mix(shadow, base, light / kMid)
                        : mix(base, bright, (light - kMid) / (1 - kMid));
}

Rgba recede(Rgba colour) {
    return mix(colour, kDepthShade, 0.34f);
}

// Holds a reference to the picture, so it must not outlive the image it paints on.
struct Ink {
    RgbaImage& image;
    float outline;  // width of the dark rim round every part
    bool behind;    // the far-side limbs, drawn darker
};

template <typename Shape>
void drawPart(const Ink& ink, const Shape& shape, Rgba base, bool rimmed = true) {
    // A part without a rim adds no ink, which suits small marks such as eyes and the lapel that
    // the outline would swallow.
    const float rim = rimmed ? ink.outline : 0;
    const Rgba colour = ink.behind ? recede(base) : base;
    const Box box = shape.box(rim);
    // Clipping to the picture keeps the loops on real pixels; a limb that reaches past the border
    // is simply cut off there.
    const int top = std::max(box.y, 0);
    const int bottom = std::min(box.y + box.height, ink.image.height);
    const int left = std::max(box.x, 0);
    const int right = std::min(box.x + box.width, ink.image.width);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const Hit hit = shape.at({x + 0.5f, y + 0.5f});
            // Coverage falls from 1 to 0 over one pixel centred on the edge. With a rim of 1.4, a
            // pixel at d 1.0 gets 0.9 ink and no colour; at d 0 it gets full ink with half colour
            // on top, which blends the rim softly into the part.
            const float rimCover = clamp01(0.5f - (hit.d - rim));
            if (rimCover <= 0) continue;
            if (rimmed) blendPixel(ink.image, x, y, kInk, rimCover);
            const float cover = clamp01(0.5f - hit.d);
            if (cover > 0) blendPixel(ink.image, x, y, litColour(colour, hit), cover);
        }
    }
}

Point between(Point a, Point b, float t) {
    return a + (b - a) * t;
}

// Joints in order from the body outward, so arms and legs can share one type.
struct Limb {
    Point root;
    Point joint;
    Point end;
    Point tip;  // toe; the fist for arms
};

void drawArm(const Ink& ink, const FighterLook& look, const Limb& arm, Point up) {
    const Build& b = look.build;
    const float u = b.unit;
    const Rgba sleeve = look.sleeves ? look.top : look.skin;
    drawPart(ink, Capsule{arm.root, arm.joint, b.armWidth + 0.6f * u, b.armWidth}, sleeve);
    if (look.armour) {
        const Point plate = arm.root + up * u;
        drawPart(ink,
                 cut(ball(plate, b.armWidth + 3.2f * u), beyond(plate, up, -b.armWidth * 0.7f)),
                 look.hair);
    }
    drawPart(ink, Capsule{arm.joint, arm.end, b.foreArmWidth + 0.3f * u, b.foreArmWidth - 0.3f * u},
             look.skin);
    // The cuff comes after the forearm because it must cover the elbow; it reaches 0.32 of the way
    // down and widens toward its open end.
    if (look.sleeves) {
        drawPart(ink,
                 Capsule{arm.joint, between(arm.joint, arm.end, 0.32f), b.armWidth + 0.2f * u,
                         b.armWidth + 0.7f * u},
                 look.top);
    }
    if (look.armour) {
        drawPart(ink,
                 Capsule{between(arm.joint, arm.end, 0.35f), between(arm.joint, arm.end, 0.85f),
                         b.foreArmWidth + u, b.foreArmWidth + 0.7f * u},
                 look.hair);
    }
    drawPart(ink, ball(arm.end, b.fist), look.skin);
}

void drawLeg(const Ink& ink, const FighterLook& look, const Limb& leg) {
    const Build& b = look.build;
    const float u = b.unit;
    const Rgba footColour = look.armour ? darker(look.hair, 0.35f) : look.skin;
    // Painted from the foot upward, so that the trouser leg covers the ankle and the thigh covers
    // the top of the shin.
    drawPart(ink, Capsule{leg.end, leg.tip, b.footWidth, b.footWidth * 0.8f}, footColour);
    drawPart(ink, Capsule{leg.joint, leg.end, b.shinWidth + 0.3f * u, b.shinWidth + 0.6f * u},
             look.trousers);
    if (look.armour) {
        drawPart(ink,
                 Capsule{between(leg.joint, leg.end, 0.45f), leg.end, b.shinWidth + 0.8f * u,
                         b.shinWidth + 0.9f * u},
                 footColour);
    }
    drawPart(ink, Capsule{leg.root, leg.joint, b.thighWidth, b.shinWidth + 0.5f * u},
             look.trousers);
}

void drawTorso(const Ink& ink, const FighterLook& look, const Skeleton& k) {
    const Build& b = look.build;
    const float u = b.unit;
    const Point up = unit(k.neck - k.hip);
    const Point front = forwardOf(up);
    const float hips = b.thighWidth + 0.8f * u;
    drawPart(ink, Capsule{k.backHip, k.frontHip, hips, hips}, look.trousers);
    const Point waist = k.hip + up * (2 * u);
    const Capsule body{waist, k.neck - up * (b.chest * 0.5f), b.waist, b.chest};
    // The straps and lapels below run past the torso's edge; cutting them with this distance trims
    // them to its outline. It refers to the local body, so it may only be used within this call.
    const auto onBody = [&](Point p) { return body.at(p).d; };
    drawPart(ink, body, look.top);
    if (look.armour) {
        // A steel strap from the back hip to the front shoulder.
        const Capsule strap{waist - front * b.waist, k.neck + front * (b.chest * 0.6f), 1.6f * u,
                            1.6f * u};
        drawPart(ink, cut(strap, onBody), look.hair);
    } else {
        // The jacket's open collar and its lapel running down to the belt.
        const Point collar = k.neck + front * (1.5f * u);
        const Point chestFront = k.neck - up * (b.chest * 1.1f) + front * (b.chest * 0.55f);
        const Sdf opening = polygon(
            {collar + up * (2 * u), k.neck + front * (b.chest + u) + up * (2 * u), chestFront});
        drawPart(ink, cut(body, [&](Point p) { return opening(p.x, p.y); }), look.skin);
        const Capsule lapel{chestFront, waist + front * (b.waist * 0.8f) + up * (2 * u), 0.9f * u,
                            0.9f * u};
        drawPart(ink, cut(lapel, onBody), look.trim, false);
    }
    // The belt is painted last to hide the seam between jacket and trousers. Its middle lies 3
    // units above the hip, the height drawBeltEnds uses for the knot, so the two must change
    // together.
    const Point beltBack = waist - front * (b.waist + 0.4f * u) + up * u;
    const Point beltFront = waist + front * (b.waist + 0.4f * u) + up * u;
    drawPart(ink, Capsule{beltBack, beltFront, 2.4f * u, 2.4f * u}, look.belt);
}

void drawBeltEnds(const Ink& ink, const FighterLook& look, const Skeleton& k, float flutter) {
    const Build& b = look.build;
    const float u = b.unit;
    const Point up = unit(k.neck - k.hip);
    const Point front = forwardOf(up);
    const Point knot = k.hip + up * (3 * u) + front * (b.waist + 0.6f * u);
    const Point down = up * -1.0f;
    // Down here is the torso's own down, so the ends turn with a spinning body. At flutter 0 the
    // first end slants forward 0.35 for 1 down, about 19 degrees; at flutter 1 it is 0.6, about 31
    // degrees.
    const Point first = unit(down + front * (0.35f + 0.25f * flutter));
    const Point second = unit(down + front * (0.1f + 0.25f * flutter));
    drawPart(ink, Capsule{knot, knot + first * (5.5f * u), 1.3f * u, u}, look.belt);
    drawPart(ink, Capsule{knot, knot + second * (4.5f * u), 1.3f * u, u}, look.belt);
    drawPart(ink, ball(knot, 2 * u), look.belt);
}

// The head's own axes. Headgear and features are offsets along up and front in parts of the
// radius, so they follow a nod or a spin without any angles of their own.
struct HeadFrame {
    Point centre;
    Point up;
    Point front;
    float radius;
    float unit;
};

HeadFrame headFrame(const Build& b, const Skeleton& k) {
    const Point up = unit(k.head - k.neck);
    return {k.head, up, forwardOf(up), b.head, b.unit};
}

void drawTails(const Ink& ink, const FighterLook& look, const HeadFrame& h, float flutter) {
    const float u = h.unit;
    const Point back = h.front * -1.0f;
    const Point down = h.up * -1.0f;
    // The height of 0.56 radii is that of the headband's middle in drawHair, so the tails leave
    // the head where the band ends.
    const Point anchor = h.centre + back * (h.radius * 0.85f) + h.up * (h.radius * 0.56f);
    for (const auto& [angle, length] : {std::pair{28.0f, 12.0f}, std::pair{52.0f, 9.5f}}) {
        // The angle runs from straight back toward down. At flutter 0 the tails hang 28 and 52
        // degrees below level; at -1 they rise to 0 and 24.
        const float a = (angle + 28 * flutter) * kDegrees;
        const Point way = unit(back * std::cos(a) + down * std::sin(a));
        drawPart(ink, Capsule{anchor, anchor + way * (length * u), 1.9f * u, 0.9f * u}, look.band);
    }
}

// Four feathers fanned up and back from between the shoulders; the flutter beats them.
void drawWing(const Ink& ink, const FighterLook& look, const Skeleton& k, float spread,
              float flutter) {
    const Build& b = look.build;
    const Point up = unit(k.neck - k.hip);
    const Point back = forwardOf(up) * -1.0f;
    const Point root = between(k.backShoulder, k.frontShoulder, 0.5f) + back * (b.chest * 0.5f);
    for (int feather = 0; feather < 4; ++feather) {
        // Measured from up toward the back. A spread of 22 without flutter puts the feathers at
        // 22, 40, 58 and 76 degrees, while their lengths shrink from 1.45 to 0.97 torso lengths.
        const float a = (spread + 18.0f * static_cast<float>(feather) + 14 * flutter) * kDegrees;
        const Point way = unit(up * std::cos(a) + back * std::sin(a));
        const float length = b.torso * (1.45f - 0.16f * static_cast<float>(feather));
        drawPart(ink, Capsule{root, root + way * length, b.armWidth * 1.3f, b.armWidth * 0.45f},
                 feather % 2 == 0 ? look.wing : lighter(look.wing, 0.18f));
    }
}

void drawHair(const Ink& ink, const FighterLook& look, const HeadFrame& h) {
    const float r = h.radius;
    const Point c = h.centre;
    drawPart(ink, ball(c + h.up * (r * 0.92f) - h.front * (r * 0.5f), r * 0.36f), look.hair);
    // Two regions joined by the smaller distance: the crown, above 0.22 radii and not far forward,
    // and the nape, behind the ear line and reaching lower. For a radius of 10 the crown starts
    // 2.2 above the centre and the nape goes down to 4.5 below it, which leaves the face bare.
    const auto cap = [=](Point p) {
        const float up = dot(p - c, h.up);
        const float ahead = dot(p - c, h.front);
        const float crown = std::max(0.22f * r - up, ahead - 0.25f * r);
        const float nape = std::max(ahead + 0.28f * r, -0.45f * r - up);
        return std::min(crown, nape);
    };
    drawPart(ink, cut(ball(c, r + 0.7f * h.unit), cap), look.hair);
    // A stripe 0.15 radii to either side of its middle. It is cut from a slightly larger ball than
    // the hair, so it stands out over it.
    const auto band = [=](Point p) { return std::abs(dot(p - c, h.up) - 0.56f * r) - 0.15f * r; };
    drawPart(ink, cut(ball(c, r + h.unit), band), look.band);
}

void drawHelmet(const Ink& ink, const FighterLook& look, const HeadFrame& h) {
    const float r = h.radius;
    const float u = h.unit;
    const Point c = h.centre;
    const Point top = c + h.up * (r + 0.3f * u);
    const Sdf crest = polygon({top + h.front * (r * 0.35f), top - h.front * (r * 0.55f),
                               top - h.front * (r * 1.25f) + h.up * (r * 0.75f)});
    // The ball gives the flat triangle its rounded shading and its drawing area; whatever lies
    // outside the ball is not drawn, so a larger crest needs a larger ball.
    const Capsule crestBounds = ball(top - h.front * (r * 0.4f), r * 1.1f);
    drawPart(ink, cut(crestBounds, [&](Point p) { return crest(p.x, p.y); }), look.band);
    // Keeps everything above a line just under the head's centre, and behind that a neck guard
    // down to 0.78 radii, so the lower face stays open.
    const auto shell = [=](Point p) {
        const float up = dot(p - c, h.up);
        const float ahead = dot(p - c, h.front);
        return std::min(-up - 0.12f * r, std::max(ahead + 0.2f * r, -0.78f * r - up));
    };
    drawPart(ink, cut(ball(c, r + 1.4f * u), shell), look.hair);
    const Point slit = c + h.up * (r * 0.12f);
    drawPart(ink,
             Capsule{slit + h.front * (r * 0.2f), slit + h.front * (r * 1.1f), 1.3f * u, 1.1f * u},
             lighter(look.band, 0.4f), false);
}

void drawFace(const Ink& ink, const FighterLook& look, const HeadFrame& h) {
    const float r = h.radius;
    const Point c = h.centre;
    const Capsule nose = ball(c + h.front * (r * 0.97f) - h.up * (r * 0.14f), r * 0.17f);
    drawPart(ink, Union{ball(c, r), nose}, look.skin);
}

// Ear, eye and brow, over the hair.
void drawFeatures(const Ink& ink, const FighterLook& look, const HeadFrame& h, bool hurt) {
    const float r = h.radius;
    const float u = h.unit;
    const Point c = h.centre;
    drawPart(ink, ball(c - h.front * (r * 0.12f) - h.up * (r * 0.08f), r * 0.18f),
             darker(look.skin, 0.12f), false);
    const Point eye = c + h.front * (r * 0.55f) + h.up * (r * 0.1f);
    const Rgba dark = darker(look.hair, 0.5f);
    // A hurt fighter's eye is a flat line along the face, an open one a short upright stroke.
    if (hurt) {
        drawPart(
            ink,
            Capsule{eye - h.front * (r * 0.16f), eye + h.front * (r * 0.12f), 0.7f * u, 0.7f * u},
            dark, false);
    } else {
        drawPart(ink,
                 Capsule{eye - h.up * (r * 0.1f), eye + h.up * (r * 0.1f), 0.85f * u, 0.85f * u},
                 dark, false);
    }
    const Point brow = eye + h.up * (r * 0.24f);
    drawPart(ink,
             Capsule{brow - h.front * (r * 0.2f) + h.up * (r * 0.06f),
                     brow + h.front * (r * 0.2f) - h.up * (r * 0.05f), 0.65f * u, 0.65f * u},
             dark, false);
}

// The hood falls from the head to the shoulders behind and leaves the face open; the scarf
// covers mouth and chin.
void drawHood(const Ink& ink, const FighterLook& look, const HeadFrame& h, bool hurt) {
    const float r = h.radius;
    const float u = h.unit;
    const Point c = h.centre;
    // The cloth at the back goes first, then the features, the scarf over the mouth and last the
    // shell, whose edge has to lie on top of them all.
    drawPart(ink,
             Capsule{c - h.front * (r * 0.45f) - h.up * (r * 0.2f),
                     c - h.front * (r * 0.6f) - h.up * (r * 1.5f), r * 0.55f, r * 0.5f},
             look.hair);
    drawFeatures(ink, look, h, hurt);
    const auto scarf = [=](Point p) {
        return std::max(dot(p - c, h.up) + 0.3f * r, -0.1f * r - dot(p - c, h.front));
    };
    drawPart(ink, cut(ball(c, r + 0.6f * u), scarf), look.band);
    // The smaller distance joins three regions: the back of the head, the brow above 0.5 radii and
    // the strip below -0.85. What remains open is a window in front, between those two heights.
    const auto shell = [=](Point p) {
        const float up = dot(p - c, h.up);
        const float ahead = dot(p - c, h.front);
        return std::min(ahead + 0.05f * r, std::min(0.5f * r - up, up + 0.85f * r));
    };
    drawPart(ink, cut(ball(c, r + 2 * u), shell), look.hair);
}

void drawTopknot(const Ink& ink, const FighterLook& look, const HeadFrame& h, bool hurt) {
    const float r = h.radius;
    const Point c = h.centre;
    // No hair cap is drawn, so the skin from drawFace remains as a bare scalp under the knot.
    drawFeatures(ink, look, h, hurt);
    const Point knot = c + h.up * (r * 1.05f) - h.front * (r * 0.3f);
    drawPart(ink,
             Capsule{knot, knot - h.front * (r * 0.55f) - h.up * (r * 0.1f), r * 0.2f, r * 0.12f},
             look.hair);
    drawPart(ink, ball(knot, r * 0.3f), look.hair);
    drawPart(ink, ball(knot - h.up * (r * 0.22f), r * 0.14f), look.band);
}

void drawHead(const Ink& ink, const FighterLook& look, const Skeleton& k, const Pose& pose) {
    const Build& b = look.build;
    const HeadFrame h = headFrame(b, k);
    drawPart(ink, Capsule{k.neck, k.head, b.head * 0.42f, b.head * 0.42f}, look.skin);
    drawFace(ink, look, h);
    // Features come after the hair but before the hood's shell, which is why each headgear places
    // them itself. The helmet takes no hurt flag, so a hurt pose leaves it unchanged.
    switch (look.headgear) {
        case Headgear::Band:
            drawHair(ink, look, h);
            drawFeatures(ink, look, h, pose.hurt);
            break;
        case Headgear::Helmet:
            drawHelmet(ink, look, h);
            break;
        case Headgear::Hood:
            drawHood(ink, look, h, pose.hurt);
            break;
        case Headgear::Topknot:
            drawTopknot(ink, look, h, pose.hurt);
            break;
    }
}

void drawFigure(RgbaImage& image, const FighterLook& look, const Pose& pose, const Skeleton& k,
                float outline) {
    // Both inks paint on the same picture and differ only in the darkening of the far side.
    const Ink far{image, outline, true};
    const Ink near{image, outline, false};
    const Point up = unit(k.neck - k.hip);
    if (look.headgear == Headgear::Band)
        drawTails(near, look, headFrame(look.build, k), pose.flutter);
    if (look.wings) {
        // The far wing has a smaller spread and the opposite flutter, so it shows beside the near
        // one and the two beat against each other.
        drawWing(far, look, k, 8, -pose.flutter);
        drawWing(near, look, k, 22, pose.flutter);
    }
    drawArm(far, look, {k.backShoulder, k.backElbow, k.backFist, k.backFist}, up);
    drawLeg(far, look, {k.backHip, k.backKnee, k.backAnkle, k.backToe});
    drawTorso(near, look, k);
    drawLeg(near, look, {k.frontHip, k.frontKnee, k.frontAnkle, k.frontToe});
    drawBeltEnds(near, look, k, pose.flutter);
    drawHead(near, look, k, pose);
    // The front arm goes last so that a raised guard or a punch passes in front of the face.
    drawArm(near, look, {k.frontShoulder, k.frontElbow, k.frontFist, k.frontFist}, up);
}

}  // namespace

Skeleton poseSkeleton(const Build& build, const Pose& pose, int width, int height) {
    Skeleton k = skeletonAtHips(build, pose);
    const Extent extent = extentOf(build, k);
    // Upright, the hips stay over the feet's middle; turned over, the whole figure is centred.
    const float middle = pose.spin == 0 ? 0 : (extent.left + extent.right) / 2;
    // The lowest edge of the figure is set on this line, whichever part that is. In a picture 100
    // high with lift 10 the line is at 89; if the figure reaches 50 below its hips, the hips land
    // at 39.
    const float ground = static_cast<float>(height) - 1 - pose.lift;
    moveBy(k, {static_cast<float>(width / 2) + pose.shift - middle, ground - extent.bottom});
    return k;
}

RgbaImage drawFighter(const FighterLook& look, const Pose& pose, int width, int height) {
    RgbaImage image(width, height);
    drawFigure(image, look, pose, poseSkeleton(look.build, pose, width, height), kOutline);
    return image;
}

RgbaImage drawPortrait(const FighterLook& look, const Pose& pose) {
    constexpr int kSize = 160;
    constexpr float kScale = 2.6f;
    RgbaImage image(kSize, kSize);
    const Box all{0, 0, kSize, kSize};
    const Sdf frame = roundedBox(4, 4, kSize - 8, kSize - 8, 22);
    const Sdf inside = grow(frame, -4);
    paintShadow(image, maskOf(all, frame), 0, 3, 3, 0.5f);
    fillShape(
        image, all, frame,
        linearGradient({0, 0}, {kSize, kSize}, {{0, kGoldLight}, {0.5f, kGold}, {1, kGoldDark}}));
    fillShape(image, all, inside,
              radialGradient({kSize * 0.42f, kSize * 0.35f}, kSize * 0.8f,
                             {{0, {70, 92, 170}}, {0.55f, kDeepBlue}, {1, kNight}}));

    FighterLook big = look;
    big.build = scaledBuild(look.build, kScale);
    Skeleton k = skeletonAtHips(big.build, pose);
    // The portrait is hung from the head, not stood on the ground, so the pose's lift and shift
    // have no effect here and the lower body falls outside the picture.
    moveBy(k, Point{kSize * 0.5f, kSize * 0.42f} - k.head);
    // The figure gets a picture of its own so that it can be trimmed to the rounded window as a
    // whole before it reaches the frame.
    RgbaImage figure(kSize, kSize);
    drawFigure(figure, big, pose, k, kOutline * 2);

    const Mask window = maskOf(all, inside);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const Rgba colour = figure.pixel(x, y);
            // The figure's alpha goes into the coverage and the colour is passed as opaque, so
            // transparency counts once; times the window's mask it ends softly at the frame.
            blendPixel(image, x, y, {colour.r, colour.g, colour.b, 255},
                       colour.a / 255.0f * window.at(x, y));
        }
    }
    // Drawn after the figure so that the dark line also covers the edge where the figure was
    // trimmed.
    fillShape(image, all, outline(inside, 1.5f), solid(kNight), 0.8f);
    return image;
}

}  // namespace demo
