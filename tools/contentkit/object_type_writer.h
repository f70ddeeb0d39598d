#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace contentkit {

// An object-type file objects/obj<N>.dat: a headerless little-endian stream. 100 Float64 values
// (the 100th read and dropped), two dropped Int32, the highest polygon vertex index and the
// vertices 0 to it as Int32 pairs, one record of eight Int32 per frame (the last two dropped),
// a length-prefixed string the game drops, then the hit-circle count and one Int32 triple per
// circle. The frame count is value 21 of the Float64 block. Every count is written from its
// list unless an optional count is given, for files that lie about their lists. `ignored` is
// written wherever the game reads a value and drops it.

std::string objectTypePath(int type);  // objects/obj<type>.dat

struct ObjVertex {
    int32_t x = 0;  // rightward from the object's position
    int32_t y = 0;  // upward from it
};

struct ObjFrame {
    int32_t time = 0;  // frames the frame stays
    int32_t folder = 0;
    int32_t a = 0;  // image gfx/<folder name>/<a>_<b>.png
    int32_t b = 0;
    int32_t handleX = 0;
    int32_t handleY = 0;
};

struct ObjCircle {
    int32_t angle = 0;  // degrees
    int32_t dist = 0;   // pixels from the object's centre
    int32_t size = 0;   // diameter
};

// The Float64 block, values 1 to 99 in order. The game keeps some as Int, truncated toward
// zero, and some as Float; every value is written as given.
struct ObjectTypeValues {
    double hitSpawnType = 0;
    double floating = 0;
    double statusEffect = 0;
    double indestructible = 0;
    double charAni = 0;
    double knockAngle = 0;
    double knockPower = 0;
    double knockTime = 0;
    double blockStun = 0;
    double damage = 0;
    double height = 0;
    double width = 0;
    double hitSound = 0;
    double pickUp = 0;
    double item = 0;
    double life = 0;
    double soundId = 0;
    double impactBurst = 0;
    double pointX = 0;
    double pointY = 0;
    std::optional<double> frameAmount;  // value 21; the frame list's size by default
    double firstFrameTime = 0;          // value 22, frame 1's time when there is no frame
    double curFrame = 0;
    double weight = 0;
    double noTrigger = 0;
    double bounce = 0;
    double gravity = 0;
    double keepRotation = 0;
    double friction = 0;
    double duration = 0;
    double durationSeq = 0;
    double alpha = 0;
    double fadeSpeed = 0;
    double hurt = 0;
    double ghostToPlat = 0;
    double ghostToPlayer = 0;
    double hurtWhileMoving = 0;
    double oneShot = 0;
    double rollFactor = 0;
    double burstPattern = 0;
    double burstDist = 0;
    double burstCount = 0;
    double burstSpeed = 0;
    double burstType = 0;
    double ghostToObj = 0;
    double ghostHazard = 0;
    double burstOnSpawn = 0;
    double sameteamCollide = 0;
    double burstAngleFrom = 0;
    double burstAngleTo = 0;
    double childType = 0;
    double childMode = 0;
    double knockFixed = 0;
    double charAniGroup = 0;
    double childAttach = 0;
    double scaleX = 0;
    double scaleXSpeed = 0;
    double layer = 0;
    double scaleY = 0;
    double scaleYSpeed = 0;
    double rotation = 0;
    double emitPeriod = 0;
    double attach = 0;
    double dropTest = 0;
    double labelFont = 0;
    double labelText = 0;
    double endType = 0;
    double solid = 0;
    double knockProtected = 0;
    double aiKind = 0;
    double burstOnContact = 0;
    double unblockable = 0;
    double carryFactor = 0;
    double offScreenDie = 0;
    double beamMaxLen = 0;
    double beamPassOneWay = 0;
    double spin = 0;
    double hearRange = 0;
    double bounciness = 0;
    double aiParam1 = 0;
    double aiParam2 = 0;
    double aiParam3 = 0;
    double aiParam4 = 0;
    double wallHitFall = 0;
    double goNeutral = 0;
    double objClass = 0;  // value 86, the object class
    double colorR = 0;
    double colorG = 0;
    double colorB = 0;
    double endOffsetX = 0;
    double endOffsetY = 0;
    double rotateToMotion = 0;
    double maxFallSpeed = 0;
    double osc1Base = 0;
    double osc1Amp = 0;
    double osc1Speed = 0;
    double osc2Base = 0;
    double osc2Amp = 0;
    double osc2Speed = 0;
    double unused100 = 0;  // value 100, read and dropped
};

// A whole object-type file. The default is the smallest one: all values 0, the single vertex 0,
// no frames, an empty string and no circles.
struct ObjectTypeFile {
    ObjectTypeValues values;
    std::vector<ObjVertex> polygon = std::vector<ObjVertex>(1);
    std::optional<int32_t> polyAmount;  // written in place of the highest vertex index
    std::vector<ObjFrame> frames;
    std::string text;  // the dropped string
    std::vector<ObjCircle> circles;
    std::optional<int32_t> circleCount;
    int32_t ignored = 0;
};

inline constexpr int kObjectTypeValues = 100;
// The 100 values of the block, in file order, with the frame count filled in.
std::array<double, kObjectTypeValues> objectTypeValues(const ObjectTypeFile& file);

std::vector<uint8_t> encodeObjectType(const ObjectTypeFile& file);
void writeObjectType(const std::filesystem::path& path, const ObjectTypeFile& file);

}  // namespace contentkit
