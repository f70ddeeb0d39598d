/*
 * Fills the world's global tables from one map file, read from front to back. loadMap picks the
 * path, opens the file and calls one reader per section; the readers share a MapReader that holds
 * the stream and the file name for error messages. The file has no section marks, so the order of
 * the reads is the format: one value too many or too few shifts everything behind it. Counts come
 * before the records they govern and are checked against the table sizes, while sounds, object
 * types and character types are loaded as soon as their ids are read. Values go straight into the
 * live tables, so a load that stops halfway leaves them partly overwritten.
 */
#include "world/map_file.h"
#include "gameobjects/object_sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "characters/character_slots.h"
#include "characters/character_type_files.h"
#include "frontend/progress_file.h"
#include "gameobjects/object_type_files.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "shared/checked_values.h"
#include "shared/content_folders.h"
#include "shared/game_state.h"
#include "shared/level_box.h"
#include "shared/lstring.h"
#include "shared/music_tables.h"
#include "shared/slot_counts.h"
#include "shared/sound_loader.h"
#include "shared/sound_tables.h"
#include "world/flags.h"
#include "world/platform_grid.h"
#include "world/platforms.h"
#include "world/scenery_layers.h"
#include "world/spawners.h"
#include "world/switch_platforms.h"
#include "world/trigger_areas.h"
#include "world/zones.h"

namespace {

constexpr int kFirstMenuMap = 900;      // maps from here on are menu and versus layouts
constexpr int kLastRecountedMap = 100;  // maps whose secret count starts again at every load
// Trigger kinds whose fifth parameter is an object type.
constexpr int kSpawnTriggerKinds[] = {kTriggerLeap, kTriggerManipulate};
constexpr int kEndPointPiece = 3;        // tileKind of the end point of a moving pair
constexpr int kStartPiece = 2;           // tileKind of a moving piece that starts a pair
constexpr int kObjectStep = 2;           // spawnerStepKind of a step that spawns objects
constexpr int kSpawnObjectAction = 1;    // platActKind whose target is an object type
constexpr int kHeaderIgnoredValues = 4;  // after mapIsHub
constexpr int kActionIgnoredValues = 3;
constexpr int kSpawnerIgnoredValues = 3;
constexpr int kLevelStringsIgnored = 3;
// A map filling every table of the game holds about 21 MB of values (its 2,049 platforms most of
// it); the cap leaves room for long names and refuses, before a byte of it is read, a file no
// map can be.
constexpr std::int64_t kMaxMapFileBytes = std::int64_t{64} << 20;

// The open map file, and its name for the messages about values it cannot hold.
struct MapReader {
    // Set by loadMap once the file is open; no reader may run before that.
    int stream = 0;
    std::string file;

