// The vessel interface of the simulator API: VESSEL (operations on one
// vessel) and its callback versions VESSEL2, VESSEL3 and VESSEL4, whose
// virtual functions keep the simulator's slot order. Implemented by libhost;
// the host calls the callbacks of the version a module's class derives from.
#pragma once

#include "OrbiterAPI.h"

#include <algorithm>

#define FRAME_ECL 0  // ecliptic frame of GetElements, SetElements
#define FRAME_EQU 1  // equatorial frame of the reference body

class Vessel;
class SuperVessel;

// A touchdown point: where the vessel meets the ground, with the spring of its
// suspension (stiffness [N/m], damping [N s/m]) and its friction coefficients
// (mu sideways, or every way for a hull point; mu_lng forward, for the first
// three points only).
typedef struct {
    VECTOR3 pos;
    double stiffness;
    double damping;
    double mu;
    double mu_lng;
} TOUCHDOWNVTX;

// The simulator's own signatures return some handles const; the qualifier means
// nothing on a value, and compilers say so.
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wignored-qualifiers"
#endif
class OAPIFUNC VESSEL {
  public:
    // Binds the interface to the host's vessel for hVessel. fmodel: 0 easy, 1 realistic.
    VESSEL(OBJHANDLE hVessel, int fmodel = 1);
    // The callback version a module's class has: 0 for VESSEL, 1 for VESSEL2,
    // 2 for VESSEL3, 3 for VESSEL4.
    inline int Version() const { return version; }
    static OBJHANDLE Create(const char* name, const char* classname, const VESSELSTATUS& status);

    // Identity and the class's settings.
    const OBJHANDLE GetHandle() const;
    char* GetName() const;
    char* GetClassName() const;
    int GetFlightModel() const;
    int GetDamageModel() const;
    bool GetEditorModule(char* fname) const;
    bool GetEnableFocus() const;
    void SetEnableFocus(bool enable) const;

    // Size, visibility and mass.
    double GetSize() const;
    void SetSize(double size) const;
    void SetVisibilityLimit(double vislimit, double spotlimit = -1) const;
    double GetClipRadius() const;
    void SetClipRadius(double radius) const;
    void SetAlbedoRGB(const VECTOR3& albedo) const;
    double GetEmptyMass() const;
    void SetEmptyMass(double mass) const;
    double GetMass() const;  // empty mass plus propellant
    void GetPMI(VECTOR3& pmi) const;
    void SetPMI(const VECTOR3& pmi) const;
    void GetCrossSections(VECTOR3& cs) const;
    void SetCrossSections(const VECTOR3& cs) const;
    double GetGravityGradientDamping() const;
    bool SetGravityGradientDamping(double damping) const;
    void ShiftCentreOfMass(const VECTOR3& shift);
    void ShiftCG(const VECTOR3& shift);
    bool GetSuperstructureCG(VECTOR3& cg) const;
    SUPERVESSELHANDLE GetSupervessel() const;
    VECTOR3 GetSupervesselCG() const;

    // Ground contact.
    double GetCOG_elev() const;  // height of the centre above the touchdown plane [m]
    void SetCOG_elev(double height) const;
    void SetTouchdownPoints(const TOUCHDOWNVTX* points, DWORD count) const;
    // Three points, with springs guessed from the empty mass: set that first.
    void SetTouchdownPoints(const VECTOR3& nose, const VECTOR3& left, const VECTOR3& right) const;
    bool GetTouchdownPoint(TOUCHDOWNVTX& point, DWORD index) const;
    DWORD GetTouchdownPointCount() const;
    void GetTouchdownPoints(VECTOR3& nose, VECTOR3& left, VECTOR3& right) const;
    void SetSurfaceFrictionCoeff(double mu_lng, double mu_lat) const;
    bool GroundContact() const;
    void SetNosewheelSteering(bool on) const;
    bool GetNosewheelSteering() const;
    void SetMaxWheelbrakeForce(double force) const;
    void SetWheelbrakeLevel(double level, int which = 0, bool permanent = true) const;
    double GetWheelbrakeLevel(int which) const;

