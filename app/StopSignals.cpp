/*
 * Keeps the first stop signal in a flag that the handler sets and StopSignal reads, so that a run
 * can poll for it.
 */
#include "StopSignals.h"

#include <csignal>

#if !defined(_WIN32)
#include <signal.h>
#endif

namespace simhost {
namespace {

volatile std::sig_atomic_t g_stopSignal = 0;

extern "C" void NoteStopSignal(int signal) {
    // Later signals change nothing: a SIGTERM after a SIGINT still reads as SIGINT.
    if (g_stopSignal == 0) g_stopSignal = signal;
}

#if defined(_WIN32)
void Catch(int signal) {
    // signal() tells the old handler only by replacing it, so an ignored signal is caught for a
    // moment and then set back.
    if (std::signal(signal, NoteStopSignal) == SIG_IGN) std::signal(signal, SIG_IGN);
}
#else
void Catch(int signal) {
    struct sigaction old = {};
    if (::sigaction(signal, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) return;
    struct sigaction action = {};
    action.sa_handler = NoteStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;  // a write the signal meets goes on; the loop stops after it
    ::sigaction(signal, &action, nullptr);
}
#endif

}  // namespace

void CatchStopSignals() {
    Catch(SIGINT);
    Catch(SIGTERM);
#if !defined(_WIN32)
    Catch(SIGHUP);
#endif
}

int StopSignal() {
    return g_stopSignal;
}

const char* SignalName(int signal) {
    switch (signal) {
        case SIGINT:
            return "SIGINT";
        case SIGTERM:
            return "SIGTERM";
#if !defined(_WIN32)
        case SIGHUP:
            return "SIGHUP";
#endif
        default:
            return "a signal";
    }
}

}  // namespace simhost
