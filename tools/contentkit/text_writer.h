#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace contentkit {

enum class LineEnding { Lf, CrLf };

enum class LastLine {
    Ended,    // the last line has its line ending like every other
    Unended,  // the file stops right after the last line's characters
};

// The lines joined with `ending`; the characters are written as they are, 8 bits each.
std::string formatText(const std::vector<std::string>& lines, LineEnding ending,
                       LastLine last = LastLine::Ended);
void writeTextFile(const std::filesystem::path& path, const std::vector<std::string>& lines,
                   LineEnding ending, LastLine last = LastLine::Ended);

}  // namespace contentkit
