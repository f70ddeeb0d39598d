#pragma once
// The characters the camera follows.
#include <list>
#include <string>

inline std::list<std::string> camTargets;  // character slots as decimal texts
