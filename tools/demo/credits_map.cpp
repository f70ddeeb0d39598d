#include "demo/credits_map.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "contentkit/character_writer.h"
#include "contentkit/credits_writer.h"
#include "contentkit/map_writer.h"
#include "contentkit/object_type_writer.h"
#include "contentkit/png_writer.h"
#include "contentkit/trigger_builder.h"
#include "demo/boards.h"
#include "demo/lettering.h"
#include "demo/map_parts.h"
#include "demo/paint.h"
#include "demo/palette.h"
#include "demo/stage_marks.h"
#include "demo/tiles.h"
#include "demo/typeface.h"
#include "shared/facing.h"

namespace demo {

namespace {

using contentkit::MapData;
using contentkit::RgbaImage;
using namespace palette;
using namespace tiles;

constexpr int kRoad = 600;
constexpr int kWall = kRoad - 768;
constexpr int kBoardFolder = 84;  // gfx/84/<board>_1.png
constexpr int kFirstBoardType = 281;
constexpr int kBehindFighters = 3;
constexpr int kBoardHeight = 200;  // the board and its two legs down to the road
constexpr int kPanelHeight = 124;
constexpr int kLeastBoardWidth = 560;
constexpr int kMargin = 28;
constexpr int kLineHeight = 34;  // the game's label lines
constexpr int kLabelFont = 1;
constexpr int kLetteringSize = 25;  // font 1's size, so painted boards match the labels
constexpr int kFirstBoardX = 800;
constexpr int kBoardSpacing = 600;
constexpr int kSpawnEvent = 1;  // on from the start, so every board is there at once

// A board on the road says two lines. Those of a board with label rows are the game's object
// text of those rows, each row of one line or of both, drawn over the board as its labels; the
// lines of a board without are painted on it. The credits roll says the same lines.
struct Board {
    std::vector<std::u32string_view> lines;
    std::vector<int> labelRows;
};

// The roles and names, then what the game is built on, and the farewell.
const std::vector<Board> kBoards = {
    {{U"CONCEPT AND ART BY", U"IRIS HALVORSEN"}, {3}},
    {{U"MUSIC BY", U"TEO MARANHAO"}, {4}},
    {{U"GAME DESIGN BY", U"LENA OKAFOR"}, {5}},
    {{U"FIRST LEVEL DESIGN BY", U"RUI DANTAS"}, {6}},
    {{U"PROGRAMMING BY", U"NOOR VAN DIJK"}, {7}},
    {{U"SOUNDS BY", U"SAM KOWALSKI"}, {8}},
    {{U"BUILT WITH", U"SDL2 \u00b7 SDL2_mixer \u00b7 libpng"}, {}},
    {{U"LETTERED WITH", U"FreeType \u00b7 DejaVu fonts \u00b7 GNU Unifont"}, {}},
    {{U"THANK YOU", U"FOR PLAYING!"}, {1, 2}},
};

bool painted(const Board& board) {
    return board.labelRows.empty();
}

int boardWidth(const Board& board, const Typeface& face) {
    int width = kLeastBoardWidth;
    if (!painted(board)) return width;
    for (std::u32string_view line : board.lines)
        width = std::max(width, textWidth(face, line) + 2 * kMargin);
    return width;
}

// Where line n of the two starts, from the picture's top.
constexpr int kGlyphHeight = 30;
int lineTop(int line) {
    return (kPanelHeight - kLineHeight - kGlyphHeight) / 2 + line * kLineHeight;
}

RgbaImage boardPicture(const Board& board, const Typeface& face) {
    RgbaImage image = woodenBoard(boardWidth(board, face), kPanelHeight, kBoardHeight);
    if (!painted(board)) return image;
    for (size_t line = 0; line < board.lines.size(); ++line) {
        const int baseline = lineTop(static_cast<int>(line)) + face.ascender();
        paint(image, textAt(face, board.lines[line], kMargin, baseline), solid(kWhite));
    }
    return image;
}

contentkit::ObjectTypeFile boardType(int width, int picture, int labelRow, int line) {
    contentkit::ObjectTypeFile file;
    contentkit::ObjectTypeValues& v = file.values;
    v.width = width;
    v.height = kBoardHeight;
    v.curFrame = 1;
    v.scaleX = 1;
    v.scaleY = 1;
    v.alpha = 1;
    v.layer = kBehindFighters;
    v.noTrigger = 1;
    v.floating = 1;
    v.ghostToPlat = 1;
    v.ghostToPlayer = 1;
    v.ghostToObj = 1;
    if (labelRow > 0) {
        // The label is placed from the picture's middle.
        v.labelText = labelRow;
        v.labelFont = kLabelFont;
        v.pointX = kMargin - width / 2;
        v.pointY = lineTop(line) - kBoardHeight / 2;
    }
    file.polygon = {{width, kBoardHeight}};
    file.frames = {{1, kBoardFolder, picture, 1, 0, 0}};
    return file;
}

contentkit::MapSpawnerStep boardStep(int type, int x) {
    contentkit::MapSpawnerStep step;
    step.kind = 2;  // objects
    step.type = type;
    step.x = x;
    step.y = kRoad;
    step.aiLevel = kFaceRight;  // an object's facing
    step.delay = 1;
    return step;
}

// Every board gets a type with its picture; a board of two label rows gets a second type with a
// clear picture, whose label falls on the second line.
class BoardWriter {
  public:
    BoardWriter(const std::filesystem::path& gameFolder, const FontFiles& fonts)
        : gameFolder_(gameFolder), face_(fonts.bold, kLetteringSize) {
        spawner_.event = kSpawnEvent;
    }

