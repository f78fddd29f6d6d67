// The crew library's object: one per vessel, for the vessel's whole life. It
// keeps the roster of the persons aboard within a seat limit (their weights
// count in the vessel's empty mass), the vessel's airlock, its action zones in
// the crew service's table and the service notice, the roster's scenario lines,
// and the ways members leave (EVA, ejection, transfer to a docked ship).
//
// Every operation returns an integer result code (1 done; 0 or a negative code
// refused) or a value; a refused operation leaves the object unchanged. The
// library never allocates and never shows anything but its service notice.
#pragma once

#include "AirlockRecord.h"
#include "CrewMember.h"
#include "Orbitersdk.h"

struct ActionZoneTable;

constexpr int kRosterSize = 100;  // members the roster can hold
constexpr int kDefaultSeatLimit = 8;
constexpr int kEvaMeshSize = 150;  // a mesh override holds at most 149 characters
constexpr int kLastNameSize = 50;
constexpr int kEvaParam = 100;  // handed to every crew vessel record

// Results of Bind.
constexpr int kBindDone = 1;
constexpr int kBindNoVessel = -1;
constexpr int kBindNoService = -999;

// Results of StepCrew.
constexpr int kStepNothing = 0;
constexpr int kStepWalkedIn = 1;
constexpr int kStepTransferredIn = 2;
constexpr int kStepNotReady = -1;

// Results of SendOnEva and EjectCrew.
constexpr int kLeaveEva = 1;
constexpr int kLeaveTransfer = 2;
constexpr int kLeaveNobodyAboard = 0;
constexpr int kLeaveAirlockClosed = -1;
constexpr int kLeaveDockedAirlockClosed = -2;
constexpr int kLeaveDockedShipFull = -3;
constexpr int kLeaveNoMember = -4;
constexpr int kLeaveDockedNoCrewPoint = -5;
constexpr int kLeaveFailed = -6;

// Bits of stateFlags.
constexpr int kStateBound = 1;
constexpr int kStateAirlockDefined = 2;

class CrewManager {
  public:
    CrewManager();

    // Binding and roster.
    int Bind(OBJHANDLE hVessel);
    int SetSeatLimit(int seats);
    int AddCrew(const char* name, int age, int pulse, int weight, const char* roleCode);
    int RemoveCrew(const char* name);
    int CrewCount() const;
    const char* CrewNameAt(int slot) const;
    int CrewAgeAt(int slot) const;
    const char* CrewRoleAt(int slot) const;
    int CrewAgeOf(const char* name) const;
    const char* CrewRoleOf(const char* name) const;
    const char* LastArrivalName() const;
    const char* LastDepartureName() const;
    int StepCrew();

    // Airlock.
    int SetAirlockBox(int state, float xMin, float xMax, float yMin, float yMax, float zMin,
                      float zMax);
    int SetAirlockOpen(int state);
    int IsAirlockOpen();
    int SetAirlockIndex(int index);

    // Action zones and the service notice.
    int AddActionZone(int zoneId, VECTOR3 position, double radius, int zoneFlag,
                      const char* soundFile, const char* label);
    int PollActionZone();
    void ShowServiceNotice(const char* addonName);

    // The crew service (module-wide, see CrewService.h).
    float ServiceVersion() const;

    // Scenario lines.
    int WriteCrewState(FILEHANDLE scn) const;
    int ReadCrewStateLine(const char* line);

    // Leaving the vessel.
    int SetEvaPlacement(VECTOR3 pos, VECTOR3 rot);
    int SetEvaMesh(const char* mesh);
    int SendOnEva(const char* name);
    int EjectCrew(const char* name);

    // State, in the order the library keeps it.
    CrewMember roster[kRosterSize];
    int stateFlags;
    int crewCount;
    int seatLimit;
    double crewMass;  // [kg] sum of the members' weights
    int linesRead;    // -1 until the first scenario line; then members restored
    int massToVessel;
    int airlockOpen;  // last state read from the airlock record; -1 without crew point
    int evaParam;
    char evaMesh[kEvaMeshSize];
    VECTOR3 evaPos, evaRot;                // [m], [rad] vessel frame
    VECTOR3 ejectPos, ejectRot, ejectVel;  // [m], [rad], [m/s] vessel frame
    char emptyText[2];
    char lastDeparture[kLastNameSize];
    char lastArrival[kLastNameSize];
    OBJHANDLE hVessel;
    int recordIndex;
    ActionZoneTable* zoneTable;
    int zonesAdded;
    double noticeEnd;  // [s] host system time; 0 none, -1 ended
    int serviceOutdated;

  private:
    bool Ready() const;  // bound and airlock defined
    AirlockRecord& Record() const;
    int FindMember(const char* name) const;
    void AdjustVesselMass(double deltaKg) const;
    void PublishSeats();
    void ClearRoster();
    int Leave(const char* name, bool eject);
};
