/*
 * Writes a small map file to disk, runs a placement routine on it and checks the global slot and
 * flag tables that result. The tables are shared by the whole test program, so the fixture resets
 * them before and after each test. A test sets its mode and slot count first, then lets the
 * fixture write the map and run the routine.
 */
#include "characters/start_positions.h"

#include <gtest/gtest.h>

#include <string>

#include "characters/character_slots.h"
#include "contentkit/map_writer.h"
#include "shared/game_state.h"
#include "shared/slot_counts.h"
#include "support/captured_output.h"
#include "support/game_tables.h"
#include "support/program_folder.h"
#include "world/flags.h"

namespace {

class StartPositionsTest : public testing::Test {
  protected:
    // The routines take no path, so the map number 7 here has to match the file names the tests
    // pass to run.
    void SetUp() override {
        resetGameTables();
        curMap = 7;
        // Each start point is x, y, then respawn x, y.
        map.startPoints = {{10, 500, 15, 480}, {60, 510, 65, 490}, {110, 520, 115, 470}};
        map.flags = {contentkit::MapPoint{-300, 450}, contentkit::MapPoint{900, 460}};
    }
    void TearDown() override { resetGameTables(); }

    // Writes the map and runs `place`, giving what was printed.
    template <typename Place>
    std::string run(const std::string& file, Place place) {
        // The map must be on disk before the routine runs, because that file is its input.
        contentkit::writeMapData(folder.file(file), map);
        return printed(place);
    }

    ProgramFolder folder;
    contentkit::MapData map;
};

TEST_F(StartPositionsTest, PlayersTakeTheirStartPointsAndOthersShareSlotOnesRespawn) {
    gameMode = kArcadeMode;
    zzamount = 6;
    const std::string printed = run("maps/amap7.dat", SETPOS);
    // Finding the text at position 0 means the output starts with this line; later output is left
    // open.
    EXPECT_EQ(printed.rfind("SETPOS()...zzamount=6\n", 0), 0u);

    struct Case {
        int slot;
        float x, y;    // where it stands
        int startX;    // its start point afterwards
        int respawnY;  // its respawn point afterwards
    };
    // Slots 5 and 6 stand at 15, 480, the respawn of slot 1, and take over its start x of 10.
    const Case cases[] = {
        {1, 10.0f, 500.0f, 10, 480},   {2, 60.0f, 510.0f, 60, 490},
        {3, 110.0f, 520.0f, 110, 470}, {4, 0.0f, 0.0f, 0, 0},  // the map gives it no start point
        {5, 15.0f, 480.0f, 10, 480},   {6, 15.0f, 480.0f, 10, 480},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zx[c.slot], c.x) << c.slot;
        EXPECT_EQ(zy[c.slot], c.y) << c.slot;
        EXPECT_EQ(zStartX[c.slot], c.startX) << c.slot;
        EXPECT_EQ(zRespawnY[c.slot], c.respawnY) << c.slot;
    }
    // Slot 7 lies beyond the amount of 6, so it keeps its reset value.
    EXPECT_EQ(zx[7], 0.0f);
}

TEST_F(StartPositionsTest, CaptureTheFlagPlacesEveryoneOnStartsAndSendsTheFlagsHome) {
    gameMode = kCaptureTheFlagMode;
    zzamount = 5;
    // Growing the list keeps the first three points and appends two copies, so slot 5 has a point
    // of its own.
    map.startPoints.resize(5, {700, 300, 0, 0});
    const std::string printed = run("maps/CTFmap7.dat", SETPOS_CTF);
    EXPECT_EQ(printed.rfind("SETPOS_CTF()...\n", 0), 0u);

    EXPECT_EQ(zx[3], 110.0f);
    EXPECT_EQ(zy[3], 520.0f);
    EXPECT_EQ(zx[5], 700.0f);  // no slot-1 sharing in capture the flag
    EXPECT_EQ(zy[5], 300.0f);
    // The map's flag list counts from 0 but the tables count from 1.
    EXPECT_EQ(flagHomeX[1], -300);
    EXPECT_EQ(flagHomeY[1], 450);
    EXPECT_EQ(flagBaseX[2], 900);
    EXPECT_EQ(flagBaseY[2], 460);
    EXPECT_EQ(flagHomeX[2], 900);
    EXPECT_EQ(flagBaseY[1], 450);
}

}  // namespace
