#pragma once
// The per-frame update of one live object.

// One frame of the object's behaviour, motion, hits and life.
void updateObject(int obj);
// One frame of every live object of the menus: moved, animated and drawn.
void updateObjects();
