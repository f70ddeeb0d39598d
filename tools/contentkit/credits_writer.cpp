/*
 * Flattens credit groups into one list of lines, which the text writer then formats or saves.
 */
#include "contentkit/credits_writer.h"

namespace contentkit {

namespace {

std::vector<std::string> linesOf(const std::vector<CreditGroup>& groups) {
    std::vector<std::string> lines;
    for (const CreditGroup& group : groups) {
        // Testing the collected lines, not the group's position, keeps leading empty groups from
        // adding a blank; {A}, {}, {C} gives A, two blanks, C.
        if (!lines.empty()) lines.emplace_back();
        lines.insert(lines.end(), group.begin(), group.end());
    }
    return lines;
}

}  // namespace

std::string formatCredits(const std::vector<CreditGroup>& groups, LineEnding ending) {
    return formatText(linesOf(groups), ending);
}

void writeCredits(const std::filesystem::path& path, const std::vector<CreditGroup>& groups,
                  LineEnding ending) {
    writeTextFile(path, linesOf(groups), ending);
}

}  // namespace contentkit
