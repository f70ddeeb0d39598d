#pragma once
// A fresh game for a test: every table back at its start value, as start-up leaves them.

void resetGameTables();
