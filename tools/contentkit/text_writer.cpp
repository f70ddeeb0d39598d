/*
 * Joins lines into one string in memory, then hands its bytes to writeFileBytes.
 */
#include "contentkit/text_writer.h"

#include <cstdint>
#include <span>

#include "contentkit/file_output.h"

namespace contentkit {

std::string formatText(const std::vector<std::string>& lines, LineEnding ending, LastLine last) {
    const std::string_view newline = ending == LineEnding::CrLf ? "\r\n" : "\n";
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) {
        text += lines[i];
        // With Unended the ending only separates lines: "a", "b" gives a\nb, where Ended gives
        // a\nb\n. An empty list gives empty text either way.
        if (i + 1 < lines.size() || last == LastLine::Ended) text += newline;
    }
    return text;
}

void writeTextFile(const std::filesystem::path& path, const std::vector<std::string>& lines,
                   LineEnding ending, LastLine last) {
    const std::string text = formatText(lines, ending, last);
    writeFileBytes(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

}  // namespace contentkit
