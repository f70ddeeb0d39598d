#pragma once
// The banners of a versus battle in the render pass: the round-start banner that holds the
// players for its first frames, and the result banner with its music before the level is left.

inline int vsResultSeq = 0;    // frames of the result banner
inline int vsResultMusic = 0;  // the result music, loaded on first use

// Once per frame while roundStartOn is 1.
void runRoundStartBanner();
// Once per frame while the round is over in a versus battle.
void runVersusResult();
