#pragma once

// Puts the main program's own tables and the shared floor back to their start values.
void resetMainTables();

// Every table of the game back at its start value, in the order main, world, characters, objects,
// front end: start-up runs it before anything is read into a table, and tests and benchmarks run
// it for a fresh game.
void resetAllTables();
