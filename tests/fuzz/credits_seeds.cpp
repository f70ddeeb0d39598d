// Writes the seed files of credits_fuzz into the folder given: the demo's credits, groups in
// both line endings, more lines than the roll shows, and lines with characters the font lacks.
#include <filesystem>
#include <string>

#include "contentkit/credits_writer.h"
#include "contentkit/file_output.h"
#include "fuzz/seed_files.h"

int main(int argc, char** argv) {
    std::filesystem::path folder;
    std::filesystem::path game;
    if (!seeds::readArguments(argc, argv, folder, game)) return 2;
    contentkit::writeFileBytes(folder / "demo.txt", seeds::readBytes(game / "credits.txt"));
    const std::vector<contentkit::CreditGroup> groups = {{"MUSIC BY", "TEO"}, {"THANKS"}};
    contentkit::writeCredits(folder / "crlf.txt", groups);
    contentkit::writeCredits(folder / "lf.txt", groups, contentkit::LineEnding::Lf);
    std::vector<contentkit::CreditGroup> many;
    for (int group = 0; group < 20; ++group)
        many.push_back({"ROLE " + std::to_string(group), "NAME"});
    contentkit::writeCredits(folder / "many.txt", many);
    const std::string odd = "\n \n\tTAB\r\n\x01\xfd\xff\rstill\n\n\nlast";
    contentkit::writeFileBytes(folder / "odd-lines.txt", seeds::Bytes(odd.begin(), odd.end()));
    return 0;
}
