/*
 * Encodes an object type as a block of doubles followed by integer lists and a text, then saves
 * it. objectTypeValues fixes the order of the block, and encodeObjectType appends the rest by
 * passing one FieldStream through the helpers. The frame count sits inside the block, so it is
 * already written when writeFrames runs.
 */
#include "contentkit/object_type_writer.h"

#include "contentkit/field_stream.h"
#include "contentkit/file_output.h"

namespace contentkit {

namespace {

// Shared by the gap after the block of doubles and the tail of each frame, so changing it moves
// both.
constexpr int kDroppedInts = 2;

void writePolygon(FieldStream& out, const ObjectTypeFile& file) {
    // The highest index instead of the size: a triangle gives 2 and then three pairs, 28 bytes in
    // all, while an empty polygon gives -1 alone.
    out.i(file.polyAmount.value_or(static_cast<int32_t>(file.polygon.size()) - 1));
    for (const ObjVertex& v : file.polygon)
        out.i(v.x).i(v.y);
}

// Unlike the circles, frames get no count here; it is the 21st double of the block. Each frame is
// 8 Int32, 32 bytes.
void writeFrames(FieldStream& out, const ObjectTypeFile& file) {
    for (const ObjFrame& f : file.frames)
        out.i(f.time).i(f.folder).i(f.a).i(f.b).i(f.handleX).i(f.handleY).skip(kDroppedInts);
}

void writeCircles(FieldStream& out, const ObjectTypeFile& file) {
    out.i(countOf(file.circles, file.circleCount));
    for (const ObjCircle& c : file.circles)
        out.i(c.angle).i(c.dist).i(c.size);
}

}  // namespace

// The number is not checked, so 0 gives objects/obj0.dat. The path is relative, and
// writeObjectType does not apply it: callers pass a full path.
std::string objectTypePath(int type) {
    return "objects/obj" + std::to_string(type) + ".dat";
}

std::array<double, kObjectTypeValues> objectTypeValues(const ObjectTypeFile& file) {
    const ObjectTypeValues& v = file.values;
    // Three frames give 3.0 by default. An override changes this number but not how many frames
    // writeFrames emits.
    const double frameAmount = v.frameAmount.value_or(static_cast<double>(file.frames.size()));
    // Position is the only link between a value and its place in the file. The list has 100
    // entries; leaving one out would still compile, moving the later ones up and leaving a zero at
    // the end.
    return {v.hitSpawnType,
            v.floating,
            v.statusEffect,
            v.indestructible,
            v.charAni,
            v.knockAngle,
            v.knockPower,
            v.knockTime,
            v.blockStun,
            v.damage,
            v.height,
            v.width,
            v.hitSound,
            v.pickUp,
            v.item,
            v.life,
            v.soundId,
            v.impactBurst,
            v.pointX,
            v.pointY,
            frameAmount,
            v.firstFrameTime,
            v.curFrame,
            v.weight,
            v.noTrigger,
            v.bounce,
            v.gravity,
            v.keepRotation,
            v.friction,
            v.duration,
            v.durationSeq,
            v.alpha,
            v.fadeSpeed,
            v.hurt,
            v.ghostToPlat,
            v.ghostToPlayer,
            v.hurtWhileMoving,
            v.oneShot,
            v.rollFactor,
            v.burstPattern,
            v.burstDist,
            v.burstCount,
            v.burstSpeed,
            v.burstType,
            v.ghostToObj,
            v.ghostHazard,
            v.burstOnSpawn,
            v.sameteamCollide,
            v.burstAngleFrom,
            v.burstAngleTo,
            v.childType,
            v.childMode,
            v.knockFixed,
            v.charAniGroup,
            v.childAttach,
            v.scaleX,
            v.scaleXSpeed,
            v.layer,
            v.scaleY,
            v.scaleYSpeed,
            v.rotation,
            v.emitPeriod,
            v.attach,
            v.dropTest,
            v.labelFont,
            v.labelText,
            v.endType,
            v.solid,
            v.knockProtected,
            v.aiKind,
            v.burstOnContact,
            v.unblockable,
            v.carryFactor,
            v.offScreenDie,
            v.beamMaxLen,
            v.beamPassOneWay,
            v.spin,
            v.hearRange,
            v.bounciness,
            v.aiParam1,
            v.aiParam2,
            v.aiParam3,
            v.aiParam4,
            v.wallHitFall,
            v.goNeutral,
            v.objClass,
            v.colorR,
            v.colorG,
            v.colorB,
            v.endOffsetX,
            v.endOffsetY,
            v.rotateToMotion,
            v.maxFallSpeed,
            v.osc1Base,
            v.osc1Amp,
            v.osc1Speed,
            v.osc2Base,
            v.osc2Amp,
            v.osc2Speed,
            v.unused100};
}

std::vector<uint8_t> encodeObjectType(const ObjectTypeFile& file) {
    FieldStream out;
    // Has to come before the first skip, or the dropped fields would hold 0 instead of the chosen
    // value.
    out.ignored = file.ignored;
    for (double value : objectTypeValues(file))
        out.bytes.float64(value);
    // The 100 listed doubles take 800 bytes and these two integers 8, so the polygon amount starts
    // at byte 808.
    out.skip(kDroppedInts);
    writePolygon(out, file);
    writeFrames(out, file);
    // The text stands between frames and circles, and its length prefix is what lets a reader find
    // the circle count after it.
    out.bytes.lstring(file.text);
    writeCircles(out, file);
    return out.bytes.bytes();
}

void writeObjectType(const std::filesystem::path& path, const ObjectTypeFile& file) {
    writeFileBytes(path, encodeObjectType(file));
}

}  // namespace contentkit
