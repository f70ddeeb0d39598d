#include "gameobjects/object_type_files.h"
#include "gameobjects/object_sounds.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "characters/frame_image_files.h"
#include "frontend/bitmap_font.h"
#include "gameobjects/object_pool.h"
#include "gameobjects/object_texts.h"
#include "gameobjects/object_types.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "shared/checked_values.h"
#include "shared/constant_tables.h"
#include "shared/content_folders.h"
#include "shared/lstring.h"
#include "shared/slot_counts.h"
#include "shared/sound_loader.h"
#include "shared/sound_tables.h"
#include "shared/table_reset.h"

namespace {

constexpr int kDroppedInts = 2;       // after the doubles, and at the end of every frame record
constexpr int kOtherSpawnsKind = 15;  // behaviours whose four parameters name object types
constexpr int kRandomItemsKind = 16;
constexpr int kClearedSpots = 100;  // clearObjSpots frees only the first hundred spots
constexpr int kNotLooping = 0;      // a spot below 1: the sound is loaded without the loop option
constexpr const char* kSpotsFull = "getAvailableObjSpot(t) TOO SMALL!!! change code!!";
// A type filling every table holds about 2 KB of values; the cap leaves room for a long text.
constexpr std::int64_t kMaxObjectTypeFileBytes = std::int64_t{1} << 20;

// The open file, the spot it fills and its name for the messages about values its tables cannot
// hold.
struct TypeReader {
    int stream = 0;
    std::string file;
    int spot = 0;

