#include "demo/versus_maps.h"

#include <string>
#include <string_view>
#include <vector>

#include "contentkit/map_writer.h"
#include "contentkit/png_writer.h"
#include "demo/lettering.h"
#include "demo/paint.h"
#include "demo/palette.h"
#include "demo/typeface.h"

namespace demo {

namespace {

using contentkit::MapData;
using contentkit::MapPiece;
using namespace palette;
using namespace versus;

constexpr int kPlayers = 4;
constexpr int kColumnWidth = 220;
constexpr int kColumnStep = 248;
constexpr int kFirstColumn = (1024 - (kPlayers * kColumnStep - (kColumnStep - kColumnWidth))) / 2;
constexpr int kRowHeight = 44;
constexpr int kLabelInset = 16;  // the game's label, from the button's top left
constexpr int kLabelDrop = 12;
constexpr int kCaptionSize = 15;

// Pictures of layout 900 are numbered as its pieces; those of 901 and 902 follow on.
constexpr int kResultPictures = 30;
constexpr int kSelectPictures = 40;

constexpr Rgba kFace{34, 46, 100};
constexpr Rgba kTeamFace{150, 150, 162};  // the game tints it in the team's colour

Box wholeOf(const RgbaImage& image) {
    return {0, 0, image.width, image.height};
}

int columnX(int player) {
    return kFirstColumn + (player - 1) * kColumnStep;
}

// A button: a bevelled face in a gold rim. A caption painted on its left leaves the game's
// label the right part of the face.
RgbaImage buttonPicture(int width, int height, Rgba face, const Typeface& captionFace,
                        std::u32string_view caption = {}) {
    RgbaImage image(width, height);
    const Box all = wholeOf(image);
    const Sdf rim = roundedBox(2, 2, width - 4.0f, height - 6.0f, 10);
    paintShadow(image, maskOf(all, rim), 0, 3, 2, 0.5f);
    fillShape(image, all, rim,
              verticalGradient(2, height - 4.0f, {{0, kGoldLight}, {0.5f, kGold}, {1, kGoldDark}}));
    const Sdf inside = grow(rim, -3);
    fillShape(image, all, inside,
              bevelled(inside,
                       verticalGradient(5, height - 7.0f,
                                        {{0, lighter(face, 0.25f)}, {1, darker(face, 0.3f)}}),
                       4, 0.4f));
    if (!caption.empty()) {
        paintLabel(image,
                   textAt(captionFace, caption, kLabelInset,
                          capsBaseline(captionFace, (height - 4) / 2.0f)),
                   solid(kGoldLight), 1);
    }
    return image;
}

// A plaque with painted lettering, or a bare one for the game's label.
RgbaImage plaquePicture(int width, int height, const Typeface& face, std::u32string_view text) {
    RgbaImage image(width, height);
    const Box all = wholeOf(image);
    const Sdf plate = roundedBox(2, 2, width - 4.0f, height - 4.0f, height / 4.0f);
    fillShape(image, all, plate, solid(withAlpha(kNight, 0.7f)));
    fillShape(image, all, outline(plate, 2), solid(kGold), 0.9f);
    if (text.empty()) return image;
    paintLabel(image, centredText(face, text, width / 2.0f, capsBaseline(face, height / 2.0f), 2),
               solid(kWhite), 2);
    return image;
}

// A fighter's badge: the type's number large on a round shield.
RgbaImage badgePicture(int size, const Typeface& digits, int number) {
    RgbaImage image(size, size);
    const Box all = wholeOf(image);
    const float middle = size / 2.0f;
    const Sdf shield = circle(middle, middle, middle - 4);
    paintShadow(image, maskOf(all, shield), 0, 3, 3, 0.5f);
    fillShape(image, all, grow(shield, 2), solid(kGoldDark));
    fillShape(image, all, shield,
              bevelled(shield,
                       radialGradient({middle * 0.8f, middle * 0.7f}, middle,
                                      {{0, {70, 92, 170}}, {0.7f, kDeepBlue}, {1, kNight}}),
                       5, 0.5f));
    const std::u32string text(1, static_cast<char32_t>(U'0' + number));
    paintLabel(image, centredText(digits, text, middle, capsBaseline(digits, middle)),
               solid(kGoldLight), 2);
    return image;
}

// The frame a player's portrait is shown in; empty while nobody plays that side.
RgbaImage portraitFrame(int size, Rgba colour) {
    RgbaImage image(size, size);
    const Box all = wholeOf(image);
    const Sdf frame = roundedBox(2, 2, size - 4.0f, size - 4.0f, 20);
    fillShape(image, all, frame, solid(withAlpha(kNight, 0.75f)));
    fillShape(image, all, outline(frame, 3), solid(colour));
    return image;
}

RgbaImage rulePicture(int width, int height) {
    RgbaImage image(width, height);
    fillShape(image, wholeOf(image), roundedBox(0, 0, width, height, height / 2.0f),
              solid(withAlpha(kGold, 0.8f)));
    return image;
}

// A result column: a tall dark panel edged in the player's colour.
RgbaImage columnPicture(int width, int height, Rgba colour) {
    RgbaImage image(width, height);
    const Box all = wholeOf(image);
    const Sdf panel = roundedBox(2, 2, width - 4.0f, height - 4.0f, 16);
    fillShape(image, all, panel, solid(withAlpha(kNight, 0.55f)));
    fillShape(image, all, outline(panel, 3), solid(colour), 0.85f);
    return image;
}

struct Button {
    int x = 0;
    int y = 0;
    int picture = 0;
    RgbaImage image;
    int labelX = kLabelInset;
    int labelY = kLabelDrop;
};

MapPiece pieceOf(const Button& button) {
    MapPiece piece;
    piece.x = static_cast<float>(button.x);
    piece.y = static_cast<float>(button.y);
    piece.number = button.picture;
    piece.imgSet = kVersusSet;
    piece.resetX = button.labelX;
    piece.resetY = button.labelY;
    return piece;
}

// A layout holds its buttons as the pieces 1 to n of layer 1 and nothing to stand on: its one
// platform lies far below the screen.
void writeLayout(const std::filesystem::path& gameFolder, int number,
                 const std::vector<Button>& buttons) {
    MapData map;
    map.platforms[0].y = 4000;
    map.startPoints = {{0, 4000, 0, 4000}};
    map.layers.resize(kButtonLayer + 1);
    for (const Button& button : buttons) {
        map.layers[kButtonLayer].pieces.push_back(pieceOf(button));
        contentkit::writePng(
            gameFolder / "gfx" / "tiles" /
                (std::to_string(kVersusSet) + "_" + std::to_string(button.picture) + ".png"),
            button.image);
    }
    contentkit::writeMapData(gameFolder / "maps" / ("map" + std::to_string(number) + ".dat"), map);
}

struct Faces {
    Typeface caption;
    Typeface title;
    Typeface digits;
    explicit Faces(const FontFiles& fonts)
        : caption(fonts.bold, kCaptionSize), title(fonts.bold, 40), digits(fonts.bold, 48) {}
};

// Items 1 to 27 of the setup screen, in the order the screen numbers them: per player the mode,
// the computer's level, a fighter to pick, the portrait and the team; then start, the match
// length, the title, a caption, team battle, the mode of play and a rule under it all.
std::vector<Button> setupButtons(const Faces& faces) {
    constexpr int kPortraitSize = 160;
    constexpr int kPortraitTop = 92;
    constexpr int kModeRow = 270;
    constexpr int kLevelRow = kModeRow + kRowHeight + 8;
    constexpr int kTeamRow = kLevelRow + kRowHeight + 8;
    constexpr int kBadgeSize = 96;
    constexpr int kBadgeGap = 24;
    constexpr int kBadgeTop = 476;
    constexpr int kBadgesLeft = (1024 - (kPlayers * kBadgeSize + (kPlayers - 1) * kBadgeGap)) / 2;
    constexpr int kBottomRow = 612;
    constexpr int kBottomHeight = 48;
    constexpr int kLevelLabelX = 120;

    std::vector<Button> buttons(27);
    auto place = [&buttons](int item, int x, int y, RgbaImage image) {
        buttons[item - 1] = {x, y, item, std::move(image)};
    };
    for (int p = 1; p <= kPlayers; ++p) {
        const int x = columnX(p);
        place(p, x, kModeRow, buttonPicture(kColumnWidth, kRowHeight, kFace, faces.caption));
        place(4 + p, x, kLevelRow,
              buttonPicture(kColumnWidth, kRowHeight, kFace, faces.caption, U"LEVEL"));
        buttons[4 + p - 1].labelX = kLevelLabelX;
        place(8 + p, kBadgesLeft + (p - 1) * (kBadgeSize + kBadgeGap), kBadgeTop,
              badgePicture(kBadgeSize, faces.digits, p));
        place(12 + p, x + (kColumnWidth - kPortraitSize) / 2, kPortraitTop,
              portraitFrame(kPortraitSize, kPlayerColours[p - 1]));
        place(21 + p, x, kTeamRow,
              buttonPicture(kColumnWidth, kRowHeight, kTeamFace, faces.caption));
    }
    place(17, columnX(4), kBottomRow,
          buttonPicture(kColumnWidth, kBottomHeight, kEmber, faces.caption));
    place(18, columnX(3), kBottomRow,
          buttonPicture(kColumnWidth, kBottomHeight, kFace, faces.caption));
    place(19, 312, 16, plaquePicture(400, 64, faces.title, U"VERSUS"));
    place(20, 362, kBadgeTop - 44, plaquePicture(300, 34, faces.caption, U"CHOOSE A FIGHTER"));
    place(21, columnX(2), kBottomRow,
          buttonPicture(kColumnWidth, kBottomHeight, kFace, faces.caption));
    place(26, columnX(1), kBottomRow,
          buttonPicture(kColumnWidth, kBottomHeight, kFace, faces.caption));
    place(27, columnX(1), kBottomRow + kBottomHeight + 24, rulePicture(4 * kColumnStep - 28, 4));
    for (int item : {17, 18, 21, 26})
        buttons[item - 1].labelY = kLabelDrop + 2;
    return buttons;
}

// The result screen places each player's column at the x of piece k.
std::vector<Button> resultColumns() {
    constexpr int kColumnTop = 20;
    constexpr int kColumnHeight = 680;
    std::vector<Button> columns;
    for (int p = 1; p <= kPlayers; ++p) {
        columns.push_back({columnX(p), kColumnTop, kResultPictures + p,
                           columnPicture(kColumnWidth, kColumnHeight, kPlayerColours[p - 1])});
    }
    return columns;
}

// The older select screen: a column of six buttons, the fifth a caption.
std::vector<Button> selectButtons(const Faces& faces) {
    constexpr int kWidth = 300;
    constexpr int kHeight = 52;
    constexpr int kLeft = (1024 - kWidth) / 2;
    constexpr int kTop = 200;
    constexpr int kStep = 70;
    std::vector<Button> buttons;
    for (int item = 1; item <= 6; ++item) {
        RgbaImage image = item == 5 ? plaquePicture(kWidth, kHeight, faces.caption, U"")
                                    : buttonPicture(kWidth, kHeight, kFace, faces.caption);
        buttons.push_back({kLeft, kTop + (item - 1) * kStep, kSelectPictures + item,
                           std::move(image), kLabelInset, kLabelDrop + 4});
    }
    return buttons;
}

}  // namespace

void writeVersusMaps(const std::filesystem::path& gameFolder, const FontFiles& fonts) {
    const Faces faces(fonts);
    writeLayout(gameFolder, kSetupLayout, setupButtons(faces));
    writeLayout(gameFolder, kResultLayout, resultColumns());
    writeLayout(gameFolder, kSelectLayout, selectButtons(faces));
}

}  // namespace demo
