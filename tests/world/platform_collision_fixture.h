#pragma once
// Platforms of a kit-written map, loaded through the map loader and the platform grid, and
// characters set up in the slot tables, for the character pass against platforms.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "characters/animation_states.h"
#include "characters/animation_tables.h"
#include "characters/character_slots.h"
#include "contentkit/map_writer.h"
#include "main/camera.h"
#include "shared/camera_shake.h"
#include "shared/facing.h"
#include "shared/game_state.h"
#include "shared/slot_counts.h"
#include "shared/table_reset.h"
#include "support/captured_output.h"
#include "support/game_tables.h"
#include "support/program_folder.h"
#include "world/map_file.h"
#include "world/platform_collision.h"
#include "world/platform_motion.h"
#include "world/platform_queries.h"
#include "world/platforms.h"

class PlatformCollisionTest : public testing::Test {
  protected:
    static constexpr int kGuy = 1;
    static constexpr int kSet = 1;
    static constexpr int kHalfWidth = 10;
    static constexpr int kHeight = 60;
    static constexpr int kStepHeight = 20;

    void SetUp() override {
        resetAll();
        DIFFICULTY = kNormal;
        gameMode = kArcadeMode;
    }
    void TearDown() override { resetAll(); }

    static void resetAll() {
        resetGameTables();
        clearTable(aniAtkCircleAmount);
        clearTable(aniAtkCircleX);
        clearTable(aniAtkCircleY);
        clearTable(aniAtkCircleD);
        clearTable(aniEndAfterGroup);
        shakeOn = shakeSeq = shakeTime = 0;
    }

    // The platforms become map 4, loaded and listed in the grid as level set-up does; the
    // level box is the map writer's, cut into 500 px cells.
    void loadPlatforms(const std::vector<contentkit::MapPlatform>& platforms) const {
        contentkit::MapData map;
        map.platforms = platforms;
        contentkit::writeMapData(folder_.file("maps/amap4.dat"), map);
        printed([] {
            loadMap(4);
            buildPlatformGrid();
        });
    }

    static contentkit::MapPlatform box(float x, float y, int w, int h) {
        contentkit::MapPlatform platform;
        platform.x = x;
        platform.y = y;
        platform.w = w;
        platform.h = h;
        return platform;
    }

    // A one-way box: under 10 px high.
    static contentkit::MapPlatform ledge(float x, float y, int w) { return box(x, y, w, 8); }

    // A box with the outline given clockwise from its top-left corner.
    static contentkit::MapPlatform outline(float x, float y, int w, int h,
                                           std::vector<contentkit::MapPoint> points) {
        contentkit::MapPlatform platform = box(x, y, w, h);
        platform.outline = std::move(points);
        return platform;
    }

    // A character 20 px wide and 60 px tall in play, its feet at (x, y) in this frame and the
    // frame before.
    static void putInPlay(int guy, float x, float y) {
        zOn[guy] = 1;
        zzamount = std::max(zzamount, guy);
        zx[guy] = zOldX[guy] = x;
        zy[guy] = zOldY[guy] = y;
        zWidth[guy] = 2 * kHalfWidth;
        zHalfWidth[guy] = kHalfWidth;
        zBaseHeight[guy] = zBoxHeight[guy] = kHeight;
        zStepHeight[guy] = kStepHeight;
        zLife[guy] = 100;
        zface[guy] = kFaceRight;
        zAniSet[guy] = kSet;
        zAniType[guy] = 1;
        zCurGroup[guy] = 1;
        zAniState[guy] = kStateNothing;
        zLedgeFreeSeq[guy] = 100;
    }

    // The character came to (x, y) this frame from (oldX, oldY).
    static void moveFrom(int guy, float oldX, float oldY, float x, float y) {
        zOldX[guy] = oldX;
        zOldY[guy] = oldY;
        zx[guy] = x;
        zy[guy] = y;
    }

    // The platform moved by (dx, dy) this frame.
    static void movePlatform(int plat, float dx, float dy) {
        platOldX[plat] = platX[plat];
        platOldY[plat] = platY[plat];
        platX[plat] += dx;
        platY[plat] += dy;
        platXspeed[plat] = dx;
        platYspeed[plat] = dy;
    }

    // The character pass of one frame, the contact flags cleared first as the frame does.
    static void collide() {
        for (int guy = 1; guy <= zzamount; ++guy) {
            zWasOnPlat[guy] = zonPlat[guy];
            zonPlat[guy] = 0;
            zPlatUnder[guy] = 0;
            zOnSolidPlat[guy] = 0;
        }
        platFiredThisFrame = 0;
        collideCharactersWithPlatforms();
    }

    ProgramFolder folder_;
};
