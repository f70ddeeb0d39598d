#pragma once
// Sounds of object types: loading an object's sound with its loop option, and the looping sounds of
// live objects paused and resumed with the pause menu and the sound setting.

// Loads sound soundId unless it is loaded already, looping when the object type in typeSpot has
// a hearing range; the first load decides for every later user.
void loadObjSound(int soundId, int typeSpot);

// Not built yet (the spawners' issue): stops and restarts the looping sounds of live objects.
void pauseObjectSounds();
void resumeObjectSounds();
