#pragma once
// The super-move cut-in of a player slot 1 to 4: the world stands still while the portrait of
// the player's character type slides in over coloured stripes and out again.

void startSuperCutIn(int player);
// One frame of the player's running cut-in, drawn over the HUD.
void drawSuperCutIn(int player);
