// Ctrl+C, a kill or a closed terminal end a run as its end would: the handler
// only notes the signal (all a signal handler may safely do), and the run's
// loop, which looks at the note before every step, stops there and finishes
// as usual: its save written, its event log and trace whole. The program then
// exits with 128 + the signal's number (130 for SIGINT, 143 for SIGTERM).
// A signal the program was started with ignored (nohup, a background job)
// stays ignored.
#pragma once

namespace simhost {

// Installs the handlers for SIGINT, SIGTERM and, where there is one, SIGHUP.
void CatchStopSignals();
// The signal that asked the run to stop; 0 while none has.
int StopSignal();
// "SIGINT", "SIGTERM", ...
const char* SignalName(int signal);

}  // namespace simhost
