#include "main/pause_loop.h"

void pauseLoop() {}

void levelExitWipe() {}
