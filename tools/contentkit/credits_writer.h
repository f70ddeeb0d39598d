#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "contentkit/text_writer.h"

namespace contentkit {

// credits.txt: the lines of the credits roll, top to bottom, one text line each, in groups (a
// role and the names under it); one empty line stands between two groups. The texts are written
// as they are, UTF-8 as a text editor writes it.
using CreditGroup = std::vector<std::string>;

std::string formatCredits(const std::vector<CreditGroup>& groups,
                          LineEnding ending = LineEnding::CrLf);
void writeCredits(const std::filesystem::path& path, const std::vector<CreditGroup>& groups,
                  LineEnding ending = LineEnding::CrLf);

}  // namespace contentkit
