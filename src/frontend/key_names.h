#pragma once
// The names by which the controls screen shows a binding: keyboard keys by Windows virtual-key
// code, controller buttons by number.
#include <string>

// The name of the player's binding `code`: "button " and the number for a controller player,
// else the key's name, "code" and the number for a key without one.
std::string keyDisplayName(int player, int code);
