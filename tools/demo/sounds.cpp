#include "demo/sounds.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "contentkit/wav_writer.h"
#include "demo/music.h"
#include "demo/random.h"
#include "demo/synth.h"

namespace demo {

namespace {

constexpr contentkit::WavFormat kFormat{kSampleRate, 1, 16};

// Steel on steel: inharmonic partials ringing out after a short scrape of noise.
Samples clash() {
    struct Partial {
        double frequency;
        double decay;
        float gain;
    };
    constexpr Partial kPartials[] = {
        {587, 0.45, 0.5f}, {1353, 0.3, 0.35f}, {2219, 0.2, 0.3f}, {3307, 0.12, 0.2f}};
    Random noise{0x51a5u};
    OnePole air(2500);
    Samples sound = synthesise(0.9, [&](double t) {
        const double shimmer = 1 + 0.003 * std::sin(kTwoPi * 7 * t);
        float ring = 0;
        for (const Partial& p : kPartials) {
            ring += p.gain * sine(p.frequency * shimmer * t) * strike(t, 0.001, p.decay);
        }
        return ring + 0.7f * air.high(noise.between(-1, 1)) * strike(t, 0.0005, 0.012);
    });
    normalise(sound, 0.85f);
    return sound;
}

// The menu's confirmation: two quick rising notes.
Samples accept() {
    OnePole soften(5000);
    Samples sound = synthesise(0.22, [&](double t) {
        const bool second = t >= 0.065;
        const double local = second ? t - 0.065 : t;
        const double frequency = noteFrequency(second ? 83 : 76);
        const float tone = 0.6f * square(frequency * local, 0.25) + 0.4f * sine(2 * frequency * t);
        return soften.low(tone * strike(local, 0.003, second ? 0.06 : 0.03));
    });
    normalise(sound, 0.7f);
    return sound;
}

// A punch landing: a falling thump under a short crack of noise.
Samples hit() {
    Random noise{0x6b1du};
    OnePole crack(3000);
    double phase = 0;
    Samples sound = synthesise(0.22, [&](double t) {
        phase += (55 + 200 * std::exp(-t / 0.03)) / kSampleRate;
        const float body = sine(phase) * strike(t, 0.001, 0.07);
        const float snap = crack.low(noise.between(-1, 1)) * strike(t, 0.0005, 0.015);
        return body + 1.6f * snap;
    });
    saturate(sound, 1.8f);
    normalise(sound, 0.9f);
    return sound;
}

// A blow with weight behind it: a deeper, longer thump and a crunch.
Samples heavyHit() {
    Random noise{0x44f0u};
    OnePole crunch(1500);
    double phase = 0;
    Samples sound = synthesise(0.5, [&](double t) {
        phase += (38 + 130 * std::exp(-t / 0.05)) / kSampleRate;
        const float body = sine(phase) * strike(t, 0.001, 0.16);
        const float smack = 0.3f * square(90 * t) * strike(t, 0.001, 0.03);
        const float grit = crunch.low(noise.between(-1, 1)) * strike(t, 0.001, 0.05);
        return body + smack + 2.2f * grit;
    });
    saturate(sound, 2.5f);
    normalise(sound, 0.95f);
    return sound;
}

// A body slamming into the floor: a low, dull boom with a little grit, no crack.
Samples groundThud() {
    Random noise{0x7d3bu};
    OnePole dull(600);
    double phase = 0;
    Samples sound = synthesise(0.4, [&](double t) {
        phase += (32 + 70 * std::exp(-t / 0.04)) / kSampleRate;
        const float body = sine(phase) * strike(t, 0.002, 0.12);
        const float grit = dull.low(noise.between(-1, 1)) * strike(t, 0.001, 0.04);
        return body + 1.5f * grit;
    });
    saturate(sound, 1.6f);
    normalise(sound, 0.9f);
    return sound;
}

// One blip per line of dialogue: short and soft, so it never tires.
Samples dialogueBlip() {
    OnePole soften(4000);
    Samples sound = synthesise(0.07, [&](double t) {
        const double frequency = 880;
        const float tone = 0.5f * triangle(frequency * t) + 0.25f * square(frequency * t);
        return soften.low(tone * strike(t, 0.002, 0.02));
    });
    normalise(sound, 0.6f);
    return sound;
}

// A bell rising through a major chord: something worth picking up has appeared.
Samples itemDrop() {
    constexpr int kNotes[] = {84, 88, 91, 96};
    Samples sound = synthesise(0.7, [&](double t) {
        float bells = 0;
        for (int i = 0; i < 4; ++i) {
            const double local = t - 0.06 * i;
            if (local < 0) continue;
            const double frequency = noteFrequency(kNotes[i]);
            const float envelope = strike(local, 0.002, 0.25);
            const float modulator = 1.8f * envelope * sine(2 * frequency * local);
            bells +=
                envelope * static_cast<float>(std::sin(kTwoPi * frequency * local + modulator));
        }
        return bells;
    });
    normalise(sound, 0.75f);
    return sound;
}

// A low two-note buzz: not allowed.
Samples refuse() {
    OnePole dull(1800);
    Samples sound = synthesise(0.33, [&](double t) {
        const bool second = t >= 0.15;
        const double local = second ? t - 0.15 : t;
        const double frequency = second ? 175 : 233;
        const float buzz = square(frequency * local) + 0.6f * square(frequency * 1.015 * local);
        return dull.low(buzz * held(local, 0.005, 0.12, 0.02));
    });
    normalise(sound, 0.55f);
    return sound;
}

// A brass-like note: a saw whose filter opens as it is blown, with vibrato on long notes.
Samples brass(int midiNote, double length) {
    const double frequency = noteFrequency(midiNote);
    OnePole first(1000);
    OnePole second(1000);
    double phase = 0;
    return synthesise(length + 0.25, [&](double t) {
        const double vibrato = t > 0.25 ? 1 + 0.006 * std::sin(kTwoPi * 5.5 * t) : 1;
        phase += frequency * vibrato / kSampleRate;
        const float envelope = held(t, 0.02, length, 0.25);
        const double brightness = 700 + 3200 * envelope * (0.6 + 0.4 * std::exp(-t / 0.15));
        first.setCutoff(brightness);
        second.setCutoff(brightness);
        const float tone = saw(phase) + 0.5f * saw(phase * 1.004);
        return second.low(first.low(tone)) * envelope;
    });
}

Samples timpani(int midiNote) {
    const double frequency = noteFrequency(midiNote);
    Random noise{0x7e11u};
    OnePole skin(600);
    return synthesise(0.9, [&](double t) {
        const float tone = sine(frequency * t) + 0.4f * sine(frequency * 1.5 * t);
        const float thump = skin.low(noise.between(-1, 1)) * strike(t, 0.001, 0.04);
        return (tone * strike(t, 0.002, 0.35) + 2 * thump) * 0.8f;
    });
}

Samples crash() {
    Random noise{0xc4a5u};
    OnePole bright(3500);
    return synthesise(
        1.8, [&](double t) { return bright.high(noise.between(-1, 1)) * strike(t, 0.002, 0.5); });
}

// The stage-clear tune: a rising call that lands on a held C major chord.
Samples stageClear() {
    struct Note {
        double at;
        double length;
        int midiNote;
    };
    constexpr Note kCall[] = {{0.00, 0.12, 67}, {0.14, 0.12, 72}, {0.28, 0.12, 76},
                              {0.42, 0.30, 79}, {0.78, 0.12, 76}, {0.92, 0.12, 79}};
    constexpr double kChordAt = 1.08;
    Samples tune;
    for (const Note& note : kCall) {
        mixAt(tune, brass(note.midiNote, note.length), note.at, 0.5f);
        mixAt(tune, timpani(note.midiNote - 24), note.at, 0.25f);
    }
    for (int midiNote : {72, 76, 79, 84}) {
        mixAt(tune, brass(midiNote, 1.7), kChordAt, midiNote == 84 ? 0.45f : 0.3f);
    }
    mixAt(tune, timpani(48), kChordAt, 0.6f);
    mixAt(tune, crash(), kChordAt, 0.25f);
    saturate(tune, 1.2f);
    normalise(tune, 0.85f);
    return tune;
}

// Quick notes up or down a scale, a square tone softened: the flag and quiz cues.
Samples notes(std::initializer_list<int> midiNotes, double step, double ring, float peak) {
    OnePole soften(4500);
    const double length = step * static_cast<double>(midiNotes.size()) + ring;
    Samples sound = synthesise(length, [&](double t) {
        float tone = 0;
        int i = 0;
        for (int midiNote : midiNotes) {
            const double local = t - step * i++;
            if (local < 0) break;
            const double frequency = noteFrequency(midiNote);
            tone += (0.5f * square(frequency * local, 0.3) + 0.5f * sine(frequency * local)) *
                    strike(local, 0.003, ring / 3);
        }
        return soften.low(tone);
    });
    normalise(sound, peak);
    return sound;
}

// A flag is taken: two notes leaping up.
Samples flagTaken() {
    return notes({72, 79}, 0.07, 0.18, 0.7f);
}

// A flag is sent home: a falling third.
Samples flagReturned() {
    return notes({79, 76, 72}, 0.08, 0.2, 0.65f);
}

// A capture: a rising arpeggio ringing out over the stage-clear timpani.
Samples flagCaptured() {
    Samples sound = notes({67, 72, 76, 79, 84}, 0.07, 0.5, 0.8f);
    mixAt(sound, timpani(48), 0.28, 0.5f);
    normalise(sound, 0.85f);
    return sound;
}

// A right answer: a bright rising fifth.
Samples correctAnswer() {
    return notes({76, 83, 88}, 0.06, 0.3, 0.7f);
}

struct SoundEffect {
    int id;
    const char* name;  // no "-" in it: the game splits file names there
    Samples (*make)();
};

const SoundEffect kSoundEffects[] = {
    {0, "stageclear", stageClear},
    {3, "thud", groundThud},
    {4, "clash", clash},
    {6, "accept", accept},
    {44, "heavyhit", heavyHit},
    {65, "hit", hit},
    {69, "refuse", refuse},
    {83, "blip", dialogueBlip},
    {84, "itemdrop", itemDrop},
    {10, "flagtaken", flagTaken},
    {40, "flagreturned", flagReturned},
    {45, "flagcaptured", flagCaptured},
    {68, "correct", correctAnswer},
};

}  // namespace

void writeSounds(const std::filesystem::path& gameFolder) {
    const std::filesystem::path folder = gameFolder / "sounds";
    // The game finds its effects by listing this folder, so an effect renamed since the last
    // build must not linger beside its new file.
    std::filesystem::remove_all(folder);
    for (const SoundEffect& effect : kSoundEffects) {
        const std::string file = "sfx" + std::to_string(effect.id) + "-" + effect.name + ".wav";
        Samples sound = effect.make();
        fadeOut(sound, 0.02);
        contentkit::writeWav(folder / file, sound, kFormat);
    }
    contentkit::writeWav(folder / "music1.wav", menuMusic(), kFormat);
}

}  // namespace demo
