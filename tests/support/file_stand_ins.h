#pragma once
// What a player's disk can hold in a file's place: a file far larger than any the game reads,
// written sparse so that it takes no room on the disk, a folder, a link that points at itself,
// and a file nobody may read.
#include <cstdint>
#include <filesystem>

inline constexpr std::int64_t kSparseFileBytes = std::int64_t{64} << 30;  // 64 GB

void makeSparseFile(const std::filesystem::path& path, std::int64_t bytes = kSparseFileBytes);
void makeFolderInPlace(const std::filesystem::path& path);
void makeLoopingLink(const std::filesystem::path& path);
// A file of a few bytes with mode 000; root still reads it, an ordinary user does not.
void makeUnreadableFile(const std::filesystem::path& path);
