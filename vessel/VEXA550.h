// The VEXA550 light helicopter: one object per vessel of the class. The host
// creates it through ovcInit and drives it through the VESSEL2 callbacks below;
// each callback lives in the file named after what it does (ClassSetUp,
// FlightStep, KeyTable, HudLines, VirtualCockpit, ScenarioState); the crew and
// cargo hook-up lives in CrewSetUp, CargoSetUp, CrewStep, AddCrewDialog,
// CrewKeys, CargoKeys and Airlocks.
//
// The members are public: the key table, the per-step phases and the tests
// read them by name. Values marked "set-up" are given by clbkSetClassCaps.
#pragma once

#include "AddCrewRecord.h"
#include "CargoManager.h"
#include "CrewManager.h"
#include "DoorState.h"
#include "Orbitersdk.h"

constexpr int kHudTextSize = 256;  // a HUD line holds at most 255 characters
constexpr int kBeaconCount = 5;
constexpr int kCrewSeats = 6;  // seats of the helicopter

class VEXA550 : public VESSEL2 {
  public:
    VEXA550(OBJHANDLE hVessel, int flightmodel);

    // Callbacks, in the host's slot order.
    void clbkSetClassCaps(FILEHANDLE cfg) override;
    void clbkSaveState(FILEHANDLE scn) override;
    void clbkLoadStateEx(FILEHANDLE scn, void* status) override;
    void clbkPostCreation() override;
    void clbkPostStep(double simt, double simdt, double mjd) override;
    void clbkVisualCreated(VISHANDLE vis, int refcount) override;
    void clbkVisualDestroyed(VISHANDLE vis, int refcount) override;
    void clbkDrawHUD(int mode, const HUDPAINTSPEC* hps, HDC hDC) override;
    int clbkConsumeBufferedKey(DWORD key, bool down, char* kstate) override;
    bool clbkLoadVC(int id) override;

    // Creates the thirteen animations and stores their ids (the constructor calls it).
    void SetUpAnimations();
    // One of the fixed cockpit camera positions; indices 3 and 4 change nothing.
    void SetCameraPosition(int index);

    // Writes a HUD line: its text and 15 s of display together.
    void ShowCrewMessage(const char* text);
    void ShowCargoMessage(const char* text);

    // Flight keys (rows of the key table); each gives the key's result.
    int KeyCamera();
    int KeyIgnition();
    int KeyGear();

    DoorState gearState;
    DoorState door1State;               // left front
    DoorState door4State;               // right rear
    DoorState door3State;               // left rear
    DoorState door2State;               // right front
    THRUSTER_HANDLE thAttRot[4] = {};   // set-up: refilled for each rotation group pair
    THRUSTER_HANDLE thAttLin[4] = {};   // set-up: refilled for each translation group pair
    THRUSTER_HANDLE thHover = nullptr;  // set-up
    THGROUP_HANDLE thgHover = nullptr;  // set-up
    double door3Pos;                    // 0 closed end .. 1 open end
    double door4Pos;
    double rotorSpinTime;   // [s] of rotor spin-up, 0..6.1
    double startTimer;      // engine start counter, +0.1 per running step; never reset
    int32_t engineStopped;  // 1 stopped, 0 running
    double doorSpeed;       // [1/s] travel of each door and of the gear
    double gearPos;         // 0 extended .. 1 retracted
    double rotorPhase;      // rotor animation state 0..1
    double rotorSpeed;      // [cycles/s] rotor animation rate 0..0.9
    double door1Pos;
    double door2Pos;
    double hoverLevel;    // kept only for the scenario item HOVER
    double pitchControl;  // 0, 0.5 or 1
    double bankControl;
    double yawControl;
    UINT meshExterior = 0;  // set-up
    UINT meshVC = 0;
    UINT meshBlades = 0;
    UINT meshDisc = 0;
    int32_t selectedAirlock;  // 0 left front, 1 right front, 2 left rear, 3 right rear
    int32_t activeAirlock;
    char crewMessage[kHudTextSize];
    double crewMessageTime;  // [s] the crew line still shows
    char cargoMessage[kHudTextSize];
    double cargoMessageTime;  // [s] the cargo line still shows
    int32_t soundId = -1;     // post-creation: the id at the sound service
    int32_t cameraIndex;      // 0..4, cycled with V
    UINT animPitchA = 0, animPitchB = 0, animBankA = 0, animBankB = 0;
    UINT animYawA = 0, animYawB = 0, animHoverLever = 0;
    UINT animGear = 0;
    UINT animRotor = 0;
    UINT animDoor1 = 0, animDoor2 = 0, animDoor3 = 0, animDoor4 = 0;
    BEACONLIGHTSPEC beacons[kBeaconCount] = {};  // set-up; the host keeps their addresses

    // The crew and cargo libraries, bound in set-up, and the members that serve them.
    CrewManager crew;
    int32_t selectedCrewSlot = 0;  // set-up: 0; 0-based, chosen with the keys 1 and 2
    AddCrewRecord addCrew = {};    // set-up: step 0
    CargoManager cargo;
    int32_t selectedCargoSlot = -1;  // set-up: -1 lets the cargo library choose a slot

    // Applies selectedAirlock to the crew library: its box, docking port and EVA
    // placement; the airlock keeps its open or closed state.
    void SelectAirlock();

    // Crew and cargo keys (rows of the key table); each gives the key's result.
    int KeyCargoType();
    int KeyAddCargo();
    int KeyGrappleCargo();
    int KeyReleaseCargo();
    int KeyEvaMesh();
    int KeyCargoInfo();
    int KeyEva();
    int KeyNextCrew();
    int KeyPreviousCrew();
    int KeyAirlockDoor();
    int KeyCrewInfo();
    int KeyEject();
    int KeyAddCrew();
    int KeyPreviousAirlock();
    int KeyNextAirlock();

  private:
    // Phases of clbkPostStep, in their order.
    void ApplyOverspeedBrake();
    void MoveDoorsAndGear(double dt);
    void FollowControls();
    void RunEngineAndRotor(double dt);
    void SetHoverMaximum();
    // Steps of clbkSetClassCaps.
    void SetUpPhysics();
    void SetUpAerodynamics();
    void SetUpMeshes();
    void SetUpThrusters();
    void SetUpBeacons();
    void SetUpCrew();
    void SetUpCargo();
    // The crew handling that starts every step, and its phases in their order
    // (HandleCrew also keeps the crew-service notice on the debug line).
    void HandleCrew();
    void ReportCrewArrival();
    void FollowDoorZones();
    void RunAddCrewDialog();
    void AddTypedCrewMember();
    // Shared by the crew keys and the door zones.
    void FlipCrewAirlock();
    DoorState* DoorOfAirlock(int airlock);  // null outside 0..3
    int SelectCrewSlot(int step);
    int ChooseAirlock();
};
