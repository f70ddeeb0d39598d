#include "gameobjects/object_type_files.h"

// The object-type loader arrives with the objects; until then no type is loaded.
void loadObjectType(int) {}
