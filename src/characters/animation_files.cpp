/*
 * Reads one animation file of a character type into the slice of the animation tables that belongs
 * to one set and one animation number. loadCharAnim empties that slice, opens the file and passes
 * an AniReader through the header, the groups and the optional attribute block. The format has no
 * field tags, so the order of the read calls is the file layout, and values with no table still
 * have to be read past. Counts are checked against the table capacities before a loop uses them.
 * Sounds, object types, character types and frame images are loaded as soon as the values that
 * name them are known.
 */
#include "characters/animation_files.h"
#include "gameobjects/object_sounds.h"

#include <limits>
#include <string>
#include <string_view>

#include "characters/animation_tables.h"
#include "characters/character_type_files.h"
#include "characters/character_types.h"
#include "characters/frame_image_files.h"
#include "gameobjects/object_type_files.h"
#include "gameobjects/object_types.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "shared/checked_values.h"
#include "shared/content_folders.h"
#include "shared/lstring.h"
#include "shared/sound_loader.h"
#include "shared/sound_tables.h"
#include "shared/table_reset.h"

namespace {

// The header is the group count, then these ten values, then ten texts; only the count is kept.
constexpr int kHeaderValues = 10;
constexpr int kHeaderTexts = 10;
constexpr int kDroppedGroupValues = 22;  // fields 101 to 122
constexpr int kDroppedGotoValues = 2;
// A file filling all 39 groups of an animation holds about 150 KB of values; the cap leaves room
// for long texts.
constexpr std::int64_t kMaxAnimationFileBytes = std::int64_t{4} << 20;
constexpr int kDroppedSpawnValues = 1;
constexpr int kDroppedExtraValues = 4;  // one Int32 and three Float32
// The flag after the last group; with any other value no attribute block is read.
constexpr int kHasStats = 1;
constexpr int kLoadTypeCode = 7;  // custom code that loads the type of parameter 1 at once

// The open file, the slice of the tables it fills, and its name for the messages about values
// its tables cannot hold.
struct AniReader {
    // The read position belongs to the stream and not to this struct, which is why the reading
    // methods can be const and the reader can be passed by const reference.
    int stream = 0;
    std::string file;
    int set = 0;
    int n = 0;

