// Calls whose owners have not written them yet: each stops the program with a
// message. A real definition anywhere in libhost replaces the weak one here.
#include <cstdio>
#include <cstdlib>

#include "VesselAPI.h"

namespace {
// Every stub ends here, and noreturn is what lets the ones with a result type leave out a return
// statement. For GetSize the output reads: simhost: VESSEL::GetSize is not implemented by the host
// yet.
[[noreturn]] void Pending(const char* name) {
    // Standard error is not fully buffered, so the line gets out before abort, which need not
    // flush open streams.
    std::fprintf(stderr, "simhost: %s is not implemented by the host yet\n", name);
    // abort runs no destructors and no atexit handlers, so nothing else in the process is saved or
    // closed on this path.
    std::abort();
}
}  // namespace

// A weak definition gives way to a strong one at link time. Without the attribute, a stub and its
// real counterpart would be a duplicate symbol error. Two strong definitions of the same function
// still clash.
#define PENDING __attribute__((weak))

// Each stub names its parameters by type only, as none is read. The text is typed by hand, so a
// renamed function needs its string changed too.
PENDING void VESSEL::SetSize(double) { Pending("VESSEL::SetSize"); }
// The trailing const is part of the symbol. A real GetSize written without it would be a different
// function and would leave this stub in place.
PENDING double VESSEL::GetSize() const { Pending("VESSEL::GetSize"); }
PENDING void VESSEL::SetEmptyMass(double) { Pending("VESSEL::SetEmptyMass"); }
PENDING double VESSEL::GetEmptyMass() const { Pending("VESSEL::GetEmptyMass"); }
PENDING double VESSEL::GetMass() const { Pending("VESSEL::GetMass"); }
// The whole parameter list takes part in the match, so a real SetCW must take exactly four doubles
// to replace this one.
PENDING void VESSEL::SetCW(double, double, double, double) { Pending("VESSEL::SetCW"); }
PENDING void VESSEL::SetWingAspect(double) { Pending("VESSEL::SetWingAspect"); }
PENDING void VESSEL::SetWingEffectiveness(double) { Pending("VESSEL::SetWingEffectiveness"); }
PENDING void VESSEL::SetCrossSections(const VECTOR3&) { Pending("VESSEL::SetCrossSections"); }
// The output reference is never written, but no caller can read a stale value from it, since
// control does not come back.
PENDING void VESSEL::GetCrossSections(VECTOR3&) const { Pending("VESSEL::GetCrossSections"); }
PENDING void VESSEL::SetRotDrag(const VECTOR3&) { Pending("VESSEL::SetRotDrag"); }
PENDING void VESSEL::SetPitchMomentScale(double) { Pending("VESSEL::SetPitchMomentScale"); }
PENDING double VESSEL::GetPitchMomentScale() const { Pending("VESSEL::GetPitchMomentScale"); }
PENDING void VESSEL::SetBankMomentScale(double) { Pending("VESSEL::SetBankMomentScale"); }
PENDING double VESSEL::GetBankMomentScale() const { Pending("VESSEL::GetBankMomentScale"); }
PENDING void VESSEL::SetPMI(const VECTOR3&) { Pending("VESSEL::SetPMI"); }
PENDING void VESSEL::GetPMI(VECTOR3&) const { Pending("VESSEL::GetPMI"); }
PENDING void VESSEL::SetTrimScale(double) { Pending("VESSEL::SetTrimScale"); }
// A stub covers one parameter list only. This one stands for the form with three points; an
// overload with other parameters needs a definition of its own.
PENDING void VESSEL::SetTouchdownPoints(const VECTOR3&, const VECTOR3&, const VECTOR3&) { Pending("VESSEL::SetTouchdownPoints"); }
PENDING void VESSEL::EnableTransponder(bool) { Pending("VESSEL::EnableTransponder"); }
PENDING void VESSEL::SetMaxWheelbrakeForce(double) { Pending("VESSEL::SetMaxWheelbrakeForce"); }
// The coefficient function is neither called nor stored. The program stops before an airfoil
// handle exists, so a module can't go on with an invalid one.
PENDING AIRFOILHANDLE VESSEL::CreateAirfoil3(AIRFOIL_ORIENTATION, const VECTOR3&, AirfoilCoeffFuncEx, void*, double, double, double) { Pending("VESSEL::CreateAirfoil3"); }
PENDING CTRLSURFHANDLE VESSEL::CreateControlSurface2(AIRCTRL_TYPE, double, double, const VECTOR3&, int, UINT) { Pending("VESSEL::CreateControlSurface2"); }
PENDING void VESSEL::SetControlSurfaceLevel(AIRCTRL_TYPE, double) { Pending("VESSEL::SetControlSurfaceLevel"); }
PENDING double VESSEL::GetControlSurfaceLevel(AIRCTRL_TYPE) const { Pending("VESSEL::GetControlSurfaceLevel"); }
PENDING PROPELLANT_HANDLE VESSEL::CreatePropellantResource(double, double, double) { Pending("VESSEL::CreatePropellantResource"); }
// Stopping differs from returning 0 here: a loop over the count would take 0 for a vessel without
// propellant and quietly skip its work.
PENDING DWORD VESSEL::GetPropellantCount() const { Pending("VESSEL::GetPropellantCount"); }
PENDING PROPELLANT_HANDLE VESSEL::GetPropellantHandleByIndex(DWORD) const { Pending("VESSEL::GetPropellantHandleByIndex"); }
PENDING double VESSEL::GetPropellantMass(PROPELLANT_HANDLE) const { Pending("VESSEL::GetPropellantMass"); }
PENDING void VESSEL::SetPropellantMass(PROPELLANT_HANDLE, double) { Pending("VESSEL::SetPropellantMass"); }
PENDING double VESSEL::GetPropellantMaxMass(PROPELLANT_HANDLE) const { Pending("VESSEL::GetPropellantMaxMass"); }
PENDING double VESSEL::GetTotalPropellantMass() const { Pending("VESSEL::GetTotalPropellantMass"); }
// The propellant handle among the arguments comes from CreatePropellantResource, so a module that
// makes its own tank first stops there while both are pending.
PENDING THRUSTER_HANDLE VESSEL::CreateThruster(const VECTOR3&, const VECTOR3&, double, PROPELLANT_HANDLE, double, double, double) { Pending("VESSEL::CreateThruster"); }
PENDING DWORD VESSEL::GetThrusterCount() const { Pending("VESSEL::GetThrusterCount"); }
PENDING THRUSTER_HANDLE VESSEL::GetThrusterHandleByIndex(DWORD) const { Pending("VESSEL::GetThrusterHandleByIndex"); }
PENDING void VESSEL::SetThrusterMax0(THRUSTER_HANDLE, double) { Pending("VESSEL::SetThrusterMax0"); }
PENDING double VESSEL::GetThrusterMax0(THRUSTER_HANDLE) const { Pending("VESSEL::GetThrusterMax0"); }
PENDING void VESSEL::SetThrusterLevel(THRUSTER_HANDLE, double) { Pending("VESSEL::SetThrusterLevel"); }
// The getter and the setter above are separate symbols. Once only one of them has a real body, the
// other still stops the program.
PENDING double VESSEL::GetThrusterLevel(THRUSTER_HANDLE) const { Pending("VESSEL::GetThrusterLevel"); }
PENDING THGROUP_HANDLE VESSEL::CreateThrusterGroup(THRUSTER_HANDLE*, int, THGROUP_TYPE) { Pending("VESSEL::CreateThrusterGroup"); }
PENDING THGROUP_HANDLE VESSEL::GetThrusterGroupHandle(THGROUP_TYPE) const { Pending("VESSEL::GetThrusterGroupHandle"); }
// This overload and the next print the same text, as the string leaves out the parameters. A
// debugger or core dump tells which one was called.
PENDING DWORD VESSEL::GetGroupThrusterCount(THGROUP_HANDLE) const { Pending("VESSEL::GetGroupThrusterCount"); }
PENDING DWORD VESSEL::GetGroupThrusterCount(THGROUP_TYPE) const { Pending("VESSEL::GetGroupThrusterCount"); }
PENDING DWORD VESSEL::GetThrusterGroupCount() const { Pending("VESSEL::GetThrusterGroupCount"); }
// Handle and group type are two overloads with separate symbols, so a real body for one does not
// serve calls to the other.
PENDING void VESSEL::SetThrusterGroupLevel(THGROUP_HANDLE, double) { Pending("VESSEL::SetThrusterGroupLevel"); }
PENDING void VESSEL::SetThrusterGroupLevel(THGROUP_TYPE, double) { Pending("VESSEL::SetThrusterGroupLevel"); }
PENDING double VESSEL::GetThrusterGroupLevel(THGROUP_HANDLE) const { Pending("VESSEL::GetThrusterGroupLevel"); }
PENDING double VESSEL::GetThrusterGroupLevel(THGROUP_TYPE) const { Pending("VESSEL::GetThrusterGroupLevel"); }
// A force can't be dropped unnoticed: the call ends the run instead of letting the vessel move
// without it.
PENDING void VESSEL::AddForce(const VECTOR3&, const VECTOR3&) { Pending("VESSEL::AddForce"); }
PENDING double VESSEL::GetAltitude() const { Pending("VESSEL::GetAltitude"); }
PENDING double VESSEL::GetCOG_elev() const { Pending("VESSEL::GetCOG_elev"); }
PENDING double VESSEL::GetAirspeed() const { Pending("VESSEL::GetAirspeed"); }
// The bool would tell the caller whether the vector is valid, but neither is delivered; even a
// caller that handles false is stopped.
PENDING bool VESSEL::GetShipAirspeedVector(VECTOR3&) const { Pending("VESSEL::GetShipAirspeedVector"); }
PENDING bool VESSEL::GetHorizonAirspeedVector(VECTOR3&) const { Pending("VESSEL::GetHorizonAirspeedVector"); }
PENDING bool VESSEL::GroundContact() const { Pending("VESSEL::GroundContact"); }
PENDING double VESSEL::GetAtmDensity() const { Pending("VESSEL::GetAtmDensity"); }
PENDING double VESSEL::GetAtmPressure() const { Pending("VESSEL::GetAtmPressure"); }
PENDING double VESSEL::GetMachNumber() const { Pending("VESSEL::GetMachNumber"); }
PENDING void VESSEL::GetAngularVel(VECTOR3&) const { Pending("VESSEL::GetAngularVel"); }
PENDING void VESSEL::SetAngularVel(const VECTOR3&) { Pending("VESSEL::SetAngularVel"); }
// The matrix is left untouched, and so is the one handed to SetRotationMatrix below.
PENDING void VESSEL::GetRotationMatrix(MATRIX3&) const { Pending("VESSEL::GetRotationMatrix"); }
PENDING void VESSEL::SetRotationMatrix(const MATRIX3&) { Pending("VESSEL::SetRotationMatrix"); }
PENDING void VESSEL::GetGlobalPos(VECTOR3&) const { Pending("VESSEL::GetGlobalPos"); }
PENDING void VESSEL::GetGlobalVel(VECTOR3&) const { Pending("VESSEL::GetGlobalVel"); }
// The object handle is not checked, so a null or unknown one stops with the same message as a good
// one.
PENDING void VESSEL::GetRelativePos(OBJHANDLE, VECTOR3&) const { Pending("VESSEL::GetRelativePos"); }
PENDING void VESSEL::GetRelativeVel(OBJHANDLE, VECTOR3&) const { Pending("VESSEL::GetRelativeVel"); }
PENDING OBJHANDLE VESSEL::GetSurfaceRef() const { Pending("VESSEL::GetSurfaceRef"); }
PENDING OBJHANDLE VESSEL::GetGravityRef() const { Pending("VESSEL::GetGravityRef"); }
PENDING void VESSEL::Global2Local(const VECTOR3&, VECTOR3&) const { Pending("VESSEL::Global2Local"); }
PENDING void VESSEL::Local2Global(const VECTOR3&, VECTOR3&) const { Pending("VESSEL::Local2Global"); }
PENDING void VESSEL::Local2Rel(const VECTOR3&, VECTOR3&) const { Pending("VESSEL::Local2Rel"); }
PENDING void VESSEL::GlobalRot(const VECTOR3&, VECTOR3&) const { Pending("VESSEL::GlobalRot"); }
PENDING DWORD VESSEL::GetADCtrlMode() const { Pending("VESSEL::GetADCtrlMode"); }
PENDING void VESSEL::SetADCtrlMode(DWORD) { Pending("VESSEL::SetADCtrlMode"); }
PENDING void VESSEL::GetStatus(VESSELSTATUS&) const { Pending("VESSEL::GetStatus"); }
// The untyped pointer is never looked into, so the status version the caller put there plays no
// part in this stub.
PENDING void VESSEL::GetStatusEx(void*) const { Pending("VESSEL::GetStatusEx"); }
PENDING void VESSEL::DefSetState(const VESSELSTATUS*) { Pending("VESSEL::DefSetState"); }
PENDING void VESSEL::DefSetStateEx(const void*) { Pending("VESSEL::DefSetStateEx"); }
PENDING ATTACHMENTHANDLE VESSEL::CreateAttachment(bool, const VECTOR3&, const VECTOR3&, const VECTOR3&, const char*, bool) { Pending("VESSEL::CreateAttachment"); }
PENDING bool VESSEL::DelAttachment(ATTACHMENTHANDLE) { Pending("VESSEL::DelAttachment"); }
// This is const although it sets something, and so are AttachChild and DetachChild. A real
// definition has to keep that const to take over.
PENDING bool VESSEL::SetAttachmentParams(ATTACHMENTHANDLE, const VECTOR3&, const VECTOR3&, const VECTOR3&) const { Pending("VESSEL::SetAttachmentParams"); }
PENDING void VESSEL::GetAttachmentParams(ATTACHMENTHANDLE, VECTOR3&, VECTOR3&, VECTOR3&) const { Pending("VESSEL::GetAttachmentParams"); }
PENDING const char* VESSEL::GetAttachmentId(ATTACHMENTHANDLE) const { Pending("VESSEL::GetAttachmentId"); }
PENDING OBJHANDLE VESSEL::GetAttachmentStatus(ATTACHMENTHANDLE) const { Pending("VESSEL::GetAttachmentStatus"); }
PENDING DWORD VESSEL::AttachmentCount(bool) const { Pending("VESSEL::AttachmentCount"); }
PENDING DWORD VESSEL::GetAttachmentIndex(ATTACHMENTHANDLE) const { Pending("VESSEL::GetAttachmentIndex"); }
PENDING ATTACHMENTHANDLE VESSEL::GetAttachmentHandle(bool, DWORD) const { Pending("VESSEL::GetAttachmentHandle"); }
PENDING bool VESSEL::AttachChild(OBJHANDLE, ATTACHMENTHANDLE, ATTACHMENTHANDLE) const { Pending("VESSEL::AttachChild"); }
PENDING bool VESSEL::DetachChild(ATTACHMENTHANDLE, double) const { Pending("VESSEL::DetachChild"); }
PENDING DOCKHANDLE VESSEL::CreateDock(const VECTOR3&, const VECTOR3&, const VECTOR3&) { Pending("VESSEL::CreateDock"); }
PENDING UINT VESSEL::DockCount() const { Pending("VESSEL::DockCount"); }
PENDING DOCKHANDLE VESSEL::GetDockHandle(UINT) const { Pending("VESSEL::GetDockHandle"); }
PENDING OBJHANDLE VESSEL::GetDockStatus(DOCKHANDLE) const { Pending("VESSEL::GetDockStatus"); }
PENDING int VESSEL::Dock(OBJHANDLE, UINT, UINT, UINT) const { Pending("VESSEL::Dock"); }
// The const on the handle parameter is not part of the signature, so a real definition may leave
// it out and still match. The const after the parentheses does count.
PENDING bool VESSEL::Undock(UINT, const OBJHANDLE) const { Pending("VESSEL::Undock"); }
// AddMesh comes as two overloads, by mesh handle and by file name, with one message between them.
// InsertMesh below follows the same pattern.
PENDING UINT VESSEL::AddMesh(MESHHANDLE, const VECTOR3*) const { Pending("VESSEL::AddMesh"); }
PENDING UINT VESSEL::AddMesh(const char*, const VECTOR3*) const { Pending("VESSEL::AddMesh"); }
PENDING UINT VESSEL::InsertMesh(MESHHANDLE, UINT, const VECTOR3*) const { Pending("VESSEL::InsertMesh"); }
PENDING UINT VESSEL::InsertMesh(const char*, UINT, const VECTOR3*) const { Pending("VESSEL::InsertMesh"); }
PENDING bool VESSEL::DelMesh(UINT, bool) const { Pending("VESSEL::DelMesh"); }
PENDING void VESSEL::ClearMeshes(bool) const { Pending("VESSEL::ClearMeshes"); }
PENDING UINT VESSEL::GetMeshCount() const { Pending("VESSEL::GetMeshCount"); }
PENDING MESHHANDLE VESSEL::GetMeshTemplate(UINT) const { Pending("VESSEL::GetMeshTemplate"); }
PENDING DEVMESHHANDLE VESSEL::GetMesh(VISHANDLE, UINT) const { Pending("VESSEL::GetMesh"); }
PENDING void VESSEL::SetMeshVisibilityMode(UINT, WORD) const { Pending("VESSEL::SetMeshVisibilityMode"); }
PENDING WORD VESSEL::GetMeshVisibilityMode(UINT) const { Pending("VESSEL::GetMeshVisibilityMode"); }
PENDING bool VESSEL::MeshgroupTransform(VISHANDLE, const MESHGROUP_TRANSFORM&) const { Pending("VESSEL::MeshgroupTransform"); }
// Any number returned here could be taken for a real animation and passed on to
// AddAnimationComponent, so there is no neutral value to give back.
PENDING UINT VESSEL::CreateAnimation(double) const { Pending("VESSEL::CreateAnimation"); }
// The transform pointer is neither kept nor freed, so its ownership stays open until a real
// definition settles it.
PENDING ANIMATIONCOMPONENT_HANDLE VESSEL::AddAnimationComponent(UINT, double, double, MGROUP_TRANSFORM*, ANIMATIONCOMPONENT_HANDLE) const { Pending("VESSEL::AddAnimationComponent"); }
PENDING bool VESSEL::SetAnimation(UINT, double) const { Pending("VESSEL::SetAnimation"); }
PENDING double VESSEL::GetAnimation(UINT) const { Pending("VESSEL::GetAnimation"); }
PENDING UINT VESSEL::GetAnimationCount() const { Pending("VESSEL::GetAnimationCount"); }
PENDING void VESSEL::AddBeacon(BEACONLIGHTSPEC*) { Pending("VESSEL::AddBeacon"); }
PENDING bool VESSEL::DelBeacon(BEACONLIGHTSPEC*) { Pending("VESSEL::DelBeacon"); }
// A null result would read as the absence of a beacon at that index, which is a different answer
// from stopping.
PENDING const BEACONLIGHTSPEC* VESSEL::GetBeacon(DWORD) const { Pending("VESSEL::GetBeacon"); }
PENDING void VESSEL::SetCameraOffset(const VECTOR3&) const { Pending("VESSEL::SetCameraOffset"); }
PENDING void VESSEL::GetCameraOffset(VECTOR3&) const { Pending("VESSEL::GetCameraOffset"); }
PENDING void VESSEL::SetCameraDefaultDirection(const VECTOR3&) const { Pending("VESSEL::SetCameraDefaultDirection"); }
PENDING void VESSEL::GetCameraDefaultDirection(VECTOR3&) const { Pending("VESSEL::GetCameraDefaultDirection"); }
PENDING void VESSEL::SetCameraShiftRange(const VECTOR3&, const VECTOR3&, const VECTOR3&) const { Pending("VESSEL::SetCameraShiftRange"); }
PENDING void VESSEL::SaveDefaultState(FILEHANDLE) const { Pending("VESSEL::SaveDefaultState"); }
PENDING void VESSEL::ParseScenarioLineEx(char*, void*) const { Pending("VESSEL::ParseScenarioLineEx"); }

