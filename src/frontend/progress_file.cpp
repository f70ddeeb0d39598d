#include "frontend/progress_file.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "characters/skills.h"
#include "frontend/settings_files.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "shared/lstring.h"
#include "shared/player_files.h"

namespace {

bool isSkillRow(int row) {
    return row >= 0 && row <= kMaxSkillSlot;
}

constexpr int kMapRecordBytes = (1 + kMaxSecrets + 1) * 4;
constexpr int kHubAndReservedBytes = 4 * 4;
constexpr int kSpecialBytes = 2 * 4;  // a value and its reserved twin
constexpr int kSkillRowBytes = kMaxSkills * 4;

// Walks the layout of save.dat without keeping anything, noting the first thing that keeps the
// file from being read whole: its end comes early, or a count is negative.
struct LayoutWalk {
    int in = 0;
    std::string fault;

    bool fits(std::int64_t bytes) {
        if (!fault.empty()) return false;
        if (bytes <= StreamSize(in) - StreamPos(in)) return true;
        fault = "unexpected end at byte " + std::to_string(StreamSize(in));
        return false;
    }
    void skip(std::int64_t bytes) {
        if (fits(bytes)) SeekStream(in, StreamPos(in) + bytes);
    }
    // A count of entries and the entries it counts.
    void counted(int bytesPerEntry) {
        if (!fits(4)) return;
        const std::int64_t at = StreamPos(in);
        const int count = ReadInt(in);
        if (count < 0) {
            fault = "a count of " + intText(count) + " at byte " + std::to_string(at);
            return;
        }
        skip(std::int64_t{count} * bytesPerEntry);
    }
};

// What keeps the open save.dat from being read whole, or "" when every value of its layout is
// there and nothing follows them. Checked before a single value reaches the progress tables, so
// a damaged file changes nothing in memory; the stream is back at its start after it.
std::string saveFileFault(int in) {
    LayoutWalk walk{in, {}};
    walk.counted(1);  // the name
    walk.skip(std::int64_t{saveStageAmount} * kMapRecordBytes + kHubAndReservedBytes);
    walk.counted(kSpecialBytes);
    walk.counted(kSkillRowBytes);
    walk.counted(4);  // the further list
    walk.skip((saveRecordAmountA + saveRecordAmountB) * 4);
    if (walk.fault.empty() && Eof(in) == 0) {
        walk.fault = std::to_string(StreamSize(in) - StreamPos(in)) + " bytes after its end";
    }
    SeekStream(in, 0);
    return walk.fault;
}

// The player keeps the damaged file to look at or send in, and the game starts as on a first
// run instead of not at all. One that could not be kept aside stays where it is, unsaved over:
// the later reads of the run leave the progress the run has made as it is, and say nothing
// again.
void setAsideDamagedSave(const std::string& fault) {
    if (keptUnread(kSaveFilePath)) return;
    const std::string keptAs = keepAside(kSaveFilePath);
    Print("'" + kSaveFilePath + "' cannot be read whole (" + fault +
          "): starting with a new progress" +
          (keptAs.empty() ? ", for this run" : ", the old file is kept as '" + keptAs + "'"));
    resetProgress();
}

// A save.dat that is there but cannot be read may hold the player's whole progress: it stays
// where it is, and the run starts from a first run's progress. A later read while it still
// cannot be read keeps the progress the run has made instead of starting over again.
void leaveUnreadSave(const std::string& reason) {
    if (keptUnread(kSaveFilePath)) return;
    keepUnread(kSaveFilePath, reason, "a new progress");
    resetProgress();
}

void skipValues(int in, int count) {
    for (int i = 0; i < count; ++i)
        ReadInt(in);
}

void readMapRecords(int in) {
    for (int map = 1; map <= saveStageAmount; ++map) {
        setOpenMap(map, ReadInt(in));
        for (int secret = 1; secret <= kMaxSecrets; ++secret)
            setSecretFound(map, secret, ReadInt(in));
        setSecretTotal(map, ReadInt(in));
    }
}

// Values beyond the table are read and dropped, so what follows them stays in step.
void readSpecialValues(int in) {
    const int count = ReadInt(in);
    saveSpecialAmount = std::min(count, kMaxSpecialValues);
    for (int i = 1; i <= count; ++i) {
        const int value = ReadInt(in);
        ReadInt(in);
        if (i <= kMaxSpecialValues) specialEventValue[i] = value;
    }
}

// Rows are the program's own list; rows the file holds beyond it are read and dropped.
void readSkillRows(int in) {
    const int count = ReadInt(in);
    auto entry = saveCharList.begin();
    for (int i = 0; i < count; ++i) {
        const int row = entry != saveCharList.end() ? intFromText(*entry++) : -1;
        for (int skill = 1; skill <= kMaxSkills; ++skill) {
            const int value = ReadInt(in);
            if (isSkillRow(row)) zSkill[row][skill] = value;
        }
    }
}

void writeMapRecords(int out) {
    for (int map = 1; map <= saveStageAmount; ++map) {
        WriteInt(out, openMapOf(map));
        for (int secret = 1; secret <= kMaxSecrets; ++secret)
            WriteInt(out, secretFoundOf(map, secret));
        WriteInt(out, secretTotalOf(map));
    }
}

void writeSkillRows(int out) {
    WriteInt(out, static_cast<int>(saveCharList.size()));
    for (const std::string& entry : saveCharList) {
        const int row = intFromText(entry);
        for (int skill = 1; skill <= kMaxSkills; ++skill)
            WriteInt(out, isSkillRow(row) ? zSkill[row][skill] : 0);
    }
}

void writeSaveValues(int out) {
    writeLString(out, saveName);
    writeMapRecords(out);
    WriteInt(out, hubReturnX);
    WriteInt(out, hubReturnY);
    WriteInt(out, 0);
    WriteInt(out, 0);
    WriteInt(out, saveSpecialAmount);
    for (int i = 1; i <= saveSpecialAmount; ++i) {
        WriteInt(out, specialEventValue[i]);
        WriteInt(out, 0);
    }
    writeSkillRows(out);
    WriteInt(out, 0);
    for (int i = 1; i <= saveRecordAmountA; ++i)
        WriteInt(out, saveTableA[i]);
    for (int i = 1; i <= saveRecordAmountB; ++i)
        WriteInt(out, saveTableB[i]);
}

}  // namespace

