#pragma once
// A level of the real game played inside the test process, headless on the manual clock, so that
// a test can read the game's tables afterwards.
#include <functional>

#include "support/program_folder.h"

// A program folder holding a fresh copy of the demo content.
class DemoFolder : public ProgramFolder {
  public:
    DemoFolder();
};

// Runs `script` (to queue scripted input and the like), the start-up steps, the choices the
// menus would leave for an arcade game of map `map` on `difficulty`, the start of the game and
// the level setup, then plays up to `frames` frames. Frames are numbered by flips: the level
// setup shows the loading screen twice, so the first frame of play is frame 2. Gives the number
// of frames played, fewer when the level was left.
int runLevel(int map, int difficulty, int frames, const std::function<void()>& script = {});

// Plays up to `frames` more frames of the level set up; gives the number played.
int playFrames(int frames);
