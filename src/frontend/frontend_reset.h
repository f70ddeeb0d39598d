#pragma once

// Puts the menu, credits and editor tables back to their start values.
void resetFrontendTables();
