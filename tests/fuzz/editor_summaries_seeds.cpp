// Writes the seed files of editor_summaries_fuzz into the folder given. Most are what the editor
// keeps for the demo content: for each of its object types a summary whose badge is that type
// and whose thumbnail is a frame the demo has, with an animation summary of a move of its
// fighters and a recent bar of the types chosen before it, each joined as one input. Two more
// lie about their counts and ids.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "contentkit/editor_summary_writer.h"
#include "fuzz/seed_files.h"

namespace {

namespace fs = std::filesystem;

struct Frame {
    int folder = 0;
    int set = 0;
    int frame = 0;
};

// The frames <set>_<frame>.png of the demo's numbered image folders, in name order.
std::vector<Frame> demoFrames(const fs::path& game) {
    std::vector<Frame> frames;
    for (const int folder : {1, 60}) {
        for (const fs::path& file :
             seeds::demoFiles(game, "gfx/" + std::to_string(folder), ".png")) {
            const std::string name = file.stem().string();
            const auto cut = name.find('_');
            if (cut == std::string::npos) continue;
            frames.push_back(
                {folder, std::stoi(name.substr(0, cut)), std::stoi(name.substr(cut + 1))});
        }
    }
    return frames;
}

// The ids of the demo's object types, from their files objects/obj<id>.dat.
std::vector<int> demoTypes(const fs::path& game) {
    std::vector<int> types;
    for (const fs::path& file : seeds::demoFiles(game, "objects", ".dat"))
        types.push_back(std::stoi(file.stem().string().substr(3)));
    std::sort(types.begin(), types.end());
    return types;
}

const char* const kDescriptions[] = {"Throwing knife, spins and sticks in walls",
                                     "Rock, heavy, breaks on the ground",
                                     "Heart: gives back a third of the life",
                                     "Spark of a blocked blow",
                                     "Dust cloud of a landing",
                                     "Torch flame on the check point brazier",
                                     "Rolling spiked log, hurts on contact",
                                     "Star of a found secret"};
const char* const kMoves[] = {"idle",      "walk",      "jump",        "fall",  "jab",
                              "cross",     "high kick", "sweep",       "block", "hurt",
                              "knockdown", "get up",    "rising kick", "throw", "special"};

void writeDemoSeeds(const fs::path& corpus, const fs::path& game) {
    const std::vector<Frame> frames = demoFrames(game);
    const std::vector<int> types = demoTypes(game);
    if (frames.empty() || types.empty()) return;
    std::vector<int32_t> recent;
    for (std::size_t n = 0; n < types.size(); ++n) {
        const Frame& thumb = frames[(n * 7) % frames.size()];
        const contentkit::ObjectSummary object{1,
                                               types[n],
                                               n % 3 == 0 ? 1 : 0,
                                               0,
                                               0,
                                               kDescriptions[n % std::size(kDescriptions)],
                                               0,
                                               thumb.folder,
                                               thumb.set,
                                               thumb.frame};
        const Frame& pose = frames[(n * 3) % frames.size()];
        const contentkit::AnimationSummary move{
            kMoves[n % std::size(kMoves)], pose.folder, pose.set, pose.frame, {}};
        contentkit::writeFileBytes(
            corpus / ("demo-summaries-" + std::to_string(types[n]) + ".bin"),
            seeds::joinParts({contentkit::encodeObjectSummary(object),
                              contentkit::encodeAnimationSummary(move),
                              contentkit::encodeEditorCommon({recent, {}})}));
        // The bar keeps the last dozen types chosen, the oldest first.
        recent.push_back(types[n]);
        if (recent.size() > 12) recent.erase(recent.begin());
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path folder;
    std::filesystem::path game;
    if (!seeds::readArguments(argc, argv, folder, game)) return 2;
    writeDemoSeeds(folder, game);
    contentkit::writeFileBytes(
        folder / "summaries.bin",
        seeds::joinParts({contentkit::encodeObjectSummary({0, 2, 1, 0, 0, "Rock", 0, 80, 1, 1}),
                          contentkit::encodeAnimationSummary({"idle", 1, 1, 1, {}}),
                          contentkit::encodeEditorCommon({{1, 2, 3}, {}})}));
    contentkit::writeFileBytes(
        folder / "lying.bin",
        seeds::joinParts({contentkit::encodeObjectSummary({0, 999, 1, 0, 0, "x", 0, 500, -1, 0}),
                          contentkit::encodeAnimationSummary({"", -4, 0, 0, {}}),
                          contentkit::encodeEditorCommon({{0, 301, 7}, 12})}));
    return 0;
}
