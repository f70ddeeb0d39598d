// Reads a unifont .hex file and writes the 8 x 16 glyphs of characters 32 to 126 as a C++ table.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int kFirstChar = 32;
constexpr int kLastChar = 126;
constexpr int kRows = 16;

// Splits a line at its first colon and reads the part before it as hex, so 0041 gives 65. A part
// that does not start as a hex number makes std::stoi throw.
bool parseLine(const std::string& line, int& code, std::string& bits) {
    const auto colon = line.find(':');
    if (colon == std::string::npos) return false;
    code = std::stoi(line.substr(0, colon), nullptr, 16);
    bits = line.substr(colon + 1);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: hexfont_to_cpp unifont.hex output.cpp\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    std::vector<std::string> glyphs(kLastChar - kFirstChar + 1);
    std::string line;
    while (std::getline(in, line)) {
        int code = 0;
        std::string bits;
        // The range test comes before the size test, so wider glyphs of other characters are
        // skipped and do not end the run.
        if (!parseLine(line, code, bits) || code < kFirstChar || code > kLastChar) continue;
        // Two hex digits hold the 8 pixels of a row, so 16 rows need 32 digits.
        if (bits.size() != kRows * 2) {
            std::cerr << "glyph " << code << " is not 8 pixels wide\n";
            return 1;
        }
        glyphs[code - kFirstChar] = bits;
    }
    std::ofstream out(argv[2]);
    out << "// Generated from unifont by hexfont_to_cpp.\n";
    out << "extern const unsigned char kDefaultFontGlyphs[" << glyphs.size() << "][" << kRows
        << "] = {\n";
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        // An input that could not be opened also ends here, at character 32, as no slot was
        // filled.
        if (glyphs[i].empty()) {
            std::cerr << "unifont lacks character " << i + kFirstChar << "\n";
            return 1;
        }
        out << "    {";
        for (int row = 0; row < kRows; ++row) {
            // Row 3 takes the digits at 6 and 7.
            out << "0x" << glyphs[i].substr(row * 2, 2) << (row + 1 < kRows ? ", " : "");
        }
        out << "},\n";
    }
    out << "};\n";
    return out ? 0 : 1;
}
