/*
 * Turns a failed thread start into one log line with the system's message.
 */
#include "platform/refused_threads.h"

#include "platform/runtime.h"

namespace platform_internal {

void noteThreadRefused(const std::system_error& error) {
    // Never reset, so later refusals stay silent whatever their error.
    static bool said = false;
    if (said) return;
    said = true;
    Print("the system refused a thread (" + error.code().message() +
          "): what it would have loaded ahead loads on the game's own thread");
}

}  // namespace platform_internal
