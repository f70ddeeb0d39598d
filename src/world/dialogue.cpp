#include "world/dialogue.h"

void startupStub() {}

void startDialogScript(int, int, int) {}

void Dialog::Update() {}

void Dialog::renderDialog() {}

void Dialog::advanceDialog() {}
