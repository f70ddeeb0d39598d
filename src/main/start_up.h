#pragma once

// Starts the game and runs it until it ends; the result is the program's exit status.
int startApplication();
