/*
 * Fills menu, avatar, credit and recent-list globals with other values, calls resetFrontendTables
 * once and checks that they are back at their start values.
 */
#include "frontend/frontend_reset.h"

#include <gtest/gtest.h>

#include "frontend/credit_text.h"
#include "frontend/editor_tables.h"
#include "frontend/menu_tables.h"
#include "shared/portraits.h"

namespace {

TEST(FrontendReset, ClearsTheMenuItemsAndPutsTheMenuTopBack) {
    menuItemAmount = 80;
    menuCursor = 5;
    menuTop = 300;
    // Using the highest index catches a clear that stops one short.
    menuItemText[kMaxMenuItems] = "QUIT";
    menuItemHit[1] = 1;
    typeAvatar[kMaxAvatarTypes] = 3;
    creditText[kMaxCreditTexts] = "line";
    recentBoxes.emplace_back();

    resetFrontendTables();

    EXPECT_EQ(menuItemAmount, 0);
    EXPECT_EQ(menuCursor, 0);
    // The start value here is 400, not zero.
    EXPECT_EQ(menuTop, 400);
    EXPECT_EQ(menuItemText[kMaxMenuItems], "");
    EXPECT_EQ(menuItemHit[1], 0);
    EXPECT_EQ(typeAvatar[kMaxAvatarTypes], 0);
    EXPECT_EQ(creditText[kMaxCreditTexts], "");
    EXPECT_TRUE(recentBoxes.empty());
}

}  // namespace
