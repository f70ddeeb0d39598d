#pragma once
// How SDL's software renderer lays one side of a picture it scales onto the screen: where it cuts
// the side to the clip, and which source pixel each target pixel shows.
#include <SDL.h>

#include <vector>

namespace platform_internal {

// One side of a scaled copy, source and target, cut to the clip's span.
struct ScaledSpan {
    int sourceStart = 0;
    int sourceLength = 0;
    int targetStart = 0;
    int targetLength = 0;
};

// The side cut to the clip's span [clipStart, clipStart + clipLength) as SDL cuts it: in
// fractions of pixels, each cut carried over to the other side by the scale, then rounded.
ScaledSpan cutSpan(int sourceStart, int sourceLength, int targetStart, int targetLength,
                   int clipStart, int clipLength);

// The source pixel, from the first, of every target pixel along one side: SDL's scaled blitters
// step through the source in 16.16 fixed point, from the middle of the first step.
std::vector<int> sourceSteps(int sourceLength, int targetLength);
// The same for the `count` target pixels from `first` on.
std::vector<int> sourceSteps(int sourceLength, int targetLength, int first, int count);

// Which source pixel every target pixel drawn along one side shows, from the first drawn.
struct Side {
    int first = 0;   // the first target pixel drawn
    int length = 0;  // how many are drawn
    std::vector<int> sources;
};

// The canvas's box the two sides draw on.
inline SDL_Rect sidesBox(const Side& across, const Side& down) {
    return {across.first, down.first, across.length, down.length};
}

// A side of a picture SDL scales (and mirrors) whole into one of its own and then lays unscaled
// on the canvas, cut to the clip in whole pixels; the sources count from sourceStart.
Side wholeSide(int sourceStart, int sourceLength, int targetStart, int targetLength, int clipStart,
               int clipLength, bool mirrored);

}  // namespace platform_internal