    // State.
    void GetStatus(VESSELSTATUS& status) const;
    void GetStatusEx(void* status) const;  // VESSELSTATUS2 with version 2
    void DefSetState(const VESSELSTATUS* status) const;
    void DefSetStateEx(const void* status) const;
    // Bit 0: landed (inactive); bit 1: docked into a superstructure.
    DWORD GetFlightStatus() const;
    void GetGlobalPos(VECTOR3& pos) const;
    void GetGlobalVel(VECTOR3& vel) const;
    void GetRelativePos(OBJHANDLE hRef, VECTOR3& pos) const;
    void GetRelativeVel(OBJHANDLE hRef, VECTOR3& vel) const;
    // [rad/s], vessel frame: positive about x with the nose going up, about z
    // with the right wing going down.
    void GetAngularVel(VECTOR3& avel) const;
    void SetAngularVel(const VECTOR3& avel) const;
    void GetAngularAcc(VECTOR3& aacc) const;
    void GetLinearMoment(VECTOR3& force) const;
    void GetAngularMoment(VECTOR3& torque) const;
    void GetGlobalOrientation(VECTOR3& arot) const;
    void SetGlobalOrientation(const VECTOR3& arot) const;
    void GetRotationMatrix(MATRIX3& R) const;
    void SetRotationMatrix(const MATRIX3& R) const;
    bool OrbitStabilised() const;
    bool NonsphericalGravityEnabled() const;

    // Frames: global point -> vessel frame and back; rotations alone; the
    // local horizon frame (x east, y up, z north).
    void GlobalRot(const VECTOR3& loc, VECTOR3& glob) const;
    void HorizonRot(const VECTOR3& loc, VECTOR3& horizon) const;
    void HorizonInvRot(const VECTOR3& horizon, VECTOR3& loc) const;
    void Local2Global(const VECTOR3& loc, VECTOR3& glob) const;
    void Global2Local(const VECTOR3& glob, VECTOR3& loc) const;
    void Local2Rel(const VECTOR3& loc, VECTOR3& rel) const;  // relative to the reference body

    // The reference bodies and the orbit.
    const OBJHANDLE GetGravityRef() const;
    const OBJHANDLE GetSurfaceRef() const;
    const OBJHANDLE GetAtmRef() const;
    OBJHANDLE GetElements(ELEMENTS& el, double& mjd_ref) const;
    bool GetElements(OBJHANDLE hRef, ELEMENTS& el, ORBITPARAM* prm = 0, double mjd_ref = 0,
                     int frame = FRAME_ECL) const;
    bool SetElements(OBJHANDLE hRef, const ELEMENTS& el, ORBITPARAM* prm = 0, double mjd_ref = 0,
                     int frame = FRAME_ECL) const;
    OBJHANDLE GetSMi(double& smi) const;
    OBJHANDLE GetArgPer(double& arg) const;
    OBJHANDLE GetPeDist(double& pedist) const;
    OBJHANDLE GetApDist(double& apdist) const;
    OBJHANDLE GetEquPos(double& longitude, double& latitude, double& radius) const;

    // Flight above a surface.
    double GetAltitude() const;  // height of the centre of gravity above the ground [m]
    double GetAltitude(AltitudeMode mode, int* resolution = 0);
    // Pitch of the forward axis above the local horizon (nose up positive),
    // bank (left wing down positive) and yaw [rad].
    double GetPitch() const;
    double GetBank() const;
    double GetYaw() const;
    double GetSurfaceElevation() const;
    VECTOR3 GetSurfaceNormal() const;
    double GetAtmTemperature() const;
    double GetAtmDensity() const;
    double GetAtmPressure() const;
    double GetDynPressure() const;
    double GetMachNumber() const;
    // Speed over the ground [m/s]. There is no wind: the air moves with the
    // surface, so this is the airspeed.
    double GetGroundspeed() const;
    bool GetGroundspeedVector(REFFRAME frame, VECTOR3& v) const;
    double GetAirspeed() const;
    bool GetAirspeedVector(REFFRAME frame, VECTOR3& v) const;
    bool GetHorizonAirspeedVector(VECTOR3& v) const;  // horizon frame: x east, y up, z north
    bool GetShipAirspeedVector(VECTOR3& v) const;     // vessel frame
    double GetAOA() const;
    double GetSlipAngle() const;

