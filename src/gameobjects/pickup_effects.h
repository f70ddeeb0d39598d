#pragma once
// What picking up an item does, and the splash of a liquid.

// The character takes the effect of item kind itemKind.
void useItem(int itemKind, int guy);
// Something of the given width enters the liquid platform at (x, y); the y speed is not used.
void liquidSplash(int plat, int x, int y, int width, int ySpeed, int splashObjType);
