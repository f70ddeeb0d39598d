#pragma once
// Numbers read from content files that become counts, indices or divisors pass these checks
// before use. A value outside what its table holds is the runtime error, with a message naming
// the file and the field; a value that passes is given back as it was.
#include <cstdint>
#include <string_view>

// A count of entries that follow in the file: 0 to capacity.
int checkedCount(int value, int capacity, std::string_view file, std::string_view field);
// A slot of a table counted from 1: 1 to capacity.
int checkedIndex(int value, int capacity, std::string_view file, std::string_view field);
// A slot of a table or 0 for none: 0 to capacity.
int checkedReference(int value, int capacity, std::string_view file, std::string_view field);
// Any value from low to high.
int checkedInRange(int value, int low, int high, std::string_view file, std::string_view field);
// A value something is divided by: above 0.
int checkedDivisor(int value, std::string_view file, std::string_view field);

// Sums and products of values from content, taken in 64 bits and kept inside the Int range:
// positions, sizes and offsets of a map can each be as large as an Int holds.
int clampedInt(std::int64_t value);
int clampedSum(std::int64_t a, std::int64_t b, std::int64_t c = 0);
