/*
 * Renders the menu loop by synthesis. The drum and note functions each return one sound in its own
 * buffer; the add functions lay these, bar by bar, into the single mix that menuMusic owns, so
 * they build on the same samples and their levels only matter relative to each other. Bars count
 * from 0 in the code, and times are in seconds until samplesIn converts them. Saturation and level
 * come last, once the whole sum is there.
 */
#include "demo/music.h"

#include <array>
#include <cmath>

#include "demo/random.h"

namespace demo {

namespace {

// Sixteen bars at 120 beats a minute: 32 seconds, seamless from the last bar into the first.
constexpr double kBeat = 0.5;
constexpr int kBeatsPerBar = 4;
constexpr int kBars = 16;
constexpr double kBar = kBeat * kBeatsPerBar;

struct Chord {
    int bass;                  // the root, two octaves down
    // Kept low to high and within one octave: the arpeggio's top step is tones[0] raised two
    // octaves, which must lie above tones[2] raised one.
    std::array<int, 3> tones;  // the voicing of the pad and the arpeggio
};

// A minor: Am F C G | Am F G E, twice; the E major turns back into the A minor of bar 1.
constexpr std::array<Chord, 8> kProgression = {{
    {45, {57, 60, 64}},
    {41, {53, 57, 60}},
    {48, {55, 60, 64}},
    {43, {55, 59, 62}},
    {45, {57, 60, 64}},
    {41, {53, 57, 60}},
    {43, {55, 59, 62}},
    {40, {56, 59, 64}},
}};

struct MelodyNote {
    // The second half has 32 beats. The last note starts at 30 and lasts 1.5, so it ends at 31.5,
    // just inside the loop.
    double beat;    // from the start of the second half
    double length;  // in beats
    int midiNote;
};

// The lead of bars 9 to 16.
constexpr MelodyNote kMelody[] = {
    {0, 1, 69},      {1, 0.5, 72},  {1.5, 0.5, 76},  {2, 1.5, 81},    {3.5, 0.5, 79},
    {4, 1, 77},      {5, 0.5, 76},  {5.5, 0.5, 72},  {6, 2, 69},      {8, 0.5, 67},
    {8.5, 0.5, 72},  {9, 1, 76},    {10, 1, 79},     {11, 1, 76},     {12, 1.5, 74},
    {13.5, 0.5, 71}, {14, 1, 67},   {15, 1, 74},     {16, 1, 76},     {17, 1, 81},
    {18, 1, 84},     {19, 0.5, 83}, {19.5, 0.5, 81}, {20, 1.5, 84},   {21.5, 0.5, 81},
    {22, 2, 77},     {24, 1, 79},   {25, 0.5, 77},   {25.5, 0.5, 76}, {26, 1, 74},
    {27, 1, 71},     {28, 1, 68},   {29, 1, 71},     {30, 1.5, 76},
};

double barStart(int bar) {
    return bar * kBar;
}

// The pitch falls during the hit, so the phase is summed sample by sample, in cycles; multiplying
// the current frequency by t would give a different sweep. It starts at 155 Hz and is down to
// about 85 Hz after 0.035 s.
Samples kickDrum() {
    double phase = 0;
    return synthesise(0.35, [&](double t) {
        phase += (45 + 110 * std::exp(-t / 0.035)) / kSampleRate;
        return sine(phase) * strike(t, 0.001, 0.15);
    });
}

Samples snareDrum() {
    Random noise{0x5a4eu};
    OnePole low(1200);
    OnePole high(7000);
    return synthesise(0.3, [&](double t) {
        // The two filters in a row leave a band of noise, roughly 1200 to 7000 Hz. Both carry
        // state from sample to sample, so each hit needs fresh ones.
        const float rattle = high.low(low.high(noise.between(-1, 1))) * strike(t, 0.001, 0.09);
        return 0.45f * sine(185 * t) * strike(t, 0.001, 0.05) + 1.2f * rattle;
    });
}

Samples hat(double decay) {
    Random noise{0x4a7bu};
    OnePole thin(5000);
    return synthesise(decay * 6, [&](double t) {
        return thin.high(noise.between(-1, 1)) * strike(t, 0.0005, decay);
    });
}

Samples bassNote(int midiNote, double length) {
    const double frequency = noteFrequency(midiNote);
    OnePole tone(800);
    return synthesise(length + 0.05, [&](double t) {
        // The cutoff glides from 1400 Hz down toward 300 Hz, so a note opens bright and darkens.
        // It is set before the filter is used, so the 800 above never shapes a sample.
        tone.setCutoff(300 + 1100 * std::exp(-t / 0.08));
        const float body = tone.low(saw(frequency * t)) + 0.5f * sine(frequency * t);
        return body * held(t, 0.003, length, 0.04);
    });
}

Samples padChord(const Chord& chord, double length) {
    OnePole warmth(1300);
    return synthesise(length + 0.5, [&](double t) {
        float sum = 0;
        for (int midiNote : chord.tones) {
            const double frequency = noteFrequency(midiNote);
            // Two saws, 0.4% below and above the note, beat slowly against each other: at 220 Hz
            // they are about 1.8 Hz apart. Six saws add up here, hence the low level in
            // addHarmony.
            sum += saw(frequency * 0.996 * t) + saw(frequency * 1.004 * t);
        }
        return warmth.low(sum) * held(t, 0.3, length, 0.5);
    });
}

Samples arpNote(int midiNote) {
    const double frequency = noteFrequency(midiNote);
    OnePole soften(3500);
    return synthesise(0.3, [&](double t) {
        return soften.low(square(frequency * t, 0.25)) * strike(t, 0.002, 0.08);
    });
}

Samples leadNote(int midiNote, double length) {
    const double frequency = noteFrequency(midiNote);
    OnePole soften(3200);
    double phase = 0;
    return synthesise(length + 0.1, [&](double t) {
        const double vibrato = t > 0.2 ? 1 + 0.005 * std::sin(kTwoPi * 5.5 * t) : 1;
        // Vibrato varies the frequency, so the phase is accumulated. When it sets in at 0.2 s only
        // the pitch steps, not the waveform, and no click results.
        phase += frequency * vibrato / kSampleRate;
        const float tone = square(phase, 0.3) + 0.4f * saw(phase);
        return soften.low(tone) * held(t, 0.01, length, 0.08);
    });
}

// Rendered once and reused for every bar, since a drum hit does not depend on the chord.
struct DrumKit {
    Samples kick = kickDrum();
    Samples snare = snareDrum();
    Samples closedHat = hat(0.025);
    Samples openHat = hat(0.15);
    Samples cymbal = hat(0.6);
};

void addDrums(Samples& mix, const DrumKit& drums, int bar) {
    const double start = barStart(bar);
    mixLooped(mix, drums.kick, samplesIn(start), 0.9f);
    mixLooped(mix, drums.kick, samplesIn(start + 2 * kBeat), 0.9f);
    if (bar % 2 == 1) mixLooped(mix, drums.kick, samplesIn(start + 2.5 * kBeat), 0.7f);
    mixLooped(mix, drums.snare, samplesIn(start + kBeat), 0.55f);
    mixLooped(mix, drums.snare, samplesIn(start + 3 * kBeat), 0.55f);
    for (int eighth = 0; eighth < 8; ++eighth) {
        // The open hat falls on the last eighth of bars 3, 7, 11 and 15.
        const bool lastOfPhrase = bar % 4 == 3 && eighth == 7;
        const float accent = eighth % 2 == 0 ? 0.22f : 0.14f;
        mixLooped(mix, lastOfPhrase ? drums.openHat : drums.closedHat,
                  samplesIn(start + eighth * kBeat / 2), accent);
    }
    if (bar % 8 == 0) mixLooped(mix, drums.cymbal, samplesIn(start), 0.3f);
}

void addHarmony(Samples& mix, int bar) {
    const Chord& chord = kProgression[bar % kProgression.size()];
    const double start = barStart(bar);
    // Held for 1.7 s with a 0.5 s tail, the pad lasts 2.2 s and overlaps the next bar's chord by
    // 0.2 s.
    mixLooped(mix, padChord(chord, kBar - 0.3), samplesIn(start), 0.06f);
    // Semitones above the chord's bass note: 12 is the octave, 7 the fifth.
    constexpr int kBassSteps[] = {0, 0, 12, 0, 7, 0, 12, 7};
    for (int eighth = 0; eighth < 8; ++eighth) {
        const Samples note = bassNote(chord.bass + kBassSteps[eighth], kBeat / 2 - 0.04);
        mixLooped(mix, note, samplesIn(start + eighth * kBeat / 2), 0.32f);
    }
    // The arpeggio climbs and falls through the chord an octave up, in sixteenths.
    constexpr int kArpSteps[] = {0, 1, 2, 3, 2, 1, 0, 1};
    for (int sixteenth = 0; sixteenth < 16; ++sixteenth) {
        const int step = kArpSteps[sixteenth % 8];
        // For A minor the steps 0 to 3 give 69, 72, 76 and 81.
        const int midiNote = step == 3 ? chord.tones[0] + 24 : chord.tones[step] + 12;
        // The arpeggio steps back from bar 8 on, where the lead comes in.
        const float level = bar < 8 ? 0.12f : 0.07f;
        mixLooped(mix, arpNote(midiNote), samplesIn(start + sixteenth * kBeat / 4), level);
    }
}

void addMelody(Samples& mix) {
    const double start = barStart(8);
    for (const MelodyNote& note : kMelody) {
        // The 0.03 s cut separates repeated notes; half a beat becomes 0.22 s.
        const Samples sound = leadNote(note.midiNote, note.length * kBeat - 0.03);
        const double at = start + note.beat * kBeat;
        mixLooped(mix, sound, samplesIn(at), 0.2f);
        // A dotted-eighth echo gives the lead some room.
        mixLooped(mix, sound, samplesIn(at + 0.75 * kBeat), 0.07f);
    }
}

}  // namespace

Samples menuMusic() {
    Samples mix(static_cast<size_t>(samplesIn(kBars * kBar)));
    const DrumKit drums;
    for (int bar = 0; bar < kBars; ++bar) {
        addDrums(mix, drums, bar);
        addHarmony(mix, bar);
    }
    addMelody(mix);
    saturate(mix, 1.1f);
    // Last, so that 0.8 sets the final level whatever saturation did to it.
    normalise(mix, 0.8f);
    return mix;
}

}  // namespace demo
