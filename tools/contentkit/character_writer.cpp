/*
 * Turns one character type's description into files under a program folder. The animation files
 * are settled first, in a map from number to content with gaps filled and stats placed. That same
 * map drives both the writing and the search for frames that need a placeholder image. Animation
 * files go out before images, so a given frame with a bad folder id throws only after they have
 * been written.
 */
#include "contentkit/character_writer.h"

#include <set>
#include <stdexcept>
#include <tuple>

namespace contentkit {

namespace {

constexpr int kMaxFolderId = 100;
constexpr int kTilesFolder = 80;
constexpr int kStuffFolder = 81;

using FrameKey = std::tuple<int32_t, int32_t, int32_t>;

// Only numbers 1 to 25 are looked up in `animations`. A higher number gets a file only if
// `statsFile` names it, and even then the content given for it is not used.
std::map<int, AnimationFile> filesToWrite(const CharacterTypeFiles& type) {
    std::map<int, AnimationFile> files;
    for (int n = 1; n <= kAnimationsPerType; ++n) {
        auto given = type.animations.find(n);
        if (given != type.animations.end())
            files[n] = given->second;
        else if (type.otherAnimations)
            files[n] = *type.otherAnimations;
    }
    if (type.stats) {
        // try_emplace keeps a file already chosen above, groups included, and starts a default one
        // only when the number is absent, as when `otherAnimations` is none.
        auto [file, added] = files.try_emplace(type.statsFile);
        (void)added;
        file->second.stats = type.stats;
    }
    return files;
}

// Frames named by the groups: the body frame of each group and its extra images.
std::set<FrameKey> namedFrames(const std::map<int, AnimationFile>& files) {
    std::set<FrameKey> named;
    auto add = [&named](int32_t folder, int32_t a, int32_t b) {
        // Ids outside 1 to 100 are dropped because imageFolderName would throw on them; the set
        // also merges a frame named by several groups.
        if (folder >= 1 && folder <= kMaxFolderId) named.insert({folder, a, b});
    };
    for (const auto& [n, file] : files) {
        for (const AniGroup& group : file.groups) {
            add(group.imgDir, group.imageA, group.imageB);
            for (const AniExtraImage& extra : group.extraImages)
                add(extra.dir, extra.a, extra.b);
        }
    }
    return named;
}

void writeFrames(const std::filesystem::path& folder, const CharacterTypeFiles& type,
                 const std::map<int, AnimationFile>& files) {
    std::set<FrameKey> written;
    for (const FrameImageFile& frame : type.frames) {
        writePng(folder / frameImagePath(frame.folder, frame.a, frame.b), frame.image);
        written.insert({frame.folder, frame.a, frame.b});
    }
    if (!type.placeholderFrame) return;
    for (const auto& [dir, a, b] : namedFrames(files)) {
        // Given images win: if `frames` holds 3/1/0 and the groups name 3/1/0 and 3/1/1, only
        // gfx/3/1_1.png gets the placeholder.
        if (!written.contains({dir, a, b}))
            writePng(folder / frameImagePath(dir, a, b), *type.placeholderFrame);
    }
}

}  // namespace

std::string animationFilePath(int type, int n) {
    return "gfx/" + std::to_string(type) + "/a" + std::to_string(n) + ".dat";
}

std::string portraitPath(int type) {
    return "gfx/" + std::to_string(type) + "/avatar1.png";
}

std::string imageFolderName(int folder) {
    if (folder < 1 || folder > kMaxFolderId)
        throw std::invalid_argument("contentkit: no image folder " + std::to_string(folder));
    if (folder == kTilesFolder) return "tiles";
    if (folder == kStuffFolder) return "stuff";
    return std::to_string(folder);
}

std::string frameImagePath(int folder, int a, int b) {
    return "gfx/" + imageFolderName(folder) + "/" + std::to_string(a) + "_" + std::to_string(b) +
           ".png";
}

void writeCharacterType(const std::filesystem::path& programFolder,
                        const CharacterTypeFiles& type) {
    const std::map<int, AnimationFile> files = filesToWrite(type);
    for (const auto& [n, file] : files)
        writeAnimationFile(programFolder / animationFilePath(type.type, n), file);
    writeFrames(programFolder, type, files);
    if (type.portrait) writePng(programFolder / portraitPath(type.type), *type.portrait);
}

}  // namespace contentkit