void readSaveFile() {
    const OpenedFile opened = OpenFile(kSaveFilePath, kMaxPlayerFileBytes);
    switch (opened.fault) {
        case FileFault::None:
            break;
        case FileFault::Missing:
            Print("No player save file to load");
            return;
        case FileFault::Unreadable:
            leaveUnreadSave(opened.reason);
            return;
        case FileFault::Oversized:
            setAsideDamagedSave(opened.reason);
            return;
    }
    const int in = opened.stream;
    const std::string fault = saveFileFault(in);
    if (!fault.empty()) {
        CloseFile(in);
        setAsideDamagedSave(fault);
        return;
    }
    readAfterAll(kSaveFilePath);
    saveName = readLString(in);
    readMapRecords(in);
    hubReturnX = ReadInt(in);
    hubReturnY = ReadInt(in);
    skipValues(in, 2);
    readSpecialValues(in);
    readSkillRows(in);
    skipValues(in, ReadInt(in));
    for (int i = 1; i <= saveRecordAmountA; ++i)
        saveTableA[i] = ReadInt(in);
    for (int i = 1; i <= saveRecordAmountB; ++i)
        saveTableB[i] = ReadInt(in);
    CloseFile(in);
    Print("LOAD SAVE FILE OK!");
}

void writeSaveFile() {
    if (saveWhilePlaying(kSaveFilePath, writeSaveValues)) Print("SAVE FILE OK!");
}

void resetProgress() {
    saveName.clear();
    saveSpecialAmount = kDefaultSpecialAmount;
    for (int* table : {openMap, secretTotal, saveTableA, saveTableB})
        std::fill_n(table, kMaxProgressMap + 1, 0);
    std::fill_n(&secretFound[0][0], std::size(secretFound) * std::size(secretFound[0]), 0);
    std::fill_n(specialEventValue, kMaxSpecialValues + 1, 0);
    hubReturnX = 0;
    hubReturnY = 0;
    for (const std::string& entry : saveCharList) {
        const int row = intFromText(entry);
        if (isSkillRow(row)) std::fill(std::begin(zSkill[row]), std::end(zSkill[row]), 0);
    }
}
