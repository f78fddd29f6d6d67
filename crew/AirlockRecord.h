// The airlock of one bound vessel, as all vessels of the module see it: its box in
// the vessel's frame, its door and free seats, published on the crew point, and
// the scan that finds crew vessels walking in and transfer vessels addressed to it.
//
// The crew point is an attachment point to children with id "Kvor" whose three
// vectors carry numbers rather than geometry:
//   position (xMin, xMax, yMin), direction (yMax, zMin, zMax),
//   rotation (airlockState, reservedValue, freeSeats).
// A crew vessel carries its member on its last point to parents, id "K-Vo",
// position (age, pulse, weight).
#pragma once

#include "CrewService.h"
#include "CrewText.h"
#include "CrewVesselNames.h"
#include "CrewVesselRecord.h"
#include "Orbitersdk.h"

constexpr int kAirlockRecordCount = 100;  // records of the module-wide table
constexpr int kEntrantNameSize = 40;
constexpr double kScanIntervalS = 0.25;  // [s] simulated time between two scans
constexpr int kUnpublishedValue = 1000;  // reserved value and free seats before any roster change

extern const char kCrewPointId[];     // "Kvor"
extern const char kEntrantPointId[];  // "K-Vo"

// Results of ScanForEntrant.
constexpr int kScanNothing = 0;
constexpr int kScanWalkedIn = 1;
constexpr int kScanTransferred = 2;
constexpr int kScanNoVessel = -3;

// A vessel that the airlock scan looks at: of the crew service's class (its
// class name begins with "Kvor") and with at least two points to parents, as a
// walking crew vessel has; parents gets their count. Inline, since the scan asks
// it of every vessel in the world.
constexpr DWORD kMinCrewVesselParentPoints = 2;
inline bool IsScannedCrewVessel(const VESSEL* v, DWORD& parents) {
    const char* className = v ? v->GetClassName() : nullptr;
    if (!className || !crew::StartsWith(className, kCrewVesselClass, 4)) return false;
    parents = v->AttachmentCount(true);
    return parents >= kMinCrewVesselParentPoints;
}

// Such a vessel named "KvorT...": the scan of the ship it names takes it as a
// transfer vessel, with the member of the hand-over file.
inline bool IsScannedTransferVessel(const VESSEL* v) {
    DWORD parents = 0;
    const char* name = v ? v->GetName() : nullptr;
    return name && crew::StartsWith(name, kTransferVesselPrefix, kCrewPrefixChars) &&
           IsScannedCrewVessel(v, parents);
}

struct AirlockRecord {
    int dockIndex;      // docking port through which members are transferred
    OBJHANDLE entrant;  // the crew vessel the last scan found entering
    int autoDelete;     // 1: the scan deletes the entrant itself
    VESSEL* vessel;     // the vessel's host interface
    double scanTimer;   // [s] simulated time since the last scan
    OBJHANDLE hVessel;
    ATTACHMENTHANDLE crewPoint;
    int noDockTransfer;  // 1 while an ejection runs: the launch ignores docking
    int airlockDefined;
    int airlockState;                          // 0 closed, 1 open
    float xMin, xMax, yMin, yMax, zMin, zMax;  // [m] the box in the vessel's frame
    char entrantName[kEntrantNameSize];        // vessel name of the last entrant, '_' as blanks
    int entrantAge, entrantPulse, entrantWeight;
    int reservedValue;
    int freeSeats;
    int ejectMark;  // 1 while an ejection runs

    // Gives -999 when the crew service is missing, -1 without a vessel interface, 1 done.
    int InitRecord(OBJHANDLE hVessel);
    int DefineAirlock(int state, float xMin, float xMax, float yMin, float yMax, float zMin,
                      float zMax);
    void PublishCrewPoint();
    int SetAirlockState(int state);
    int SetReservedValue(int value);
    int SetFreeSeats(int seats);
    int SetAutoDelete(int value);
    int AirlockState() const;
    // Free seats that the ship docked at dockIndex publishes; -1 when there is none to read.
    int DockedFreeSeats() const;
    int ScanForEntrant();
    // Creates the crew vessel of a leaving member (EVA, ejection, or transfer to
    // the ship docked at dockIndex). vel, rot may be null. Gives a launch
    // result (LaunchResults.h).
    int LaunchCrewVessel(const char* text, int age, int param, int pulse, int weight,
                         const char* mesh, const VECTOR3* pos, const VECTOR3* rot,
                         const VECTOR3* vel);

  private:
    // A transfer vessel for this ship comes aboard with the member of the
    // hand-over file, or, when that file is missing or short, with the record
    // buffer where the buffer describes the member on its entrant point.
    int TakeTransferVessel(OBJHANDLE hTransfer, const VESSEL& transfer, DWORD parents);
    // The two kinds of launch: each fills the new vessel's status and name and
    // writes the record file; each gives kLaunchTransfer or kLaunchEva, or the
    // refusal (kLaunchNoRecord when the record file cannot be written).
    int PrepareTransfer(OBJHANDLE docked, const char* text, const CrewVesselRecord& person,
                        VESSELSTATUS& status, char* name);
    int PrepareEva(const char* text, const CrewVesselRecord& person, const VECTOR3* pos,
                   const VECTOR3* vel, VESSELSTATUS& status, char* name);
    VECTOR3 OwnLocalPos() const;  // the own position in the own frame, for InsideBox
    bool InsideBox(OBJHANDLE hOther, const VECTOR3& ownLocal) const;
    void TakeEntrant(OBJHANDLE hEntrant);
};

// The module-wide table: records are handed out in binding order and never given
// back; the 100th and every later vessel share the last one.
extern AirlockRecord airlockRecords[kAirlockRecordCount];
extern int boundVesselCount;

// Turns the crew vessel h by rot (radians about x, then y, then z of its own
// orientation): R = R_h * Rx * Ry * Rz.
void ApplyEvaRotation(const VECTOR3& rot, OBJHANDLE h);
