/*
 * Paints the two full-screen pictures of the versus screens and synthesises their three sounds.
 * The pictures are built up from back to front, each fill blending over the ones before. The
 * sounds start from single voices (lead, pad, drum) that victoryTune mixes onto one timeline for
 * both the music and the fanfare; the refusal buzz is mixed by itself. writeVersusScreens runs
 * every builder and saves each result under its fixed file name.
 */
#include "demo/versus_screens.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "contentkit/png_writer.h"
#include "contentkit/wav_writer.h"
#include "demo/lettering.h"
#include "demo/paint.h"
#include "demo/palette.h"
#include "demo/screen_box.h"
#include "demo/synth.h"
#include "demo/typeface.h"

namespace demo {

namespace {

using namespace palette;

constexpr contentkit::WavFormat kFormat{kSampleRate, 1, 16};

// Spotlights from above fall on the floor the result columns stand on.
RgbaImage resultBackdrop() {
    RgbaImage image(kScreenWidth, kScreenHeight);
    fillShape(image, kScreen, kEverywhere,
              verticalGradient(0, kScreenHeight,
                               {{0, {8, 10, 30}}, {0.6f, {30, 24, 70}}, {1, {60, 30, 60}}}));
    for (const float source : {180.0f, 512.0f, 844.0f}) {
        // A beam's half width grows from 40 pixels at the top to 250 at y 600, and squaring the
        // light softens its edge. For the source at 512, the point (567, 200) lies half way out of
        // a spread of 110, so its opacity is 0.12 * 0.25 = 0.03.
        const Shader beam = [source](int x, int y) {
            const float spread = 40 + y * 0.35f;
            const float d = std::abs(x - source) / spread;
            const float light = std::clamp(1 - d, 0.0f, 1.0f);
            return withAlpha(kGoldLight, 0.12f * light * light);
        };
        fillShape(image, kScreen, kEverywhere, beam);
    }
    // A bell-shaped glow centred low at (512, 760). At y 600, where the box below begins, its
    // opacity has dropped to about 0.015, so the box's upper edge does not show.
    const Shader floorGlow = [](int x, int y) {
        const float dx = (x - 512.0f) / 620;
        const float dy = (y - 760.0f) / 90;
        return withAlpha(kEmberLight, 0.35f * std::exp(-(dx * dx + dy * dy)));
    };
    fillShape(image, boxAround(0, 600, kScreenWidth, 168), kEverywhere, floorGlow);
    // The floor line lies just under the result columns, which start at y 20 and are 680 high, and
    // it fades out towards both sides.
    fillShape(image, boxAround(0, 703, kScreenWidth, 2), roundedBox(0, 703, kScreenWidth, 2, 1),
              linearGradient({0, 0}, {kScreenWidth, 0},
                             {{0, withAlpha(kGold, 0)}, {0.5f, kGold}, {1, withAlpha(kGold, 0)}}));
    return image;
}

// A player's place on the ready screen: a plate in the player's colour around the spot where
// the game writes whether he is ready, with the button that says so.
void paintReadyPlace(RgbaImage& image, const Typeface& caption, const Typeface& small, int player,
                     int labelX, int labelY) {
    constexpr float kWidth = 160;
    constexpr float kHeight = 90;
    const Rgba colour = kPlayerColours[player - 1];
    // The plate is placed from the label, not the other way round: player 1's label at (100, 476)
    // puts the plate's corner at (86, 426). The two painted lines sit at 16 and 36 below the top,
    // which leaves the label's row at 50 free.
    const float left = labelX - 14.0f;
    const float top = labelY - 50.0f;
    const Sdf plate = roundedBox(left, top, kWidth, kHeight, 12);
    // The 8 pixels of margin give the shadow and the outline room beyond the plate; a box of the
    // plate's own size would clip them.
    const Box near = boxAround(left, top, kWidth, kHeight, 8);
    paintShadow(image, maskOf(near, plate), 0, 4, 4, 0.5f);
    fillShape(image, near, plate, solid(withAlpha(kNight, 0.85f)));
    fillShape(image, near, outline(plate, 3), solid(colour));
    const std::u32string name = U"PLAYER " + std::u32string(1, char32_t(U'0' + player));
    paintLabel(image, textAt(caption, name, labelX, capsBaseline(caption, top + 16)), solid(colour),
               1);
    // Entry 0 is a filler so that the player's number can index the table directly.
    const char32_t* buttons[] = {U"", U"BUTTON Y", U"BUTTON X", U"BUTTON X", U"BUTTON B"};
    paintLabel(image, textAt(small, buttons[player], labelX, capsBaseline(small, top + 36)),
               solid(kIce), 1);
}

RgbaImage simpleControls(const FontFiles& fonts) {
    RgbaImage image(kScreenWidth, kScreenHeight);
    fillShape(image, kScreen, kEverywhere,
              radialGradient({512, 320}, 800,
                             {{0, {44, 62, 130}}, {0.5f, {20, 26, 70}}, {1, {6, 8, 22}}}));
    const Typeface title(fonts.bold, 56);
    const Typeface caption(fonts.bold, 20);
    const Typeface small(fonts.regular, 15);
    paintLabel(image, centredText(title, U"READY?", 512, capsBaseline(title, 90), 4),
               solid(kGoldLight), 3);
    paintLabel(
        image,
        centredText(caption, U"TWO BUTTONS: ATTACK AND JUMP", 512, capsBaseline(caption, 170)),
        solid(kIce), 1);
    paintLabel(
        image,
        centredText(small, U"PRESS YOUR BUTTON WHEN YOU ARE READY", 512, capsBaseline(small, 205)),
        solid(kSteel), 1);
    // Where the game writes each player's label, in player order. Changing a pair moves the
    // painted plate, not the game's text.
    constexpr std::array<std::array<int, 2>, 4> kLabels = {
        {{100, 476}, {450, 560}, {740, 550}, {860, 470}}};
    for (int p = 1; p <= 4; ++p) {
        paintReadyPlace(image, caption, small, p, kLabels[p - 1][0], kLabels[p - 1][1]);
    }
    paintLabel(
        image,
        centredText(small, U"ENTER OR START BEGINS THE FIGHT", 512, capsBaseline(small, 730)),
        solid(kGoldLight), 1);
    return image;
}

// A bright, square-edged lead voice.
Samples lead(int midiNote, double length) {
    const double frequency = noteFrequency(midiNote);
    // The extra 0.2 seconds leave room for the release of 0.15 after the note's length; without
    // them the note would break off with a click. The triangle sounds an octave above the square
    // wave.
    return synthesise(length + 0.2, [=](double t) {
        return (0.6f * square(frequency * t, 0.3) + 0.4f * triangle(frequency * 2 * t)) *
               held(t, 0.01, length, 0.15);
    });
}

Samples pad(int midiNote, double length) {
    const double frequency = noteFrequency(midiNote);
    // The second saw runs half a percent sharp, so the two drift slowly in and out of phase and
    // the chord sounds wider.
    return synthesise(length + 0.3, [=](double t) {
        return (saw(frequency * t) * 0.5f + saw(frequency * 1.005 * t) * 0.5f) *
               held(t, 0.08, length, 0.25);
    });
}

Samples drum(double decay, double pitch) {
    // The pitch starts 80 hertz high and settles within a few hundredths of a second, which gives
    // the hit its thump. The sound lasts six decay times: 0.72 seconds for a decay of 0.12.
    return synthesise(decay * 6, [=](double t) {
        return sine((pitch + 80 * std::exp(-t / 0.02)) * t) * strike(t, 0.001, decay);
    });
}

// Times are in beats, not seconds; victoryTune multiplies them by kBeat.
struct Note {
    double beat;
    double length;
    int midiNote;
};

// A march in C major at 140 beats a minute, two bars of chords under a rising call.
Samples victoryTune(const Note* melody, int notes, double beats) {
    constexpr double kBeat = 60.0 / 140;
    // The length comes from the beats alone: 16 beats of 60 / 140 seconds make about 6.86 seconds.
    Samples tune(samplesIn(beats * kBeat), 0.0f);
    constexpr std::array<std::array<int, 3>, 4> kChords = {
        {{60, 64, 67}, {65, 69, 72}, {67, 71, 74}, {60, 64, 67}}};
    // Only whole bars of four beats get chords and drums; a remainder would carry melody alone.
    const int bars = static_cast<int>(beats / 4);
    for (int bar = 0; bar < bars; ++bar) {
        // One chord a bar, C, F, G and C, then round again, played an octave below the table's
        // notes to stay under the melody.
        for (int tone : kChords[bar % 4])
            mixAt(tune, pad(tone - 12, 4 * kBeat - 0.1), bar * 4 * kBeat, 0.12f);
        // Beats 0 and 2 of a bar get the low, longer drum, beats 1 and 3 the short, high one.
        for (int beat = 0; beat < 4; ++beat)
            mixAt(tune, drum(beat % 2 == 0 ? 0.12 : 0.05, beat % 2 == 0 ? 55 : 180),
                  (bar * 4 + beat) * kBeat, 0.5f);
    }
    for (int n = 0; n < notes; ++n)
        mixAt(tune, lead(melody[n].midiNote, melody[n].length * kBeat), melody[n].beat * kBeat,
              0.3f);
    // Saturation changes the peaks, so the final level is set after it.
    saturate(tune, 1.1f);
    normalise(tune, 0.8f);
    return tune;
}

// music3.wav: the result banner's music, a loop of four bars.
Samples resultMusic() {
    // The notes follow each other without a gap and the last ends on beat 16, the length passed
    // below; each bar keeps to the chord under it.
    constexpr Note kMelody[] = {{0, 1, 72},   {1, 0.5, 76},   {1.5, 0.5, 79}, {2, 2, 84},
                                {4, 1, 81},   {5, 1, 77},     {6, 2, 81},     {8, 1, 79},
                                {9, 0.5, 83}, {9.5, 0.5, 86}, {10, 2, 83},    {12, 1, 84},
                                {13, 1, 79},  {14, 2, 72}};
    return victoryTune(kMelody, static_cast<int>(std::size(kMelody)), 16);
}

// Sound effect 15: the short fanfare that opens the result screen.
Samples fanfare() {
    constexpr Note kCall[] = {{0, 0.5, 67}, {0.5, 0.5, 72}, {1, 0.5, 76}, {1.5, 2.5, 79}};
    // Four beats are a single bar, so only the opening C chord sounds under the call.
    Samples tune = victoryTune(kCall, static_cast<int>(std::size(kCall)), 4);
    fadeOut(tune, 0.3);
    return tune;
}

// Sound effect 51: two low buzzes, "not yet".
Samples refusedStart() {
    Samples sound(samplesIn(0.45), 0.0f);
    // Each buzz lasts 0.16 seconds, 0.13 held and 0.03 of release, so the first is over before the
    // second starts at 0.2.
    for (const double at : {0.0, 0.2}) {
        mixAt(sound,
              synthesise(
                  0.16, [](double t) { return square(110 * t, 0.5) * held(t, 0.005, 0.13, 0.03); }),
              at, 0.4f);
    }
    fadeOut(sound, 0.02);
    return sound;
}

}  // namespace

// Only the controls picture needs the fonts; the backdrop and the sounds are made from numbers
// alone.
void writeVersusScreens(const std::filesystem::path& gameFolder, const FontFiles& fonts) {
    const std::filesystem::path stuff = gameFolder / "gfx" / "stuff";
    contentkit::writePng(stuff / "resultScreen.png", resultBackdrop());
    contentkit::writePng(stuff / "simpleControls.png", simpleControls(fonts));
    const std::filesystem::path sounds = gameFolder / "sounds";
    contentkit::writeWav(sounds / "music3.wav", resultMusic(), kFormat);
    contentkit::writeWav(sounds / "sfx15-fanfare.wav", fanfare(), kFormat);
    contentkit::writeWav(sounds / "sfx51-nostart.wav", refusedStart(), kFormat);
}

}  // namespace demo