    // Each call moves the stream on by one value. Keep to one read per statement or argument list,
    // because C++ does not fix the order in which the arguments of a call are evaluated.
    int integer() const { return ReadInt(stream); }
    float real() const { return ReadFloat(stream); }
    // Reads integers and drops them. It also passes over Float32 values, as in readPlatformBody,
    // but not over strings, which need readLString.
    void skip(int values) const {
        for (int i = 0; i < values; ++i)
            ReadInt(stream);
    }
    // The capacity is the highest index the table may be filled to, not its array size: most
    // records are numbered from 1, and the loops run up to and including the count.
    int count(int capacity, std::string_view field) const {
        return checkedCount(integer(), capacity, file, field);
    }
    int reference(int capacity, std::string_view field) const {
        return checkedReference(integer(), capacity, file, field);
    }
    // Held against the table size and not against platAmount, because zones name platforms before
    // the platforms have been read, and a platform may name one that comes later in the file.
    int platform(std::string_view field) const { return reference(kMaxPlatforms, field); }
    int event(std::string_view field) const { return reference(kMaxEvents, field); }
    int layer(std::string_view field) const { return reference(kMaxTileLayer, field); }
    int piece(std::string_view field) const { return reference(kMaxTilePieces, field); }
    int pathPoint(std::string_view field) const { return reference(kMaxPlatPathPoints, field); }
    // Reads a sound id and loads that sound at once. An id outside the sound table gets a line
    // from the sound loader and stands for no sound.
    int sound() const {
        const int id = integer();
        loadObjSound(id, 0);
        // Both bounds are valid ids. An id of -1 or kMaxSoundHandles + 1 is stored as 0, so later
        // users of the field never index past the sound table.
        return id >= 0 && id <= kMaxSoundHandles ? id : 0;
    }
    // Reads an object type id and loads that type at once.
    int objectType() const {
        // Unlike sound(), this hands the id back unchanged whatever it is, and the loader is
        // called for each id read, 0 included.
        const int id = integer();
        loadObjectType(id);
        return id;
    }
};

// The menu range is tested before the game mode, so map 900 is map900.dat even in capture the
// flag. Map 12 is CTFmap12.dat in that mode and amap12.dat in the others.
std::string mapFilePath(int mapNumber) {
    const std::string number = intText(mapNumber);
    if (mapNumber >= kFirstMenuMap) {
        const std::string path = mapsDir + "map" + number + ".dat";
        Print("file: " + path);
        return path;
    }
    if (gameMode == kCaptureTheFlagMode) return mapsDir + "CTFmap" + number + ".dat";
    const std::string path = mapsDir + "amap" + number + ".dat";
    Print("file Adv: " + path);
    return path;
}

void readHeader(const MapReader& in) {
    mapIsHub = in.integer();
    in.skip(kHeaderIgnoredValues);
}

// Zones are numbered from 1. Entries above the new amount are not cleared and may still hold an
// earlier map's values, so aiZoneAmount must bound every walk over them.
void readAiZones(const MapReader& in) {
    aiZoneAmount = in.count(kMaxZones, "aiZoneAmount");
    for (int z = 1; z <= aiZoneAmount; ++z) {
        aiZoneX[z] = in.integer();
        aiZoneY[z] = in.integer();
        aiZoneW[z] = in.integer();
        aiZoneH[z] = in.integer();
        aiZoneJumpDir[z] = in.integer();
        aiZoneOn[z] = in.integer();
        aiZoneSpare[z] = in.integer();
        aiZonePlat[z] = in.platform("aiZonePlat");
    }
}

// Same record length as an AI zone, eight values ending in a platform number, but the three values
// before that number go to different fields.
void readJumpZones(const MapReader& in) {
    jumpZoneAmount = in.count(kMaxZones, "jumpZoneAmount");
    for (int z = 1; z <= jumpZoneAmount; ++z) {
        jumpZoneX[z] = in.integer();
        jumpZoneY[z] = in.integer();
        jumpZoneW[z] = in.integer();
        jumpZoneH[z] = in.integer();
        jumpZoneDir[z] = in.integer();
        jumpZoneKind[z] = in.integer();
        jumpZoneHeight[z] = in.integer();
        jumpZonePlat[z] = in.platform("jumpZonePlat");
    }
}

// Fields 1 to 30 of a platform record.
void readPlatformBody(const MapReader& in, int p) {
    platX[p] = in.real();
    platY[p] = in.real();
    in.skip(2);  // two Float32 the game drops
    platNoDrop[p] = in.integer();
    platLedge[p] = in.integer();
    platW[p] = in.integer();
    platH[p] = in.integer();
    platCurPoint[p] = in.pathPoint("platCurPoint");
    // Sets the length of the list that readPathPoints reads after field 55, so the body has to be
    // read first.
    platPointAmount[p] = in.count(kMaxPlatPathPoints, "platPointAmount");
    platReqClass[p] = in.integer();
    platNeedEvent[p] = in.integer();
    platMoveEvent[p] = in.event("platMoveEvent");
    platStopPoint[p] = in.pathPoint("platStopPoint");
    // Has its effect only at the end of the record: with 1 an action block follows there, with any
    // other value nothing does, and readActionBlock must not read.
    platHasStageBlock[p] = in.integer();
    platSpare[p] = in.integer();
    platSound[p] = in.sound();
    platSwitchOn[p] = in.integer();
    platEvent[p] = in.event("platEvent");
    platLiquid[p] = in.integer();
    platHazard[p] = in.integer();
    platHazardAngle[p] = in.integer();
    platHazardForce[p] = in.real();
    platHazardDiv[p] = in.integer();
    platHazardAni[p] = in.integer();
    platHazardGroup[p] = in.integer();
    platHazardDamage[p] = in.integer();
    platHazardSound[p] = in.sound();
    platHazardFallTime[p] = in.integer();
    platHazardSpawn[p] = in.objectType();
}

// Fields 31 to 55 of a platform record.
void readPlatformRules(const MapReader& in, int p) {
    platConveyX[p] = in.real();
    platConveyY[p] = in.real();
    platJumpFrom[p] = in.integer();
    // A point of the path, held against the size of the point table like platCurPoint and
    // platStopPoint.
    platJumpTo[p] = in.pathPoint("platJumpTo");
    platSwitchKind[p] = in.integer();
    platSwitchEvent[p] = in.event("platSwitchEvent");
    platPressedValue[p] = in.integer();
    platReleasedValue[p] = in.integer();
    platPresser[p] = in.integer();
    platByChar[p] = in.integer();
    platByObj[p] = in.integer();
    platMinImpact[p] = in.integer();
    platReqAniType[p] = in.integer();
    platReqGroup[p] = in.integer();
    platBump[p] = in.integer();
    platReqAniState[p] = in.integer();
    platReqType[p] = in.integer();
    platMinWeight[p] = in.integer();
    platCoreOnly[p] = in.integer();
    platDifficulty[p] = in.integer();
    platParent[p] = in.platform("platParent");
    platFireLink[p] = in.platform("platFireLink");
    platFireLinkDelay[p] = in.integer();
    platBrakeDist[p] = in.integer();
    platSpeedStep[p] = in.real();
}

// Ten values for each point, numbered from 1, so a platform with three points takes 30 values
// here. Without points nothing is read and the outline follows directly.
void readPathPoints(const MapReader& in, int p) {
    for (int i = 1; i <= platPointAmount[p]; ++i) {
        platPointX[p][i] = in.integer();
        platPointY[p][i] = in.integer();
        platPointSpeed[p][i] = in.real();
        platPointEvent[p][i] = in.event("platPointEvent");
        platPointTrigger[p][i] = in.reference(kMaxTriggers, "platPointTrigger");
        platPointWait[p][i] = in.integer();
        platPointWaitMax[p][i] = in.integer();
        platPointNeedEvent[p][i] = in.event("platPointNeedEvent");
        platPointSound[p][i] = in.sound();
        platPointFire[p][i] = in.integer();
    }
}

// Polygon A as the map gives it; a highest index of 0 still carries one vertex.
void readOutline(const MapReader& in, int p) {
    platPolyAmount[p] = in.count(kMaxPlatPolyIndex, "platPolyAmount");
    // The amount is the highest vertex index and not a number of vertices, hence the loop from 0
    // with the bound included: 3 reads four vertices, which is eight integers.
    for (int v = 0; v <= platPolyAmount[p]; ++v) {
        platPolyAX[p][v] = static_cast<float>(in.integer());
        platPolyAY[p][v] = static_cast<float>(in.integer());
    }
}

// Fields 59 to 69 of a platform record.
void readPlatformLooks(const MapReader& in, int p) {
    platFireState[p] = in.integer();
    platSound2[p] = in.sound();
    platMaterial[p] = in.integer();
    platSplashType[p] = in.objectType();
    platCrush[p] = in.integer();
    in.skip(1);
    platIgnore[p] = in.integer();
    platDropLayer[p] = in.integer();
    platFireDelay[p] = in.integer();
    // The drop count stands before the piece count, yet the lists follow the other way round:
    // readPlatformPieces runs first, then readDrops.
    platDropAmount[p] = in.count(kMaxPlatDrops, "platDropAmount");
    platTileAmount[p] = in.count(kMaxPlatTiles, "platTileAmount");
}

// A secret wall breaks its pieces into debris, whose type comes with the map.
void readPlatformPieces(const MapReader& in, int p) {
    for (int i = 1; i <= platTileAmount[p]; ++i) {
        platTileLayer[p][i] = in.layer("platTileLayer");
        platTileIndex[p][i] = in.piece("platTileIndex");
    }
    // Relies on platMaterial from readPlatformLooks. The debris type is a constant that no field
    // of the record names, so it has to be asked for here; a secret wall without pieces loads
    // nothing.
    if (platMaterial[p] == kSecretWallMaterial && platTileAmount[p] > 0)
        loadObjectType(kSecretWallDebrisType);
}

void readDrops(const MapReader& in, int p) {
    for (int i = 1; i <= platDropAmount[p]; ++i) {
        platDropX[p][i] = in.integer();
        platDropY[p][i] = in.integer();
        platDropType[p][i] = in.objectType();
        platDropRotation[p][i] = in.integer();
        platDropDir[p][i] = in.integer();
        // The sixth value of a drop is not kept, but it must be consumed or the next drop would
        // begin one value early.
        in.integer();
    }
}

// Here each count stands directly before its own list, unlike the counts for drops and pieces,
// which were read together with the looks.
void readSubsAndLinks(const MapReader& in, int p) {
    platSubAmount[p] = in.count(kMaxPlatSubs, "platSubAmount");
    for (int i = 1; i <= platSubAmount[p]; ++i) {
        platSubA[p][i] = in.integer();
        platSubB[p][i] = in.integer();
    }
    platLinkAmount[p] = in.count(kMaxPlatLinks, "platLinkAmount");
    for (int i = 1; i <= platLinkAmount[p]; ++i)
        platLink[p][i] = in.platform("platLink");
}

void readActions(const MapReader& in, int p) {
    for (int n = 1; n <= platActAmount[p]; ++n) {
        platActIndex[p][n] = in.integer();
        platActOp[p][n] = in.integer();
        platActValue[p][n] = in.integer();
        platActKind[p][n] = in.integer();
        platActX[p][n] = in.integer();
        platActY[p][n] = in.integer();
        platActTarget[p][n] = in.integer();
        // The target is an object type for one action kind only, so it is read as a plain integer
        // and loaded after a test. The test works because the kind comes three values earlier in
        // the record.
        if (platActKind[p][n] == kSpawnObjectAction) loadObjectType(platActTarget[p][n]);
        platActArg[p][n] = in.integer();
        platActTable[p][n] = in.integer();
        // Completes an action's twelve values: nine kept, three dropped.
        in.skip(kActionIgnoredValues);
    }
}

// A platform without the block has no actions: none of an earlier map's may run on it.
void readActionBlock(const MapReader& in, int p) {
    if (platHasStageBlock[p] != 1) {
        platStageMap[p] = 0;
        platActAmount[p] = 0;
        return;
    }
    platStageMap[p] = in.integer();
    platActAmount[p] = in.count(kMaxPlatActions, "platActAmount");
    readActions(in, p);
}

// The calls follow the layout of the record, and later ones use what earlier ones stored: the body
// gives the number of path points and the action block mark, the looks give the material and the
// numbers of pieces and drops.
void readPlatform(const MapReader& in, int p) {
    readPlatformBody(in, p);
    readPlatformRules(in, p);
    readPathPoints(in, p);
    readOutline(in, p);
    readPlatformLooks(in, p);
    readPlatformPieces(in, p);
    readDrops(in, p);
    readSubsAndLinks(in, p);
    readActionBlock(in, p);
}

void readPlatforms(const MapReader& in) {
    // One unused value stands before this count, and likewise before the counts of layers,
    // triggers, tile animations and spawners.
    in.skip(1);
    platAmount = in.count(kMaxPlatforms, "platAmount");
    for (int p = 1; p <= platAmount; ++p)
        readPlatform(in, p);
}

void readLayerColours(const MapReader& in) {
    in.skip(1);
    layerAmount = in.count(kMaxTileLayer, "layerAmount");
    // layerAmount is the highest layer number, and layer 0 exists as well: a value of 5 means six
    // layers and 24 values, four for each, the last of which is dropped. readScenery runs over the
    // same layers.
    for (int layer = 0; layer <= layerAmount; ++layer) {
        layerColorR[layer] = in.integer();
        layerColorG[layer] = in.integer();
        layerColorB[layer] = in.integer();
        in.integer();
    }
}

void readClearColour(const MapReader& in) {
    clsColorR = in.integer();
    clsColorG = in.integer();
    clsColorB = in.integer();
    in.skip(1);
}

// The ranges tileRangeX and tileRangeY are not in the file. pairPiece works them out from the
// positions, and it may also reset the kind and speeds read here.
void readPiece(const MapReader& in, int layer, int t) {
    tileX[layer][t] = in.real();
    tileY[layer][t] = in.real();
    tileNumber[layer][t] = in.integer();
    tileImgSet[layer][t] = in.integer();
    tileMinX[layer][t] = in.integer();
    tileMaxX[layer][t] = in.integer();
    tileRandXFrom[layer][t] = in.integer();
    tileRandXTo[layer][t] = in.integer();
    tileXspeed[layer][t] = in.real();
    tileMinY[layer][t] = in.integer();
    tileMaxY[layer][t] = in.integer();
    tileRandYFrom[layer][t] = in.integer();
    tileRandYTo[layer][t] = in.integer();
    tileYspeed[layer][t] = in.real();
    tileResetX[layer][t] = in.integer();
    tileResetY[layer][t] = in.integer();
    tileChain[layer][t] = in.piece("tileChain");
    tilePlat[layer][t] = in.platform("tilePlat");
    tilePlatX[layer][t] = in.integer();
    tilePlatY[layer][t] = in.integer();
    tileKind[layer][t] = in.integer();
    tileParallaxX[layer][t] = in.real();
    tileParallaxY[layer][t] = in.real();
    tileRotation[layer][t] = in.real();
    tileHandleX[layer][t] = in.integer();
    tileHandleY[layer][t] = in.integer();
    tileSpin[layer][t] = in.real();
    tileSpareA[layer][t] = in.integer();
    tileSpareB[layer][t] = in.integer();
    tileWobble[layer][t] = in.integer();
    tileFlipX[layer][t] = in.integer();
    tileFlipY[layer][t] = in.integer();
    tileSpareC[layer][t] = in.integer();
    tileColorR[layer][t] = in.integer();
    tileColorG[layer][t] = in.integer();
    tileColorB[layer][t] = in.integer();
    tileForceDynamic[layer][t] = in.integer();
}

// The last start piece of a layer's list and the largest distances to its end points so far.
struct PairState {
    int start = 0;  // piece number; carried from one layer's list to the next
    int startX = 0;
    int startY = 0;
    int rangeX = 0;
    int rangeY = 0;
};

// Widens the pair's range on one axis when this end point lies further from the start piece.
void widenPair(float position, int start, int& range, int& startRange, int& endRange) {
    // With a start at 100, an end point at 250 gives a distance of 150: range becomes 150 and both
    // pieces get 300. A further end point at 180 is only 80 away and changes nothing. The widest
    // distance so far is therefore what the start piece keeps.
    const double distance = std::fabs(double(position) - start);
    if (distance <= range) return;
    range = toInt(distance);
    startRange = toInt(distance * 2);
    endRange = startRange;
}

// An end point gets the pair's ranges; a moving kind-2 piece starts a new pair.
void pairPiece(PairState& pair, int layer, int t) {
    if (tileKind[layer][t] == kEndPointPiece) {
        // Four zeros are the state at the top of a layer's list and are taken to mean that there
        // is no start piece to pair with. The end point then becomes an ordinary piece that stands
        // still.
        if (pair.rangeX == 0 && pair.rangeY == 0 && pair.startX == 0 && pair.startY == 0) {
            tileKind[layer][t] = 0;
            tileXspeed[layer][t] = 0.0f;
            tileYspeed[layer][t] = 0.0f;
        } else {
            // Each axis is widened by itself, so an end point level with its start gets a
            // horizontal range and leaves the vertical ones alone.
            widenPair(tileX[layer][t], pair.startX, pair.rangeX, tileRangeX[layer][pair.start],
                      tileRangeX[layer][t]);
            widenPair(tileY[layer][t], pair.startY, pair.rangeY, tileRangeY[layer][pair.start],
                      tileRangeY[layer][t]);
        }
    }
    // Only horizontal speed counts: a kind-2 piece with an x speed of 0 starts no pair, and the
    // pair before it stays current for the end points that follow.
    if (tileKind[layer][t] == kStartPiece && tileXspeed[layer][t] != 0.0f) {
        pair.start = t;
        pair.startX = toInt(tileX[layer][t]);
        pair.startY = toInt(tileY[layer][t]);
        // The distances start again from 0, or an end point of the new pair would be measured
        // against the reach of the previous one.
        pair.rangeX = 0;
        pair.rangeY = 0;
    }
}

// Layers above the map's highest one have no pieces.
void readScenery(const MapReader& in) {
    PairState pair;
    for (int layer = 0; layer <= layerAmount; ++layer) {
        // The start number may stay as it is: until a start piece of this layer has set it anew,
        // pairPiece sees four zeros and does not use it.
        pair.startX = pair.startY = pair.rangeX = pair.rangeY = 0;
        tileAmount[layer] = in.count(kMaxTilePieces, "tileAmount");
        for (int t = 1; t <= tileAmount[layer]; ++t) {
            readPiece(in, layer, t);
            // Must run right after each piece is read and in list order, because an end point
            // belongs to the last start piece before it.
            pairPiece(pair, layer, t);
        }
    }
    // The loop above sets only the layers this map has. Without this one, a map with three layers
    // loaded after one with six would still show the earlier map's pieces in the upper layers.
    for (int layer = layerAmount + 1; layer < kTileAmountSlots; ++layer)
        tileAmount[layer] = 0;
}

void readStartPoints(const MapReader& in) {
    // The count is not stored. Slots above it keep the start and respawn points they had.
    const int starts = in.count(kMaxCharacters, "start point count");
    for (int slot = 1; slot <= starts; ++slot) {
        zStartX[slot] = in.integer();
        zStartY[slot] = in.integer();
        zRespawnX[slot] = in.integer();
        zRespawnY[slot] = in.integer();
    }
}

void readFlagsAndEvents(const MapReader& in) {
    for (int flag = 1; flag <= kMapFlags; ++flag) {
        flagX[flag] = in.integer();
        flagY[flag] = in.integer();
    }
    mapCamOn = in.integer();
    // There is no count here: the file holds a value for each of the kMaxEvents events, so
    // changing that constant changes the format being read.
    for (int e = 1; e <= kMaxEvents; ++e)
        EventN[e] = in.integer();
}

// Fields 1 to 21 of a trigger record.
void readTriggerArea(const MapReader& in, int t) {
    triggerX[t] = in.integer();
    triggerY[t] = in.integer();
    triggerW[t] = in.integer();
    triggerH[t] = in.integer();
    triggerKind[t] = in.integer();
    triggerKeptValue[t] = in.integer();
    triggerOnUp[t] = in.integer();
    triggerOnEnter[t] = in.integer();
    triggerOnObject[t] = in.integer();
    triggerEvent[t] = in.event("triggerEvent");
    triggerTypeFilter[t] = in.integer();
    triggerRepeat[t] = in.integer();
    triggerExtraX[t] = in.integer();
    triggerExtraY[t] = in.integer();
    triggerWho[t] = in.integer();
    triggerSound[t] = in.sound();
    triggerPlat[t] = in.platform("triggerPlat");
    triggerPlatX[t] = in.integer();
    triggerPlatY[t] = in.integer();
    triggerValue[t] = in.integer();
    triggerLinkValue[t] = in.integer();
}

// Fields 22 to 38 of a trigger record: the parameters and the conditions.
void readTriggerRules(const MapReader& in, int t) {
    triggerP1[t] = in.integer();
    triggerP2[t] = in.integer();
    triggerP3[t] = in.integer();
    triggerP4[t] = in.integer();
    triggerP5[t] = in.integer();
    // The fifth parameter means something else for other kinds, so loading it without this test
    // would ask for types the map does not use. The kind was set by readTriggerArea, which
    // therefore has to run first.
    if (std::ranges::find(kSpawnTriggerKinds, triggerKind[t]) != std::end(kSpawnTriggerKinds))
        loadObjectType(triggerP5[t]);
    triggerP6[t] = in.integer();
    triggerP7[t] = in.integer();
    triggerP8[t] = in.real();
    triggerP9[t] = in.real();
    triggerP10[t] = in.real();
    triggerDifficulty[t] = in.integer();
    triggerSetSpecial[t] = in.reference(kMaxSpecialValues, "triggerSetSpecial");
    triggerSetSpecialValue[t] = in.integer();
    triggerCondEvent[t] = in.event("triggerCondEvent");
    triggerCondEventValue[t] = in.integer();
    triggerCondSpecial[t] = in.reference(kMaxSpecialValues, "triggerCondSpecial");
    triggerCondSpecialValue[t] = in.integer();
}

// Maps up to 100 count their secret areas again at every load; the secret count of a map above
// 200 is kept nowhere, so its secret areas count for nothing.
void readTriggers(const MapReader& in) {
    in.skip(1);
    triggerAmount = in.count(kMaxTriggers, "triggerAmount");
    // Uses curMap and not the number given to loadMap, so curMap must already name this map.
    // Starting from 0 keeps a map with three secret areas at 3 after a second load instead of 6.
    if (curMap <= kLastRecountedMap) setSecretTotal(curMap, 0);
    for (int t = 1; t <= triggerAmount; ++t) {
        readTriggerArea(in, t);
        readTriggerRules(in, t);
        if (triggerKind[t] == kTriggerSecretArea) setSecretTotal(curMap, secretTotalOf(curMap) + 1);
    }
}

// Cells of gridCellSize side by side from the first edge while their start has not passed the
// second edge: at least one.
std::int64_t cellsAlong(int from, int to, int cellSize) {
    // A box whose second edge lies before the first still gets one cell. checkGridFits divides by
    // the number of columns, so the result must not drop to 0 or below.
    if (to < from) return 1;
    // From 0 to 3200 with cells of 800 gives 5, since a cell starting exactly on the far edge
    // counts; up to 3199 it gives 4. The subtraction is done in 64 bits because two far-apart int
    // edges could overflow an int.
    return (std::int64_t{to} - from) / cellSize + 1;
}

// Does not return, so checkGridFits goes on only with numbers that fit. The message blames the
// cell size, for example a gridCellWidth of 10 giving 321 columns for a box 3200 wide.
[[noreturn]] void gridError(const MapReader& in, std::string_view field, int value,
                            std::int64_t lines, std::string_view what, int most) {
    RuntimeError(in.file + ": " + std::string(field) + " is " + intText(value) + ", giving " +
                 std::to_string(lines) + " " + std::string(what) + " of grid cells, more than " +
                 intText(most));
}

// The grid is cut from the map's own level box: at most 900 cells, in at most 30 columns and
// 30 rows.
void checkGridFits(const MapReader& in) {
    const std::int64_t columns = cellsAlong(levelLeft, levelRight, gridCellWidth);
    if (columns > kGridColumns)
        gridError(in, "gridCellWidth", gridCellWidth, columns, "columns", kGridColumns);
    // The total is capped before the rows are worked out. With 30 columns and 50 rows wanted, 1500
    // cells become 900, which makes 30 rows and passes.
    const std::int64_t cells = std::min<std::int64_t>(
        kMaxGridCells, columns * cellsAlong(levelTop, levelBottom, gridCellHeight));
    // Rounds up, so a partly filled last row counts. With 20 columns and 60 rows wanted, the 900
    // cells left by the cap make 45 rows, and the map is refused.
    const std::int64_t rows = (cells + columns - 1) / columns;
    if (rows > kGridRows) gridError(in, "gridCellHeight", gridCellHeight, rows, "rows", kGridRows);
}

void readSpareValues(const MapReader& in) {
    for (int i = 1; i <= kMapExtraValues; ++i)
        mapExtra[i] = in.integer();
}

void readLevelValues(const MapReader& in) {
    mapCamStartX = in.integer();
    mapCamStartY = in.integer();
    knockRule = in.integer();
    mapSpareA = in.integer();
    mapSpareB = in.integer();
    in.skip(1);
    levelBottom = in.integer();
    levelTop = in.integer();
    mapSpareC = in.integer();
    // Both cell sizes are divisors in cellsAlong, so they go through the divisor check before
    // checkGridFits uses them.
    gridCellWidth = checkedDivisor(in.integer(), in.file, "gridCellWidth");
    gridCellHeight = checkedDivisor(in.integer(), in.file, "gridCellHeight");
    // The file has no value for layer 4, so layerOn[4] is left as it was.
    for (int layer : {1, 2, 3, 5})
        layerOn[layer] = in.integer();
    in.skip(1);
    for (int i = 0; i < kLevelStringsIgnored; ++i)
        readLString(in.stream);
    levelLeft = in.integer();
    levelRight = in.integer();
    // Has to come last: the top and bottom edges are read before the cell sizes, but the left and
    // right ones only after the strings.
    checkGridFits(in);
}

// A fixed number of slots without a count. Only the ids are stored; no music is loaded here.
void readMusic(const MapReader& in) {
    for (int slot = 1; slot <= kMaxMusicSlots; ++slot)
        musicId[slot] = in.integer();
}

void readTileAnimations(const MapReader& in) {
    in.skip(1);
    tileAnimAmount = in.count(kMaxTileAnims, "tileAnimAmount");
    for (int k = 1; k <= tileAnimAmount; ++k) {
        tileAnimSeq[k] = in.integer();
        // Governs the frame list at the end of the record. An animation with four frames takes 18
        // values: six for the head and three for each frame.
        tileAnimFrames[k] = in.count(kMaxTileAnimFrames, "tileAnimFrames");
        tileAnimLayer[k] = in.layer("tileAnimLayer");
        tileAnimTile[k] = in.piece("tileAnimTile");
        tileAnimFrame[k] = in.reference(kMaxTileAnimFrames, "tileAnimFrame");
        tileAnimEvent[k] = in.event("tileAnimEvent");
        for (int f = 1; f <= tileAnimFrames[k]; ++f) {
            tileAnimSrcLayer[k][f] = in.layer("tileAnimSrcLayer");
            tileAnimSrcTile[k][f] = in.piece("tileAnimSrcTile");
            tileAnimTime[k][f] = in.integer();
        }
    }
}

// The first 19 values of a spawner record.
void readSpawnerHead(const MapReader& in, int s) {
    spawnerStep[s] = in.integer();
    spawnerTimer[s] = in.integer();
    spawnerEvent[s] = in.event("spawnerEvent");
    spawnerSteps[s] = in.count(kMaxSpawnerSteps, "spawnerSteps");
    spawnerRepeat[s] = in.integer();
    spawnerDifficulty[s] = in.integer();
    spawnerPlat[s] = in.platform("spawnerPlat");
    spawnerPlatX[s] = in.integer();
    spawnerPlatY[s] = in.integer();
    spawnerRangeLeft[s] = in.integer();
    spawnerRangeRight[s] = in.integer();
    spawnerRangeTop[s] = in.integer();
    spawnerRangeBottom[s] = in.integer();
    spawnerRandomPos[s] = in.integer();
    spawnerKeepChance[s] = in.integer();
    spawnerPlacement[s] = in.integer();
    spawnerRandSpeedX[s] = in.real();
    spawnerRandSpeedY[s] = in.real();
    spawnerMargin[s] = in.integer();
}

// Values 1 to 11 of a step; its character or object type is loaded at once.
void readStepWho(const MapReader& in, int s, int k) {
    spawnerStepX[s][k] = in.integer();
    spawnerStepY[s][k] = in.integer();
    spawnerStepSpare[s][k] = in.integer();
    spawnerStepLife[s][k] = in.real();
    spawnerStepLives[s][k] = in.integer();
    in.skip(1);
    spawnerStepDamage[s][k] = in.integer();
    spawnerStepAiLevel[s][k] = in.integer();
    spawnerStepTeam[s][k] = in.integer();
    spawnerStepKind[s][k] = in.integer();
    spawnerStepType[s][k] = in.integer();
    // Any kind other than kObjectStep is taken as a character. The two loaders have separate id
    // ranges to serve, so the kind must be known before the type is loaded, and it stands just
    // before it in the file.
    if (spawnerStepKind[s][k] == kObjectStep)
        loadObjectType(spawnerStepType[s][k]);
    else
        loadCharType(spawnerStepType[s][k]);
}

// Values 12 to 26 of a step.
void readStepHow(const MapReader& in, int s, int k) {
    spawnerDelay[s][k] = in.integer();
    spawnerStepDeathEvent[s][k] = in.real();
    spawnerStepEvent[s][k] = in.event("spawnerStepEvent");
    // Loaded as an object type for characters and objects alike, whatever the kind of the step.
    spawnerStepEffect[s][k] = in.objectType();
    spawnerStepSound[s][k] = in.sound();
    spawnerStepDir[s][k] = in.integer();
    spawnerStepPerPlayer[s][k] = in.integer();
    spawnerStepLinkEvent[s][k] = in.event("spawnerStepLinkEvent");
    spawnerStepAni[s][k] = in.integer();
    spawnerStepGroup[s][k] = in.integer();
    spawnerStepTileLayer[s][k] = in.layer("spawnerStepTileLayer");
    spawnerStepTile[s][k] = in.piece("spawnerStepTile");
    spawnerStepColorR[s][k] = in.integer();
    spawnerStepColorG[s][k] = in.integer();
    spawnerStepColorB[s][k] = in.integer();
}

void readSpawners(const MapReader& in) {
    in.skip(1);
    spawnerAmount = in.count(kMaxSpawners, "spawnerAmount");
    for (int s = 1; s <= spawnerAmount; ++s) {
        readSpawnerHead(in, s);
        // Ends the fixed part of a spawner, 22 values in all. Each step adds 26, so a spawner with
        // two steps takes 74.
        in.skip(kSpawnerIgnoredValues);
        for (int k = 1; k <= spawnerSteps[s]; ++k) {
            readStepWho(in, s, k);
            readStepHow(in, s, k);
        }
    }
}

}  // namespace