    // Aerodynamics: airfoils, control surfaces, drag elements and the
    // coefficients of the simpler model.
    void CreateAirfoil(AIRFOIL_ORIENTATION align, const VECTOR3& ref, AirfoilCoeffFunc cf, double c,
                       double S, double A) const;
    AIRFOILHANDLE CreateAirfoil2(AIRFOIL_ORIENTATION align, const VECTOR3& ref, AirfoilCoeffFunc cf,
                                 double c, double S, double A) const;
    AIRFOILHANDLE CreateAirfoil3(AIRFOIL_ORIENTATION align, const VECTOR3& ref,
                                 AirfoilCoeffFuncEx cf, void* context, double c, double S,
                                 double A) const;
    AIRFOILHANDLE CreateAirfoil4(const VECTOR3& ref, AirfoilCoeffFuncEx2 cf, void* context,
                                 double c, double S, double A) const;
    bool GetAirfoilParam(AIRFOILHANDLE hAirfoil, VECTOR3* ref, AirfoilCoeffFunc* cf, void** context,
                         double* c, double* S, double* A) const;
    void EditAirfoil(AIRFOILHANDLE hAirfoil, DWORD flag, const VECTOR3& ref, AirfoilCoeffFunc cf,
                     double c, double S, double A) const;
    bool DelAirfoil(AIRFOILHANDLE hAirfoil) const;
    void ClearAirfoilDefinitions() const;
    void CreateControlSurface(AIRCTRL_TYPE type, double area, double dCl, const VECTOR3& ref,
                              int axis = AIRCTRL_AXIS_AUTO, UINT anim = (UINT)-1) const;
    CTRLSURFHANDLE CreateControlSurface2(AIRCTRL_TYPE type, double area, double dCl,
                                         const VECTOR3& ref, int axis = AIRCTRL_AXIS_AUTO,
                                         UINT anim = (UINT)-1) const;
    // delay: seconds the surface takes from neutral to a full deflection.
    CTRLSURFHANDLE CreateControlSurface3(AIRCTRL_TYPE type, double area, double dCl,
                                         const VECTOR3& ref, int axis = AIRCTRL_AXIS_AUTO,
                                         double delay = 1.0, UINT anim = (UINT)-1) const;
    bool DelControlSurface(CTRLSURFHANDLE hCtrlSurf) const;
    void ClearControlSurfaceDefinitions() const;
    void SetControlSurfaceLevel(AIRCTRL_TYPE type, double level) const;
    void SetControlSurfaceLevel(AIRCTRL_TYPE type, double level, bool direct) const;
    double GetControlSurfaceLevel(AIRCTRL_TYPE type) const;
    void CreateVariableDragElement(const double* drag, double factor, const VECTOR3& ref) const;
    void CreateVariableDragElement(double* drag, double factor, const VECTOR3& ref) const;
    void ClearVariableDragElements() const;
    void GetCW(double& cw_z_pos, double& cw_z_neg, double& cw_x, double& cw_y) const;
    void SetCW(double cw_z_pos, double cw_z_neg, double cw_x, double cw_y) const;
    double GetWingAspect() const;
    void SetWingAspect(double aspect) const;
    double GetWingEffectiveness() const;
    void SetWingEffectiveness(double eff) const;
    void GetRotDrag(VECTOR3& rd) const;
    void SetRotDrag(const VECTOR3& rd) const;
    double GetPitchMomentScale() const;
    void SetPitchMomentScale(double scale) const;
    double GetYawMomentScale() const;
    void SetYawMomentScale(double scale) const;
    double GetBankMomentScale() const;
    void SetBankMomentScale(double scale) const;
    double GetTrimScale() const;
    void SetTrimScale(double scale) const;
    void SetLiftCoeffFunc(LiftCoeffFunc lcf) const;
    DWORD GetADCtrlMode() const;
    void SetADCtrlMode(DWORD mode) const;

    // The forces of the last step [N], vessel frame.
    double GetLift() const;
    double GetDrag() const;
    double GetSideForce() const;
    bool GetWeightVector(VECTOR3& G) const;
    bool GetThrustVector(VECTOR3& T) const;
    bool GetLiftVector(VECTOR3& L) const;
    bool GetDragVector(VECTOR3& D) const;
    bool GetSideForceVector(VECTOR3& SF) const;
    bool GetForceVector(VECTOR3& F) const;
    bool GetTorqueVector(VECTOR3& M) const;
    // A force for the current step only, vessel frame [N] at r [m].
    void AddForce(const VECTOR3& F, const VECTOR3& r) const;

    // Propellant resources.
    PROPELLANT_HANDLE CreatePropellantResource(double maxmass, double mass = -1.0,
                                               double efficiency = 1.0) const;
    void DelPropellantResource(PROPELLANT_HANDLE& ph) const;
    void ClearPropellantResources() const;
    DWORD GetPropellantCount() const;
    PROPELLANT_HANDLE GetPropellantHandleByIndex(DWORD idx) const;
    double GetPropellantMaxMass(PROPELLANT_HANDLE ph) const;
    void SetPropellantMaxMass(PROPELLANT_HANDLE ph, double maxmass) const;
    double GetPropellantMass(PROPELLANT_HANDLE ph) const;
    void SetPropellantMass(PROPELLANT_HANDLE ph, double mass) const;
    double GetTotalPropellantMass() const;
    double GetPropellantEfficiency(PROPELLANT_HANDLE ph) const;
    void SetPropellantEfficiency(PROPELLANT_HANDLE ph, double efficiency) const;
    double GetPropellantFlowrate(PROPELLANT_HANDLE ph) const;  // [kg/s] in the last step
    double GetTotalPropellantFlowrate() const;
    void SetDefaultPropellantResource(PROPELLANT_HANDLE ph) const;
    PROPELLANT_HANDLE GetDefaultPropellantResource() const;
    double GetMaxFuelMass() const;
    void SetMaxFuelMass(double mass) const;
    double GetFuelMass() const;
    void SetFuelMass(double mass) const;
    double GetFuelRate() const;

