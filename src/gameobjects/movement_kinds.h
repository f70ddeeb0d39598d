#pragma once
// The per-frame behaviour of each object movement kind.

// Runs the object's movement kind for this frame, at the start of its update.
void moveObject(int obj);
