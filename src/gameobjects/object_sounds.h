#pragma once
// Sounds of object types: loading an object's sound with its loop option, and the looping sounds of
// live objects paused and resumed with the pause menu and the sound setting.

// Loads sound soundId unless it is loaded already, looping when the object type in typeSpot has
// a hearing range; the first load decides for every later user.
void loadObjSound(int soundId, int typeSpot);

// Pause and resume the looping channel of every live object that has a hearing range and a
// channel; an object that was spawned while sound effects were off has none and is skipped.
void pauseObjectSounds();
void resumeObjectSounds();
