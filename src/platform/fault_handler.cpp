/*
 * Turns four fatal signals into a message box with a Windows exception name, then ends the
 * process.
 */
#include <csignal>
#include <cstdlib>

#include "platform/runtime.h"

namespace {

const char* faultName(int signal) {
    switch (signal) {
        case SIGSEGV:
        case SIGBUS:
            return "EXCEPTION_ACCESS_VIOLATION";
        case SIGFPE:
            return "EXCEPTION_INT_DIVIDE_BY_ZERO";
        case SIGILL:
            return "EXCEPTION_ILLEGAL_INSTRUCTION";
        default:
            return "EXCEPTION_UNKNOWN";
    }
}

void onFault(int signal) {
    // The default action comes back first, so the same fault raised while the box is up cannot
    // re-enter here.
    std::signal(signal, SIG_DFL);
    showMessageBox("Windows exception", faultName(signal));
    std::_Exit(128 + signal);
}

}  // namespace

void installFaultHandler() {
    for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL})
        std::signal(signal, onFault);
}