    // Thrusters.
    THRUSTER_HANDLE CreateThruster(const VECTOR3& pos, const VECTOR3& dir, double maxth0,
                                   PROPELLANT_HANDLE hp = NULL, double isp0 = 0.0,
                                   double isp_ref = 0.0, double p_ref = 101.4e3) const;
    bool DelThruster(THRUSTER_HANDLE& th) const;
    void ClearThrusterDefinitions() const;
    DWORD GetThrusterCount() const;
    THRUSTER_HANDLE GetThrusterHandleByIndex(DWORD idx) const;
    PROPELLANT_HANDLE GetThrusterResource(THRUSTER_HANDLE th) const;
    void SetThrusterResource(THRUSTER_HANDLE th, PROPELLANT_HANDLE ph) const;
    void GetThrusterRef(THRUSTER_HANDLE th, VECTOR3& pos) const;
    void SetThrusterRef(THRUSTER_HANDLE th, const VECTOR3& pos) const;
    void GetThrusterDir(THRUSTER_HANDLE th, VECTOR3& dir) const;
    void SetThrusterDir(THRUSTER_HANDLE th, const VECTOR3& dir) const;
    double GetThrusterMax0(THRUSTER_HANDLE th) const;
    void SetThrusterMax0(THRUSTER_HANDLE th, double maxth0) const;
    double GetThrusterMax(THRUSTER_HANDLE th) const;
    double GetThrusterMax(THRUSTER_HANDLE th, double p_ref) const;
    double GetThrusterIsp0(THRUSTER_HANDLE th) const;
    double GetThrusterIsp(THRUSTER_HANDLE th) const;
    double GetThrusterIsp(THRUSTER_HANDLE th, double p_ref) const;
    void SetThrusterIsp(THRUSTER_HANDLE th, double isp) const;
    void SetThrusterIsp(THRUSTER_HANDLE th, double isp0, double isp_ref,
                        double p_ref = 101.4e3) const;
    double GetThrusterLevel(THRUSTER_HANDLE th) const;
    void SetThrusterLevel(THRUSTER_HANDLE th, double level) const;
    void IncThrusterLevel(THRUSTER_HANDLE th, double dlevel) const;
    // A level for the next step only, on top of the held one.
    void SetThrusterLevel_SingleStep(THRUSTER_HANDLE th, double level) const;
    void IncThrusterLevel_SingleStep(THRUSTER_HANDLE th, double dlevel) const;
    void GetThrusterMoment(THRUSTER_HANDLE th, VECTOR3& F, VECTOR3& T) const;
    double GetISP() const;
    void SetISP(double isp) const;

    // Thruster groups.
    THGROUP_HANDLE CreateThrusterGroup(THRUSTER_HANDLE* th, int nth, THGROUP_TYPE thgt) const;
    bool DelThrusterGroup(THGROUP_HANDLE thg, bool delth = false) const;
    bool DelThrusterGroup(THGROUP_TYPE thgt, bool delth = false) const;
    bool DelThrusterGroup(THGROUP_HANDLE& thg, THGROUP_TYPE thgt, bool delth = false) const;
    THGROUP_HANDLE GetThrusterGroupHandle(THGROUP_TYPE thgt) const;
    THGROUP_HANDLE GetUserThrusterGroupHandleByIndex(DWORD idx) const;
    DWORD GetGroupThrusterCount(THGROUP_HANDLE thg) const;
    DWORD GetGroupThrusterCount(THGROUP_TYPE thgt) const;
    THRUSTER_HANDLE GetGroupThruster(THGROUP_HANDLE thg, DWORD idx) const;
    THRUSTER_HANDLE GetGroupThruster(THGROUP_TYPE thgt, DWORD idx) const;  // null: none there
    DWORD GetUserThrusterGroupCount() const;
    bool ThrusterGroupDefined(THGROUP_TYPE thgt) const;
    void SetThrusterGroupLevel(THGROUP_HANDLE thg, double level) const;
    void SetThrusterGroupLevel(THGROUP_TYPE thgt, double level) const;
    void IncThrusterGroupLevel(THGROUP_HANDLE thg, double dlevel) const;
    void IncThrusterGroupLevel(THGROUP_TYPE thgt, double dlevel) const;
    void IncThrusterGroupLevel_SingleStep(THGROUP_HANDLE thg, double dlevel) const;
    void IncThrusterGroupLevel_SingleStep(THGROUP_TYPE thgt, double dlevel) const;
    double GetThrusterGroupLevel(THGROUP_HANDLE thg) const;  // mean of its thrusters' levels
    double GetThrusterGroupLevel(THGROUP_TYPE thgt) const;

