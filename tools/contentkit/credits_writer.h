#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "contentkit/text_writer.h"

namespace contentkit {

// credits.txt: the lines of the credits roll, top to bottom, one text line each, in groups (a
// role and the names under it); one empty line stands between two groups. The characters are
// written as they are, 8 bits each: the game reads codes 128 and up as Latin-1.
using CreditGroup = std::vector<std::string>;

std::string formatCredits(const std::vector<CreditGroup>& groups,
                          LineEnding ending = LineEnding::CrLf);
void writeCredits(const std::filesystem::path& path, const std::vector<CreditGroup>& groups,
                  LineEnding ending = LineEnding::CrLf);

}  // namespace contentkit
