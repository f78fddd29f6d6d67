// The vessel interface of the simulator API: VESSEL (operations on one vessel)
// and VESSEL2 (its callbacks, in the host's slot order). Implemented by libhost.
#pragma once

#include "OrbiterAPI.h"

class OAPIFUNC VESSEL {
  public:
    // Binds the interface to the host's vessel for hVessel. fmodel: 0 easy, 1 realistic.
    VESSEL(OBJHANDLE hVessel, int fmodel = 1);
    virtual ~VESSEL();
    VESSEL(const VESSEL&) = delete;
    VESSEL& operator=(const VESSEL&) = delete;

    // Identity.
    OBJHANDLE GetHandle() const;
    char* GetName() const;
    char* GetClassName() const;
    int GetFlightModel() const;

    // Physical parameters.
    void SetSize(double size);
    double GetSize() const;
    void SetEmptyMass(double m);
    double GetEmptyMass() const;
    double GetMass() const;  // empty mass plus propellant
    void SetCW(double cw_z_pos, double cw_z_neg, double cw_x, double cw_y);
    void SetWingAspect(double aspect);
    void SetWingEffectiveness(double eff);
    void SetCrossSections(const VECTOR3& cs);
    void GetCrossSections(VECTOR3& cs) const;
    void SetRotDrag(const VECTOR3& rd);
    void SetPitchMomentScale(double scale);
    double GetPitchMomentScale() const;
    void SetBankMomentScale(double scale);
    double GetBankMomentScale() const;
    void SetPMI(const VECTOR3& pmi);
    void GetPMI(VECTOR3& pmi) const;
    void SetTrimScale(double scale);
    void SetTouchdownPoints(const VECTOR3& pt1, const VECTOR3& pt2, const VECTOR3& pt3);
    void EnableTransponder(bool enable);
    void SetMaxWheelbrakeForce(double f);

    // Aerodynamics.
    AIRFOILHANDLE CreateAirfoil3(AIRFOIL_ORIENTATION align, const VECTOR3& ref,
                                 AirfoilCoeffFuncEx cf, void* context, double c, double S,
                                 double A);
    CTRLSURFHANDLE CreateControlSurface2(AIRCTRL_TYPE type, double area, double dCl,
                                         const VECTOR3& ref, int axis = AIRCTRL_AXIS_AUTO,
                                         UINT anim = (UINT)-1);
    void SetControlSurfaceLevel(AIRCTRL_TYPE type, double level);
    double GetControlSurfaceLevel(AIRCTRL_TYPE type) const;

    // Propellant and thrusters.
    PROPELLANT_HANDLE CreatePropellantResource(double maxmass, double mass = -1.0,
                                               double efficiency = 1.0);
    DWORD GetPropellantCount() const;
    PROPELLANT_HANDLE GetPropellantHandleByIndex(DWORD idx) const;
    double GetPropellantMass(PROPELLANT_HANDLE ph) const;
    void SetPropellantMass(PROPELLANT_HANDLE ph, double mass);
    double GetPropellantMaxMass(PROPELLANT_HANDLE ph) const;
    double GetTotalPropellantMass() const;
    THRUSTER_HANDLE CreateThruster(const VECTOR3& pos, const VECTOR3& dir, double maxth0,
                                   PROPELLANT_HANDLE hp = nullptr, double isp0 = 0.0,
                                   double isp_ref = 0.0, double p_ref = 101.4e3);
    DWORD GetThrusterCount() const;
    THRUSTER_HANDLE GetThrusterHandleByIndex(DWORD idx) const;
    void SetThrusterMax0(THRUSTER_HANDLE th, double maxth0);
    double GetThrusterMax0(THRUSTER_HANDLE th) const;
    void SetThrusterLevel(THRUSTER_HANDLE th, double level);
    double GetThrusterLevel(THRUSTER_HANDLE th) const;
    THGROUP_HANDLE CreateThrusterGroup(THRUSTER_HANDLE* th, int nth, THGROUP_TYPE type);
    THGROUP_HANDLE GetThrusterGroupHandle(THGROUP_TYPE type) const;
    DWORD GetGroupThrusterCount(THGROUP_HANDLE thg) const;
    DWORD GetGroupThrusterCount(THGROUP_TYPE type) const;
    THRUSTER_HANDLE GetGroupThruster(THGROUP_TYPE type, DWORD idx) const;  // null: none there
    DWORD GetThrusterGroupCount() const;  // groups created, all types
    void SetThrusterGroupLevel(THGROUP_HANDLE thg, double level);
    void SetThrusterGroupLevel(THGROUP_TYPE type, double level);
    double GetThrusterGroupLevel(THGROUP_HANDLE thg) const;  // mean of its thrusters' levels
    double GetThrusterGroupLevel(THGROUP_TYPE type) const;

    // Forces for the current step only, vessel frame [N] at r [m].
    void AddForce(const VECTOR3& F, const VECTOR3& r);

