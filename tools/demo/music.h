#pragma once

#include "demo/synth.h"

namespace demo {

// The menu tune, music1.wav: a loop whose end runs straight into its beginning.
Samples menuMusic();

}  // namespace demo
