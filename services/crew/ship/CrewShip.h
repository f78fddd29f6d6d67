// A small docking ship that carries crew with the crew library: its airlock box
// beside the front port, a seat limit from its class configuration, one action
// zone that opens and closes the airlock, and keys to send the selected member
// on EVA, eject him, or transfer him to the ship docked at the selected port.
// Its scenario block keeps the airlock, the zone activations and the last
// leaving result, so that runs can be judged from the saved scenario.
#pragma once

#include "CrewManager.h"
#include "VesselAPI.h"

namespace crewship {

class CrewShip : public VESSEL2 {
  public:
    CrewShip(OBJHANDLE hVessel, int flightModel);

    void clbkSetClassCaps(FILEHANDLE cfg) override;
    void clbkSaveState(FILEHANDLE scn) override;
    void clbkLoadStateEx(FILEHANDLE scn, void* status) override;
    void clbkPostStep(double simt, double simdt, double mjd) override;
    int clbkConsumeBufferedKey(DWORD key, bool down, char* kstate) override;

    CrewManager crew;
    int airlockOpen = 1;
    int selectedSlot = 0;
    int selectedPort = 0;
    int zoneHits = 0;     // activations of the airlock zone polled so far
    int lastLeave = 0;    // result of the last EVA, ejection or transfer key
    int lastArrival = 0;  // result of the last StepCrew that took someone aboard
    int bindResult = 0;

  private:
    void ToggleAirlock();
};

}  // namespace crewship