    int whole() const { return toInt(ReadDouble(stream)); }
    float real() const { return static_cast<float>(ReadDouble(stream)); }
    int integer() const { return ReadInt(stream); }
    void skip(int values) const {
        for (int n = 0; n < values; ++n)
            ReadInt(stream);
    }
    int count(int value, int capacity, std::string_view field) const {
        return checkedCount(value, capacity, file, field);
    }
    // A number naming an entry of a table with `capacity` entries, or 0 for none. One the table
    // cannot hold gets a line and stands for none.
    int reference(int value, int capacity, std::string_view field) const {
        if (value >= 0 && value <= capacity) return value;
        Print(file + ": " + std::string(field) + " is " + intText(value) + ", outside 0 to " +
              intText(capacity) + "; read as 0");
        return 0;
    }
    // A type id, loaded at once, depth first, while this file stays open.
    int objectType(int value, std::string_view field) const {
        const int id = reference(value, kMaxObjTypeIds, field);
        loadObjectType(id);
        return id;
    }
    int sound(int value, std::string_view field) const {
        return reference(value, kMaxSoundHandles, field);
    }
};

std::string objectTypePath(int typeId) {
    return objectsDir + "obj" + intText(typeId) + ".dat";
}

// Doubles 1 to 20: hits on characters, size, sounds and pick-ups.
void readHitFields(const TypeReader& in) {
    const int s = in.spot;
    objTypeHitSpawnType[s] = in.objectType(in.whole(), "objTypeHitSpawnType");
    objTypeFloating[s] = in.whole();
    objTypeStatusEffect[s] = in.objectType(in.whole(), "objTypeStatusEffect");
    objTypeIndestructible[s] = in.whole();
    objTypeCharAni[s] = in.whole();
    objTypeKnockAngle[s] = in.whole();
    objTypeKnockPower[s] = in.whole();
    objTypeKnockTime[s] = in.whole();
    objTypeBlockStun[s] = in.whole();
    objTypeDamage[s] = in.whole();
    objTypeHeight[s] = in.whole();
    objTypeWidth[s] = in.whole();
    // A hit sound is played without keeping its channel, so it must never loop.
    objTypeHitSound[s] = in.sound(in.whole(), "objTypeHitSound");
    loadObjSound(objTypeHitSound[s], kNotLooping);
    objTypePickUp[s] = in.whole();
    objTypeItem[s] = in.whole();
    objTypeLife[s] = in.whole();
    objTypeSoundId[s] = in.sound(in.whole(), "objTypeSoundId");
    objTypeImpactBurst[s] = in.whole();
    objTypePointX[s] = in.whole();
    objTypePointY[s] = in.whole();
}

// Doubles 21 to 39: frames, motion, life and hurting.
void readMotionFields(const TypeReader& in) {
    const int s = in.spot;
    objTypeFrameAmount[s] = in.count(in.whole(), kMaxObjFrames, "objTypeFrameAmount");
    objTypeFrameTime[s][1] = in.whole();
    objTypeCurFrame[s] = in.reference(in.whole(), kMaxObjFrames, "objTypeCurFrame");
    objTypeWeight[s] = in.whole();
    objTypeNoTrigger[s] = in.whole();
    objTypeBounce[s] = in.whole();
    objTypeGravity[s] = in.real();
    objTypeKeepRotation[s] = in.whole();
    objTypeFriction[s] = in.real();
    objTypeDuration[s] = in.whole();
    objTypeDurationSeq[s] = in.whole();
    objTypeAlpha[s] = in.real();
    objTypeFadeSpeed[s] = in.real();
    objTypeHurt[s] = in.whole();
    objTypeGhostToPlat[s] = in.whole();
    objTypeGhostToPlayer[s] = in.whole();
    objTypeHurtWhileMoving[s] = in.whole();
    objTypeOneShot[s] = in.whole();
    objTypeRollFactor[s] = in.real();
}

// Doubles 40 to 61: bursts, trails, scale and layer.
void readBurstFields(const TypeReader& in) {
    const int s = in.spot;
    objTypeBurstPattern[s] = in.whole();
    objTypeBurstDist[s] = in.whole();
    objTypeBurstCount[s] = in.whole();
    objTypeBurstSpeed[s] = in.real();
    objTypeBurstType[s] = in.objectType(in.whole(), "objTypeBurstType");
    objTypeGhostToObj[s] = in.whole();
    objTypeGhostHazard[s] = in.whole();
    objTypeBurstOnSpawn[s] = in.whole();
    objTypeSameteamCollide[s] = in.whole();
    objTypeBurstAngleFrom[s] = in.whole();
    objTypeBurstAngleTo[s] = in.whole();
    objTypeChildType[s] = in.objectType(in.whole(), "objTypeChildType");
    objTypeChildMode[s] = in.whole();
    objTypeKnockFixed[s] = in.whole();
    objTypeCharAniGroup[s] = in.whole();
    objTypeChildAttach[s] = in.whole();
    objTypeScaleX[s] = in.real();
    objTypeScaleXSpeed[s] = in.real();
    objTypeLayer[s] = in.whole();
    objTypeScaleY[s] = in.real();
    objTypeScaleYSpeed[s] = in.real();
    objTypeRotation[s] = in.whole();
}

// Doubles 62 to 79: emission, labels, the end object, behaviour, beams and the own sound.
void readBehaviourFields(const TypeReader& in) {
    const int s = in.spot;
    objTypeEmitPeriod[s] = in.whole();
    objTypeAttach[s] = in.whole();
    objTypeDropTest[s] = in.whole();
    objTypeLabelFont[s] = in.reference(in.whole(), kMaxFonts, "objTypeLabelFont");
    objTypeLabelText[s] = in.reference(in.whole(), kMaxObjTexts, "objTypeLabelText");
    objTypeEndType[s] = in.objectType(in.whole(), "objTypeEndType");
    objTypeSolid[s] = in.whole();
    objTypeKnockProtected[s] = in.whole();
    objTypeAiKind[s] = in.whole();
    objTypeBurstOnContact[s] = in.whole();
    objTypeUnblockable[s] = in.whole();
    objTypeCarryFactor[s] = in.whole();
    objTypeOffScreenDie[s] = in.whole();
    objTypeBeamMaxLen[s] = in.whole();
    objTypeBeamPassOneWay[s] = in.whole();
    objTypeSpin[s] = in.real();
    // The own sound loops when the type has a hearing range, so it is loaded once that is known.
    objTypeHearRange[s] = in.whole();
    loadObjSound(objTypeSoundId[s], s);
    objTypeBounciness[s] = in.real();
}

// Doubles 80 to 99, then the 100th, which nothing uses.
void readLastFields(const TypeReader& in) {
    const int s = in.spot;
    objTypeAiParam1[s] = in.whole();
    objTypeAiParam2[s] = in.real();
    objTypeAiParam3[s] = in.whole();
    objTypeAiParam4[s] = in.real();
    objTypeWallHitFall[s] = in.whole();
    objTypeGoNeutral[s] = in.whole();
    objTypeClass[s] = in.whole();
    objTypeColorR[s] = in.whole();
    objTypeColorG[s] = in.whole();
    objTypeColorB[s] = in.whole();
    objTypeEndOffsetX[s] = in.whole();
    objTypeEndOffsetY[s] = in.whole();
    objTypeRotateToMotion[s] = in.whole();
    objTypeMaxFallSpeed[s] = in.real();
    objTypeOsc1Base[s] = in.real();
    objTypeOsc1Amp[s] = in.real();
    objTypeOsc1Speed[s] = in.real();
    objTypeOsc2Base[s] = in.real();
    objTypeOsc2Amp[s] = in.real();
    objTypeOsc2Speed[s] = in.real();
    ReadDouble(in.stream);
}

void readPolygon(const TypeReader& in) {
    const int s = in.spot;
    objTypePolyAmount[s] = in.count(in.integer(), kObjPolyPoints - 1, "objTypePolyAmount");
    for (int v = 0; v <= objTypePolyAmount[s]; ++v) {
        objTypePolyX[s][v] = in.integer();
        objTypePolyY[s][v] = in.integer();
    }
}

// Each frame's image is loaded right after its record; the frame-image cache keeps it.
void readFrames(const TypeReader& in) {
    const int s = in.spot;
    for (int f = 1; f <= objTypeFrameAmount[s]; ++f) {
        objTypeFrameTime[s][f] = in.integer();
        objTypeFrameFolder[s][f] = in.integer();
        objTypeFrameA[s][f] = in.integer();
        objTypeFrameB[s][f] = in.integer();
        objTypeHandleX[s][f] = in.integer();
        objTypeHandleY[s][f] = in.integer();
        in.skip(kDroppedInts);
        loadFrameImage(objTypeFrameFolder[s][f], objTypeFrameA[s][f], objTypeFrameB[s][f]);
        objTypePic[s][f] =
            frameImageAt(objTypeFrameFolder[s][f], objTypeFrameA[s][f], objTypeFrameB[s][f]);
    }
}

void readCircles(const TypeReader& in) {
    const int s = in.spot;
    objTypeCircleAmount[s] = in.count(in.integer(), kMaxObjCircles, "objTypeCircleAmount");
    for (int c = 1; c <= objTypeCircleAmount[s]; ++c) {
        objTypeCircleAngle[s][c] = in.integer();
        objTypeCircleDist[s][c] = in.integer();
        objTypeCircleSize[s][c] = in.integer();
    }
}

// The square about the object that holds every hit circle: the farthest circle plus the largest
// of the width and the diameters. Held to half the Int range so that its side is an Int too.
void deriveBox(int s) {
    std::int64_t maxDist = 0;
    std::int64_t maxSize = objTypeWidth[s];
    for (int c = 1; c <= objTypeCircleAmount[s]; ++c) {
        maxDist = std::max<std::int64_t>(maxDist, objTypeCircleDist[s][c]);
        maxSize = std::max<std::int64_t>(maxSize, objTypeCircleSize[s][c]);
    }
    constexpr std::int64_t kLimit = std::numeric_limits<int>::max() / 2;
    objTypeBoxHalf[s] = static_cast<int>(std::clamp(maxDist + maxSize, -kLimit, kLimit));
    objTypeBoxSize[s] = 2 * objTypeBoxHalf[s];
}

// Behaviours 15 and 16 spawn the types their parameters name, so those are loaded with it.
void loadParameterTypes(const TypeReader& in) {
    const int s = in.spot;
    if (objTypeAiKind[s] != kOtherSpawnsKind && objTypeAiKind[s] != kRandomItemsKind) return;
    in.objectType(objTypeAiParam1[s], "objTypeAiParam1");
    in.objectType(toInt(objTypeAiParam2[s]), "objTypeAiParam2");
    in.objectType(objTypeAiParam3[s], "objTypeAiParam3");
    in.objectType(toInt(objTypeAiParam4[s]), "objTypeAiParam4");
}

void readObjectType(const TypeReader& in) {
    readHitFields(in);
    readMotionFields(in);
    readBurstFields(in);
    readBehaviourFields(in);
    readLastFields(in);
    in.skip(kDroppedInts);
    readPolygon(in);
    readFrames(in);
    readLString(in.stream);
    readCircles(in);
    deriveBox(in.spot);
    loadParameterTypes(in);
}

void stopLoopingObjectSounds() {
    const int last = std::min(objAmount, kMaxObjects);
    for (int obj = 1; obj <= last; ++obj) {
        if (objOn[obj] == 1 && objHearRange[obj] > 0) StopChannel(objSoundChannel[obj]);
    }
}

}  // namespace

