#pragma once
// The platform's draw log read back by call.
#include <string>
#include <vector>

#include "platform/test_seams.h"

// The logged draws of the platform call `name` ("DrawRect", "DrawImage", ...), in drawing order.
std::vector<DrawRecord> calls(const std::string& name);
