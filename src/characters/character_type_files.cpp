#include "characters/character_type_files.h"

// The animation-file loader arrives with the characters; until then no type is loaded.
void loadCharType(int) {}