    void add(const Board& board, int x) {
        const RgbaImage image = boardPicture(board, face_);
        const int first = board.labelRows.empty() ? 0 : board.labelRows.front();
        addType(image, first, 0, x);
        for (size_t line = 1; line < board.labelRows.size(); ++line)
            addType(RgbaImage(image.width, kBoardHeight), board.labelRows[line],
                    static_cast<int>(line), x);
    }

    contentkit::MapSpawner spawner() const { return spawner_; }

  private:
    void addType(const RgbaImage& image, int labelRow, int line, int x) {
        contentkit::writePng(gameFolder_ / contentkit::frameImagePath(kBoardFolder, picture_, 1),
                             image);
        contentkit::writeObjectType(gameFolder_ / contentkit::objectTypePath(type_),
                                    boardType(image.width, picture_, labelRow, line));
        spawner_.steps.push_back(boardStep(type_, x));
        ++picture_;
        ++type_;
    }

    std::filesystem::path gameFolder_;
    Typeface face_;
    contentkit::MapSpawner spawner_;
    int picture_ = 1;
    int type_ = kFirstBoardType;
};

MapData creditsRoad(const std::filesystem::path& gameFolder, const FontFiles& fonts) {
    const parts::Layout layout{
        .groundSet = kGrassSet,
        .ground = {{-512, 384, kWall}, {-128, 6272, kRoad}, {6144, 384, kWall}},
        .ledges = {},
        .ramps = {},
        .startX = 128,
        .startY = kRoad,
        .skyStrip = kDawnSky,
        .stars = false,
        .skyBody = kSun,
        .distance = parts::Distance::Hills,
        .distanceTint = {255, 255, 255},
        .worldTint = {245, 240, 250},
    };
    MapData map = parts::buildMap(layout);
    map.events[kSpawnEvent - 1] = 1;
    BoardWriter boards(gameFolder, fonts);
    for (size_t b = 0; b < kBoards.size(); ++b)
        boards.add(kBoards[b], kFirstBoardX + static_cast<int>(b) * kBoardSpacing);
    map.spawners.push_back(boards.spawner());
    // The game shows its end screens and returns to the main menu when the map a gate leaves is
    // the final stage. The road's gate holds two areas, taken in the same frame: the first leads
    // to the final stage, the second on from there, so the road ends as the run does.
    const Spot end{6000, kRoad};
    addGate(map, end, kFinalStageMap);
    map.triggers.push_back(contentkit::trigger(standingArea(end, kGateAreaWidth),
                                               contentkit::TriggerMode::presence,
                                               contentkit::GoToLevel{.map = 1}));
    return map;
}

// credits.txt is UTF-8, as a text editor would write it.
std::string utf8(std::u32string_view text) {
    std::string bytes;
    const auto put = [&bytes](char32_t byte) { bytes.push_back(static_cast<char>(byte)); };
    for (char32_t c : text) {
        if (c < 0x80) {
            put(c);
        } else if (c < 0x800) {
            put(0xC0 | (c >> 6));
            put(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            put(0xE0 | (c >> 12));
            put(0x80 | ((c >> 6) & 0x3F));
            put(0x80 | (c & 0x3F));
        } else {
            put(0xF0 | (c >> 18));
            put(0x80 | ((c >> 12) & 0x3F));
            put(0x80 | ((c >> 6) & 0x3F));
            put(0x80 | (c & 0x3F));
        }
    }
    return bytes;
}

}  // namespace

void writeCreditsRoll(const std::filesystem::path& gameFolder) {
    std::vector<contentkit::CreditGroup> groups;
    for (const Board& board : kBoards) {
        contentkit::CreditGroup& group = groups.emplace_back();
        for (std::u32string_view line : board.lines)
            group.push_back(utf8(line));
    }
    contentkit::writeCredits(gameFolder / "credits.txt", groups);
}

void writeCreditsMap(const std::filesystem::path& gameFolder, const FontFiles& fonts) {
    contentkit::writeMapData(gameFolder / "maps" / ("amap" + std::to_string(kCreditsMap) + ".dat"),
                             creditsRoad(gameFolder, fonts));
}

}  // namespace demo
