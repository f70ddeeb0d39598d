#pragma once

// Puts the tables of maps, scenery, platforms, triggers, dialogue, spawners and match rules back
// to their start values.
void resetWorldTables();