    // Flight state.
    double GetAltitude() const;  // height of the centre of gravity above the ground [m]
    double GetCOG_elev() const;  // height of the centre above the touchdown plane [m]
    double GetAirspeed() const;
    bool GetShipAirspeedVector(VECTOR3& v) const;     // vessel frame
    bool GetHorizonAirspeedVector(VECTOR3& v) const;  // horizon frame: x east, y up, z north
    // Speed over the ground [m/s]. There is no wind: the air moves with the
    // surface, so this is the airspeed.
    double GetGroundspeed() const;
    // Pitch of the forward axis above the local horizon and bank (right side
    // down positive) [rad].
    double GetPitch() const;
    double GetBank() const;
    // A direction of the vessel frame in the local horizon frame (x east, y up, z north).
    void HorizonRot(const VECTOR3& rloc, VECTOR3& rhorizon) const;
    bool GroundContact() const;
    // Bit 0: landed (inactive); bit 1: docked into a superstructure.
    DWORD GetFlightStatus() const;
    double GetAtmDensity() const;
    double GetAtmPressure() const;
    double GetMachNumber() const;
    void GetAngularVel(VECTOR3& avel) const;  // [rad/s], vessel frame
    void SetAngularVel(const VECTOR3& avel);
    void GetRotationMatrix(MATRIX3& R) const;
    void SetRotationMatrix(const MATRIX3& R);
    void GetGlobalPos(VECTOR3& pos) const;
    void GetGlobalVel(VECTOR3& vel) const;
    void GetRelativePos(OBJHANDLE hRef, VECTOR3& pos) const;
    void GetRelativeVel(OBJHANDLE hRef, VECTOR3& vel) const;
    OBJHANDLE GetSurfaceRef() const;
    OBJHANDLE GetGravityRef() const;
    void Global2Local(const VECTOR3& glob, VECTOR3& loc) const;  // global point -> vessel frame
    void Local2Global(const VECTOR3& loc, VECTOR3& glob) const;
    void Local2Rel(const VECTOR3& loc, VECTOR3& rel) const;   // relative to the reference body
    void GlobalRot(const VECTOR3& loc, VECTOR3& glob) const;  // rotation only
    DWORD GetADCtrlMode() const;
    void SetADCtrlMode(DWORD mode);
    // Navigation modes (NAVMODE_KILLROT, ...), the host's automatic programmes;
    // the calls that change one answer false when it was so already or is not
    // flown here. Hold altitude keeps the altitude it was started at, or the
    // one given to SetHoverHoldAltitude.
    bool ActivateNavmode(int mode);
    bool DeactivateNavmode(int mode);
    bool ToggleNavmode(int mode);
    bool GetNavmodeState(int mode);
    bool GetHoverHoldAltitude(double& target_m, bool& aboveGround);  // false: the mode is off
    void SetHoverHoldAltitude(double target_m, bool aboveGround);
    void GetStatus(VESSELSTATUS& status) const;
    void GetStatusEx(void* status) const;  // VESSELSTATUS2 with version 2
    void DefSetState(const VESSELSTATUS* status);
    void DefSetStateEx(const void* status);

    // Attachments.
    ATTACHMENTHANDLE CreateAttachment(bool toparent, const VECTOR3& pos, const VECTOR3& dir,
                                      const VECTOR3& rot, const char* id, bool loose = false);
    bool DelAttachment(ATTACHMENTHANDLE attachment);
    bool SetAttachmentParams(ATTACHMENTHANDLE attachment, const VECTOR3& pos, const VECTOR3& dir,
                             const VECTOR3& rot) const;
    void GetAttachmentParams(ATTACHMENTHANDLE attachment, VECTOR3& pos, VECTOR3& dir,
                             VECTOR3& rot) const;
    const char* GetAttachmentId(ATTACHMENTHANDLE attachment) const;
    OBJHANDLE GetAttachmentStatus(ATTACHMENTHANDLE attachment) const;
    DWORD AttachmentCount(bool toparent) const;
    DWORD GetAttachmentIndex(ATTACHMENTHANDLE attachment) const;
    ATTACHMENTHANDLE GetAttachmentHandle(bool toparent, DWORD i) const;
    bool AttachChild(OBJHANDLE child, ATTACHMENTHANDLE attachment,
                     ATTACHMENTHANDLE child_attachment) const;
    bool DetachChild(ATTACHMENTHANDLE attachment, double vel = 0.0) const;

    // Docking.
    DOCKHANDLE CreateDock(const VECTOR3& pos, const VECTOR3& dir, const VECTOR3& rot);
    UINT DockCount() const;
    DOCKHANDLE GetDockHandle(UINT n) const;          // null for an index the vessel does not have
    OBJHANDLE GetDockStatus(DOCKHANDLE dock) const;  // the docked vessel, null when free
    int Dock(OBJHANDLE target, UINT n, UINT tgtn, UINT mode) const;
    bool Undock(UINT n, const OBJHANDLE exclude = nullptr) const;

