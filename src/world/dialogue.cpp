#include "world/dialogue.h"

void startupStub() {}

// Not built yet (the dialogue issue): no dialogue plays.
void startDialogScript(int, int, int) {}

void Dialog::Update() {}

void Dialog::renderDialog() {}

void Dialog::advanceDialog() {}
