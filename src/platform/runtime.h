#pragma once
// Start and end of the program, standard output, the runtime error and the fault message box.
#include <string>

inline constexpr int kRuntimeErrorStatus = 255;

// Starts SDL, the mixer and the controllers, makes the program's folder the working folder and
// installs the fault handler.
void startPlatform();
// Releases every handle and closes the window, the mixer and SDL; startPlatform may follow.
void stopPlatform();
bool platformStarted();
std::string programFolder();
// Whether the window's renderer can be chosen without waiting: the probe asking whether OpenGL
// runs on a GPU, started with the platform, has answered, or none was started.
bool rendererChoiceReady();

// One line on standard output.
void Print(const std::string& text);
// One line on standard error, for failures the player must see even when the log is not kept.
void PrintError(const std::string& text);
// The message on standard error, then the program ends with status 255.
[[noreturn]] void RuntimeError(const std::string& message);
// Ends the program with status 0.
[[noreturn]] void End();
// Ends the program with the given status.
[[noreturn]] void exitProgram(int status);
void showMessageBox(const std::string& caption, const std::string& text);

// A crash signal shows the message box captioned "Windows exception" with the fault's name and
// ends the program. Only the game installs it; the tests keep the sanitizers' own reports.
void installFaultHandler();
