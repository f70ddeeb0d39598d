#pragma once
// Object-type files objects/obj<N>.dat, loaded into a spot of the object-type tables on first use.
// A type names the types it spawns and its sounds; they are loaded with it, depth first, while
// its file is still open.

// Loads object type typeId (1 to kMaxObjTypeIds) unless its load has begun already. A missing
// file prints a line and leaves the type unloaded, to be tried again later; 0 loads nothing.
void loadObjectType(int typeId);
// Takes the lowest free spot for typeId and marks the type loaded. With every spot taken the
// program ends with the runtime error.
int getAvailableObjSpot(int typeId);
// Forgets every loaded type and loads the preload list again, after a map is left. The looping
// sounds of live objects stop; the sounds themselves stay loaded.
void reloadObjectTypes();
// Frees spots 1 to 100 and forgets every type.
void clearObjSpots();
