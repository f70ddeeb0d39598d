#pragma once
// Character types: the 25 animation files of gfx/<type>\ and the portrait, loaded into an
// animation set on first use.

// Makes character type `type` ready unless it is loaded already.
void loadCharType(int type);
