#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace contentkit {

// objects/obj<n>.dat.sat, the external editor's summary of an object type: five Int32 (the
// second the badge's object type, the third 1 or more to show the badge), the length-prefixed
// description, one Int32, then the thumbnail's image folder id, set and frame. 40 bytes plus the
// description.
struct ObjectSummary {
    int32_t first = 0;
    int32_t badgeType = 0;
    int32_t badgeOn = 0;
    int32_t fourth = 0;
    int32_t fifth = 0;
    std::string description;
    int32_t seventh = 0;
    int32_t folder = 0;
    int32_t set = 0;
    int32_t frame = 0;
};

// gfx/<folder>/a<n>.sad, the summary of an animation file: the length-prefixed name, the
// thumbnail's image folder id, set and frame, then four Int32. 32 bytes plus the name.
struct AnimationSummary {
    std::string name;
    int32_t folder = 0;
    int32_t set = 0;
    int32_t frame = 0;
    std::array<int32_t, 4> tail{};
};

// editorCommon.dat: an Int32 count, then that many object types, the oldest recent object
// first. `count` replaces the list's size, for files that lie about it.
struct EditorCommon {
    std::vector<int32_t> recentTypes;
    std::optional<int32_t> count;
};

std::vector<uint8_t> encodeObjectSummary(const ObjectSummary& summary);
void writeObjectSummary(const std::filesystem::path& path, const ObjectSummary& summary);
std::vector<uint8_t> encodeAnimationSummary(const AnimationSummary& summary);
void writeAnimationSummary(const std::filesystem::path& path, const AnimationSummary& summary);
std::vector<uint8_t> encodeEditorCommon(const EditorCommon& common);
void writeEditorCommon(const std::filesystem::path& path, const EditorCommon& common);

}  // namespace contentkit
