#include "demo/key_boards.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "contentkit/png_writer.h"
#include "demo/boards.h"
#include "demo/landmarks.h"
#include "demo/lettering.h"
#include "demo/map_parts.h"
#include "demo/palette.h"
#include "demo/typeface.h"

namespace demo {

namespace {

using namespace palette;

// A line of a board: a key cap and what the key does beside it, or either alone.
struct KeyRow {
    std::u32string_view key;
    std::u32string_view action;
};

// From a panel's bottom down to the surface the board stands on; the legs reach on into the
// ground by the landmarks' root. The summit's board stands with its panel over the fighters'
// heads.
constexpr int kPanelLift = 110;

constexpr int kCapHeight = 44;
constexpr int kRowPitch = 58;
constexpr int kPadding = 14;  // inside the inlay, around the lettering
constexpr int kInside = kBoardInlayInset + kPadding;

constexpr int panelHeight(int rows) {
    return rows * kRowPitch - (kRowPitch - kCapHeight) + 2 * kInside;
}

// On 1-1 the camera settles with the surface a player stands on about 418 px down the screen,
// and the HUD reaches 132 px down: a panel whose top stands no higher than this over the surface
// is clear of the HUD wherever its lesson is walked up to. A panel of three rows then reaches
// down to about the fighters' heads.
constexpr int kUnderTheHud = 276;

constexpr int liftUnderTheHud(int rows) {
    return kUnderTheHud - panelHeight(rows);
}

struct Lesson {
    KeyLesson lesson;
    int width;
    std::vector<KeyRow> rows;
    int panelLift;  // from the panel's bottom down to the surface
    BoardLegs legs = {};
};

// The board at the lift's gap stands at its edge past the check point, its legs on the last of
// the ground and its panel reaching out over the lift's stop.
constexpr BoardLegs kAtTheEdge{0.06f, 0.45f};

// The keys as the loading screen names them, player 1's in the demo's keys.cfg, where the menus
// put block on Caps Lock.
const std::vector<Lesson>& lessons() {
    static const std::vector<Lesson> all = {
        {KeyLesson::Moves,
         292,
         {{U"\u2190 \u2192", U"WALK"}, {U"A", U"ATTACK"}, {U"Esc", U"PAUSE"}},
         liftUnderTheHud(3)},
        // The first foe waits a step beyond the jab; the palm strike reaches him.
        {KeyLesson::Jump,
         292,
         {{U"S", U"JUMP"}, {U"\u2192 + Caps Lock", U""}, {U"", U"PALM STRIKE"}},
         liftUnderTheHud(3)},
        // The gap is wider than a double jump from its edge: the lift carries a player across,
        // and from the lift's far end while it waits at this side the double jump does.
        {KeyLesson::DoubleJump,
         514,
         {{U"", U"RIDE THE LIFT"}, {U"S at its end", U"JUMP"}, {U"S in the air", U"DOUBLE JUMP"}},
         liftUnderTheHud(3),
         kAtTheEdge},
        {KeyLesson::Block, 364, {{U"Caps Lock", U"BLOCK"}}, liftUnderTheHud(1)},
        {KeyLesson::Start, 234, {{U"A", U"START"}}, kPanelLift},
    };
    return all;
}

const Lesson& lessonOf(KeyLesson lesson) {
    for (const Lesson& l : lessons()) {
        if (l.lesson == lesson) return l;
    }
    throw std::invalid_argument("no board for that lesson");
}

constexpr int kCapPadding = 14;
constexpr int kCapToAction = 16;

int panelHeight(const Lesson& lesson) {
    return panelHeight(static_cast<int>(lesson.rows.size()));
}

int boardHeight(const Lesson& lesson) {
    return panelHeight(lesson) + lesson.panelLift + landmarks::kLandmarkRoot;
}

struct Faces {
    Typeface key;
    Typeface action;
};

int capWidth(const Faces& faces, std::u32string_view key) {
    return key.empty() ? 0 : textWidth(faces.key, key) + 2 * kCapPadding;
}

int actionWidth(const Faces& faces, std::u32string_view action) {
    return action.empty() ? 0 : textWidth(faces.action, action);
}

// The rows with a key and an action line up as a table: the keys centred in a column as wide as
// the widest, the actions after it. A row of one of the two stands in the middle.
struct Columns {
    int capColumn = 0;
    int actionColumn = 0;
};

Columns columnsOf(const Faces& faces, const Lesson& lesson) {
    Columns columns;
    for (const KeyRow& row : lesson.rows) {
        if (row.key.empty() || row.action.empty()) continue;
        columns.capColumn = std::max(columns.capColumn, capWidth(faces, row.key));
        columns.actionColumn = std::max(columns.actionColumn, actionWidth(faces, row.action));
    }
    return columns;
}

void paintCap(RgbaImage& image, const Faces& faces, std::u32string_view key, float x, int top) {
    const int width = capWidth(faces, key);
    const Sdf cap =
        roundedBox(x, static_cast<float>(top), static_cast<float>(width), kCapHeight, 8);
    const Box around = boxAround(x, static_cast<float>(top), static_cast<float>(width), kCapHeight);
    paintShadow(image, maskOf(around, cap), 0, 3, 3, 0.6f);
    fillShape(
        image, around, cap,
        bevelled(cap, verticalGradient(top, top + kCapHeight, {{0, kIce}, {1, kSteel}}), 4, 0.45f));
    const int baseline = capsBaseline(faces.key, top + kCapHeight / 2.0f);
    paint(image, centredText(faces.key, key, x + width / 2.0f, baseline), solid(kNight));
}

void paintAction(RgbaImage& image, const Faces& faces, std::u32string_view action, float x,
                 int top) {
    const int baseline = capsBaseline(faces.action, top + kCapHeight / 2.0f);
    paintLabel(image, textAt(faces.action, action, static_cast<int>(x), baseline), solid(kWhite),
               2);
}

void paintRow(RgbaImage& image, const Faces& faces, const KeyRow& row, const Columns& columns,
              int top) {
    const float middle = image.width / 2.0f;
    if (row.action.empty()) {
        paintCap(image, faces, row.key, middle - capWidth(faces, row.key) / 2.0f, top);
    } else if (row.key.empty()) {
        paintAction(image, faces, row.action, middle - actionWidth(faces, row.action) / 2.0f, top);
    } else {
        const float left =
            middle - (columns.capColumn + kCapToAction + columns.actionColumn) / 2.0f;
        const float capX = left + (columns.capColumn - capWidth(faces, row.key)) / 2.0f;
        paintCap(image, faces, row.key, capX, top);
        paintAction(image, faces, row.action, left + columns.capColumn + kCapToAction, top);
    }
}

int rowWidth(const Faces& faces, const KeyRow& row, const Columns& columns) {
    if (row.key.empty() || row.action.empty())
        return capWidth(faces, row.key) + actionWidth(faces, row.action);
    return columns.capColumn + kCapToAction + columns.actionColumn;
}

RgbaImage boardPicture(const Lesson& lesson, const Faces& faces) {
    const Columns columns = columnsOf(faces, lesson);
    for (const KeyRow& row : lesson.rows) {
        const int needed = rowWidth(faces, row, columns) + 2 * kInside;
        if (needed > lesson.width)
            throw std::runtime_error("a key board needs " + std::to_string(needed) +
                                     " px for its lettering");
    }
    RgbaImage image =
        woodenBoard(lesson.width, panelHeight(lesson), boardHeight(lesson), lesson.legs);
    for (size_t i = 0; i < lesson.rows.size(); ++i)
        paintRow(image, faces, lesson.rows[i], columns, kInside + static_cast<int>(i) * kRowPitch);
    return image;
}

}  // namespace

KeyBoardSize keyBoardSize(KeyLesson lesson) {
    const Lesson& l = lessonOf(lesson);
    return {l.width, boardHeight(l)};
}

contentkit::MapPiece keyBoardPiece(KeyLesson lesson, int x, int top) {
    const KeyBoardSize size = keyBoardSize(lesson);
    return parts::fixedPiece(tiles::kKeyBoardSet, static_cast<int>(lesson),
                             static_cast<float>(x - size.width / 2),
                             static_cast<float>(top + landmarks::kLandmarkRoot - size.height));
}

int keyBoardFootAt(KeyLesson lesson, int x) {
    const Lesson& l = lessonOf(lesson);
    return x - l.width / 2 + static_cast<int>(static_cast<float>(l.width) * l.legs.first);
}

void writeKeyBoards(const std::filesystem::path& gameFolder, const FontFiles& fonts) {
    const Faces faces{Typeface(fonts.bold, 26), Typeface(fonts.bold, 32)};
    for (const Lesson& lesson : lessons()) {
        contentkit::writePng(gameFolder / "gfx" / "tiles" /
                                 (std::to_string(tiles::kKeyBoardSet) + "_" +
                                  std::to_string(static_cast<int>(lesson.lesson)) + ".png"),
                             boardPicture(lesson, faces));
    }
}

}  // namespace demo