void loadMap(int mapNumber) {
    MapReader in;
    in.file = mapFilePath(mapNumber);
    // The size limit is handed over with the path, so an oversized file comes back as a fault and
    // none of the readers below ever sees it.
    const OpenedFile opened = OpenFile(in.file, kMaxMapFileBytes);
    switch (opened.fault) {
        case FileFault::None:
            break;
        // The three fault cases have no break because RuntimeError does not return; if it did, a
        // missing file would fall through to the next messages.
        case FileFault::Missing:
            RuntimeError("map file " + in.file + " not found");
        case FileFault::Unreadable:
            RuntimeError("map file " + in.file + " cannot be read: " + opened.reason);
        case FileFault::Oversized:
            RuntimeError("map file " + in.file + " is no map: " + opened.reason);
    }
    in.stream = opened.stream;
    // From here the calls must keep the order of the sections in the file. Some also need earlier
    // results: readScenery uses the layerAmount set by readLayerColours.
    readHeader(in);
    readAiZones(in);
    readJumpZones(in);
    readPlatforms(in);
    readLayerColours(in);
    readClearColour(in);
    readScenery(in);
    readStartPoints(in);
    readFlagsAndEvents(in);
    readTriggers(in);
    readSpareValues(in);
    readLevelValues(in);
    readMusic(in);
    readTileAnimations(in);
    readSpawners(in);
    CloseFile(in.stream);
}
