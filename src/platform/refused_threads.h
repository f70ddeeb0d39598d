#pragma once
// The platform's threads of its own (a sound loaded ahead, pictures decoded ahead) only save
// time: the same work has its way on the game's own thread. Where the system gives no more
// threads (a low limit of processes per user), the work takes that way, and the log says so.
#include <system_error>

namespace platform_internal {

// A thread the system would not start: one line, the first time in a run.
void noteThreadRefused(const std::system_error& error);

}  // namespace platform_internal
