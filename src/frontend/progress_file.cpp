#include "frontend/progress_file.h"

#include <algorithm>

#include "characters/skills.h"
#include "frontend/settings_files.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "shared/lstring.h"

namespace {

const std::string kSaveFilePath = "save.dat";

bool isProgressMap(int map) {
    return map >= 0 && map <= kMaxProgressMap;
}

bool isSecret(int map, int secret) {
    return isProgressMap(map) && secret >= 0 && secret <= kMaxSecrets;
}

bool isSkillRow(int row) {
    return row >= 0 && row <= kMaxSkillSlot;
}

// A count of values that follow in the file; nothing the game writes is negative.
int readCount(int in) {
    const int count = ReadInt(in);
    if (count < 0) RuntimeError("'save.dat' corrupted: a negative count");
    return count;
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
    const int count = readCount(in);
    saveSpecialAmount = std::min(count, kMaxSpecialValues);
    for (int i = 1; i <= count; ++i) {
        const int value = ReadInt(in);
        ReadInt(in);
        if (i <= kMaxSpecialValues) specialEventValue[i] = value;
    }
}

// Rows are the program's own list; rows the file holds beyond it are read and dropped.
void readSkillRows(int in) {
    const int count = readCount(in);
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

int openMapOf(int map) {
    return isProgressMap(map) ? openMap[map] : 0;
}

void setOpenMap(int map, int value) {
    if (isProgressMap(map)) openMap[map] = value;
}

int secretFoundOf(int map, int secret) {
    return isSecret(map, secret) ? secretFound[map][secret] : 0;
}

void setSecretFound(int map, int secret, int value) {
    if (isSecret(map, secret)) secretFound[map][secret] = value;
}

int secretTotalOf(int map) {
    return isProgressMap(map) ? secretTotal[map] : 0;
}

void setSecretTotal(int map, int value) {
    if (isProgressMap(map)) secretTotal[map] = value;
}

void readSaveFile() {
    if (FileType(kSaveFilePath) != kFileRegular) {
        Print("No player save file to load");
        return;
    }
    const int in = ReadFile(kSaveFilePath);
    saveName = readLString(in);
    readMapRecords(in);
    hubReturnX = ReadInt(in);
    hubReturnY = ReadInt(in);
    skipValues(in, 2);
    readSpecialValues(in);
    readSkillRows(in);
    skipValues(in, readCount(in));
    for (int i = 1; i <= saveRecordAmountA; ++i)
        saveTableA[i] = ReadInt(in);
    for (int i = 1; i <= saveRecordAmountB; ++i)
        saveTableB[i] = ReadInt(in);
    CloseFile(in);
    Print("LOAD SAVE FILE OK!");
}

void writeSaveFile() {
    if (writeFileSafely(kSaveFilePath, writeSaveValues)) Print("SAVE FILE OK!");
}
