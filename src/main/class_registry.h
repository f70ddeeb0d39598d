#pragma once
// The game's thirteen classes, registered with the runtime at start-up in a fixed order.
#include <string>
#include <vector>

inline std::vector<std::string> registeredClasses;

void registerGameClasses();
