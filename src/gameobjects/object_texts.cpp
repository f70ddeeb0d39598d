/*
 * Overwrites the low entries of the shared label table with fixed credit lines, then blanks.
 */
#include "gameobjects/object_texts.h"

#include <cstddef>
#include <iterator>

void fillObjectTexts() {
    const char* lines[] = {"THANK YOU",
                           "FOR PLAYING!",
                           "CONCEPT AND ART BY\\nIRIS HALVORSEN",
                           "MUSIC BY\\nTEO MARANHAO",
                           "GAME DESIGN BY\\nLENA OKAFOR",
                           "FIRST LEVEL DESIGN BY\\nRUI DANTAS",
                           "PROGRAMMING BY\\nNOOR VAN DIJK",
                           "SOUNDS BY\\nSAM KOWALSKI"};
    // Shifted by one, so lines[0] lands in entry 1; text number 0 means none.
    for (std::size_t i = 0; i < std::size(lines); i++)
        objText[i + 1] = lines[i];
    // A ninth line added above would be blanked here unless this start moves up.
    for (int entry = 9; entry <= 14; entry++)
        objText[entry] = "";
}