    // The older engine interface, over the main, retro, hover and attitude groups.
    void SetEngineLevel(ENGINETYPE eng, double level) const;
    void IncEngineLevel(ENGINETYPE eng, double dlevel) const;
    double GetEngineLevel(ENGINETYPE eng) const;
    double GetMaxThrust(ENGINETYPE eng) const;
    void SetMaxThrust(ENGINETYPE eng, double th) const;
    double* GetMainThrustModPtr() const;

    // The pilot's attitude controls: the input of the keys and joystick on an
    // axis, the RCS mode, the attitude levels, the navigation modes.
    double GetManualControlLevel(THGROUP_TYPE thgt, DWORD mode = MANCTRL_ATTMODE,
                                 DWORD device = MANCTRL_ANYDEVICE) const;
    int GetAttitudeMode() const;
    bool SetAttitudeMode(int mode) const;
    int ToggleAttitudeMode() const;
    void GetAttitudeRotLevel(VECTOR3& th) const;
    void SetAttitudeRotLevel(const VECTOR3& th) const;
    void SetAttitudeRotLevel(int axis, double th) const;
    void GetAttitudeLinLevel(VECTOR3& th) const;
    void SetAttitudeLinLevel(const VECTOR3& th) const;
    void SetAttitudeLinLevel(int axis, double th) const;
    bool ActivateNavmode(int mode);
    bool DeactivateNavmode(int mode);
    bool ToggleNavmode(int mode);
    bool GetNavmodeState(int mode);
    bool GetHoverHoldAltitude(double& alt, bool& terrainalt);
    void SetHoverHoldAltitude(double alt, bool terrainalt);
    // The key as a buffered press to this vessel, as if the user had pressed it.
    int SendBufferedKey(DWORD key, bool down = true, char* kstate = 0);

    // Radios: navigation receivers, the transponder, docking beacons.
    void InitNavRadios(DWORD nnav) const;
    DWORD GetNavCount() const;
    bool SetNavChannel(DWORD n, DWORD ch) const;
    DWORD GetNavChannel(DWORD n) const;
    bool SetNavRecv(DWORD n, DWORD ch) const;
    DWORD GetNavRecv(DWORD n) const;
    float GetNavRecvFreq(DWORD n) const;
    void EnableTransponder(bool enable) const;
    bool SetTransponderChannel(DWORD ch) const;
    void EnableIDS(DOCKHANDLE hDock, bool bEnable) const;
    bool SetIDSChannel(DOCKHANDLE hDock, DWORD ch) const;
    NAVHANDLE GetTransponder() const;
    NAVHANDLE GetIDS(DOCKHANDLE hDock) const;
    NAVHANDLE GetNavSource(DWORD n) const;

    // Camera in the cockpit.
    void SetCameraOffset(const VECTOR3& co) const;
    void GetCameraOffset(VECTOR3& co) const;
    void SetCameraDefaultDirection(const VECTOR3& cd) const;
    void SetCameraDefaultDirection(const VECTOR3& cd, double tilt) const;
    void GetCameraDefaultDirection(VECTOR3& cd) const;
    void SetCameraCatchAngle(double cangle) const;
    void SetCameraRotationRange(double left, double right, double up, double down) const;
    void SetCameraShiftRange(const VECTOR3& fpos, const VECTOR3& lpos, const VECTOR3& rpos) const;
    void SetCameraMovement(const VECTOR3& fpos, double fphi, double ftht, const VECTOR3& lpos,
                           double lphi, double ltht, const VECTOR3& rpos, double rphi,
                           double rtht) const;
    void TriggerPanelRedrawArea(int panel_id, int area_id);
    void TriggerRedrawArea(int panel_id, int vc_id, int area_id);

