#pragma once
// Putting a fighter where a test needs it.

// The character appears at (x, y), standing still, as if it had been there the frame before.
void placeFighter(int guy, float x, float y);
