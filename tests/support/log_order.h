#pragma once
// Checks on the lines a run printed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

// The lines of `expected` appear in `log` in this order, others between them.
::testing::AssertionResult inOrder(const std::vector<std::string>& log,
                                   const std::vector<std::string>& expected);