    // Meshes.
    UINT AddMesh(const char* meshname, const VECTOR3* ofs = 0) const;
    UINT AddMesh(MESHHANDLE hMesh, const VECTOR3* ofs = 0) const;
    UINT InsertMesh(const char* meshname, UINT idx, const VECTOR3* ofs = 0) const;
    UINT InsertMesh(MESHHANDLE hMesh, UINT idx, const VECTOR3* ofs = 0) const;
    bool DelMesh(UINT idx, bool retain_anim = false) const;
    void ClearMeshes() const;
    void ClearMeshes(bool retain_anim) const;
    bool ShiftMesh(UINT idx, const VECTOR3& ofs) const;
    void ShiftMeshes(const VECTOR3& ofs) const;
    // Where mesh idx sits in the vessel frame [m]; false for an empty index.
    bool GetMeshOffset(UINT idx, VECTOR3& ofs) const;
    UINT GetMeshCount() const;
    MESHHANDLE GetMesh(VISHANDLE vis, UINT idx) const;        // the visual's own copy
    DEVMESHHANDLE GetDevMesh(VISHANDLE vis, UINT idx) const;  // the same, as a device mesh
    const MESHHANDLE GetMeshTemplate(UINT idx) const;
    const char* GetMeshName(UINT idx) const;
    MESHHANDLE CopyMeshFromTemplate(UINT idx) const;
    WORD GetMeshVisibilityMode(UINT idx) const;
    void SetMeshVisibilityMode(UINT idx, WORD mode) const;
    void SetMeshVisibleInternal(UINT idx, bool visible) const;
    bool MeshgroupTransform(VISHANDLE vis, const MESHGROUP_TRANSFORM& mt) const;
    int MeshModified(MESHHANDLE hMesh, UINT grp, DWORD modflag);

    // Animations.
    UINT CreateAnimation(double initial_state) const;
    bool DelAnimation(UINT anim) const;
    ANIMATIONCOMPONENT_HANDLE AddAnimationComponent(UINT anim, double state0, double state1,
                                                    MGROUP_TRANSFORM* trans,
                                                    ANIMATIONCOMPONENT_HANDLE parent = NULL) const;
    bool DelAnimationComponent(UINT anim, ANIMATIONCOMPONENT_HANDLE hAC);
    bool SetAnimation(UINT anim, double state) const;
    double GetAnimation(UINT anim) const;
    UINT GetAnimPtr(ANIMATION** anim) const;
    void RegisterAnimation() const;
    void UnregisterAnimation() const;
    // The older animation interface: a sequence of components given as mesh group transforms.
    UINT RegisterAnimSequence(double defmeshstate) const;
    bool AddAnimComp(UINT seq, ANIMCOMP* comp);
    bool SetAnimState(UINT seq, double state);

    // Docking ports.
    DOCKHANDLE CreateDock(const VECTOR3& pos, const VECTOR3& dir, const VECTOR3& rot) const;
    bool DelDock(DOCKHANDLE hDock) const;
    void ClearDockDefinitions() const;
    void SetDockParams(const VECTOR3& pos, const VECTOR3& dir, const VECTOR3& rot) const;
    void SetDockParams(DOCKHANDLE hDock, const VECTOR3& pos, const VECTOR3& dir,
                       const VECTOR3& rot) const;
    void GetDockParams(DOCKHANDLE hDock, VECTOR3& pos, VECTOR3& dir, VECTOR3& rot) const;
    UINT DockCount() const;
    DOCKHANDLE GetDockHandle(UINT n) const;          // null for an index the vessel does not have
    OBJHANDLE GetDockStatus(DOCKHANDLE hDock) const;  // the docked vessel, null when free
    UINT DockingStatus(UINT port) const;
    void MoveDock(DOCKHANDLE hDock, const VECTOR3& pos, const VECTOR3& dir, const VECTOR3& rot);
    DOCKHANDLE GetProxyDock(DOCKHANDLE hDock) const;
    int GetDockIndex(DOCKHANDLE hDock) const;
    bool GetTargetDockAlignment(DOCKHANDLE hDock, DOCKHANDLE hTgt, VECTOR3* ref, VECTOR3* dir,
                                VECTOR3* rot, VECTOR3* vel = nullptr) const;
    int Dock(OBJHANDLE target, UINT n, UINT tgtn, UINT mode) const;
    int Dock(DOCKHANDLE hSrc, DOCKHANDLE hTgt, DWORD mode) const;
    bool Undock(UINT n, const OBJHANDLE exclude = 0) const;
    void SetDockMode(int mode) const;

