#include "VEXA550.h"

#include "BoundedText.h"

VEXA550::VEXA550(OBJHANDLE hVessel, int flightmodel) : VESSEL2(hVessel, flightmodel) {
    gearState = door1State = door2State = door3State = door4State = Closed;
    gearPos = door1Pos = door2Pos = door3Pos = door4Pos = 0.0;
    rotorSpinTime = rotorPhase = rotorSpeed = 0.0;
    engineStopped = 1;
    doorSpeed = 0.25;  // a full travel takes 4 s
    selectedAirlock = activeAirlock = cameraIndex = 0;
    hoverLevel = 0.0;
    pitchControl = bankControl = yawControl = 0.5;  // the controls drawn unmoved
    CopyText(crewMessage, sizeof crewMessage, "");
    CopyText(cargoMessage, sizeof cargoMessage, "");
    crewMessageTime = cargoMessageTime = 0.0;
    // The animations exist before clbkSetClassCaps runs.
    SetUpAnimations();
    startTimer = 0.0;
}
