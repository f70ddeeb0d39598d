// Writes the demo content into a game folder: tarvoss_demo <game folder>.

#include <exception>
#include <filesystem>
#include <iostream>

#include "demo/credits_map.h"
#include "demo/enemy_objects.h"
#include "demo/fighters.h"
#include "demo/final_stage.h"
#include "demo/font_files.h"
#include "demo/fonts.h"
#include "demo/hub_map.h"
#include "demo/images.h"
#include "demo/key_boards.h"
#include "demo/landmarks.h"
#include "demo/maps.h"
#include "demo/objects.h"
#include "demo/settings.h"
#include "demo/sounds.h"
#include "demo/stage_hazards.h"
#include "demo/tiles.h"
#include "demo/versus_arenas.h"
#include "demo/versus_maps.h"
#include "demo/versus_objects.h"
#include "demo/versus_screens.h"

// Takes the game folder as its one argument and runs the writers on it one after another. Returns
// 2 for a wrong number of arguments, 1 if a writer throws a standard exception and 0 when all are
// through. Nothing is undone on failure: what the earlier writers put into the folder stays, and
// the later ones do not run.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: tarvoss_demo <game folder>\n";
        return 2;
    }
    const std::filesystem::path gameFolder = argv[1];
    const demo::FontFiles fonts{TARVOSS_DEMO_BOLD_FONT, TARVOSS_DEMO_REGULAR_FONT};
    try {
        demo::writeImages(gameFolder, fonts);
        demo::writeTiles(gameFolder);
        demo::writeDressingTiles(gameFolder);
        demo::writeLandmarks(gameFolder, fonts);
        // Throws if a row's lettering is wider than its board allows, so a changed text or font
        // can end the run here, before the maps are written.
        demo::writeKeyBoards(gameFolder, fonts);
        demo::writeMaps(gameFolder);
        demo::writeFinalStage(gameFolder);
        demo::writeHubMap(gameFolder);
        demo::writeCreditsMap(gameFolder, fonts);
        demo::writeCreditsRoll(gameFolder);
        demo::writeVersusMaps(gameFolder, fonts);
        demo::writeVersusArenas(gameFolder);
        demo::writeObjects(gameFolder);
        demo::writeEnemyObjects(gameFolder);
        demo::writeVersusObjects(gameFolder, fonts);
        demo::writeFonts(gameFolder, fonts);
        demo::writeSounds(gameFolder);
        demo::writeVersusScreens(gameFolder, fonts);
        demo::writeSettings(gameFolder);
        demo::writeFighters(gameFolder);
    } catch (const std::exception& error) {
        std::cerr << "tarvoss_demo: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
