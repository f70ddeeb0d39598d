#pragma once
// The closing-bars wipe that ends a level.

inline int transitionSeq = 0;  // steps of the wipe so far; 0 while none runs
