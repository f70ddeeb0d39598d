/*
 * Captures what an action prints and splits or filters the text for checks. runtimeError builds on
 * printed, and withoutMissingAnimations on linesOf. Captures cannot be nested, so neither printed
 * nor runtimeError may be called from inside an action given to the other.
 */
#include "support/captured_output.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/test_seams.h"

std::string printed(const std::function<void()>& action) {
    testing::internal::CaptureStdout();
    try {
        action();
    } catch (...) {
        // Only one capture can be open at a time: one left open would stop the next test.
        testing::internal::GetCapturedStdout();
        throw;
    }
    return testing::internal::GetCapturedStdout();
}

std::string withoutMissingAnimations(const std::string& text) {
    std::string kept;
    for (const std::string& line : linesOf(text)) {
        const bool missingFile =
            line.starts_with("Tried to load: gfx/") && line.ends_with(".dat. File not found.");
        const bool missingFolder = line.starts_with("Guy type ") && line.ends_with("no animations");
        // Each kept line gets a line end, so a last line that had none gains one.
        if (!missingFile && !missingFolder) kept += line + "\n";
    }
    return kept;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // A final line end adds no empty line, but blank lines within the text are kept: "a\n\nb"
    // gives three lines.
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::optional<std::string> runtimeError(const std::function<void()>& action) {
    throwOnRuntimeError(true);
    std::optional<std::string> message;
    printed([&] {
        // The error is caught inside the action, so printed returns normally and its capture is
        // closed the usual way.
        try {
            action();
        } catch (const RuntimeErrorThrown& error) {
            closeAllStreams();
            message = error.message;
        }
    });
    throwOnRuntimeError(false);
    return message;
}
