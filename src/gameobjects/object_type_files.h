#pragma once
// Object-type files objects/obj<N>.dat, loaded into a spot of the object-type tables on first use.

// Loads object type typeId unless it is loaded already.
void loadObjectType(int typeId);