    // Attachments.
    ATTACHMENTHANDLE CreateAttachment(bool toparent, const VECTOR3& pos, const VECTOR3& dir,
                                      const VECTOR3& rot, const char* id, bool loose = false) const;
    bool DelAttachment(ATTACHMENTHANDLE attachment) const;
    void ClearAttachments() const;
    void SetAttachmentParams(ATTACHMENTHANDLE attachment, const VECTOR3& pos, const VECTOR3& dir,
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

    // Exhaust, particle streams, beacons and lights.
    UINT AddExhaust(THRUSTER_HANDLE th, double lscale, double wscale, SURFHANDLE tex = 0) const;
    UINT AddExhaust(THRUSTER_HANDLE th, double lscale, double wscale, double lofs,
                    SURFHANDLE tex = 0) const;
    UINT AddExhaust(THRUSTER_HANDLE th, double lscale, double wscale, const VECTOR3& pos,
                    const VECTOR3& dir, SURFHANDLE tex = 0) const;
    UINT AddExhaust(EXHAUSTSPEC* spec);
    bool DelExhaust(UINT idx) const;
    DWORD GetExhaustCount() const;
    bool GetExhaustSpec(UINT idx, double* lscale, double* wscale, VECTOR3* pos, VECTOR3* dir,
                        SURFHANDLE* tex) const;
    bool GetExhaustSpec(UINT idx, EXHAUSTSPEC* spec);
    double GetExhaustLevel(UINT idx) const;
    void SetExhaustScales(EXHAUSTTYPE exh, WORD id, double lscale, double wscale) const;
    UINT AddExhaustRef(EXHAUSTTYPE exh, VECTOR3& pos, double lscale = -1.0, double wscale = -1.0,
                       VECTOR3* dir = 0) const;
    void DelExhaustRef(EXHAUSTTYPE exh, WORD id) const;
    void ClearExhaustRefs(void) const;
    UINT AddAttExhaustRef(const VECTOR3& pos, const VECTOR3& dir, double wscale = 1.0,
                          double lscale = 1.0) const;
    void AddAttExhaustMode(UINT idx, ATTITUDEMODE mode, int axis, int dir) const;
    void ClearAttExhaustRefs(void) const;
    void SetReentryTexture(SURFHANDLE tex, double plimit = 6e7, double lscale = 1.0,
                           double wscale = 1.0) const;
    PSTREAM_HANDLE AddParticleStream(PARTICLESTREAMSPEC* pss, const VECTOR3& pos,
                                     const VECTOR3& dir, double* lvl) const;
    PSTREAM_HANDLE AddExhaustStream(THRUSTER_HANDLE th, PARTICLESTREAMSPEC* pss = 0) const;
    PSTREAM_HANDLE AddExhaustStream(THRUSTER_HANDLE th, const VECTOR3& pos,
                                    PARTICLESTREAMSPEC* pss = 0) const;
    PSTREAM_HANDLE AddReentryStream(PARTICLESTREAMSPEC* pss) const;
    bool DelExhaustStream(PSTREAM_HANDLE ch) const;
    void AddBeacon(BEACONLIGHTSPEC* bs);
    bool DelBeacon(BEACONLIGHTSPEC* bs);
    void ClearBeacons();
    const BEACONLIGHTSPEC* GetBeacon(DWORD idx) const;
    LightEmitter* AddPointLight(const VECTOR3& pos, double range, double att0, double att1,
                                double att2, COLOUR4 diffuse, COLOUR4 specular,
                                COLOUR4 ambient) const;
    LightEmitter* AddSpotLight(const VECTOR3& pos, const VECTOR3& dir, double range, double att0,
                               double att1, double att2, double umbra, double penumbra,
                               COLOUR4 diffuse, COLOUR4 specular, COLOUR4 ambient) const;
    DWORD LightEmitterCount() const;
    const LightEmitter* GetLightEmitter(DWORD i) const;
    bool DelLightEmitter(LightEmitter* le) const;
    void ClearLightEmitters() const;

    // Recording and playback of a flight.
    bool Recording() const;
    bool Playback() const;
    void RecordEvent(const char* event_type, const char* event) const;

    // Scenario lines.
    void SaveDefaultState(FILEHANDLE scn) const;
    void ParseScenarioLine(char* line, VESSELSTATUS* status) const;
    void ParseScenarioLineEx(char* line, void* status) const;

  protected:
    short flightmodel;
    short version;

  private:
    // The host's own record of the vessel: opaque here, reached by the host alone.
    friend struct VesselRecordAccess;
    void* record_;
    // The class name as the record hands it out, kept here: the scans ask every
    // vessel for it and need not reach the record.
    char* className_;
};

#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

class OAPIFUNC VESSEL2 : public VESSEL {
  public:
    VESSEL2(OBJHANDLE hVessel, int fmodel = 1);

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

class OAPIFUNC VESSEL3 : public VESSEL2 {
  public:
    VESSEL3(OBJHANDLE hVessel, int fmodel = 1);

