#pragma once
// What every fuzz target shares: a program folder to write the input into, and a guard that
// turns the runtime error, the game's answer to a bad file, into a normal return.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The temporary program folder the platform runs in, made once (in memory where the machine has
// a memory file system, so the game's own saves cost no disk writes).
const std::filesystem::path& fuzzFolder();
// Writes bytes to `relativePath` inside the program folder.
void writeInput(const std::string& relativePath, std::span<const std::uint8_t> bytes);
// Runs `load`; a runtime error ends the run as the game's own rejection of the file.
void runGuarded(const std::function<void()>& load);

// Writes the input to `relativePath` and runs `load` guarded.
void runOnFile(const std::uint8_t* data, std::size_t size, const std::string& relativePath,
               const std::function<void()>& load);

// The parts of an input between separators, so that one input can fill several files. The seed
// writers join their files with the same separator.
inline constexpr std::string_view kPartSeparator = "\n--next-file--\n";
std::vector<std::span<const std::uint8_t>> inputParts(const std::uint8_t* data, std::size_t size);
