#pragma once
// Play of a demo stage as the stage benchmarks play it: three fighting brutes beside player 1,
// who walks right so that the stage's waves come in, stands every blow and starts the stage again
// after twenty seconds or at its exit.

inline constexpr int kPlayStretch = 1200;  // twenty seconds of play from the start point
inline constexpr float kOwnSize = 1.0f;

// The play begins in the level just set up.
void beginPlay();
// Between frames: player 1 stands every blow and the level starts again when the stretch is over.
void keepPlaying();
// The zoom the camera is held out to (kOwnSize: the camera's own); the camera triggers of a
// stage would otherwise move it.
void holdZoom(float zoom);

// Computer fighters alive in play, and objects in play.
int fightersInPlay();
int objectsInPlay();
