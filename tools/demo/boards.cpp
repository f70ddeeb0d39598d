/*
 * Paints a board from back to front, each layer over the last: legs, panel shadow, panel, dark
 * inlay, gold frame.
 */
#include "demo/boards.h"

#include "demo/palette.h"

namespace demo {

namespace {

using namespace palette;

constexpr Rgba kWoodLight{196, 136, 78};
constexpr Rgba kWoodDark{82, 46, 30};
constexpr Rgba kWoodRim{40, 20, 24};

constexpr float kLegWidth = 14;
constexpr int kLegsUnderPanel = 20;  // the legs start this far up behind the panel

}  // namespace

RgbaImage woodenBoard(int width, int panelHeight, int height, BoardLegs legs) {
    RgbaImage image(width, height);
    const Box all{0, 0, image.width, image.height};
    // The second share marks the right leg's right side, hence the subtraction. At width 560 the
    // legs start at 123.2 and 422.8.
    for (float x : {width * legs.first, width * legs.second - kLegWidth}) {
        const Sdf leg = roundedBox(x, static_cast<float>(panelHeight - kLegsUnderPanel), kLegWidth,
                                   static_cast<float>(height - panelHeight + kLegsUnderPanel), 3);
        // The rim is the same shape grown and painted first, so only its border stays visible.
        fillShape(image, all, grow(leg, 1.2f), solid(kWoodRim));
        fillShape(image, all, leg, bevelled(leg, solid(kWoodDark), 2, 0.4f));
    }
    // The 3 px inset leaves room for the rim, which grows the panel by 2.
    const Sdf panel = roundedBox(3, 3, width - 6.0f, panelHeight - 6.0f, 10);
    paintShadow(image, maskOf(all, panel), 0, 4, 4, 0.5f);
    fillShape(image, all, grow(panel, 2), solid(kWoodRim));
    fillShape(image, all, panel,
              bevelled(panel, verticalGradient(3, panelHeight, {{0, kWoodLight}, {1, kWoodDark}}),
                       5, 0.45f));
    // Width and panelHeight must both exceed 24, twice the inset, for the inlay to have a size.
    const Sdf inlay = roundedBox(kBoardInlayInset, kBoardInlayInset,
                                 static_cast<float>(width - 2 * kBoardInlayInset),
                                 static_cast<float>(panelHeight - 2 * kBoardInlayInset), 6);
    fillShape(image, all, inlay, solid(withAlpha(kNight, 0.55f)));
    fillShape(image, all, outline(inlay, 1.5f), solid(kGold), 0.8f);
    return image;
}

}  // namespace demo
