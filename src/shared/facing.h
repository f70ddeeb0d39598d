#pragma once
// Facings and directions, as every facing and direction field of characters, objects and triggers
// holds them.

inline constexpr int kFaceRight = 2;
inline constexpr int kFaceLeft = 4;