// From here on the stubs are free functions. Their symbols are built from name and parameter types
// alone, with no class and no trailing const to match.
PENDING void oapiGetGlobalPos(OBJHANDLE, VECTOR3*) { Pending("oapiGetGlobalPos"); }
PENDING void oapiGetGlobalVel(OBJHANDLE, VECTOR3*) { Pending("oapiGetGlobalVel"); }
PENDING void oapiGetRotationMatrix(OBJHANDLE, MATRIX3*) { Pending("oapiGetRotationMatrix"); }
PENDING double oapiGetEmptyMass(OBJHANDLE) { Pending("oapiGetEmptyMass"); }
PENDING void oapiSetEmptyMass(OBJHANDLE, double) { Pending("oapiSetEmptyMass"); }
PENDING double oapiGetSize(OBJHANDLE) { Pending("oapiGetSize"); }
PENDING BOOL oapiGetFocusShipAirspeedVector(VECTOR3*) { Pending("oapiGetFocusShipAirspeedVector"); }
// OapiVisual.cpp has a strong definition with this one parameter, which wins when both are linked.
// Its overload with a callback is a separate symbol and calls this one.
PENDING MESHHANDLE oapiLoadMeshGlobal(const char*) { Pending("oapiLoadMeshGlobal"); }
PENDING MESHHANDLE oapiLoadMesh(const char*) { Pending("oapiLoadMesh"); }
// This stub and its neighbours from oapiLoadMesh to oapiObjectVisualPtr also have strong
// definitions in OapiVisual.cpp, so these bodies run only in a build without that file.
PENDING void oapiDeleteMesh(MESHHANDLE) { Pending("oapiDeleteMesh"); }
PENDING DWORD oapiMeshGroupCount(MESHHANDLE) { Pending("oapiMeshGroupCount"); }
PENDING VISHANDLE* oapiObjectVisualPtr(OBJHANDLE) { Pending("oapiObjectVisualPtr"); }
// The strong versions of this call and of the three oapiVC functions below are in OapiUi.cpp; they
// warn about a missing cockpit vessel instead of stopping.
PENDING void oapiCameraSetCockpitDir(double, double, bool) { Pending("oapiCameraSetCockpitDir"); }
PENDING void oapiVCSetNeighbours(int, int, int, int) { Pending("oapiVCSetNeighbours"); }
PENDING void oapiVCRegisterHUD(const VCHUDSPEC*) { Pending("oapiVCRegisterHUD"); }
PENDING void oapiVCRegisterMFD(int, const VCMFDSPEC*) { Pending("oapiVCRegisterMFD"); }
PENDING void oapiOpenInputBox(const char*, InputBoxCallback, const char*, int, void*) {
    Pending("oapiOpenInputBox");
}
PENDING double oapiGetInducedDrag(double, double, double) { Pending("oapiGetInducedDrag"); }
PENDING double oapiGetWaveDrag(double, double, double, double, double) { Pending("oapiGetWaveDrag"); }
// C linkage makes the symbol the bare name, so the parameters take no part in the match. A real
// TextOutA needs C linkage as well, from its own or an earlier declaration.
extern "C" PENDING BOOL TextOutA(HDC, int, int, const char*, int) { Pending("TextOutA"); }
