#pragma once
// Placing the characters on the start points of the map at level setup.

// Loads the map curMap again and puts slots 1 to zzamount on their start points; slots above the
// players take the start and respawn points of slot 1. Then the match set-up runs.
void SETPOS();

// The same for capture the flag, which also sends both flags home and sets the team bases.
void SETPOS_CTF();