    // Meshes, visuals and animations.
    UINT AddMesh(MESHHANDLE hMesh, const VECTOR3* ofs = nullptr) const;
    UINT AddMesh(const char* meshname, const VECTOR3* ofs = nullptr) const;
    UINT InsertMesh(MESHHANDLE hMesh, UINT idx, const VECTOR3* ofs = nullptr) const;
    UINT InsertMesh(const char* meshname, UINT idx, const VECTOR3* ofs = nullptr) const;
    bool DelMesh(UINT idx, bool retain_anim = false) const;
    void ClearMeshes(bool retain_anim = false) const;
    UINT GetMeshCount() const;
    MESHHANDLE GetMeshTemplate(UINT idx) const;
    // Where mesh idx sits in the vessel frame [m]; false for an empty index.
    bool GetMeshOffset(UINT idx, VECTOR3& ofs) const;
    DEVMESHHANDLE GetMesh(VISHANDLE vis, UINT idx) const;  // the visual's own copy
    void SetMeshVisibilityMode(UINT idx, WORD mode) const;
    WORD GetMeshVisibilityMode(UINT idx) const;
    bool MeshgroupTransform(VISHANDLE vis, const MESHGROUP_TRANSFORM& mt) const;
    UINT CreateAnimation(double initial_state) const;
    ANIMATIONCOMPONENT_HANDLE AddAnimationComponent(
        UINT anim, double state0, double state1, MGROUP_TRANSFORM* trans,
        ANIMATIONCOMPONENT_HANDLE parent = nullptr) const;
    bool SetAnimation(UINT anim, double state) const;
    double GetAnimation(UINT anim) const;
    UINT GetAnimationCount() const;
    void AddBeacon(BEACONLIGHTSPEC* bs);
    bool DelBeacon(BEACONLIGHTSPEC* bs);
    const BEACONLIGHTSPEC* GetBeacon(DWORD idx) const;

    // Camera.
    void SetCameraOffset(const VECTOR3& co) const;
    void GetCameraOffset(VECTOR3& co) const;
    void SetCameraDefaultDirection(const VECTOR3& cd) const;
    void GetCameraDefaultDirection(VECTOR3& cd) const;
    void SetCameraShiftRange(const VECTOR3& fpos, const VECTOR3& lpos, const VECTOR3& rpos) const;

    // Scenario.
    void SaveDefaultState(FILEHANDLE scn) const;
    void ParseScenarioLineEx(char* line, void* status) const;

  private:
    // The host's own record of the vessel: opaque here, reached by the host alone.
    friend struct VesselRecordAccess;
    void* record_;
    // The class name as the record hands it out, kept here: the scans ask every
    // vessel for it and need not reach the record.
    char* className_;
    int flightModel_;
};

class OAPIFUNC VESSEL2 : public VESSEL {
  public:
    VESSEL2(OBJHANDLE hVessel, int fmodel = 1);
    ~VESSEL2() override;

    // Callbacks, in the host's slot order; the defaults do nothing (or pass on
    // to the host's default behaviour where the comment says so).
    virtual void clbkSetClassCaps(FILEHANDLE cfg);
    virtual void clbkSaveState(FILEHANDLE scn);                  // default: SaveDefaultState
    virtual void clbkLoadStateEx(FILEHANDLE scn, void* status);  // default: every line parsed
    virtual void clbkSetStateEx(const void* status);             // default: DefSetStateEx
    virtual void clbkPostCreation();
    virtual void clbkFocusChanged(bool getfocus, OBJHANDLE hNewVessel, OBJHANDLE hOldVessel);
    virtual void clbkPreStep(double simt, double simdt, double mjd);
    virtual void clbkPostStep(double simt, double simdt, double mjd);
    virtual bool clbkPlaybackEvent(double simt, double event_t, const char* event_type,
                                   const char* event);
    virtual void clbkVisualCreated(VISHANDLE vis, int refcount);
    virtual void clbkVisualDestroyed(VISHANDLE vis, int refcount);
    virtual void clbkDrawHUD(int mode, const HUDPAINTSPEC* hps, HDC hDC);
    virtual void clbkRCSMode(int mode);
    virtual void clbkADCtrlMode(DWORD mode);
    virtual void clbkHUDMode(int mode);
    virtual void clbkMFDMode(int mfd, int mode);
    virtual void clbkNavMode(int mode, bool active);
    virtual void clbkDockEvent(int dock, OBJHANDLE mate);
    virtual void clbkAnimate(double simt);
    virtual int clbkConsumeDirectKey(char* kstate);
    virtual int clbkConsumeBufferedKey(DWORD key, bool down, char* kstate);
    virtual bool clbkLoadGenericCockpit();
    virtual bool clbkLoadPanel(int id);
    virtual bool clbkPanelMouseEvent(int id, int event, int mx, int my);
    virtual bool clbkPanelRedrawEvent(int id, int event, SURFHANDLE surf);
    virtual bool clbkLoadVC(int id);
    virtual bool clbkVCMouseEvent(int id, int event, VECTOR3& p);
    virtual bool clbkVCRedrawEvent(int id, int event, SURFHANDLE surf);
};
