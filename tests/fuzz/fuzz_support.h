#pragma once
// What every fuzz target shares: a program folder to write the input into, and a guard that
// turns the runtime error, the game's answer to a bad file, into a normal return.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

// Writes the input to `relativePath` inside a temporary program folder (made once) and runs
// `load`; a runtime error ends the run as the game's own rejection of the file.
void runOnFile(const std::uint8_t* data, std::size_t size, const std::string& relativePath,
               const std::function<void()>& load);
