// A helicopter-like cargo carrier: a 6400 kg vessel on three touchdown points
// with three cargo slots below it, set up the way the helicopter sets up its
// cargo (mass limit 50000 kg, grapple range 15 m, release speed 0.1, release
// grid around (6, 0, 0)), and engines the host's keys fly it with: hover, main
// and retro, and rotation thrusters. Its keys drive the cargo library, and each result
// goes to the debug line as "<name> #<n> <operation> <result>" so that a run's
// event log shows it.
#pragma once

#include "CargoManager.h"
#include "Orbitersdk.h"

class CargoCarrier : public VESSEL2 {
  public:
    CargoCarrier(OBJHANDLE hVessel, int flightmodel) : VESSEL2(hVessel, flightmodel) {}

    void clbkSetClassCaps(FILEHANDLE cfg) override;
    void clbkSaveState(FILEHANDLE scn) override;
    void clbkLoadStateEx(FILEHANDLE scn, void* status) override;
    void clbkVisualCreated(VISHANDLE vis, int refcount) override;
    int clbkConsumeBufferedKey(DWORD key, bool down, char* kstate) override;

  private:
    void SetUpEngines();
    void Report(const char* operation, int result);
    void Report(const char* operation, const char* text);

    CargoManager cargo;
    int reports = 0;  // numbers the debug-line reports, so each one is new
};
