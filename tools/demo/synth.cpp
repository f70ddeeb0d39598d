/*
 * Computes the demo's sound samples: periodic waves, envelopes, a one-pole filter and operations
 * on whole buffers. synthesise runs a voice once per sample; the buffer it returns can be laid
 * into a longer one by mixAt or mixLooped, while normalise, fadeOut and saturate change a buffer
 * in place. Only OnePole keeps state between calls, so it must be fed its samples in time order.
 */
#include "demo/synth.h"

#include <algorithm>
#include <cmath>

namespace demo {

namespace {

// floor rounds down, so negative phases wrap too: -0.25 gives 0.75.
double fraction(double phase) {
    return phase - std::floor(phase);
}

}  // namespace

int samplesIn(double seconds) {
    return static_cast<int>(std::lround(seconds * kSampleRate));
}

double noteFrequency(int midiNote) {
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

float sine(double phase) {
    return static_cast<float>(std::sin(kTwoPi * phase));
}

float square(double phase, double duty) {
    return fraction(phase) < duty ? 1.0f : -1.0f;
}

float saw(double phase) {
    return static_cast<float>(2 * fraction(phase) - 1);
}

float triangle(double phase) {
    return static_cast<float>(4 * std::abs(fraction(phase) - 0.5) - 1);
}

// With an attack of 0 the rising branch is never reached, so nothing is divided by zero.
float strike(double t, double attack, double decay) {
    if (t < 0) return 0;
    if (t < attack) return static_cast<float>(t / attack);
    return static_cast<float>(std::exp(-(t - attack) / decay));
}

// `length` counts from t = 0 and includes the attack; the release starts there.
float held(double t, double attack, double length, double release) {
    if (t < 0) return 0;
    if (t < attack) return static_cast<float>(t / attack);
    if (t < length) return 1;
    return static_cast<float>(std::max(0.0, 1 - (t - length) / release));
}

void OnePole::setCutoff(double cutoff) {
    coefficient_ = static_cast<float>(1 - std::exp(-kTwoPi * cutoff / kSampleRate));
}

float OnePole::low(float input) {
    state_ += coefficient_ * (input - state_);
    return state_;
}

Samples synthesise(double seconds, const std::function<float(double t)>& voice) {
    Samples samples(static_cast<size_t>(samplesIn(seconds)));
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = voice(static_cast<double>(i) / kSampleRate);
    }
    return samples;
}

void mixLooped(Samples& mix, const Samples& sound, int64_t start, float gain) {
    if (mix.empty()) return;
    const auto length = static_cast<int64_t>(mix.size());
    for (size_t i = 0; i < sound.size(); ++i) {
        // The second modulo handles a negative start: in a mix of 100 samples, -30 lands on 70.
        const int64_t at = ((start + static_cast<int64_t>(i)) % length + length) % length;
        mix[static_cast<size_t>(at)] += sound[i] * gain;
    }
}

void mixAt(Samples& mix, const Samples& sound, double seconds, float gain) {
    const size_t start = static_cast<size_t>(samplesIn(seconds));
    if (mix.size() < start + sound.size()) mix.resize(start + sound.size());
    for (size_t i = 0; i < sound.size(); ++i)
        mix[start + i] += sound[i] * gain;
}

void normalise(Samples& samples, float peak) {
    float loudest = 0;
    for (float s : samples)
        loudest = std::max(loudest, std::abs(s));
    // Silence stays as it is, since its peak of 0 cannot be divided by.
    if (loudest <= 0) return;
    for (float& s : samples)
        s *= peak / loudest;
}

void fadeOut(Samples& samples, double seconds) {
    const size_t length = std::min(samples.size(), static_cast<size_t>(samplesIn(seconds)));
    const size_t start = samples.size() - length;
    for (size_t i = 0; i < length; ++i) {
        // The gain runs from 1 down to 1 / length.
        samples[start + i] *= static_cast<float>(length - i) / static_cast<float>(length);
    }
}

void saturate(Samples& samples, float drive) {
    // Dividing by tanh(drive) keeps a sample of 1 at 1; drive must not be 0.
    const float scale = std::tanh(drive);
    for (float& s : samples)
        s = std::tanh(s * drive) / scale;
}

}  // namespace demo
