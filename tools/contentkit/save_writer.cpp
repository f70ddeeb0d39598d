/*
 * Serialises a save record field by field into one byte stream, where the order of the writes is
 * the file format, and passes the finished bytes to the file writer.
 */
#include "contentkit/save_writer.h"

#include "contentkit/binary_writer.h"
#include "contentkit/file_output.h"

namespace contentkit {

namespace {

// A given count changes only the number written: two skill rows with a count of 5 still put out 40
// skills.
template <typename List>
int32_t countOf(const List& list, const std::optional<int32_t>& given) {
    return given.value_or(static_cast<int32_t>(list.size()));
}

}  // namespace

std::vector<uint8_t> encodeSaveData(const SaveData& save) {
    BinaryWriter out;
    out.lstring(save.name);
    for (const SaveMapRecord& map : save.maps) {
        out.int32(map.open);
        for (int32_t found : map.secretFound)
            out.int32(found);
        out.int32(map.secretTotal);
    }
    out.int32(save.hubReturnX).int32(save.hubReturnY).int32(0).int32(0);
    out.int32(countOf(save.specialValues, save.specialCount));
    for (int32_t value : save.specialValues)
        out.int32(value).int32(0);
    out.int32(countOf(save.skillRows, save.skillRowCount));
    for (const SkillRow& row : save.skillRows) {
        for (int32_t skill : row)
            out.int32(skill);
    }
    out.int32(countOf(save.extraValues, save.extraCount));
    for (int32_t value : save.extraValues)
        out.int32(value);
    // The tables have a fixed size, so no count precedes them. They end the default file: 4 + 2800
    // + 16 + 804 + 164 + 4 + 128 = 3920 bytes.
    for (int32_t value : save.tableA)
        out.int32(value);
    for (int32_t value : save.tableB)
        out.int32(value);
    return out.bytes();
}

void writeSaveData(const std::filesystem::path& path, const SaveData& save) {
    writeFileBytes(path, encodeSaveData(save));
}

}  // namespace contentkit
