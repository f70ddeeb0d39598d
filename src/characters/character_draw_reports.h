#pragma once
// The debug-log lines of character drawing: what was wrong with the character drawn.
#include <string>

// The character had no body image folder; it is drawn with the first frame instead.
void reportMissingBodyFolder(int guy);
// The character faced neither right nor left and was not drawn.
void reportNoDirection(int guy);
