#pragma once
// The small synthesiser the demo's sounds are made with: oscillators, envelopes, one-pole
// filters and mixing, at one sample rate.

#include <cstdint>
#include <functional>
#include <vector>

namespace demo {

// The mixer's own rate: a sound at any other is resampled whenever the game loads it, and the
// menu music alone took a third of the start-up so.
constexpr int kSampleRate = 44100;
constexpr double kTwoPi = 6.283185307179586;

using Samples = std::vector<float>;

int samplesIn(double seconds);
double noteFrequency(int midiNote);  // 69 is the A of 440 Hz

// Oscillators over a phase counted in cycles.
float sine(double phase);
float square(double phase, double duty = 0.5);
float saw(double phase);
float triangle(double phase);

// Rises over `attack` seconds, then falls by e every `decay` seconds.
float strike(double t, double attack, double decay);
// Full level from `attack` until `length`, then gone within `release` seconds.
float held(double t, double attack, double length, double release);

// A one-pole filter, the only filter the sounds need.
class OnePole {
  public:
    explicit OnePole(double cutoff) { setCutoff(cutoff); }
    void setCutoff(double cutoff);
    float low(float input);
    float high(float input) { return input - low(input); }

  private:
    float coefficient_ = 1;
    float state_ = 0;
};

// Calls `voice` once per sample with the time in seconds, in order.
Samples synthesise(double seconds, const std::function<float(double t)>& voice);

// Adds `sound` x `gain` into `mix` from sample `start`; past the end of `mix` it carries on at
// the start, so that a loop's last notes ring into its first bar.
void mixLooped(Samples& mix, const Samples& sound, int64_t start, float gain);
void mixAt(Samples& mix, const Samples& sound, double seconds, float gain);

// Scales the samples so that the loudest one is `peak`.
void normalise(Samples& samples, float peak);
// Fades the last `seconds` out, so that a sound never ends on a click.
void fadeOut(Samples& samples, double seconds);
// Rounds off the loudest peaks, as a driven amplifier does.
void saturate(Samples& samples, float drive);

}  // namespace demo
