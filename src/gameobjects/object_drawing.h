#pragma once
// Drawing objects by draw layer, and the objects carried by characters.

// Objects of draw layer 1, 2 or 3 in slots 1 to count.
void drawObjectLayer(int layer, int count);
// Carried objects follow their owners; objects of draw layer 99 are drawn.
void drawCarriedObjects();
// One object: its current frame tinted, faded, turned, scaled with the camera and mirrored facing
// left, or stretched along a beam; then its label.
void drawObject(int obj);
