#pragma once
// The developer tool that opens maps in the progress.

// Asks for an unlock value and a range of maps, sets the value of every map of the range and
// saves the progress file; a range outside the maps save.dat keeps changes nothing.
void editOpenMapTool();
