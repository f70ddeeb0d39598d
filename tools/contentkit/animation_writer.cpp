/*
 * Turns an AnimationFile into its byte stream and, on request, into a file on disk.
 * encodeAnimationFile() runs the helpers in stream order: the header, then each group's fields,
 * dropped values and lists, and last the stats. They share one FieldStream that they append to, so
 * the order of the calls is the file format. No marker separates the fields, hence a value left
 * out or written with another width shifts everything after it.
 */
#include "contentkit/animation_writer.h"

#include "contentkit/binary_writer.h"
#include "contentkit/field_stream.h"
#include "contentkit/file_output.h"

namespace contentkit {

namespace {

// At 4 bytes a value, the fields and these dropped values make (100 + 22) * 4 = 488 bytes ahead of
// a group's lists.
constexpr int kDroppedGroupValues = 22;

// Fields 1 to 50.
void writeFirstFields(FieldStream& out, const AniGroup& g) {
    out.i(g.loopCount).i(g.loopGroup).i(g.length).i(g.spare4).i(g.noGravity).i(g.imageA);
    out.i(g.imageB).i(g.noTurn).i(g.spare9).i(g.invincible).i(g.boxHeight).i(g.landCancel);
    out.f(g.moveX).f(g.moveY).i(g.attack).i(g.blowKind).f(g.damage).i(g.hitSound).i(g.sound);
    out.i(g.soundFrame).i(g.blowBothSides).f(g.blowAngle).f(g.blowPower).i(g.blowFallTime);
    out.i(g.blowHitStop).i(g.blowRehitTime).i(g.stillTime).i(g.blockStill).i(g.imgOffX);
    // The attack circle count goes out here as field 31, well ahead of the circles in
    // writeLists(). The spareN members help when checking the order: each sits at position N.
    out.i(g.imgOffY).i(countOf(g.attackCircles, g.atkCircleAmount)).i(g.loopFrame);
    out.i(g.endGotoAni).i(g.blowMinPower).i(g.walkSpeed).f(g.customCode).f(g.customP1);
    out.i(g.customP2).i(g.customP3).i(g.endAfterGroup).i(g.state).i(g.hitObjWeight);
    out.i(g.hitObjImpact).i(g.hitGotoAni).i(g.spare45).i(g.reach).i(g.holdX).i(g.holdY);
    out.i(g.grab).i(g.spare50);
}

// Fields 51 to 100.
void writeLastFields(FieldStream& out, const AniGroup& g) {
    out.i(g.throwAni).i(g.throwGroup).i(g.endRule).i(g.holdHurtTime).i(g.spare55).i(g.spare56);
    out.i(g.holdFace).i(g.grabHit).f(g.holdHurtAni).f(g.holdHurtGroup).i(g.grabFallTime);
    out.f(g.grabDamage).i(g.spare63).i(g.grabDir).i(g.faceRule).i(g.endGotoGroup);
    out.i(g.blowQuake).i(g.hitGotoGroup).i(g.imgDir).i(g.spare70).i(g.doingState);
    out.i(g.dieAtEnd).i(g.blowClash).i(g.rotation).i(g.spare75).i(g.spare76);
    out.i(g.holdRotation).i(g.reactAni).i(g.reactGroup).i(g.holdVictimAni);
    out.i(g.holdVictimGroup).f(g.leapAngle).f(g.leapPower).i(g.blowObjType);
    out.i(g.blowFixedPower).i(g.soundAlt).i(g.blowBreakArmor).i(g.spare88);
    out.i(countOf(g.bodyCircles, g.bodyCircleAmount)).i(g.blowMetal).i(g.customP4);
    out.i(g.customP5).i(g.customP6).i(g.clashAni).i(g.clashGroup).f(g.scale).f(g.scaleStep);
    out.f(g.spare98).i(g.blowSuper).i(g.hitObjClass);
}

// Writes 16 bytes per circle and no count, because fields 31 and 89 have already carried the
// counts.
void writeCircles(FieldStream& out, const std::vector<AniCircle>& circles) {
    for (const AniCircle& c : circles)
        out.i(c.x).i(c.y).i(c.d).i(c.extra);
}

void writeLists(FieldStream& out, const AniGroup& g) {
    out.i(countOf(g.gotos, g.gotoCount));
    // A count given by hand changes just the number above; the loop still writes every entry.
    for (const AniInputGoto& k : g.gotos)
        out.i(k.key).i(k.ani).i(k.group).i(k.onHit).i(k.buffer).i(k.skill).skip(2);
    out.i(countOf(g.spawns, g.spawnCount));
    for (const AniSpawn& s : g.spawns) {
        out.i(s.type).i(s.x).i(s.y).f(s.xSpeed).f(s.ySpeed).i(s.rotation).i(s.power);
        out.i(s.powerCmp).i(s.face).i(s.skill).i(s.layer).i(s.duration).skip();
    }
    writeCircles(out, g.attackCircles);
    writeCircles(out, g.bodyCircles);
    out.i(countOf(g.extraImages, g.extraImageCount));
    // The last three dropped values of an extra image are floats, so the filler is converted by
    // value: ignored = 1 goes out as 1.0f, not as the bits of integer 1.
    const float droppedFloat = static_cast<float>(out.ignored);
    for (const AniExtraImage& e : g.extraImages) {
        out.i(e.a).i(e.b).i(e.dir).i(e.x).i(e.y).i(e.rotation).i(e.behind).skip();
        out.f(droppedFloat).f(droppedFloat).f(droppedFloat);
    }
}

void writeHeader(FieldStream& out, const AnimationFile& file) {
    out.i(countOf(file.groups, file.groupCount));
    for (int32_t value : file.headerValues)
        out.i(value);
    for (const std::string& text : file.headerTexts)
        out.bytes.lstring(text);
}

// Flag and block are independent: statsFlag replaces the number, while the 59 values follow
// exactly when stats is set.
void writeStats(FieldStream& out, const AnimationFile& file) {
    out.i(file.statsFlag.value_or(file.stats ? 1 : 0));
    if (!file.stats) return;
    for (double value : statsValues(*file.stats))
        out.bytes.float64(value);
}

}  // namespace

std::array<double, kCharacterStatsValues> statsValues(const CharacterStats& s) {
    std::array<double, kCharacterStatsValues> v{
        s.weight,           s.width,         s.baseHeight,   s.stepHeight,    s.maxFallSpeed,
        s.gravity,          s.walkBaseSpeed, s.walkAccel,    s.knockFactor,   s.blockPushSpeed,
        s.guardMax,         s.bodyMaterial,  s.wallBounce,   s.canGrabLedge,  s.flying,
        s.invulnerableTime, s.wallJump,      s.noPickUp,     s.noUpSpecial,   s.superArmor,
        s.armorUnbreakable, s.noGrab,        s.useSpecialAI, s.noDoubleJump,  s.isHelper,
        s.ghostToPlat,      s.ghostToPlat2,  s.intangible,   s.immuneClass,   s.aiNoSpecial,
        s.noPush,           s.drawLayer,     s.lifeTime,     s.gravityFactor, s.notTarget};
    for (size_t k = 0; k < s.reserved.size(); ++k)
        v[35 + k] = s.reserved[k];
    // Values 44 to 59 start at index 43, after 35 leading and 8 reserved values; the 16 entries
    // here end at index 58, the last one. If an earlier run changes length, the offsets behind it
    // must move too.
    const double moves[] = {
        s.bounceLandGroup,   s.softLandGroup, s.aniAttackStill, s.aniAttackForward,
        s.aniAttackUp,       s.aniAttackDown, s.aniAirStill,    s.aniAirForward,
        s.aniAirUp,          s.aniAirDown,    s.aniAirBack,     s.aniSpecialStill,
        s.aniSpecialForward, s.aniSpecialUp,  s.aniSpecialDown, s.aniSpecialSuper};
    for (size_t k = 0; k < std::size(moves); ++k)
        v[43 + k] = moves[k];
    return v;
}

std::vector<uint8_t> encodeAnimationFile(const AnimationFile& file) {
    FieldStream out;
    // Set before the first write, since the dropped values take their filler from it.
    out.ignored = file.ignored;
    writeHeader(out, file);
    for (const AniGroup& group : file.groups) {
        writeFirstFields(out, group);
        writeLastFields(out, group);
        out.skip(kDroppedGroupValues);
        writeLists(out, group);
    }
    writeStats(out, file);
    return out.bytes.bytes();
}

// Encoding finishes before the write starts, so an exception from it, such as lstring() refusing a
// text, leaves the path untouched.
void writeAnimationFile(const std::filesystem::path& path, const AnimationFile& file) {
    writeFileBytes(path, encodeAnimationFile(file));
}

}  // namespace contentkit
