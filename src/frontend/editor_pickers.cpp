#include "frontend/editor_pickers.h"

// Not built yet (the editor issue): nothing is picked.
int runListBox(int, int, int) {
    return 0;
}
