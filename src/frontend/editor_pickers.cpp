#include "frontend/editor_pickers.h"

// The editor's tools arrive with their own rules; until then nothing is picked and nothing typed.
int runListBox(int, int, int) {
    return 0;
}

std::string promptText(const std::string&, int, int, int, const std::string&) {
    return {};
}
