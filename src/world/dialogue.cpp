#include "world/dialogue.h"

void startupStub() {}

void Dialog::Update() {}

void Dialog::renderDialog() {}

void Dialog::advanceDialog() {}
