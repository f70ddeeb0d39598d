#pragma once

// Puts the floor's tables and scalars back to their start values: slot counts, game state, level
// box, camera, timing, content folders, media and sound tables, the message box and the shapes.
void resetSharedTables();
