// External camera control (a head tracker): the data it gives and the camera
// modes it acts in. A headless host has no camera to steer; it keeps the
// registered control and polls nothing.
#pragma once

#include "Orbitersdk.h"

// Bit masks and an abstract class by which a module supplies camera input. A module derives from
// ExternalCameraControl, gives the constructor or the setters a data mask and a camera mask, and
// implements clbkPoll, which takes the CamData to fill. A pointer to that object is what the
// register function takes.
const DWORD CAMDATA_X = 0x01;
const DWORD CAMDATA_Y = 0x02;
const DWORD CAMDATA_Z = 0x04;
const DWORD CAMDATA_POS = CAMDATA_X | CAMDATA_Y | CAMDATA_Z;
const DWORD CAMDATA_YAW = 0x08;
const DWORD CAMDATA_PITCH = 0x10;
const DWORD CAMDATA_ROLL = 0x20;
const DWORD CAMDATA_DIR = CAMDATA_YAW | CAMDATA_PITCH | CAMDATA_ROLL;
const DWORD CAMMODE_VC = 0x01;
const DWORD CAMMODE_PANELCOCKPIT = 0x02;
const DWORD CAMMODE_GENERICCOCKPIT = 0x04;
// The three cockpit bits together, 0x01 | 0x02 | 0x04 = 0x07, so a non-zero AND with this mask
// means at least one cockpit mode is set.
const DWORD CAMMODE_COCKPIT = CAMMODE_VC | CAMMODE_PANELCOCKPIT | CAMMODE_GENERICCOCKPIT;
const DWORD CAMMODE_TRACK = 0x08;
const DWORD CAMMODE_GROUND = 0x10;
const DWORD CAMMODE_EXTERNAL = CAMMODE_TRACK | CAMMODE_GROUND;

class OAPIFUNC ExternalCameraControl {
  public:
    ExternalCameraControl(DWORD dmode, DWORD cmode);
    void SetDataMode(DWORD mode);
    DWORD GetDataMode() const;
    void SetCameraMode(DWORD mode);
    DWORD GetCameraMode() const;

    struct CamData {
        double x, y, z;
        double yaw, pitch, roll;
    };
    struct VCMode {
        bool trackrotation;
        bool trackposition;
        bool freezeonmouse;
        double rotationrange;
        double positionrange;
        double freeze_t;
    };
    struct TrackMode {
        bool trackrotation;
        bool trackzoom;
        enum { BYROTATION, BYPOSITION } rotationdata;
        double deadzone;
        double speed;
    };
    inline const VCMode* GetVCMode() const { return &vcmode; }
    inline const TrackMode* GetTrackMode() const { return &trkmode; }
    virtual bool clbkPoll(CamData* data) = 0;

  protected:
    DWORD datamode;
    DWORD cameramode;
    // GetVCMode and GetTrackMode hand out pointers to these members, so a pointer a caller keeps
    // shows later changes and is valid only as long as the object.
    VCMode vcmode;
    TrackMode trkmode;
};

OAPIFUNC bool oapiRegisterExternalCameraControl(ExternalCameraControl* ecc);
OAPIFUNC bool oapiUnregisterExternalCameraControl();
