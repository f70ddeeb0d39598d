/*
 * Converts between text and numbers, does trigonometry in degrees, and draws random numbers from
 * one generator state shared by the whole program. Rand and Rnd both advance that state by one
 * step per call, so the order of calls decides the results after a given seed. The state has no
 * lock.
 */
#include "platform/numbers.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

constexpr double kDegreesToRadians = 3.14159265358979323846 / 180.0;

// xorshift64*: small, fast and the same on every machine for a given seed.
std::uint64_t randomState = 0x9E3779B97F4A7C15ull;
int lastSeed = 0;

// The shifts change the stored state, while the multiplication only scrambles the value returned.
// A state of zero would stay zero for good, so it must never be stored.
std::uint64_t nextRandom() {
    randomState ^= randomState >> 12;
    randomState ^= randomState << 25;
    randomState ^= randomState >> 27;
    return randomState * 0x2545F4914F6CDD1Dull;
}

int digitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Larger than any base, so a character that is no digit ends the number in intFromText.
    return 99;
}

}  // namespace

// "$FF" gives 15 * 16 + 15 = 255 and "-12abc" gives -12; text without digits gives 0.
int intFromText(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i < text.size() && text[i] == '%') {
        base = 2;
        ++i;
    }
    long long value = 0;
    for (; i < text.size(); ++i) {
        const int digit = digitValue(text[i]);
        if (digit >= base) break;
        value = value * base + digit;
        // Stopping past 32 bits keeps the next multiplication from overflowing; the value is
        // already beyond the Int range, so toInt saturates it.
        if (value > std::numeric_limits<std::uint32_t>::max()) break;
    }
    if (negative) value = -value;
    return toInt(static_cast<double>(value));
}

double floatFromText(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

std::string floatText(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%#.9g", value);
    return buffer;
}

std::string intText(int value) {
    return std::to_string(value);
}

double Sin(double degrees) {
    return std::sin(degrees * kDegreesToRadians);
}
double Cos(double degrees) {
    return std::cos(degrees * kDegreesToRadians);
}
double ATan2(double y, double x) {
    return std::atan2(y, x) / kDegreesToRadians;
}

void SeedRnd(int seed) {
    lastSeed = seed;
    // Going through 32 unsigned bits gives negative seeds a defined value, -1 becoming 4294967295,
    // and the added constant keeps seed 0 from giving a zero state.
    randomState =
        static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed)) * 0x9E3779B97F4A7C15ull +
        0x6A09E667F3BCC909ull;
    if (randomState == 0) randomState = 1;
}

int RndSeed() {
    return lastSeed;
}

int Rand(int low, int high) {
    if (low > high) std::swap(low, high);
    // Worked out in 64 bits because the full Int range has 2^32 values. Rand(1, 6) has a span of
    // 6, so the remainder 0 to 5 is added to 1.
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low) + 1;
    return static_cast<int>(low + static_cast<std::int64_t>(nextRandom() % span));
}

double Rnd(double low, double high) {
    // The top 53 bits, as many as a double holds exactly, scaled by 2^-53 so that unit stays below
    // 1.
    const double unit = static_cast<double>(nextRandom() >> 11) * 0x1.0p-53;
    return low + (high - low) * unit;
}
