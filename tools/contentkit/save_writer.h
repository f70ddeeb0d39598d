#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace contentkit {

// One map's record: 7 Int32.
struct SaveMapRecord {
    int32_t open = 0;
    std::array<int32_t, 5> secretFound{};  // secrets 1 to 5
    int32_t secretTotal = 0;
};

using SkillRow = std::array<int32_t, 20>;  // skills 1 to 20

// save.dat as the game writes it: the length-prefixed name, the records of maps 1 to 100, the
// hub return position, two reserved zeros, the counted special values (each followed by a
// reserved zero), the counted skill rows, a counted list of further values, then 16 + 16 table
// entries. The defaults describe a first run: 3,920 bytes.
struct SaveData {
    std::string name;
    std::array<SaveMapRecord, 100> maps{};  // map m at index m - 1
    int32_t hubReturnX = 0;
    int32_t hubReturnY = 0;
    std::vector<int32_t> specialValues = std::vector<int32_t>(100);  // specials 1 to S
    std::vector<SkillRow> skillRows = std::vector<SkillRow>(2);      // player slots 1 and 2
    std::vector<int32_t> extraValues;                                // the further list
    std::array<int32_t, 16> tableA{};
    std::array<int32_t, 16> tableB{};
    // Counts written in place of the sizes of the lists above, for files that lie about them.
    std::optional<int32_t> specialCount;
    std::optional<int32_t> skillRowCount;
    std::optional<int32_t> extraCount;
};

std::vector<uint8_t> encodeSaveData(const SaveData& save);
void writeSaveData(const std::filesystem::path& path, const SaveData& save);

}  // namespace contentkit
