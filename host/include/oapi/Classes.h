// The API's classes outside the vessel interface: ImGui dialogs, light
// emitters, launchpad items and camera modes. libhost defines their members;
// a headless host draws no dialog and lights nothing, but keeps their state.
#pragma once

#include <string>

#include "oapi/Handles.h"
#include "oapi/MeshTypes.h"

// A dialog drawn with Dear ImGui. The host calls Display while the dialog is
// open (oapiOpenDialog) and a frame is drawn with it; a headless host draws none.
class OAPIFUNC ImGuiDialog {
    // The window's first size, in pixels.
    struct ImGuiDefaultSize {
        float width;
        float height;
    };

  public:
    ImGuiDialog(const char* title, ImGuiDefaultSize size = {350.0, 280.0})
        : name(title), defaultSize(size) {}
    virtual ~ImGuiDialog();
    bool IsActive() { return active; }
    void Activate();
    // Draws the window around OnDraw; closing it calls OnClose.
    virtual void Display();
    // The help page the window's help button opens (no topic: the file's start).
    void SetHelp(const char* file, const char* topic = nullptr) {
        helptopic = topic ? topic : "";
        helpfile = file;
    }
    bool HandleHelpButton();

  protected:
    virtual void OnClose() {}   // nothing to do unless the dialog says so
    virtual void OnDraw() = 0;  // the window's contents, between the host's Begin and End

    bool active = false;           // open
    const std::string name;        // the window's title and ImGui id
    ImGuiDefaultSize defaultSize;  // its size when first shown
    std::string helpfile;          // the help button's file and topic
    std::string helptopic;
};

// A light source of a vessel (VESSEL::AddPointLight, AddSpotLight). Position,
// direction and intensity may follow variables of the module (the ...Ref forms).
class OAPIFUNC LightEmitter {
  public:
    enum TYPE { LT_NONE, LT_POINT, LT_SPOT, LT_DIRECTIONAL };
    enum VISIBILITY { VIS_EXTERNAL = 1, VIS_COCKPIT = 2, VIS_ALWAYS = 3 };

    LightEmitter();
    LightEmitter(COLOUR4 diffuse, COLOUR4 specular, COLOUR4 ambient);

    TYPE GetType() const { return ltype; }
    VISIBILITY GetVisibility() const { return visibility; }
    void SetVisibility(VISIBILITY vis) { visibility = vis; }
    const COLOUR4& GetDiffuseColour() const { return col_diff; }
    const COLOUR4& GetSpecularColour() const { return col_spec; }
    const COLOUR4& GetAmbientColour() const { return col_ambi; }

    void Activate(bool on);
    bool IsActive() const;
    void SetPosition(const VECTOR3& p);
    VECTOR3 GetPosition() const { return *pos; }
    void SetPositionRef(const VECTOR3* p);
    const VECTOR3* GetPositionRef() const;
    void ShiftExplicitPosition(const VECTOR3& shift);
    void SetDirection(const VECTOR3& d);
    VECTOR3 GetDirection() const;
    void SetDirectionRef(const VECTOR3* d);
    const VECTOR3* GetDirectionRef() const;
    OBJHANDLE GetObjectHandle() const { return hRef; }
    void SetIntensity(double level);
    double GetIntensity() const;
    void SetIntensityRef(double* level);
    const double* GetIntensityRef() const;

  protected:
    OBJHANDLE Attach(OBJHANDLE hObj);
    OBJHANDLE Detach();

    TYPE ltype;
    VISIBILITY visibility;
    OBJHANDLE hRef;
    bool active;
    COLOUR4 col_diff, col_spec, col_ambi;
    const double* intens;  // the intensity followed: lintens or the module's
    double lintens;
    const VECTOR3* pos;  // the position followed: lpos or the module's
    const VECTOR3* dir;
    VECTOR3 lpos;
    VECTOR3 ldir;
};

class OAPIFUNC PointLight : public LightEmitter {
  public:
    PointLight(OBJHANDLE hObj, const VECTOR3& p, double maxRange, double att0, double att1,
               double att2);
    PointLight(OBJHANDLE hObj, const VECTOR3& p, double maxRange, double att0, double att1,
               double att2, COLOUR4 diffuse, COLOUR4 specular, COLOUR4 ambient);
    double GetRange() const { return range; }
    void SetRange(double maxRange);
    const double* GetAttenuation() const { return att; }
    // Intensity falls as 1 / (att0 + att1 d + att2 d^2) with distance d.
    void SetAttenuation(double att0, double att1, double att2);

  protected:
    double range;
    double att[3];
};

