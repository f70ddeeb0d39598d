#pragma once

// Puts the main program's tables and shared scalars back to their start values. Start-up calls
// the subsystem resets in this order: main, world, characters, objects, front end.
void resetMainTables();
