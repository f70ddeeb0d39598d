#include "world/dialogue.h"

void startupStub() {}
