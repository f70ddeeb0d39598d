/*
 * Serialises a whole map in memory as one flat stream, then saves it. encodeMapData creates a
 * single FieldStream and passes it through the section writers, which append to it in file order;
 * nothing is patched afterwards. The stream carries no tags or offsets, so the calls, and the
 * fields within each chain, must keep their order and width. Counts can be overridden, but the
 * loops still write the records actually held.
 */
#include "contentkit/map_writer.h"

#include "contentkit/binary_writer.h"
#include "contentkit/field_stream.h"
#include "contentkit/file_output.h"

namespace contentkit {

namespace {

// A zone of either kind takes 32 bytes after its list's count. With both lists empty and no
// override, two zeros are all that is written.
void writeZones(FieldStream& out, const MapData& map) {
    out.i(countOf(map.aiZones, map.aiZoneCount));
    for (const MapAiZone& z : map.aiZones)
        out.i(z.x).i(z.y).i(z.w).i(z.h).i(z.jumpDir).i(z.on).i(z.spare).i(z.plat);
    out.i(countOf(map.jumpZones, map.jumpZoneCount));
    for (const MapJumpZone& z : map.jumpZones)
        out.i(z.x).i(z.y).i(z.w).i(z.h).i(z.dir).i(z.kind).i(z.height).i(z.plat);
}

// Fields 1 to 55.
void writePlatformFields(FieldStream& out, const MapPlatform& p) {
    // The two ignored slots here are floats, so the value is converted as a number, not copied as
    // bits: 7 goes out as 7.0.
    out.f(p.x).f(p.y).f(static_cast<float>(out.ignored)).f(static_cast<float>(out.ignored));
    // The point count is field 10, well ahead of the points themselves, which writePathAndOutline
    // appends after field 55.
    out.i(p.noDrop).i(p.ledge).i(p.w).i(p.h).i(p.curPoint).i(countOf(p.points, p.pointCount));
    out.i(p.reqClass).i(p.needEvent).i(p.moveEvent).i(p.stopPoint).i(p.hasStageBlock);
    out.i(p.spare).i(p.sound).i(p.switchOn).i(p.event).i(p.liquid).i(p.hazard);
    out.i(p.hazardAngle).f(p.hazardForce).i(p.hazardDiv).i(p.hazardAni).i(p.hazardGroup);
    out.i(p.hazardDamage).i(p.hazardSound).i(p.hazardFallTime).i(p.hazardSpawn);
    out.f(p.conveyX).f(p.conveyY).i(p.jumpFrom).i(p.jumpTo).i(p.switchKind).i(p.switchEvent);
    out.i(p.pressedValue).i(p.releasedValue).i(p.presser).i(p.byChar).i(p.byObj);
    out.i(p.minImpact).i(p.reqAniType).i(p.reqGroup).i(p.bump).i(p.reqAniState).i(p.reqType);
    out.i(p.minWeight).i(p.coreOnly).i(p.difficulty).i(p.parent).i(p.fireLink);
    out.i(p.fireLinkDelay).i(p.brakeDist).f(p.speedStep);
}

// Fields 56 to 58: the path, then vertices 0 to the highest index.
void writePathAndOutline(FieldStream& out, const MapPlatform& p) {
    for (const MapPathPoint& point : p.points) {
        out.i(point.x).i(point.y).f(point.speed).i(point.event).i(point.trigger);
        out.i(point.wait).i(point.waitMax).i(point.needEvent).i(point.sound).i(point.fire);
    }
    // This is the highest vertex index, not a count: four vertices give 3, and an empty outline
    // gives -1 with no pairs after it.
    out.i(p.polyAmount.value_or(static_cast<int32_t>(p.outline.size()) - 1));
    for (const MapPoint& vertex : p.outline)
        out.i(vertex.x).i(vertex.y);
}

// Fields 59 to 75: the drop count stands before the piece count, the drops after the pieces.
void writePlatformLists(FieldStream& out, const MapPlatform& p) {
    out.i(p.fireState).i(p.sound2).i(p.material).i(p.splashType).i(p.crush).skip();
    out.i(p.ignore).i(p.dropLayer).i(p.fireDelay);
    // A reader has to hold the drop count while it reads the pieces: with 2 drops and 3 pieces, 24
    // bytes of pieces come before 48 bytes of drops.
    out.i(countOf(p.drops, p.dropCount)).i(countOf(p.pieces, p.pieceCount));
    for (const MapPieceRef& piece : p.pieces)
        out.i(piece.layer).i(piece.index);
    for (const MapDrop& drop : p.drops)
        out.i(drop.x).i(drop.y).i(drop.type).i(drop.rotation).i(drop.dir).skip();
    out.i(countOf(p.subs, p.subCount));
    for (const MapPoint& pair : p.subs)
        out.i(pair.x).i(pair.y);
    out.i(countOf(p.links, p.linkCount));
    for (int32_t link : p.links)
        out.i(link);
}

// Field 76, only when field 15 is 1.
void writeActionBlock(FieldStream& out, const MapPlatform& p) {
    // The flag has already gone out as field 15, and a reader decides from it whether a block
    // follows. A value of 1 adds at least 8 bytes; 0 or 2 adds none, whatever `actions` holds.
    if (p.hasStageBlock != 1) return;
    out.i(p.stageMap).i(countOf(p.actions, p.actionCount));
    for (const MapAction& a : p.actions) {
        out.i(a.index).i(a.op).i(a.value).i(a.kind).i(a.x).i(a.y).i(a.target).i(a.arg);
        out.i(a.table).skip(3);
    }
}

void writePlatforms(FieldStream& out, const MapData& map) {
    out.skip().i(countOf(map.platforms, map.platformCount));
    // All parts of one platform are written before the next begins. A default platform comes to 71
    // four-byte values, 284 bytes.
    for (const MapPlatform& p : map.platforms) {
        writePlatformFields(out, p);
        writePathAndOutline(out, p);
        writePlatformLists(out, p);
        writeActionBlock(out, p);
    }
}

// Sections 5 and 6.
void writeColours(FieldStream& out, const MapData& map) {
    // As with outlines, the highest index is written, so a single layer gives 0.
    out.skip().i(map.layerAmount.value_or(static_cast<int32_t>(map.layers.size()) - 1));
    for (const MapLayer& layer : map.layers)
        out.i(layer.colorR).i(layer.colorG).i(layer.colorB).skip();
    out.i(map.clsColor[0]).i(map.clsColor[1]).i(map.clsColor[2]).skip();
}

// Int32 and Float32 are equally wide, so mixing up i and f keeps the file's length and spoils only
// the value: i(1.5f) would store the integer 1.
void writePiece(FieldStream& out, const MapPiece& t) {
    out.f(t.x).f(t.y).i(t.number).i(t.imgSet).i(t.minX).i(t.maxX).i(t.randXFrom).i(t.randXTo);
    out.f(t.xSpeed).i(t.minY).i(t.maxY).i(t.randYFrom).i(t.randYTo).f(t.ySpeed);
    out.i(t.resetX).i(t.resetY).i(t.chain).i(t.plat).i(t.platX).i(t.platY).i(t.kind);
    out.f(t.parallaxX).f(t.parallaxY).f(t.rotation).i(t.handleX).i(t.handleY).f(t.spin);
    out.i(t.spareA).i(t.spareB).i(t.wobble).i(t.flipX).i(t.flipY).i(t.spareC);
    out.i(t.colorR).i(t.colorG).i(t.colorB).i(t.forceDynamic);
}

void writeScenery(FieldStream& out, const MapData& map) {
    // No layer count is repeated here. A reader relies on the amount from writeColours, so both
    // functions must walk the same `layers` in the same order.
    for (const MapLayer& layer : map.layers) {
        out.i(countOf(layer.pieces, layer.pieceCount));
        for (const MapPiece& piece : layer.pieces)
            writePiece(out, piece);
    }
}

// Sections 8 to 11.
void writeStartsFlagsAndEvents(FieldStream& out, const MapData& map) {
    out.i(countOf(map.startPoints, map.startPointCount));
    for (const MapStartPoint& s : map.startPoints)
        out.i(s.x).i(s.y).i(s.respawnX).i(s.respawnY);
    // The two flags and the 100 events are fixed arrays written without a count, so their sizes
    // are part of the format.
    for (const MapPoint& flag : map.flags)
        out.i(flag.x).i(flag.y);
    out.i(map.camOn);
    for (int32_t value : map.events)
        out.i(value);
}

void writeTriggers(FieldStream& out, const MapData& map) {
    out.skip().i(countOf(map.triggers, map.triggerCount));
    for (const MapTrigger& t : map.triggers) {
        out.i(t.x).i(t.y).i(t.w).i(t.h).i(t.kind).i(t.keptValue).i(t.onUp).i(t.onEnter);
        out.i(t.onObject).i(t.event).i(t.typeFilter).i(t.repeat).i(t.extraX).i(t.extraY);
        out.i(t.who).i(t.sound).i(t.plat).i(t.platX).i(t.platY).i(t.value).i(t.linkValue);
        for (int32_t parameter : t.p)
            out.i(parameter);
        // Parameters 8 to 10 are floats, which is why they stand apart from the integer array
        // written just before.
        out.f(t.p8).f(t.p9).f(t.p10).i(t.difficulty).i(t.setSpecial).i(t.setSpecialValue);
        out.i(t.condEvent).i(t.condEventValue).i(t.condSpecial).i(t.condSpecialValue);
    }
}

// Sections 13 to 15.
void writeLevelValues(FieldStream& out, const MapData& map) {
    for (int32_t value : map.extra)
        out.i(value);
    const MapLevel& l = map.level;
    out.i(l.camStartX).i(l.camStartY).i(l.knockRule).i(l.spareA).i(l.spareB).skip();
    out.i(l.bottom).i(l.top).i(l.spareC).i(l.gridCellWidth).i(l.gridCellHeight);
    for (int32_t on : l.layerOn)
        out.i(on);
    out.skip();
    // Strings go straight to the underlying writer, as FieldStream has no call for them. An empty
    // name still takes its 4-byte length, and a longer one shifts everything after it.
    for (const std::string& name : l.names)
        out.bytes.lstring(name);
    out.i(l.left).i(l.right);
    for (int32_t id : map.music)
        out.i(id);
}

void writeTileAnims(FieldStream& out, const MapData& map) {
    out.skip().i(countOf(map.tileAnims, map.tileAnimCount));
    for (const MapTileAnim& a : map.tileAnims) {
        // The frame count is the second of six leading values, not the last before the frames. An
        // animation with 2 frames takes 24 + 24 = 48 bytes.
        out.i(a.seq).i(countOf(a.frames, a.frameCount)).i(a.layer).i(a.tile).i(a.frame);
        out.i(a.event);
        for (const MapTileAnimFrame& frame : a.frames)
            out.i(frame.srcLayer).i(frame.srcTile).i(frame.time);
    }
}

void writeSpawnerStep(FieldStream& out, const MapSpawnerStep& k) {
    out.i(k.x).i(k.y).i(k.spare).f(k.life).i(k.lives).skip().i(k.damage).i(k.aiLevel);
    out.i(k.team).i(k.kind).i(k.type).i(k.delay).f(k.deathEvent).i(k.event).i(k.effect);
    out.i(k.sound).i(k.dir).i(k.perPlayer).i(k.linkEvent).i(k.ani).i(k.group);
    out.i(k.tileLayer).i(k.tile).i(k.colorR).i(k.colorG).i(k.colorB);
}

void writeSpawners(FieldStream& out, const MapData& map) {
    out.skip().i(countOf(map.spawners, map.spawnerCount));
    for (const MapSpawner& s : map.spawners) {
        // The leading part is 22 values, 88 bytes with the ignored ones, and each step adds 104,
        // so a spawner with two steps takes 296 bytes. Its steps follow directly, before the next
        // spawner.
        out.i(s.step).i(s.timer).i(s.event).i(countOf(s.steps, s.stepCount)).i(s.repeat);
        out.i(s.difficulty).i(s.plat).i(s.platX).i(s.platY).i(s.rangeLeft).i(s.rangeRight);
        out.i(s.rangeTop).i(s.rangeBottom).i(s.randomPos).i(s.keepChance).i(s.placement);
        out.f(s.randSpeedX).f(s.randSpeedY).i(s.margin).skip(3);
        for (const MapSpawnerStep& step : s.steps)
            writeSpawnerStep(out, step);
    }
}

}  // namespace

std::vector<uint8_t> encodeMapData(const MapData& map) {
    FieldStream out;
    // Must be set before the first field goes out: skip and the ignored platform floats read it
    // from the stream, which starts with 0.
    out.ignored = map.ignored;
    out.i(map.isHub).skip(4);
    writeZones(out, map);
    writePlatforms(out, map);
    writeColours(out, map);
    writeScenery(out, map);
    writeStartsFlagsAndEvents(out, map);
    writeTriggers(out, map);
    writeLevelValues(out, map);
    writeTileAnims(out, map);
    writeSpawners(out, map);
    return out.bytes.bytes();
}

void writeMapData(const std::filesystem::path& path, const MapData& map) {
    writeFileBytes(path, encodeMapData(map));
}

}  // namespace contentkit
