// The cargo library: up to 40 cargo slots on a carrier vessel. A cargo item is a
// vessel of its own while outside ("HOLK\Cargos\<type>", recognised by its parent
// attachment point "HOLKCG") and slot data while aboard: an extra mesh of the
// carrier at index slot + 24 and a share of the carrier's empty mass.
//
// Every operation returns an integer result code (1 done, 0 or negative refused)
// or a value, shows nothing and allocates nothing. Without the cargo system's
// presence file the manager stays disabled and every operation is inert.
//
// The members are public, like the record tables they are: the carrier reads
// them for its messages and the tests read them by name.
#pragma once

#include <cstdint>

#include "Orbitersdk.h"

constexpr int kCargoSlotCount = 40;
constexpr int kCargoMeshIndexBase = 24;             // slot k's mesh is the carrier's mesh k + 24
constexpr int kCargoTypeCapacity = 98;              // cargo type files listed at most
constexpr int kCargoTypeNameSize = 100;             // a listed file name, terminator included
constexpr int kCargoNameLength = 98;                // longest config or type file name [characters]
constexpr int kCargoTypeTextSize = 147;             // the longest type text is 146 characters
constexpr int kCargoDescriptionLength = 29;         // longest description a slot keeps [characters]
constexpr int kCargoForceNameLength = 7;            // longest name stem of a released vessel
constexpr double kCargoCountedMassLimit = 10000.0;  // [kg] heavier items ride uncounted
// The heaviest slot mass a scenario line carries (the largest mass limit a
// carrier can have); no heavier item comes aboard.
constexpr double kLargestSavedMass_kg = 1e7;

// One place for one cargo item, in the carrier's frame.
struct CargoSlot {
    int declared;          // 1 once DefineSlot declared the slot
    int occupied;          // 1 while an item is loaded
    int open;              // 1 when the slot can be reached (its doors are open)
    VECTOR3 position;      // [m] where the cargo mesh sits; the flight release point
    VECTOR3 releasePoint;  // [m] where the cargo is put down on the ground
    VECTOR3 rotation;      // [deg] of the cargo mesh about the carrier's x, y, z
    char description[32];  // at most 29 characters
    double mass;           // [kg]
    char configName[255];  // the cargo type's config name without ".cfg"
    char forceName[21];    // name stem of a released vessel; empty = "CARG"
    int visibilityMode;    // MESHVIS_ value of the slot's cargo mesh
};

// What the full reader of a cargo type file gives.
struct CargoConfig {
    char meshName[255];
    char forceName[8];
    char description[50];
    double mass;  // [kg]
    int found;    // bits of the lines seen, kCargoConfigComplete when all four
};

// Bits of CargoConfig::found.
constexpr int kCargoFoundMesh = 2;
constexpr int kCargoFoundDescription = 4;
constexpr int kCargoFoundMass = 8;
constexpr int kCargoFoundAttachment = 16;
constexpr int kCargoConfigComplete = 30;

// The nearest free cargo vessel that a grapple may take.
struct CargoCandidate {
    double distance;        // [m] from the carrier
    double mass;            // [kg] the vessel's total mass
    const char* className;  // as the host gives it
    OBJHANDLE handle;
};

// Values of CargoManager::setupState; any other value means not bound.
constexpr uint32_t kCargoStateBound = 0x48424e44u;     // set-up got as far as Bind
constexpr uint32_t kCargoStateDeclared = 0x48534c54u;  // ... and the first DefineSlot

class CargoManager {
  public:
    // Set-up, in the order the carrier calls it.
    int Bind(OBJHANDLE hVessel);
    void DefineSlot(int slot, VECTOR3 position, VECTOR3 rotation);
    void SetSlotMeshVisibility(int slot, int mode);
    void SetReleaseSpeed(double speed);
    void SetMassLimit(double kg);
    void SetGrappleRange(int metres);
    void SetReleaseOrigin(VECTOR3 origin);
    void OnVisualCreated(VISHANDLE visual);

    // Counters.
    int CargoCount() const;
    double TotalCargoMass() const;

    // Cargo types and the user's operations; slot -1 lets the library choose.
    const char* NextCargoType();
    int GrappleCargo(int slot);
    int AddCargo(int slot);
    int ReleaseCargo(int slot);

    // Scenario lines.
    void WriteCargoState(FILEHANDLE scn);
    int ReadCargoStateLine(char* line);

    // Steps shared by the operations above.
    void ResetSlot(int slot);
    void RefreshBaseEmptyMass();
    void RecountCargo();
    void ApplySlotMeshRotation(int slot, VISHANDLE visual);
    void ScanCargoTypes();
    // 1 with config filled when the type file named by name can be read, else 0.
    int ReadCargoConfig(const char* name, CargoConfig& config) const;
    int LoadCargoIntoSlot(const char* name, int slot);
    // 1 with candidate filled when a free cargo vessel is within range, else 0.
    int FindNearestCargo(CargoCandidate& candidate) const;
    void RotateVessel(OBJHANDLE hTarget, int axis, double angle) const;

    CargoSlot slots[kCargoSlotCount] = {};
    int enabled = 0;
    double grappleRange = 0.0;    // [m]
    double releaseSpeed = 0.0;    // separation setting of a flight release
    int cargoCount = 0;           // counted items aboard
    double baseEmptyMass = 0.0;   // [kg] the carrier without cargo; -1 until refreshed
    double totalCargoMass = 0.0;  // [kg] of the counted items
    double massLimit = 0.0;       // [kg] of all counted items together
    OBJHANDLE hVessel = nullptr;
    VESSEL* vessel = nullptr;
    char typeNames[kCargoTypeCapacity][kCargoTypeNameSize] = {};
    char typeText[kCargoTypeTextSize] = {};
    int typeIndex = 0;  // -1 = none selected
    int typeCount = 0;
    uint32_t setupState = 0;

  private:
    int FirstSlotWith(int occupied) const;
    int ReleaseOnGround(int slot, const char* name, const char* className);
    int ReleaseInFlight(int slot, const char* name, const char* className);
    int NameReleasedVessel(int slot, char* name, int size) const;
    void EmptySlot(int slot);
    void UnloadSlot(int slot);
    char* ReadCargoItem(char* item);
};

// Position of the first occurrence of pattern in text, letters compared without
// regard to case; null when either is empty or there is none.
const char* FindNoCase(const char* text, const char* pattern);

// Radius [m], longitude and latitude [rad] of a point in a body's own frame.
void CartesianToPolar(VECTOR3 point, double& radius, double& longitude, double& latitude);