    int integer() const { return ReadInt(stream); }
    float real() const { return ReadFloat(stream); }
    // A Float32 kept as an Int, truncated toward zero.
    int wholeReal() const { return toInt(ReadFloat(stream)); }
    // Reads the values as Int32 even where the file holds Float32: both take four bytes, so the
    // stream ends up at the same place. Texts and Float64 values cannot be passed over this way.
    void skip(int values) const {
        for (int i = 0; i < values; ++i)
            ReadInt(stream);
    }
    // The tables have capacity + 1 slots and entries start at 1, so a count equal to the capacity
    // still fits: with a capacity of 5, entries 1 to 5 lie in an array of 6.
    int count(int capacity, std::string_view field) const {
        return checkedCount(integer(), capacity, file, field);
    }
    // A sound id, loaded at once without looping when `load` says so.
    int sound(std::string_view field, bool load) const {
        // The id is checked before it is used for loading, and the check applies even when the
        // sound is not loaded here.
        const int id = checkedReference(integer(), kMaxSoundHandles, file, field);
        if (load) loadObjSound(id, 0);
        return id;
    }
    // An object type id, loaded at once; 0 names none.
    int objectType(std::string_view field) const {
        const int id = checkedReference(integer(), kMaxObjTypeIds, file, field);
        if (id > 0) loadObjectType(id);
        return id;
    }
};

// Type 12 and animation 3 give 12\a3.dat under gfxDir.
std::string animationPath(int type, int n) {
    return gfxDir + intText(type) + "\\a" + intText(n) + ".dat";
}

// The group count goes to 0 in every case, but the tables are cleared only if a load has written
// this animation. Clearing untouched entries would change no value and would only make the system
// hand out memory pages for them.
void clearAnimation(int set, int n) {
    groupamount[set][n] = 0;
    if (aniWritten[set][n] == 0) return;
    // table[set][n] is the part of a table that covers all 40 group slots, with their entry lists
    // where the table has them. For an attack circle table that is 40 x 31 = 1240 values. A new
    // group table must be added to forEachGroupTable, or values of the former animation survive
    // here.
    forEachGroupTable([set, n](auto& table) { clearTable(table[set][n]); });
    aniWritten[set][n] = 0;
}

void readHeader(const AniReader& in) {
    groupamount[in.set][in.n] = in.count(kMaxAniGroups, "groupamount");
    in.skip(kHeaderValues);
    for (int k = 0; k < kHeaderTexts; ++k)
        readLString(in.stream);
}

// Fields 1 to 20; the sounds are loaded as they are read.
void readTimingAndSounds(const AniReader& in, int g) {
    const int s = in.set;
    const int a = in.n;
    // From here to the end of the record each statement takes the next field, so moving one shifts
    // every field after it. An integer read in place of a real keeps the position but stores the
    // bit pattern as a number.
    aniLoopCount[s][a][g] = in.integer();
    aniLoopGroup[s][a][g] = in.integer();
    aniGroupLength[s][a][g] = in.integer();
    aniSpare4[s][a][g] = in.integer();
    aniNoGravity[s][a][g] = in.integer();
    EDani[s][a][g] = in.integer();
    EDframe[s][a][g] = in.integer();
    aniNoTurn[s][a][g] = in.integer();
    aniSpare9[s][a][g] = in.integer();
    aniInvincible[s][a][g] = in.integer();
    aniBoxHeight[s][a][g] = in.integer();
    aniLandCancel[s][a][g] = in.integer();
    aniMoveX[s][a][g] = in.real();
    aniMoveY[s][a][g] = in.real();
    aniAttack[s][a][g] = in.integer();
    aniBlowKind[s][a][g] = in.integer();
    aniDamage[s][a][g] = in.real();
    aniHitSound[s][a][g] = in.sound("aniHitSound", true);
    aniSound[s][a][g] = in.sound("aniSound", true);
    aniSoundFrame[s][a][g] = in.integer();
}

// Fields 21 to 39; custom code 7 loads the type of parameter 1 at once, this file still open.
void readBlowAndCustomCode(const AniReader& in, int g) {
    const int s = in.set;
    const int a = in.n;
    aniBlowBothSides[s][a][g] = in.integer();
    aniBlowAngle[s][a][g] = in.real();
    aniBlowPower[s][a][g] = in.real();
    aniBlowFallTime[s][a][g] = in.integer();
    aniBlowHitStop[s][a][g] = in.integer();
    aniBlowRehitTime[s][a][g] = in.integer();
    aniStillTime[s][a][g] = in.integer();
    aniBlockStill[s][a][g] = in.integer();
    aniImgOffX[s][a][g] = in.integer();
    aniImgOffY[s][a][g] = in.integer();
    // Only the count stands here. The circles themselves come after the input gotos and spawns,
    // and readCircles takes this stored count as its loop limit.
    aniAtkCircleAmount[s][a][g] = in.count(kMaxAniAttackCircles, "aniAtkCircleAmount");
    aniLoopFrame[s][a][g] = in.integer();
    aniEndGotoAni[s][a][g] = in.integer();
    aniBlowMinPower[s][a][g] = in.integer();
    aniWalkSpeed[s][a][g] = in.integer();
    // The code and its first parameter are Float32 in the file, unlike parameters 2 to 6, so 7.0
    // is stored as 7 and matches the test below.
    customCode[s][a][g] = in.wholeReal();
    customP1[s][a][g] = in.wholeReal();
    customP2[s][a][g] = in.integer();
    customP3[s][a][g] = in.integer();
    if (customCode[s][a][g] == kLoadTypeCode) {
        // Parameter 1 is checked as a type id only under this code; under other codes it is stored
        // as read. The reader is local to its loadCharAnim call, so the load started here does not
        // replace its stream, set or animation number.
        loadCharType(checkedIndex(customP1[s][a][g], kMaxCharTypeId, in.file, "customP1"));
    }
}

// Fields 40 to 70.
void readGrabFields(const AniReader& in, int g) {
    const int s = in.set;
    const int a = in.n;
    aniEndAfterGroup[s][a][g] = in.integer();
    aniState[s][a][g] = in.integer();
    aniHitObjWeight[s][a][g] = in.integer();
    aniHitObjImpact[s][a][g] = in.integer();
    aniHitGotoAni[s][a][g] = in.integer();
    aniSpare45[s][a][g] = in.integer();
    aniReach[s][a][g] = in.integer();
    aniHoldX[s][a][g] = in.integer();
    aniHoldY[s][a][g] = in.integer();
    aniGrab[s][a][g] = in.integer();
    aniSpare50[s][a][g] = in.integer();
    aniThrowAni[s][a][g] = in.integer();
    aniThrowGroup[s][a][g] = in.integer();
    aniEndRule[s][a][g] = in.integer();
    aniHoldHurtTime[s][a][g] = in.integer();
    aniSpare55[s][a][g] = in.integer();
    aniSpare56[s][a][g] = in.integer();
    aniHoldFace[s][a][g] = in.integer();
    aniGrabHit[s][a][g] = in.integer();
    // These two stay Float32 in the tables, although the fields around them are integers.
    aniHoldHurtAni[s][a][g] = in.real();
    aniHoldHurtGroup[s][a][g] = in.real();
    aniGrabFallTime[s][a][g] = in.integer();
    aniGrabDamage[s][a][g] = in.real();
    aniSpare63[s][a][g] = in.integer();
    aniGrabDir[s][a][g] = in.integer();
    aniFaceRule[s][a][g] = in.integer();
    aniEndGotoGroup[s][a][g] = in.integer();
    aniBlowQuake[s][a][g] = in.integer();
    aniHitGotoGroup[s][a][g] = in.integer();
    aniImgDir[s][a][g] = in.integer();
    aniSpare70[s][a][g] = in.integer();
}

// Fields 71 to 100; the blow's object type is loaded as it is read.
void readLastFields(const AniReader& in, int g) {
    const int s = in.set;
    const int a = in.n;
    aniDoingState[s][a][g] = in.integer();
    aniDieAtEnd[s][a][g] = in.integer();
    aniBlowClash[s][a][g] = in.integer();
    aniRotation[s][a][g] = in.integer();
    aniSpare75[s][a][g] = in.integer();
    aniSpare76[s][a][g] = in.integer();
    aniHoldRotation[s][a][g] = in.integer();
    aniReactAni[s][a][g] = in.integer();
    aniReactGroup[s][a][g] = in.integer();
    aniHoldVictimAni[s][a][g] = in.integer();
    aniHoldVictimGroup[s][a][g] = in.integer();
    // The leap values are Float32 in the file but Int in the tables, so their fractions are lost:
    // 45.9 becomes 45 and -0.5 becomes 0.
    aniLeapAngle[s][a][g] = in.wholeReal();
    aniLeapPower[s][a][g] = in.wholeReal();
    aniBlowObjType[s][a][g] = in.objectType("aniBlowObjType");
    aniBlowFixedPower[s][a][g] = in.integer();
    // The id is checked but the sound is not loaded here, unlike the two sounds read in
    // readTimingAndSounds.
    aniSoundAlt[s][a][g] = in.sound("aniSoundAlt", false);
    aniBlowBreakArmor[s][a][g] = in.integer();
    aniSpare88[s][a][g] = in.integer();
    // As with the attack circles, only the count is read here; readCircles uses it later.
    aniBodyCircleAmount[s][a][g] = in.count(kMaxAniGroupEntries, "aniBodyCircleAmount");
    aniBlowMetal[s][a][g] = in.integer();
    customP4[s][a][g] = in.integer();
    customP5[s][a][g] = in.integer();
    customP6[s][a][g] = in.integer();
    aniClashAni[s][a][g] = in.integer();
    aniClashGroup[s][a][g] = in.integer();
    aniScale[s][a][g] = in.real();
    aniScaleStep[s][a][g] = in.real();
    aniSpare98[s][a][g] = in.wholeReal();
    aniBlowSuper[s][a][g] = in.integer();
    aniHitObjClass[s][a][g] = in.integer();
}

// A count followed by entries of eight values, six kept and two dropped. A group with two gotos
// therefore takes 1 + 2 x 8 = 17 values; a count of 0 leaves the stream at the spawn count.
void readInputGotos(const AniReader& in, int g) {
    const int s = in.set;
    const int a = in.n;
    aniGotoAmount[s][a][g] = in.count(kMaxAniInputGotos, "aniGotoAmount");
    for (int k = 1; k <= aniGotoAmount[s][a][g]; ++k) {
        aniGotoKey[s][a][g][k] = in.integer();
        aniGotoAni[s][a][g][k] = in.integer();
        aniGotoGroup[s][a][g][k] = in.integer();
        aniGotoOnHit[s][a][g][k] = in.integer();
        aniGotoBuffer[s][a][g][k] = in.integer();
        aniGotoSkill[s][a][g][k] = in.integer();
        in.skip(kDroppedGotoValues);
    }
}

// Each entry takes 13 values, of which the last is dropped. The object type is loaded while the
// entry is being read; type 0 loads nothing, but its other values must still be read.
void readSpawns(const AniReader& in, int g) {
    const int s = in.set;
    const int a = in.n;
    aniSpawnAmount[s][a][g] = in.count(kMaxAniGroupEntries, "aniSpawnAmount");
    for (int k = 1; k <= aniSpawnAmount[s][a][g]; ++k) {
        aniSpawnType[s][a][g][k] = in.objectType("aniSpawnType");
        aniSpawnX[s][a][g][k] = in.integer();
        aniSpawnY[s][a][g][k] = in.integer();
        aniSpawnXspeed[s][a][g][k] = in.real();
        aniSpawnYspeed[s][a][g][k] = in.real();
        aniSpawnRotation[s][a][g][k] = in.integer();
        aniSpawnPower[s][a][g][k] = in.integer();
        aniSpawnPowerCmp[s][a][g][k] = in.integer();
        aniSpawnFace[s][a][g][k] = in.integer();
        aniSpawnSkill[s][a][g][k] = in.integer();
        aniSpawnLayer[s][a][g][k] = in.integer();
        aniSpawnDuration[s][a][g][k] = in.integer();
        in.skip(kDroppedSpawnValues);
    }
}

// Attack circles and body circles: their counts are fields 31 and 89 of the record.
void readCircles(const AniReader& in, int g) {
    const int s = in.set;
    const int a = in.n;
    for (int k = 1; k <= aniAtkCircleAmount[s][a][g]; ++k) {
        aniAtkCircleX[s][a][g][k] = in.integer();
        aniAtkCircleY[s][a][g][k] = in.integer();
        aniAtkCircleD[s][a][g][k] = in.integer();
        aniAtkCircleExtra[s][a][g][k] = in.integer();
    }
    // The body circles follow the last attack circle directly, with no count between them, so both
    // loops must use exactly the counts of the record.
    for (int k = 1; k <= aniBodyCircleAmount[s][a][g]; ++k) {
        aniBodyCircleX[s][a][g][k] = in.integer();
        aniBodyCircleY[s][a][g][k] = in.integer();
        aniBodyCircleD[s][a][g][k] = in.integer();
        aniBodyCircleExtra[s][a][g][k] = in.integer();
    }
}

// Each entry takes 11 values, seven kept and four dropped. The file gives animation, frame,
// directory, while loadFrameImage takes the directory first, so the image can be loaded only once
// all three are read.
void readExtraImages(const AniReader& in, int g) {
    const int s = in.set;
    const int a = in.n;
    extraImgAmount[s][a][g] = in.count(kMaxAniGroupEntries, "extraImgAmount");
    for (int k = 1; k <= extraImgAmount[s][a][g]; ++k) {
        aniExAni[s][a][g][k] = in.integer();
        aniExFrame[s][a][g][k] = in.integer();
        aniExDir[s][a][g][k] = in.integer();
        aniExX[s][a][g][k] = in.integer();
        aniExY[s][a][g][k] = in.integer();
        aniExRotation[s][a][g][k] = in.integer();
        aniExBehind[s][a][g][k] = in.integer();
        in.skip(kDroppedExtraValues);
        loadFrameImage(aniExDir[s][a][g][k], aniExAni[s][a][g][k], aniExFrame[s][a][g][k]);
    }
}

// The calls follow the file: 100 kept fields, 22 dropped ones, then the gotos, spawns, circles and
// extra images. readCircles depends on counts that readBlowAndCustomCode and readLastFields have
// stored.
void readGroup(const AniReader& in, int g) {
    readTimingAndSounds(in, g);
    readBlowAndCustomCode(in, g);
    readGrabFields(in, g);
    readLastFields(in, g);
    in.skip(kDroppedGroupValues);
    readInputGotos(in, g);
    readSpawns(in, g);
    const int s = in.set;
    const int a = in.n;
    // The body image needs fields 6, 7 and 69, which come from two different readers, so it is
    // loaded after the record is complete.
    loadFrameImage(aniImgDir[s][a][g], EDani[s][a][g], EDframe[s][a][g]);
    readCircles(in, g);
    readExtraImages(in, g);
}

// A Float64 as a Float32; a finite value beyond the Float range becomes the infinity of its
// sign, as the hardware rounds it.
float toFloat(double value) {
    // The range is tested first because C++ leaves the conversion of a finite double beyond the
    // float range undefined. A NaN fails both comparisons and is converted as a NaN.
    constexpr double kLargest = std::numeric_limits<float>::max();
    if (value > kLargest) return std::numeric_limits<float>::infinity();
    if (value < -kLargest) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

// The block holds one Float64 for each entry of kGuyStatTables, in that order, so reordering the
// list changes which attribute gets which value. The values are stored by type and not by set or
// animation: if several files of a type carry a block, the one loaded last decides.
void readStats(const AniReader& in, int type) {
    if (in.integer() != kHasStats) return;
    for (const GuyStatTable& table : kGuyStatTables) {
        const double value = ReadDouble(in.stream);
        // An entry may have an Int table, a Float table or both; the value is taken from the
        // stream in each case, which keeps the next entry aligned.
        if (table.ints != nullptr) table.ints[type] = toInt(value);
        if (table.floats != nullptr) table.floats[type] = toFloat(value);
    }
}

// The limits keep the later indexing inside the tables: set and n index the group tables, type the
// attribute tables. Set 0 passes, while type and animation start at 1.
bool validTarget(int type, int set, int n) {
    return type >= 1 && type <= kMaxCharTypeId && set >= 0 && set <= kMaxAniSets && n >= 1 &&
           n <= kAnimationFilesPerType;
}

}  // namespace

// Numbers out of range are ignored. The type's attributes stay as they are, since they are not
// part of the animation.
void clearCharAnim(int set, int n) {
    if (set >= 0 && set <= kMaxAniSets && n >= 1 && n <= kAnimationFilesPerType)
        clearAnimation(set, n);
}

void loadCharAnim(int type, int set, int n) {
    // Tested before anything is cleared, so a call with a bad number changes nothing.
    if (!validTarget(type, set, n)) return;
    // A set used before keeps nothing of its former type's animation.
    clearAnimation(set, n);
    AniReader in;
    in.file = animationPath(type, n);
    // The animation is already empty here, so the returns below leave it with no groups and not
    // with the former ones.
    const OpenedFile opened = OpenFile(in.file, kMaxAnimationFileBytes);
    switch (opened.fault) {
        case FileFault::None:
            break;
        case FileFault::Missing:
            // The line the object types give; the animation stays empty and play goes on. A type
            // without a folder at all is reported once, by the type's loader.
            if (FileType(gfxDir + intText(type)) == kFileFolder) {
                Print("Tried to load: " + in.file + ". File not found.");
            }
            return;
        case FileFault::Unreadable:
            Print("Tried to load: " + in.file + ". It cannot be read: " + opened.reason + ".");
            return;
        case FileFault::Oversized:
            // What a damaged animation file gets: none can be this large.
            RuntimeError(in.file + " is no animation file: " + opened.reason);
    }
    in.stream = opened.stream;
    in.set = set;
    in.n = n;
    // Set before the first group is read, so that the next clearAnimation wipes the tables even if
    // only part of them was filled.
    aniWritten[set][n] = 1;
    readHeader(in);
    // Groups start at 1, so a count of 39 fills slots 1 to 39 and slot 0 stays zero. With a count
    // of 0 the attribute flag follows the header at once.
    for (int g = 1; g <= groupamount[set][n]; ++g)
        readGroup(in, g);
    readStats(in, type);
    CloseFile(in.stream);
}
