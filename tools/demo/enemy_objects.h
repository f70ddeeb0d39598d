#pragma once
// The objects the enemies bring along: objects/obj<N>.dat with their pictures in gfx/83/.

#include <filesystem>

namespace demo {

// The thrower's knife: it flies nearly flat, hurts, can be blocked and breaks on its first hit.
inline constexpr int kThrowingKnifeType = 31;
inline constexpr int kThrowingKnifeWidth = 30;
inline constexpr int kThrowingKnifeHeight = 10;

void writeEnemyObjects(const std::filesystem::path& gameFolder);

}  // namespace demo
