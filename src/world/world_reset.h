#pragma once

// Puts the tables of maps, scenery, platforms, triggers, dialogue, spawners and match rules back
// to their start values.
void resetWorldTables();
// The same reset where no platform above lastPlatform was touched since the last one (a loop that
// loads map after map): the platform rows above it are already at their start values and are
// skipped, which is most of the work.
void resetWorldTablesUpToPlatform(int lastPlatform);
