/*
 * Encodes three small editor files field by field through a BinaryWriter, in a fixed order with no
 * tags between fields, so a changed order shifts what a reader sees. The write functions encode in
 * memory first and hand the finished bytes to writeFileBytes.
 */
#include "contentkit/editor_summary_writer.h"

#include "contentkit/binary_writer.h"
#include "contentkit/file_output.h"

namespace contentkit {

std::vector<uint8_t> encodeObjectSummary(const ObjectSummary& summary) {
    BinaryWriter out;
    out.int32(summary.first).int32(summary.badgeType).int32(summary.badgeOn);
    out.int32(summary.fourth).int32(summary.fifth);
    // The text sits inside the record, so the four values after it start at byte 24 plus its
    // length.
    out.lstring(summary.description);
    out.int32(summary.seventh).int32(summary.folder).int32(summary.set).int32(summary.frame);
    return out.bytes();
}

void writeObjectSummary(const std::filesystem::path& path, const ObjectSummary& summary) {
    writeFileBytes(path, encodeObjectSummary(summary));
}

std::vector<uint8_t> encodeAnimationSummary(const AnimationSummary& summary) {
    BinaryWriter out;
    out.lstring(summary.name);
    out.int32(summary.folder).int32(summary.set).int32(summary.frame);
    for (const int32_t value : summary.tail)
        out.int32(value);
    return out.bytes();
}

void writeAnimationSummary(const std::filesystem::path& path, const AnimationSummary& summary) {
    writeFileBytes(path, encodeAnimationSummary(summary));
}

std::vector<uint8_t> encodeEditorCommon(const EditorCommon& common) {
    BinaryWriter out;
    // An override changes only this number: types 5 and 9 with `count` 7 give 7, 5, 9, still 12
    // bytes.
    out.int32(common.count.value_or(static_cast<int32_t>(common.recentTypes.size())));
    for (const int32_t type : common.recentTypes)
        out.int32(type);
    return out.bytes();
}

void writeEditorCommon(const std::filesystem::path& path, const EditorCommon& common) {
    writeFileBytes(path, encodeEditorCommon(common));
}

}  // namespace contentkit
