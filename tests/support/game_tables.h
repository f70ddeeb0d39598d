#pragma once
// A fresh world for a test: the tables of play back to their start values.

// Resets the main, world, character and object tables, in start-up's order.
void resetGameTables();
