#pragma once
// What a piece of the game printed on standard output, or the runtime error it stopped at, caught
// inside the test process so that a test can check it or keep it off the test's own output.
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Runs `action` and gives what it printed.
std::string printed(const std::function<void()>& action);

// Printed text without the lines about animation files and type folders that are not there, for
// tests whose types hold only the files they need.
std::string withoutMissingAnimations(const std::string& text);

// The lines of printed text, without their line ends.
std::vector<std::string> linesOf(const std::string& text);

// Runs `action` with the runtime error thrown instead of ending the program, and gives the
// error's message, or nothing when it ran through. What it printed is dropped, and the streams
// it left open when the error stopped it are closed.
std::optional<std::string> runtimeError(const std::function<void()>& action);
