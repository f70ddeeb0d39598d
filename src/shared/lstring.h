#pragma once
// The length-prefixed string of every data and save file: a 32-bit length, then one byte per
// character, no terminator.
#include <string>

void writeLString(int stream, const std::string& text);
// A length that is negative or runs past the end of the file is the runtime error.
std::string readLString(int stream);
