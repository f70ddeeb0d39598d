#pragma once

// Puts the object pool, the object-type tables, the helper records and the quiz questions back
// to their start values. The label texts of objects are filled once at start-up and stay.
void resetObjectTables();
