#pragma once
// Emission patterns: objects spawned in a spread, a ring or at random from a source.

// Spawns count objects of type objTypeId about (x, y) in the given pattern.
void emitObjects(int srcObj, int x, int y, int facing, int objTypeId, int pattern, int distance,
                 int count, float speed, int angleFrom, int angleTo, int ownerObj, int flag);
// Ties an emitted object to its emitter.
void aimEmittedObject(int srcObj, int obj);
// One of the emitter's five emitted types, at random.
int randomEmitType(int obj);
// Hands the emitter's colour down to the emitted object.
void copyEmitColour(int obj, int srcObj);