void loadObjectType(int typeId) {
    if (typeId == 0) return;
    if (typeId < 0 || typeId > kMaxObjTypeIds) {
        Print("object type " + intText(typeId) + " is outside 1 to " + intText(kMaxObjTypeIds));
        return;
    }
    if (objTypeLoaded[typeId] == 1) return;
    const std::string path = objectTypePath(typeId);
    const OpenedFile opened = OpenFile(path, kMaxObjectTypeFileBytes);
    switch (opened.fault) {
        case FileFault::None:
            break;
        case FileFault::Missing:
            Print("Tried to load: " + path + ". File not found.");
            return;
        case FileFault::Unreadable:
            Print("Tried to load: " + path + ". It cannot be read: " + opened.reason + ".");
            return;
        case FileFault::Oversized:
            // What a damaged type gets: no type can be this large.
            RuntimeError(path + " is no object type: " + opened.reason);
    }
    const int stream = opened.stream;
    const int spot = getAvailableObjSpot(typeId);
    objSpot[typeId] = spot;
    readObjectType({stream, path, spot});
    CloseFile(stream);
}

int getAvailableObjSpot(int typeId) {
    const auto free =
        std::find(std::begin(objSpotUsed) + 1, std::begin(objSpotUsed) + kMaxObjTypeSpots + 1, 0);
    const auto spot = static_cast<int>(free - std::begin(objSpotUsed));
    if (spot > kMaxObjTypeSpots) {
        Print(kSpotsFull);
        RuntimeError(kSpotsFull);
    }
    objSpotUsed[spot] = 1;
    if (typeId >= 1 && typeId <= kMaxObjTypeIds) objTypeLoaded[typeId] = 1;
    return spot;
}

void reloadObjectTypes() {
    stopLoopingObjectSounds();
    // No type may keep a spot another type is about to take.
    clearTable(objSpot);
    const int last = std::clamp(maxObjTypes, 0, kMaxObjTypeIds);
    std::fill(objTypeLoaded + 1, objTypeLoaded + last + 1, 0);
    std::fill(objSpotUsed + 1, objSpotUsed + last + 1, 0);
    for (const std::string& id : preloadObjTypes)
        loadObjectType(intFromText(id));
}

void clearObjSpots() {
    std::fill(objSpotUsed + 1, objSpotUsed + kClearedSpots + 1, 0);
    std::fill(objTypeLoaded + 1, objTypeLoaded + kMaxObjTypeIds + 1, 0);
}
