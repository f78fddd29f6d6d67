// A crew member outside a ship: a vessel of class "Kvor" that stands landed on
// the ground and walks by moving its landed position and heading. It carries
// its person (age, pulse, weight) on its last point to parents, the entrant
// point "K-Vo", so that a ship's airlock scan can take it aboard. Created for an
// EVA or an ejection, it takes its person from the crew vessel record file.
#pragma once

#include "CrewVesselRecord.h"
#include "VesselAPI.h"

namespace kvor {

constexpr int kMeshNameSize = kRecordTextSize;

class KvorMember : public VESSEL2 {
  public:
    KvorMember(OBJHANDLE hVessel, int flightModel);
    ~KvorMember();

    void clbkSetClassCaps(FILEHANDLE cfg) override;
    void clbkSaveState(FILEHANDLE scn) override;
    void clbkLoadStateEx(FILEHANDLE scn, void* status) override;
    void clbkPostCreation() override;
    void clbkPostStep(double simt, double simdt, double mjd) override;
    int clbkConsumeBufferedKey(DWORD key, bool down, char* kstate) override;

    // Turns by turnDeg (positive towards the right), then walks forwardM along the
    // new heading; false when the member cannot stand on the ground.
    bool Walk(double forwardM, double turnDeg);
    // Activates the nearest action zone in reach; its id or -1.
    int ActivateZone();

    // The member's live instance behind a handle, or null for any other vessel.
    static KvorMember* Find(OBJHANDLE h);

    int age = 41;  // [years]
    int pulse = 60;
    int weight = 75;  // [kg]
    char mesh[kMeshNameSize] = {};
    bool ejected = false;

  private:
    bool Settle();  // puts the member landed where it is; false when it is not near the ground
    void ApplyPerson();
    bool LandedStatus(VESSELSTATUS2& status) const;
    // Stands the member landed at a longitude, latitude and heading [rad].
    void StandAt(OBJHANDLE body, double lng, double lat, double hdg);

    bool fromScenario_ = false;
    ATTACHMENTHANDLE entrantPoint_ = nullptr;
};

}  // namespace kvor
