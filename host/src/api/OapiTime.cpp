// The oapi calls of time: the simulated and system clocks, the date, the time
// acceleration and the pause.
#include "OrbiterAPI.h"
#include "api/Headless.h"
#include "core/World.h"
#include "physics/ApiSupport.h"

namespace {
host::World& W() {
    return host::api::CurrentWorld();
}
}  // namespace

// A scripted run's system clock goes with the steps, as if the run went in real time.
double oapiGetSysStep() {
    return W().SimStep() / W().TimeWarp();
}
double oapiGetSimMJD() {
    return W().Mjd();
}
double oapiGetSysMJD() {
    return W().Mjd();
}
// pmode: how vessels follow the jump; this host keeps every vessel's state.
bool oapiSetSimMJD(double mjd, int) {
    W().SetMjd(mjd);
    return true;
}
double oapiTime2MJD(double simt) {
    return W().Mjd() + (simt - W().SimTime()) / 86400.0;
}
double oapiGetTimeAcceleration() {
    return W().TimeWarp();
}
void oapiSetTimeAcceleration(double warp) {
    W().SetTimeWarp(warp);
}
// The steps per second of simulated time: a headless host draws a frame a step.
double oapiGetFrameRate() {
    return W().StepLength() > 0.0 ? 1.0 / W().StepLength() : 0.0;
}
bool oapiGetPause() {
    return W().Paused();
}
void oapiSetPause(bool pause) {
    W().SetPaused(pause);
}
