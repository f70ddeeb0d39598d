#include "world/dialogue.h"

void startupStub() {}

// Not built yet (the dialogue issue): no dialogue plays.
void Dialog::Update() {}

void Dialog::renderDialog() {}

void Dialog::advanceDialog() {}