    // The 2-D panel of clbkLoadPanel2D: its background (the mesh's groups
    // textured with the surfaces), its scale, its MFDs and its areas.
    int SetPanelBackground(PANELHANDLE hPanel, SURFHANDLE* hSurf, DWORD nsurf, MESHHANDLE hMesh,
                           DWORD width, DWORD height, DWORD baseline = 0, DWORD scrollflag = 0);
    int SetPanelScaling(PANELHANDLE hPanel, double defscale, double extscale);
    int RegisterPanelMFDGeometry(PANELHANDLE hPanel, int MFD_id, int nmesh, int ngroup);
    int RegisterPanelArea(PANELHANDLE hPanel, int id, const RECT& pos, const RECT& texpos,
                          int draw_event, int mouse_event, int bkmode);
    int RegisterPanelArea(PANELHANDLE hPanel, int id, const RECT& pos, int draw_event,
                          int mouse_event, SURFHANDLE surf = NULL, void* context = NULL);

    // Further callbacks, after those of VESSEL2 in the slot order.
    virtual bool clbkPanelMouseEvent(int id, int event, int mx, int my, void* context);
    virtual bool clbkPanelRedrawEvent(int id, int event, SURFHANDLE surf, void* context);
    virtual int clbkGeneric(int msgid = 0, int prm = 0, void* context = NULL);
    virtual bool clbkLoadPanel2D(int id, PANELHANDLE hPanel, DWORD viewW, DWORD viewH);
    // Default: draws nothing and asks the host to draw its own HUD elements (true).
    virtual bool clbkDrawHUD(int mode, const HUDPAINTSPEC* hps, oapi::Sketchpad* skp);
    virtual void clbkRenderHUD(int mode, const HUDPAINTSPEC* hps, SURFHANDLE hDefaultTex);
    // The force of radiation (sunlight) on the vessel: the host passes the
    // momentum flux mflux [N/m^2] in the vessel frame and adds the force F
    // [N] at pos that the module gives; the default is a sphere of the
    // vessel's size.
    virtual void clbkGetRadiationForce(const VECTOR3& mflux, VECTOR3& F, VECTOR3& pos);
};

class OAPIFUNC VESSEL4 : public VESSEL3 {
  public:
    VESSEL4(OBJHANDLE hVessel, int fmodel = 1);
    int RegisterPanelArea(PANELHANDLE hPanel, int id, const RECT& pos, int texidx,
                          const RECT& texpos, int draw_event, int mouse_event, int bkmode);
    using VESSEL3::RegisterPanelArea;
    int RegisterMFDMode(const MFDMODESPECEX& spec);
    bool UnregisterMFDMode(int mode);
    // The navigation modes' own control, each step; return the modes left for the host.
    virtual int clbkNavProcess(int mode);
};

// A two-way part of a vessel (a door, the gear) that moves between closed (0)
// and open (1).
class AnimState {
  public:
    enum Action { STOPPED, CLOSED, OPEN, CLOSING, OPENING } action;
    double pos;

    void Set(Action a, double p) { action = a, pos = p; }
    // Moves by dp toward the end it is heading for; false when it stands.
    bool Move(double dp) {
        if (!Moving()) return false;
        if (Closing()) {
            pos = (std::max)(0.0, pos - dp);
            if (pos == 0.0) action = CLOSED;
        } else {
            pos = (std::min)(1.0, pos + dp);
            if (pos == 1.0) action = OPEN;
        }
        return true;
    }
    bool Closing() const { return action == CLOSING; }
    bool Opening() const { return action == OPENING; }
    bool Moving() const { return Closing() || Opening(); }
    bool Static() const { return !Moving(); }  // stopped, closed or open
    bool Stopped() const { return action == STOPPED; }
    bool Closed() const { return action == CLOSED; }
    bool Open() const { return action == OPEN; }
    // The scenario item "tag action pos" of a state, and its reading.
    friend OAPIFUNC void WriteScenario_state(FILEHANDLE f, char* tag, const AnimState& s);
    friend OAPIFUNC void sscan_state(char* str, AnimState& s);
};
OAPIFUNC void WriteScenario_state(FILEHANDLE f, char* tag, const AnimState& s);
OAPIFUNC void sscan_state(char* str, AnimState& s);
