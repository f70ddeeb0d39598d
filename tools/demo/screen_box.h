#pragma once
// The whole 1024 x 768 virtual screen, for the pictures that fill it.

#include "demo/paint.h"

namespace demo {

inline constexpr int kScreenWidth = 1024;
inline constexpr int kScreenHeight = 768;
inline constexpr Box kScreen{0, 0, kScreenWidth, kScreenHeight};

}  // namespace demo
