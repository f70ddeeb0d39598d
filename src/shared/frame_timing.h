#pragma once
// The virtual screen, the frame timers every loop waits on, and the frame phases that spread work
// over several frames.

inline constexpr int kVirtualScreenWidth = 1024;
inline constexpr int kVirtualScreenHeight = 768;
inline constexpr int kFrameRate = 60;

inline int screenWidth = kVirtualScreenWidth;  // never changed
inline int screenHeight = kVirtualScreenHeight;
inline int fps = kFrameRate;  // frequency of the frame timer
inline int frameTimer = 0;
inline int slowMotionTimer = 0;
inline int curFrameTimer = 0;  // the timer every loop waits on
inline int renderFreq = 0;     // frames between renders

// Frame phases: each step adds 1 and wraps to 1 past its top; all start at 0.
inline int framePhase3 = 0;    // 1 to 3, frames of play
inline int framePhase9 = 0;    // 1 to 9, frames of play and of the menu
inline int framePhase239 = 0;  // 1 to 239, frames of play
inline int frameCounter = 0;   // frames of the current level

// Advances framePhase3, framePhase9 and framePhase239 by one step, at the end of a frame of play.
void advanceFramePhases();
// Advances framePhase9 alone, once per menu frame.
void advanceFramePhase9();
