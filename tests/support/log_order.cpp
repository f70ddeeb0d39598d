/*
 * Looks for the expected lines one after another in a single pass through the log.
 */
#include "support/log_order.h"

#include <algorithm>

::testing::AssertionResult inOrder(const std::vector<std::string>& log,
                                   const std::vector<std::string>& expected) {
    auto at = log.begin();
    for (const std::string& line : expected) {
        at = std::find(at, log.end(), line);
        if (at == log.end()) return ::testing::AssertionFailure() << "missing in order: " << line;
        // Stepping past the match means a line expected twice must be logged twice.
        ++at;
    }
    return ::testing::AssertionSuccess();
}
