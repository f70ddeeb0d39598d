#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "frontend/menu_input.h"
#include "frontend/menu_screens.h"
#include "frontend/menu_tables.h"
#include "main/menu_loop.h"
#include "main/pause_loop.h"
#include "main/start_up.h"
#include "platform/graphics.h"
#include "platform/images.h"
#include "platform/test_seams.h"
#include "shared/game_state.h"
#include "support/level_run.h"

namespace {

constexpr int kLeftButton = 1;

// Where the window shows a point of the virtual screen: the screen is scaled to fit the window
// whole and centred in it.
struct Shown {
    double scale;
    double left;
    double top;

    static Shown in(const Pixmap& window) {
        const double scale = std::min(window.width / 1024.0, window.height / 768.0);
        return {scale, (window.width - 1024 * scale) / 2, (window.height - 768 * scale) / 2};
    }
    int x(double virtualX) const { return static_cast<int>(left + virtualX * scale); }
    int y(double virtualY) const { return static_cast<int>(top + virtualY * scale); }
};

// Pixels that are not black where the window showed the item's rectangle.
int litPixelsOfItem(const Pixmap& window, int item) {
    const Shown shown = Shown::in(window);
    int lit = 0;
    for (int y = shown.y(menuItemY[item]); y < shown.y(menuItemY[item] + menuItemH[item]); ++y) {
        for (int x = shown.x(menuItemX[item]); x < shown.x(menuItemX[item] + menuItemW[item]); ++x)
            lit += (window.pixel(x, y) >> 8) != 0 ? 1 : 0;
    }
    return lit;
}

struct Point {
    double x;
    double y;
};

// Moves the mouse to the middle of the item as the window shows it and clicks there, through
// the system's own event queue; gives the middle on the virtual screen.
Point clickItem(const Pixmap& window, int item) {
    const Point middle{menuItemX[item] + menuItemW[item] / 2.0,
                       menuItemY[item] + menuItemH[item] / 2.0};
    const Shown shown = Shown::in(window);
    const int x = shown.x(middle.x);
    const int y = shown.y(middle.y);
    pushMouseMotion(x, y);
    pushMouseButton(kLeftButton, true, x, y);
    pushMouseButton(kLeftButton, false, x, y);
    return middle;
}

// Player 1's pointer follows the mouse to within a window pixel.
void expectPointerAt(const Point& at, const std::string& where) {
    EXPECT_NEAR(pointerX[1], at.x, 2.0) << where;
    EXPECT_NEAR(pointerY[1], at.y, 2.0) << where;
}

std::string sizeOf(const Pixmap& window) {
    return std::to_string(window.width) + " x " + std::to_string(window.height);
}

// The game as a player runs it, in windows a player has sized by dragging their edges.
class WindowMouseTest : public testing::Test {
  protected:
    // One pass of `frame` with the window's picture kept.
    template <typename Frame>
    static const Pixmap& shownFrame(Frame frame) {
        setCaptureOnFlip(true);
        frame();
        setCaptureOnFlip(false);
        return lastShownWindow();
    }

    DemoFolder folder;
};

TEST_F(WindowMouseTest, AClickChoosesTheMainMenuItemDrawnUnderThePointerInAnyWindow) {
    struct Case {
        int width, height;  // 0 x 0: full screen
        int item;
        int screen;
    };
    // Wider than 4:3, square, taller than 4:3, smaller than the screen, and full screen after
    // the small window.
    const Case cases[] = {{1400, 900, 1, kMenuStageSelect},
                          {800, 800, 2, kMenuOptions},
                          {900, 1200, 1, kMenuStageSelect},
                          {640, 400, 2, kMenuOptions},
                          {0, 0, 1, kMenuStageSelect}};
    runStartUpSteps();
    enterMenus();
    for (const Case& c : cases) {
        menuOption = kMenuMain;
        if (c.width == 0) {
            ASSERT_TRUE(Graphics(1024, 768, 32));
        } else {
            resizeWindow(c.width, c.height);
        }
        const Pixmap window = shownFrame(menuPass);
        const std::string where = sizeOf(window);
        EXPECT_GT(litPixelsOfItem(window, c.item), 50) << where;
        const Point aimed = clickItem(window, c.item);
        menuPass();
        EXPECT_EQ(menuOption, c.screen) << where;
        expectPointerAt(aimed, where);
    }
}

// The bars beside a picture narrower than the window lie outside the screen: a click there, level
// with an item, chooses nothing.
TEST_F(WindowMouseTest, AClickInTheBlackBarsChoosesNothing) {
    runStartUpSteps();
    enterMenus();
    resizeWindow(1400, 900);
    const Pixmap window = shownFrame(menuPass);
    const Shown shown = Shown::in(window);
    ASSERT_GT(shown.left, 50.0);
    const int y = shown.y(menuItemY[1] + menuItemH[1] / 2.0);
    pushMouseMotion(20, y);
    pushMouseButton(kLeftButton, true, 20, y);
    pushMouseButton(kLeftButton, false, 20, y);
    menuPass();
    EXPECT_EQ(menuOption, kMenuMain);
    EXPECT_EQ(pointerX[1], 1.0f) << "at the screen's left edge";
}

TEST_F(WindowMouseTest, AClickChoosesThePauseMenuItemDrawnUnderThePointer) {
    struct Case {
        int width, height;
        int item;
        int screen;
        int paused;
    };
    // "OPTIONS" opens the options over the paused game; "RESUME" plays on.
    const Case cases[] = {{1400, 900, 3, kMenuOptions, 1}, {800, 800, 1, 0, 0}};
    runLevel(1, kNormal, 5);
    for (const Case& c : cases) {
        resetMenuItems(0);  // as the menus before the game left them
        gamePaused = 1;
        inGameMenu = 1;
        menuOption = kMenuPause;
        menuTop = kPauseMenuTop;
        resizeWindow(c.width, c.height);
        pauseFrame();
        const Pixmap window = shownFrame(pauseFrame);
        const std::string where = sizeOf(window);
        EXPECT_GT(litPixelsOfItem(window, c.item), 50) << where;
        const Point aimed = clickItem(window, c.item);
        pauseFrame();

        EXPECT_EQ(menuOption, c.screen) << where;
        EXPECT_EQ(gamePaused, c.paused) << where;
        expectPointerAt(aimed, where);
    }
}

}  // namespace
