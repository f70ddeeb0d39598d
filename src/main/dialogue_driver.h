#pragma once
// The running dialogue in the render pass: the current line runs and is drawn, players may skip
// it with their attack key, and when the last line is over the dialogue ends.

// Once per frame while dialogScript is above 0.
void runDialogue();
