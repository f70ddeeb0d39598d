#include "frontend/editor_pickers.h"

// Not built yet (the editor issue): nothing is picked and nothing typed.
int runListBox(int, int, int) {
    return 0;
}

std::string promptText(const std::string&, int, int, int, const std::string&) {
    return {};
}