class OAPIFUNC SpotLight : public PointLight {
  public:
    SpotLight(OBJHANDLE hObj, const VECTOR3& p, const VECTOR3& d, double maxRange, double att0,
              double att1, double att2, double umbraAngle, double penumbraAngle);
    SpotLight(OBJHANDLE hObj, const VECTOR3& p, const VECTOR3& d, double maxRange, double att0,
              double att1, double att2, double umbraAngle, double penumbraAngle, COLOUR4 diffuse,
              COLOUR4 specular, COLOUR4 ambient);
    double GetUmbra() const { return umbra; }
    double GetPenumbra() const { return penumbra; }
    void SetAperture(double umbraAngle, double penumbraAngle);

  protected:
    double umbra;     // full cone angle of the bright core [rad]
    double penumbra;  // full cone angle of the light's edge [rad]
};

// An entry of the launchpad's extras list.
class OAPIFUNC LaunchpadItem {
  public:
    LaunchpadItem();
    virtual ~LaunchpadItem();
    virtual char* Name();
    virtual char* Description();
    virtual bool OpenDialog(HINSTANCE hInst, HWND hLaunchpad, int resId, DLGPROC proc);
    virtual bool clbkOpen(HWND hLaunchpad);
    virtual int clbkWriteConfig();
    LAUNCHPADITEM_HANDLE hItem;
};

// Camera modes for oapiSetCameraMode: the cockpit, a camera tracking its
// target, and an observer on the ground. Init reads and Store writes the
// mode's text form as a scenario's camera block has it.
class OAPIFUNC CameraMode {
    friend class Camera;

  public:
    enum Mode { CM_COCKPIT, CM_TRACK, CM_GROUND };
    CameraMode();
    static CameraMode* Create(char* str);
    virtual void Init(char* str) = 0;
    virtual void Store(char* str) = 0;
    OBJHANDLE GetTarget() const { return target; }
    virtual Mode GetMode() const = 0;
    virtual void GetDescr(char* str, int len) = 0;
    void SetTarget(OBJHANDLE hTgt);
    void SetFOV(double fovAngle);
    double GetFOV() const { return fov; }

  protected:
    OBJHANDLE target;
    double fov;
};

class OAPIFUNC CameraMode_Cockpit : public CameraMode {
  public:
    enum CockpitMode { CM_CURRENT, CM_GENERIC, CM_PANEL2D, CM_VC };
    CameraMode_Cockpit();
    void Init(char* str = nullptr) override;
    void Store(char* str) override;
    Mode GetMode() const override { return CM_COCKPIT; }
    void GetDescr(char* str, int len) override;
    CockpitMode GetCockpitMode() const { return cmode; }
    int GetPosition() const { return pos; }  // -1: keep the current position
    int GetLeaning() const { return lean; }  // -1: keep the current leaning
    bool GetLeaningSmooth() const { return lean_smooth; }

  protected:
    CockpitMode cmode;  // which cockpit
    int pos;            // its camera position
    int lean;           // its leaning position
    bool lean_smooth;   // lean over time rather than at once
};

class OAPIFUNC CameraMode_Track : public CameraMode {
  public:
    enum TrackMode {
        TM_CURRENT,
        TM_RELATIVE,
        TM_ABSDIR,
        TM_GLOBAL,
        TM_TARGETTOREF,
        TM_TARGETFROMREF
    };
    CameraMode_Track();
    void Init(char* str) override;
    void Store(char* str) override;
    Mode GetMode() const override { return CM_TRACK; }
    void GetDescr(char* str, int len) override;
    TrackMode GetTrackMode() const { return tmode; }
    void SetTrackMode(TrackMode mode, OBJHANDLE refObject = nullptr);
    OBJHANDLE GetRef() const { return ref; }
    void SetPosition(double distance, double phiAngle, double thetaAngle);
    void GetPosition(double* distance, double* phiAngle, double* thetaAngle) const;

  protected:
    TrackMode tmode;
    double reldist;
    double phi, theta;
    OBJHANDLE ref;
};

class OAPIFUNC CameraMode_Ground : public CameraMode {
  public:
    CameraMode_Ground();
    void Init(char* str) override;
    void Store(char* str) override;
    Mode GetMode() const override { return CM_GROUND; }
    void GetDescr(char* str, int len) override;
    void SetPosition(double longitude, double latitude, double altitude, OBJHANDLE hBody = nullptr);
    void GetPosition(double* longitude, double* latitude, double* altitude, OBJHANDLE* hBody) const;
    void SetOrientation(double phiAngle, double thetaAngle);
    void GetOrientation(double* phiAngle, double* thetaAngle) const;
    bool GetTgtLock() const { return tgtlock; }
    bool GetAltMode() const { return alt_above_ground; }
    OBJHANDLE GetRef() const { return ref; }

  protected:
    OBJHANDLE ref;
    double lng, lat;
    double alt;
    double phi, theta;
    bool alt_above_ground;
    bool tgtlock;
};
