#pragma once
// The per-frame update of one live object, and the object loop of the menu.

// One frame of the object's behaviour, motion, contacts, trail, life, links, beam and sound.
void updateObject(int obj);

// The menu's object pass: every live object is updated and animated, the killed ones leave their
// slots, the layer bounds shrink on their frame and the carried objects are drawn.
void updateObjects();

// Every live object is updated and animated once; objects spawned during the pass wait for the
// next frame.
void updateLiveObjects();

// The object's frame animation: the current frame is shown for its frame time, then the next
// one, back to frame 1 after the last.
void advanceObjectFrame(int obj);

// On the fifth frame of every nine, each draw layer's bound comes down toward its highest live
// object of that layer.
void shrinkLayerBounds();

// The object's own burst (its burst fields, itself as owner object) from its centre, or from
// the given point.
void burstObject(int obj);
void burstObjectAt(int obj, int x, int y);
