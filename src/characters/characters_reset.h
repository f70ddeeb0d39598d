#pragma once

// Puts the character slot, character type, animation and path agent tables back to their start
// values.
void resetCharacterTables();
