#pragma once
// Numbers and text the way the game converts them, and its seeded random generator.
#include <cmath>
#include <limits>
#include <string>

// Truncates toward zero and saturates at the Int range; NaN gives 0. Inline: the frame passes
// convert positions in their innermost loops.
inline int toInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}
// Leading blanks, a sign, "$" hexadecimal or "%" binary, stopping at the first other character.
int intFromText(const std::string& text);
double floatFromText(const std::string& text);
// Nine significant digits with a decimal point: 100.0 gives "100.000000".
std::string floatText(double value);
std::string intText(int value);

double Sin(double degrees);
double Cos(double degrees);
double ATan2(double y, double x);

void SeedRnd(int seed);
int RndSeed();
// Uniform in the inclusive range, bounds in either order.
int Rand(int low, int high);
// Uniform in [low, high).
double Rnd(double low = 0.0, double high = 1.0);
