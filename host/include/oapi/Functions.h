// The oapi... free functions, by family. Every one is defined in libhost:
// what a headless host can do it does with the function's documented meaning;
// the rest (drawing, dialogs, sound of the simulator's own, the planetarium)
// it accepts without effect and logs once. The README's survey lists which.
#pragma once

#include <vector>

#include "oapi/Classes.h"
#include "oapi/CockpitTypes.h"
#include "oapi/FlightTypes.h"
#include "oapi/Handles.h"
#include "oapi/MeshTypes.h"

// Declares the calls through which a module asks the simulator about its world and changes it. A
// module first obtains an opaque handle, by name, by index or from a create or load call, and then
// passes it to the calls that read or change that object. Results come back as return values or
// through pointers and references the caller supplies. Several families work in pairs (create and
// release, open and close, register and unregister), and the handle or number from the first call
// is needed for the second. Overloads are told apart by argument count, constness or handle type,
// so changing one signature can redirect existing calls without an error.
struct lua_State;
// An incomplete type is enough because the header merely passes pointers to vectors of it. A
// module can hold such a pointer and hand it on, but cannot create, index or delete the vector
// itself.
struct ElevationTile;

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wignored-qualifiers"  // const handles, as the simulator has them
#endif

// --- Start-up glue and the host's version.
// The module's instance handle at load (the simulator's own start-up glue).
OAPIFUNC void InitLib(HINSTANCE hModule);
// "Mmm dd yyyy" -> (yyyy mod 100) * 10000 + month * 100 + dd; 0 for an unreadable text.
OAPIFUNC int Date2Int(const char* date);
OAPIFUNC int oapiGetOrbiterVersion();
OAPIFUNC int oapiGetModuleVersion();
OAPIFUNC HINSTANCE oapiGetOrbiterInstance();
OAPIFUNC const char* oapiGetCmdLine();
// The third pointer defaults to null, so a caller interested in the size alone passes two
// addresses.
OAPIFUNC void oapiGetViewportSize(DWORD* width, DWORD* height, DWORD* bitsPerPixel = 0);
OAPIFUNC void oapiRegisterModule(oapi::Module* module);
// The value with an SI prefix, as the simulator's displays show numbers.
OAPIFUNC void FormatValue(char* buf, int size, double value, int precision = 4);

// Where the simulator's declaration takes char* for a text the call only
// reads, const char* overloads stand beside it (for two texts, every mix of
// the two), so that a literal needs no cast; a module written for the
// simulator calls the char* one as before.

// --- The debug line and the log.
OAPIFUNC char* oapiDebugString();  // 256 writable bytes shown at the bottom of the screen
// Takes a finished text: there are no further arguments, so numbers must be formatted into it
// beforehand. The form without arguments hands out the buffer instead, for code that prints
// straight into it.
OAPIFUNC void oapiDebugString(const char* text);
// Adds a line to the simulator's log; while a scenario block is being read, the
// host names the file and line being read.
OAPIFUNC void oapiWriteLog(char* line);
// A literal or a const char* can bind to this overload alone. A char array or char* prefers the
// one above, because that match adds no const.
OAPIFUNC void oapiWriteLog(const char* line);
// The variadic arguments are not converted to what the format expects: a float arrives as a
// double, a std::string needs c_str() and a VECTOR3 its three components separately. A text that
// may itself contain a percent sign belongs in an argument for %s, not in the format.
OAPIFUNC void oapiWriteLogV(const char* format, ...);
// Normally reached through the macro below, which fills in the first three arguments. It returns
// nothing, so a caller that cannot go on must still leave by its own return.
OAPIFUNC void __writeLogError(const char* function, const char* file, int line, const char* format,
                              ...);
// This has to be a macro: inside a function, __LINE__ and __FUNCTION__ would name the wrapper
// rather than the caller. The ## drops the comma when no arguments follow the format, so
// oapiWriteLogError("no mesh") passes exactly four arguments. The missing semicolon lets it stand
// like an ordinary call before an else.
#define oapiWriteLogError(format, ...) \
    __writeLogError(__FUNCTION__, __FILE__, __LINE__, format, ##__VA_ARGS__)
OAPIFUNC void oapiAddNotification(int type, const char* title, const char* content = "");

// --- Objects: vessels, celestial bodies, surface bases.
OAPIFUNC OBJHANDLE oapiGetObjectByName(char* name);  // vessels and bodies
OAPIFUNC OBJHANDLE oapiGetObjectByName(const char* name);
OAPIFUNC OBJHANDLE oapiGetObjectByIndex(int index);
// The count is unsigned, so with no objects count - 1 is 4294967295, not -1. Loop upwards while i
// < count, and convert i for the signed index of oapiGetObjectByIndex.
OAPIFUNC DWORD oapiGetObjectCount();
// The codes are plain values, not bits: OBJTP_STAR (3) contains the bit of OBJTP_CBODY (2), so
// compare with == and not with &. The numbering also has gaps, from 4 to 10 and from 10 to 20.
OAPIFUNC int oapiGetObjectType(OBJHANDLE hObj);  // OBJTP_...
// The pointer is untyped because the value's type depends on what, one of the OBJPRM_ codes. The
// caller must cast to the type that belongs to that code, as the compiler cannot notice a wrong
// one. The const makes the value read-only.
OAPIFUNC const void* oapiGetObjectParam(OBJHANDLE hObj, DWORD what);
// The size is that of the whole buffer: char name[64] is passed with 64 and has room for 63
// characters and the terminator.
OAPIFUNC void oapiGetObjectName(OBJHANDLE hObj, char* name, int size);  // bounded, terminated
OAPIFUNC const char* oapiGetObjectFileName(OBJHANDLE hObj);
OAPIFUNC OBJHANDLE oapiGetVesselByName(char* name);
OAPIFUNC OBJHANDLE oapiGetVesselByName(const char* name);
OAPIFUNC OBJHANDLE oapiGetVesselByIndex(int index);
OAPIFUNC DWORD oapiGetVesselCount();
// Vessels, bodies and bases share the type OBJHANDLE, so the compiler accepts a planet where a
// parameter is called hVessel. Code that holds a handle of unknown kind should ask here before it
// uses the vessel calls.
OAPIFUNC bool oapiIsVessel(OBJHANDLE hObj);
OAPIFUNC VESSEL* oapiGetVesselInterface(OBJHANDLE hVessel);
OAPIFUNC OBJHANDLE oapiGetGbodyByName(char* name);
OAPIFUNC OBJHANDLE oapiGetGbodyByName(const char* name);
OAPIFUNC OBJHANDLE oapiGetGbodyByIndex(int index);
OAPIFUNC OBJHANDLE oapiGetGbodyParent(OBJHANDLE hBody);
OAPIFUNC OBJHANDLE oapiGetGbodyChild(OBJHANDLE hBody, DWORD index);
OAPIFUNC DWORD oapiGetGbodyCount();
OAPIFUNC CELBODY* oapiGetCelbodyInterface(OBJHANDLE hBody);
OAPIFUNC OBJHANDLE oapiGetBaseByName(OBJHANDLE hPlanet, char* name);
OAPIFUNC OBJHANDLE oapiGetBaseByName(OBJHANDLE hPlanet, const char* name);
OAPIFUNC OBJHANDLE oapiGetBaseByIndex(OBJHANDLE hPlanet, int index);
// The count belongs to one planet, so an index for oapiGetBaseByIndex must be checked against the
// count for the same hPlanet.
OAPIFUNC DWORD oapiGetBaseCount(OBJHANDLE hPlanet);
OAPIFUNC OBJHANDLE oapiGetBasePlanet(OBJHANDLE hBase);
OAPIFUNC void oapiGetBaseEquPos(OBJHANDLE hBase, double* lng, double* lat, double* rad = 0);
OAPIFUNC DWORD oapiGetBasePadCount(OBJHANDLE hBase);
OAPIFUNC bool oapiGetBasePadEquPos(OBJHANDLE hBase, DWORD pad, double* lng, double* lat,
                                   double* rad = 0);
OAPIFUNC bool oapiGetBasePadStatus(OBJHANDLE hBase, DWORD pad, int* status);
// The handle returned is of the kind the oapiGetNav... calls take, so a pad's radio is read in the
// same way as one obtained elsewhere.
OAPIFUNC NAVHANDLE oapiGetBasePadNav(OBJHANDLE hBase, DWORD pad);
// Unlike the vessel and body lookups, this one has no const char* overload. A string literal does
// not convert to char*, so pass a writable array such as char name[] = "...".
OAPIFUNC OBJHANDLE oapiGetStationByName(char* name);
OAPIFUNC OBJHANDLE oapiGetStationByIndex(int index);
OAPIFUNC DWORD oapiGetStationCount();

// --- Vessels made and removed, and the focus.
// Creates a vessel of a class (Config\Vessels\<class>.cfg) from a status; null when refused.
OAPIFUNC OBJHANDLE oapiCreateVessel(const char* name, const char* classname,
                                    const VESSELSTATUS& status);
// status points to a VESSELSTATUS2 (its version field says so).
OAPIFUNC OBJHANDLE oapiCreateVesselEx(const char* name, const char* classname, const void* status);
// The vessel leaves the world at once: its handle stops resolving and it leaves the
// vessel list; its object is destroyed after the current callback returns.
OAPIFUNC bool oapiDeleteVessel(OBJHANDLE hVessel, OBJHANDLE hAlternativeCameraTarget = 0);
OAPIFUNC OBJHANDLE oapiGetFocusObject();
OAPIFUNC OBJHANDLE oapiSetFocusObject(OBJHANDLE hVessel);  // returns the previous focus
OAPIFUNC VESSEL* oapiGetFocusInterface();

// --- Positions, masses and flight state of objects.
OAPIFUNC void oapiGetBarycentre(OBJHANDLE hObj, VECTOR3* bary);
OAPIFUNC double oapiGetSize(OBJHANDLE hObj);
OAPIFUNC double oapiGetMass(OBJHANDLE hObj);
OAPIFUNC void oapiGetGlobalPos(OBJHANDLE hObj, VECTOR3* pos);
OAPIFUNC void oapiGetGlobalVel(OBJHANDLE hObj, VECTOR3* vel);
OAPIFUNC void oapiGetRelativePos(OBJHANDLE hObj, OBJHANDLE hRef, VECTOR3* pos);
OAPIFUNC void oapiGetRelativeVel(OBJHANDLE hObj, OBJHANDLE hRef, VECTOR3* vel);
OAPIFUNC void oapiGetFocusGlobalPos(VECTOR3* pos);
OAPIFUNC void oapiGetFocusGlobalVel(VECTOR3* vel);
OAPIFUNC void oapiGetFocusRelativePos(OBJHANDLE hRef, VECTOR3* pos);
OAPIFUNC void oapiGetFocusRelativeVel(OBJHANDLE hRef, VECTOR3* vel);
OAPIFUNC double oapiGetEmptyMass(OBJHANDLE hVessel);
OAPIFUNC void oapiSetEmptyMass(OBJHANDLE hVessel, double mass);
OAPIFUNC double oapiGetFuelMass(OBJHANDLE hVessel);
OAPIFUNC double oapiGetMaxFuelMass(OBJHANDLE hVessel);
OAPIFUNC PROPELLANT_HANDLE oapiGetPropellantHandle(OBJHANDLE hVessel, DWORD index);
// No vessel is passed: the propellant handle alone identifies the tank. oapiGetFuelMass, by
// contrast, asks about a vessel as a whole.
OAPIFUNC double oapiGetPropellantMass(PROPELLANT_HANDLE ph);
OAPIFUNC double oapiGetPropellantMaxMass(PROPELLANT_HANDLE ph);
OAPIFUNC DOCKHANDLE oapiGetDockHandle(OBJHANDLE hVessel, UINT index);
// The answer is an object handle and not a state code, so it is not to be compared with numbered
// states.
OAPIFUNC OBJHANDLE oapiGetDockStatus(DOCKHANDLE dock);
OAPIFUNC void oapiSetAutoCapture(DOCKHANDLE dock, bool enable);
// Leads back from a dock to the vessel that has it, the opposite direction to oapiGetDockHandle.
// oapiGetDockStatus on the same handle concerns the other side of the dock.
OAPIFUNC OBJHANDLE oapiGetDockOwner(DOCKHANDLE dock);
OAPIFUNC BOOL oapiGetAltitude(OBJHANDLE hVessel, double* alt);
// The mode settles what the height is measured from. For a vessel 3000 m above the mean radius
// over ground 1200 m high, ALTMODE_MEANRAD means 3000 and ALTMODE_GROUND 1800. A plain int does
// not convert to the enum, so name the mode.
OAPIFUNC BOOL oapiGetAltitude(OBJHANDLE hVessel, AltitudeMode mode, double* alt);
OAPIFUNC BOOL oapiGetPitch(OBJHANDLE hVessel, double* pitch);
OAPIFUNC BOOL oapiGetBank(OBJHANDLE hVessel, double* bank);
// Compass heading of a vessel's forward axis [rad, 0 to 2 pi from north toward east];
// FALSE for an object that is not a vessel.
OAPIFUNC BOOL oapiGetHeading(OBJHANDLE hVessel, double* heading);
OAPIFUNC BOOL oapiGetFocusAltitude(double* alt);
OAPIFUNC BOOL oapiGetFocusPitch(double* pitch);
OAPIFUNC BOOL oapiGetFocusBank(double* bank);
OAPIFUNC BOOL oapiGetFocusHeading(double* heading);
OAPIFUNC BOOL oapiGetGroundspeed(OBJHANDLE hVessel, double* speed);
OAPIFUNC bool oapiGetGroundspeedVector(OBJHANDLE hVessel, REFFRAME frame, VECTOR3* vel);
OAPIFUNC BOOL oapiGetAirspeed(OBJHANDLE hVessel, double* speed);
// Naming the frame makes this the general form: FRAME_HORIZON asks for what the two-argument
// overload gives, and FRAME_LOCAL for what oapiGetShipAirspeedVector gives. Vectors from different
// frames must not be added or compared by component.
OAPIFUNC bool oapiGetAirspeedVector(OBJHANDLE hVessel, REFFRAME frame, VECTOR3* vel);
OAPIFUNC BOOL oapiGetAirspeedVector(OBJHANDLE hVessel, VECTOR3* speedvec);      // horizon frame
OAPIFUNC BOOL oapiGetShipAirspeedVector(OBJHANDLE hVessel, VECTOR3* speedvec);  // vessel frame
OAPIFUNC BOOL oapiGetFocusAirspeed(double* speed);
OAPIFUNC BOOL oapiGetFocusAirspeedVector(VECTOR3* speedvec);
OAPIFUNC BOOL oapiGetFocusShipAirspeedVector(VECTOR3* speedvec);  // focus vessel's own frame
OAPIFUNC BOOL oapiGetEquPos(OBJHANDLE hVessel, double* lng, double* lat, double* radius);
OAPIFUNC BOOL oapiGetFocusEquPos(double* lng, double* lat, double* radius);
OAPIFUNC void oapiGetAtm(OBJHANDLE hVessel, ATMPARAM* prm, OBJHANDLE* hAtmRef = 0);
OAPIFUNC void oapiGetAtmPressureDensity(OBJHANDLE hVessel, double* pressure, double* density);
OAPIFUNC void oapiGetFocusAtmPressureDensity(double* pressure, double* density);
// Main and retro share one signed field of ENGINESTATUS: main = 0.5 is the main engines at half
// level, main = -0.5 the retro engines at half level. Code that wants a main level must therefore
// test the sign first.
OAPIFUNC void oapiGetEngineStatus(OBJHANDLE hVessel, ENGINESTATUS* es);
OAPIFUNC void oapiGetFocusEngineStatus(ENGINESTATUS* es);
OAPIFUNC void oapiSetEngineLevel(OBJHANDLE hVessel, ENGINETYPE engine, double level);
// The mode is an int, but its numbers agree with ATTITUDEMODE and with the RCS_ constants: 0 off,
// 1 rotation, 2 translation. The enumerators convert to int, so either set can be compared with
// the result or passed to oapiSetAttitudeMode.
OAPIFUNC int oapiGetAttitudeMode(OBJHANDLE hVessel);
OAPIFUNC int oapiToggleAttitudeMode(OBJHANDLE hVessel);
OAPIFUNC bool oapiSetAttitudeMode(OBJHANDLE hVessel, int mode);
OAPIFUNC int oapiGetFocusAttitudeMode();
OAPIFUNC int oapiToggleFocusAttitudeMode();
OAPIFUNC bool oapiSetFocusAttitudeMode(int mode);

// --- Frames.
OAPIFUNC void oapiGetRotationMatrix(OBJHANDLE hObj, MATRIX3* mat);
// In this call and its inverse below, the source comes before the destination, so the order of
// glob and loc is reversed between them. The const on the source catches a swap only when the
// caller's own source variable is const.
OAPIFUNC void oapiGlobalToLocal(OBJHANDLE hObj, const VECTOR3* glob, VECTOR3* loc);
// A point takes in the object's position as well as its attitude. For a direction or a velocity
// difference use the matrix of oapiGetRotationMatrix alone, or the position would be added to it.
OAPIFUNC void oapiLocalToGlobal(OBJHANDLE hObj, const VECTOR3* loc, VECTOR3* glob);
// Longitude comes before latitude, and all three coordinates are doubles, so a swap compiles
// silently. The last is a distance from the centre and not an altitude.
OAPIFUNC void oapiEquToLocal(OBJHANDLE hObj, double lng, double lat, double rad, VECTOR3* loc);
OAPIFUNC void oapiLocalToEqu(OBJHANDLE hObj, const VECTOR3& loc, double* lng, double* lat,
                             double* rad);
OAPIFUNC void oapiEquToGlobal(OBJHANDLE hObj, double lng, double lat, double rad, VECTOR3* glob);
OAPIFUNC void oapiGlobalToEqu(OBJHANDLE hObj, const VECTOR3& glob, double* lng, double* lat,
                              double* rad);
// Great-circle distance between two surface points [rad of arc].
OAPIFUNC double oapiOrthodome(double lng1, double lat1, double lng2, double lat2);

// --- Celestial bodies.
OAPIFUNC double oapiGetPlanetPeriod(OBJHANDLE hPlanet);
OAPIFUNC double oapiGetPlanetObliquity(OBJHANDLE hPlanet);
OAPIFUNC double oapiGetPlanetTheta(OBJHANDLE hPlanet);
OAPIFUNC void oapiGetPlanetObliquityMatrix(OBJHANDLE hPlanet, MATRIX3* mat);
OAPIFUNC double oapiGetPlanetCurrentRotation(OBJHANDLE hPlanet);
OAPIFUNC bool oapiPlanetHasAtmosphere(OBJHANDLE hPlanet);
OAPIFUNC void oapiGetPlanetAtmParams(OBJHANDLE hPlanet, double rad, ATMPARAM* prm);
// The argument count decides how height is meant: the three-argument form takes a distance from
// the centre, this one an altitude. For a body of radius 6371000 m, a point 10 km up is rad =
// 6381000 there and alt = 10000 here.
OAPIFUNC void oapiGetPlanetAtmParams(OBJHANDLE hPlanet, double alt, double lng, double lat,
                                     ATMPARAM* prm);
OAPIFUNC const ATMCONST* oapiGetPlanetAtmConstants(OBJHANDLE hPlanet);
OAPIFUNC VECTOR3 oapiGetGroundVector(OBJHANDLE hPlanet, double lng, double lat, int frame = 2);
// The default frame is 0 here but 2 in oapiGetGroundVector. Before ground and wind vectors are
// combined, pass the same frame to both calls, since leaving it out of both gives vectors in
// different frames.
OAPIFUNC VECTOR3 oapiGetWindVector(OBJHANDLE hPlanet, double lng, double lat, double alt,
                                   int frame = 0, double* windspeed = nullptr);
OAPIFUNC DWORD oapiGetPlanetJCoeffCount(OBJHANDLE hPlanet);
OAPIFUNC double oapiGetPlanetJCoeff(OBJHANDLE hPlanet, DWORD n);
OAPIFUNC ELEVHANDLE oapiElevationManager(OBJHANDLE hPlanet);
OAPIFUNC double oapiSurfaceElevation(OBJHANDLE hPlanet, double lng, double lat);
// The optional arguments are positional, so asking for the last one means spelling out those
// before it: (hPlanet, lng, lat, 0, 0, 0, &used) takes the level used without a cache or a normal.
OAPIFUNC double oapiSurfaceElevationEx(OBJHANDLE hPlanet, double lng, double lat, int level = 0,
                                       std::vector<ElevationTile>* cache = 0, VECTOR3* normal = 0,
                                       int* levelUsed = 0);
// Makes the cache that oapiSurfaceElevationEx accepts. The vector has to be made by the library
// because its element type is incomplete here.
OAPIFUNC std::vector<ElevationTile>* InitTileCache(int size = 2);
// Ends the life of a cache from InitTileCache. Use this rather than delete, which would need the
// full element type and would free the library's memory from the module. The pointer must not be
// used afterwards.
OAPIFUNC void ReleaseTileCache(std::vector<ElevationTile>* cache);

// --- Aerodynamics helpers, pure functions.
OAPIFUNC double oapiGetInducedDrag(double cl, double A, double e);
OAPIFUNC double oapiGetWaveDrag(double M, double M1, double M2, double M3, double cmax);

// --- Time.
OAPIFUNC double oapiGetSimTime();
OAPIFUNC double oapiGetSimStep();
OAPIFUNC double oapiGetSysTime();
OAPIFUNC double oapiGetSysStep();
OAPIFUNC double oapiGetSimMJD();
OAPIFUNC double oapiGetSysMJD();
// pmode joins two choices, free vessels in the low four bits and vessels under a superstructure in
// the next four. PROP_ORBITAL_FIXEDSURF | PROP_SORBITAL_DESTROY is 0x02 | 0x30 = 0x32. The default
// 0 is the ELEMENTS choice for both.
OAPIFUNC bool oapiSetSimMJD(double mjd, int pmode = 0);
// Seconds go in and days come out: two times 43200 s apart differ by 0.5 in the result.
OAPIFUNC double oapiTime2MJD(double simt);
OAPIFUNC double oapiGetTimeAcceleration();
OAPIFUNC void oapiSetTimeAcceleration(double warp);
OAPIFUNC double oapiGetFrameRate();
OAPIFUNC bool oapiGetPause();
OAPIFUNC void oapiSetPause(bool pause);
OAPIFUNC double oapiRand();  // uniform in [0, 1], from the host's seeded generator

// --- Navigation radios.
OAPIFUNC void oapiGetNavPos(NAVHANDLE hNav, VECTOR3* gpos);
OAPIFUNC DWORD oapiGetNavChannel(NAVHANDLE hNav);
OAPIFUNC float oapiGetNavFreq(NAVHANDLE hNav);
OAPIFUNC double oapiGetNavSignal(NAVHANDLE hNav, const VECTOR3& gpos);
OAPIFUNC float oapiGetNavRange(NAVHANDLE hNav);
OAPIFUNC DWORD oapiGetNavType(NAVHANDLE hNav);
// NAVDATA is a tagged union, so look at type before reading the rest: TRANSMITTER_ILS goes with
// ils, TRANSMITTER_VOR with vor. The members share storage, and reading vor.hPlanet from an ILS
// record would take a base's handle for a planet's.
OAPIFUNC int oapiGetNavData(NAVHANDLE hNav, NAVDATA* data);
OAPIFUNC int oapiGetNavDescr(NAVHANDLE hNav, char* descr, int maxlen);
OAPIFUNC bool oapiNavInRange(NAVHANDLE hNav, const VECTOR3& gpos);

// --- Scripting.
OAPIFUNC INTERPRETERHANDLE oapiCreateInterpreter();
OAPIFUNC int oapiDelInterpreter(INTERPRETERHANDLE hInterp);
OAPIFUNC bool oapiExecScriptCmd(INTERPRETERHANDLE hInterp, const char* cmd);
OAPIFUNC bool oapiAsyncScriptCmd(INTERPRETERHANDLE hInterp, const char* cmd);
// lua_State is merely declared here, so a module that works on the state includes Lua's own
// headers. Do not use the pointer after oapiDelInterpreter on the same interpreter.
OAPIFUNC lua_State* oapiGetLua(INTERPRETERHANDLE hInterp);

// --- Meshes, textures and materials.
OAPIFUNC VISHANDLE* oapiObjectVisualPtr(OBJHANDLE hObject);
OAPIFUNC MESHHANDLE oapiLoadMesh(const char* fname);
// Meshes\<fname>.msh, kept by the host; the callback runs on each load.
OAPIFUNC const MESHHANDLE oapiLoadMeshGlobal(const char* fname);
// The mesh is shared, while the callback runs again on later loads, so edits meant to happen once
// belong under firstload. Doubling the vertices without that test would leave them four times as
// large after a second load. There is no context argument, so a capturing lambda does not fit.
typedef void (*LoadMeshClbkFunc)(MESHHANDLE hMesh, bool firstload);
OAPIFUNC const MESHHANDLE oapiLoadMeshGlobal(const char* fname, LoadMeshClbkFunc onLoad);
OAPIFUNC const char* oapiGetMeshFilename(MESHHANDLE hMesh);
OAPIFUNC MESHHANDLE oapiCreateMesh(DWORD ngrp, MESHGROUP* grp);
OAPIFUNC void oapiDeleteMesh(MESHHANDLE hMesh);
OAPIFUNC DWORD oapiGetMeshFlags(MESHHANDLE hMesh);
OAPIFUNC DWORD oapiMeshGroupCount(MESHHANDLE hMesh);
OAPIFUNC MESHGROUP* oapiMeshGroup(MESHHANDLE hMesh, DWORD index);
// The declared type of the handle selects the overload, so keep a device mesh in a DEVMESHHANDLE
// variable and not in a generic pointer.
OAPIFUNC MESHGROUP* oapiMeshGroup(DEVMESHHANDLE hMesh, DWORD index);
OAPIFUNC MESHGROUPEX* oapiMeshGroupEx(MESHHANDLE hMesh, DWORD index);
OAPIFUNC DWORD oapiAddMeshGroup(MESHHANDLE hMesh, MESHGROUP* grp);
// nidx counts indices, not triangles: a square of two triangles has nvtx = 4 and nidx = 6. A WORD
// index reaches no further than vertex 65535.
OAPIFUNC bool oapiAddMeshGroupBlock(MESHHANDLE hMesh, DWORD grpidx, const NTVERTEX* vtx, DWORD nvtx,
                                    const WORD* idx, DWORD nidx);
OAPIFUNC int oapiGetMeshGroup(DEVMESHHANDLE hMesh, DWORD grpidx, GROUPREQUESTSPEC* grs);
OAPIFUNC int oapiEditMeshGroup(MESHHANDLE hMesh, DWORD grpidx, GROUPEDITSPEC* ges);
OAPIFUNC int oapiEditMeshGroup(DEVMESHHANDLE hMesh, DWORD grpidx, GROUPEDITSPEC* ges);
OAPIFUNC DWORD oapiMeshTextureCount(MESHHANDLE hMesh);
OAPIFUNC SURFHANDLE oapiGetTextureHandle(MESHHANDLE hMesh, DWORD texidx);
OAPIFUNC SURFHANDLE oapiLoadTexture(const char* fname, bool dynamic = false);
OAPIFUNC void oapiReleaseTexture(SURFHANDLE hTex);
OAPIFUNC bool oapiSetTexture(MESHHANDLE hMesh, DWORD texidx, SURFHANDLE tex);
OAPIFUNC bool oapiSetTexture(DEVMESHHANDLE hMesh, DWORD texidx, SURFHANDLE tex);
OAPIFUNC DWORD oapiMeshMaterialCount(MESHHANDLE hMesh);
OAPIFUNC MATERIAL* oapiMeshMaterial(MESHHANDLE hMesh, DWORD index);
// A device mesh's material is copied into the caller's mat, whereas the overload above returns a
// pointer to one. Changing mat afterwards has no effect on the mesh until it is passed to
// oapiSetMaterial.
OAPIFUNC int oapiMeshMaterial(DEVMESHHANDLE hMesh, DWORD index, MATERIAL* mat);
OAPIFUNC int oapiMeshMaterialEx(DEVMESHHANDLE hMesh, DWORD index, MatProp prop,
                                oapi::FVECTOR4* out);
OAPIFUNC DWORD oapiAddMaterial(MESHHANDLE hMesh, MATERIAL* mat);
OAPIFUNC bool oapiDeleteMaterial(MESHHANDLE hMesh, DWORD index);
OAPIFUNC int oapiSetMaterial(DEVMESHHANDLE hMesh, DWORD index, const MATERIAL* mat);
// Changes one property, passed as a four-component vector, so the other properties need not be
// read and written back as with a whole MATERIAL.
OAPIFUNC int oapiSetMaterialEx(DEVMESHHANDLE hMesh, DWORD index, MatProp prop,
                               const oapi::FVECTOR4* in);
OAPIFUNC bool oapiSetMeshProperty(MESHHANDLE hMesh, DWORD property, DWORD value);
OAPIFUNC bool oapiSetMeshProperty(DEVMESHHANDLE hMesh, DWORD property, DWORD value);
OAPIFUNC SURFHANDLE oapiRegisterExhaustTexture(char* name);
OAPIFUNC SURFHANDLE oapiRegisterReentryTexture(char* name);
OAPIFUNC SURFHANDLE oapiRegisterParticleTexture(char* name);
// The address is handed over, not the value, so the double must outlive its use by the stream. A
// member of the vessel object suits this; a local variable does not.
OAPIFUNC void oapiParticleSetLevelRef(PSTREAM_HANDLE ph, double* level);
OAPIFUNC void oapiSetShowGrapplePoints(bool show);
OAPIFUNC bool oapiGetShowGrapplePoints();

// --- Camera.
OAPIFUNC bool oapiCameraInternal();
// CAM_COCKPIT is 0, so the result used as a truth value is false in the cockpit. Compare it with
// the CAM_ constants instead.
OAPIFUNC int oapiCameraMode();
OAPIFUNC int oapiCockpitMode();
OAPIFUNC OBJHANDLE oapiCameraTarget();
OAPIFUNC int oapiVCPosition();
OAPIFUNC OBJHANDLE oapiCameraProxyGbody();
OAPIFUNC void oapiCameraGlobalPos(VECTOR3* gpos);
OAPIFUNC void oapiCameraGlobalDir(VECTOR3* gdir);
OAPIFUNC void oapiCameraRotationMatrix(MATRIX3* rmat);
OAPIFUNC double oapiCameraTargetDist();
OAPIFUNC double oapiCameraAzimuth();
OAPIFUNC double oapiCameraPolar();
OAPIFUNC double oapiCameraAperture();
OAPIFUNC void oapiCameraSetAperture(double aperture);
// This is a factor, while the two rotation calls below take a change: 2 is undone by 0.5 here, and
// 0.1 by -0.1 there.
OAPIFUNC void oapiCameraScaleDist(double factor);
OAPIFUNC void oapiCameraRotAzimuth(double change);
OAPIFUNC void oapiCameraRotPolar(double change);
OAPIFUNC void oapiCameraSetCockpitDir(double polar, double azimuth, bool transition = false);
OAPIFUNC void oapiCameraAttach(OBJHANDLE hObj, int mode);
OAPIFUNC bool oapiSetCameraMode(const CameraMode& mode);
OAPIFUNC bool oapiMoveGroundCamera(double forward, double right = 0, double up = 0);

// --- HUD and MFDs.
OAPIFUNC bool oapiSetHUDMode(int mode);
// HUDPARAM is a union, so fill the member that belongs to the mode: HUDorbit.hRef for HUD_ORBIT,
// HUDdocking.NavIdx for HUD_DOCKING. The same holds when reading it back with oapiGetHUDMode,
// where the returned mode tells which member applies.
OAPIFUNC bool oapiSetHUDMode(int mode, const HUDPARAM* prm);
OAPIFUNC int oapiGetHUDMode();
OAPIFUNC int oapiGetHUDMode(HUDPARAM* prm);
OAPIFUNC void oapiToggleHUDColour();
OAPIFUNC double oapiGetHUDIntensity();
OAPIFUNC void oapiSetHUDIntensity(double level);
OAPIFUNC void oapiIncHUDIntensity();
OAPIFUNC void oapiDecHUDIntensity();
OAPIFUNC void oapiRenderHUD(MESHHANDLE hMesh, SURFHANDLE* hTex);
// The mode comes first here, unlike the calls below that start with mfd, and both are ints.
// (MFD_MAP, MFD_LEFT) is (3, 0); swapped, it would mean MFD_NONE on MFD_USER2 and still compile.
OAPIFUNC void oapiOpenMFD(int mode, int mfd);
OAPIFUNC void oapiToggleMFD_on(int mfd);
OAPIFUNC int oapiGetMFDMode(int mfd);
OAPIFUNC double oapiSetMFDRefreshIntervalMultiplier(int mfd, double multiplier = 1.0);
OAPIFUNC int oapiBroadcastMFDMessage(int mode, int msg, void* data);
OAPIFUNC int oapiSendMFDKey(int mfd, DWORD key);
OAPIFUNC void oapiRefreshMFDButtons(int mfd, OBJHANDLE hVessel = 0);
OAPIFUNC bool oapiProcessMFDButton(int mfd, int button, int event);
OAPIFUNC const char* oapiMFDButtonLabel(int mfd, int button);
OAPIFUNC void oapiRegisterMFD(int mfd, const MFDSPEC& spec);
// This overload takes its specification by address and MFDSPEC goes by reference, so the & at the
// call goes with the type. EXTMFDSPEC adds the mesh group and the MFD_ flags to the position and
// button layout.
OAPIFUNC void oapiRegisterMFD(int mfd, const EXTMFDSPEC* spec);
OAPIFUNC void oapiRegisterExternMFD(ExternMFD* emfd, const MFDSPEC& spec);
OAPIFUNC bool oapiUnregisterExternMFD(ExternMFD* emfd);
// Keep the returned number, since oapiUnregisterMFDMode identifies the mode by it. MFDMODESPECEX
// has a context pointer before msgproc that MFDMODESPEC lacks, so the two structures cannot be
// cast into each other.
OAPIFUNC int oapiRegisterMFDMode(MFDMODESPECEX& spec);
OAPIFUNC int oapiRegisterMFDMode(MFDMODESPEC& spec);
OAPIFUNC bool oapiUnregisterMFDMode(int mode);
OAPIFUNC void oapiDisableMFDMode(int mode);
OAPIFUNC int oapiGetMFDModeSpecEx(char* name, MFDMODESPECEX** spec = 0);
OAPIFUNC int oapiGetMFDModeSpec(char* name, MFDMODESPEC** spec = 0);

// --- Panels and the virtual cockpit.
OAPIFUNC void oapiRegisterPanelBackground(HBITMAP hBmp,
                                          DWORD flag = PANEL_ATTACH_BOTTOM | PANEL_MOVEOUT_BOTTOM,
                                          DWORD ck = (DWORD)-1);
// With the defaults the area is neither redrawn nor reacts to the mouse. The mouse events are bits
// to combine, but the low redraw values are codes: PANEL_REDRAW_INIT (3) is not ALWAYS (1) and
// MOUSE (2) together. A drawing method is added to a code, as in PANEL_REDRAW_MOUSE |
// PANEL_REDRAW_SKETCHPAD = 0x2002.
OAPIFUNC void oapiRegisterPanelArea(int id, const RECT& pos, int draw_event = PANEL_REDRAW_NEVER,
                                    int mouse_event = PANEL_MOUSE_IGNORE,
                                    int bkmode = PANEL_MAP_NONE);
// The order left, right, top, bottom is that of PANEL_LEFT to PANEL_DOWN, the codes 0 to 3 that
// serve as directions in oapiSwitchPanel.
OAPIFUNC void oapiSetPanelNeighbours(int left, int right, int top, int bottom);
OAPIFUNC bool oapiBltPanelAreaBackground(int area_id, SURFHANDLE surf);
OAPIFUNC void oapiSetDefNavDisplay(int mode);
OAPIFUNC void oapiSetDefRCSDisplay(int mode);
OAPIFUNC int oapiSwitchPanel(int direction);
OAPIFUNC int oapiSetPanel(int panel_id);
OAPIFUNC double oapiGetPanelScale();
OAPIFUNC double oapiGetPanel2DScale();
// An array parameter is really a pointer, so the 4 is not checked: the caller must supply four
// corners.
OAPIFUNC void oapiSetPanelBlink(VECTOR3 corners[4]);
OAPIFUNC void oapiTriggerPanelRedrawArea(int panel_id, int area_id);
OAPIFUNC void oapiTriggerRedrawArea(int panel_id, int vc_id, int area_id);
OAPIFUNC void oapiVCRegisterMFD(int mfd, const VCMFDSPEC* spec);
OAPIFUNC void oapiVCRegisterArea(int id, const RECT& tgtrect, int draw_event, int mouse_event,
                                 int bkmode, SURFHANDLE tgt);
OAPIFUNC void oapiVCRegisterArea(int id, int draw_event, int mouse_event);
OAPIFUNC void oapiVCSetAreaClickmode_Spherical(int id, const VECTOR3& centre, double radius);
OAPIFUNC void oapiVCSetAreaClickmode_Quadrilateral(int id, const VECTOR3& p1, const VECTOR3& p2,
                                                   const VECTOR3& p3, const VECTOR3& p4);
OAPIFUNC void oapiVCSetNeighbours(int left, int right, int top, int bottom);
OAPIFUNC void oapiVCTriggerRedrawArea(int vc_id, int area_id);
OAPIFUNC void oapiVCRegisterHUD(const VCHUDSPEC* spec);

// --- Drawing: sketchpads, drawing tools, surfaces and blits.
OAPIFUNC oapi::Sketchpad* oapiGetSketchpad(SURFHANDLE surf);
OAPIFUNC void oapiReleaseSketchpad(oapi::Sketchpad* skp);
OAPIFUNC oapi::Font* oapiCreateFont(int height, bool prop, char* face,
                                    FontStyle style = FONT_NORMAL);
// A literal face needs this overload and therefore all five arguments. Combining styles needs a
// cast, because | on the enumerators gives an int: (FontStyle)(FONT_BOLD | FONT_ITALIC) is 3.
OAPIFUNC oapi::Font* oapiCreateFont(int height, bool prop, const char* face, FontStyle style,
                                    int orientation);
OAPIFUNC oapi::Font* oapiCreateFontEx(int height, char* face, int width = 0, int weight = 400,
                                      FontStyle style = FontStyle::FONT_NORMAL,
                                      float spacing = 0.0f);
OAPIFUNC void oapiReleaseFont(oapi::Font* font);
OAPIFUNC oapi::Pen* oapiCreatePen(int style, int width, DWORD col);
OAPIFUNC void oapiReleasePen(oapi::Pen* pen);
OAPIFUNC oapi::Brush* oapiCreateBrush(DWORD col);
OAPIFUNC void oapiReleaseBrush(oapi::Brush* brush);
OAPIFUNC HDC oapiGetDC(SURFHANDLE surf);
OAPIFUNC void oapiReleaseDC(SURFHANDLE surf, HDC hDC);
OAPIFUNC SURFHANDLE oapiCreateSurface(int width, int height);
OAPIFUNC SURFHANDLE oapiCreateSurfaceEx(int width, int height, DWORD attrib);
OAPIFUNC SURFHANDLE oapiLoadSurfaceEx(const char* fname, DWORD attrib, bool bPath = false);
OAPIFUNC bool oapiSaveSurface(const char* fname, SURFHANDLE hSrf, oapi::ImageFileFormat fmt,
                              float quality = 0.7f);
// By default the bitmap is given away with the call, so the caller must neither use nor delete it
// afterwards. Pass false to keep it.
OAPIFUNC SURFHANDLE oapiCreateSurface(HBITMAP hBmp, bool release_bmp = true);
OAPIFUNC SURFHANDLE oapiCreateTextureSurface(int width, int height);
OAPIFUNC bool oapiGetSurfaceSize(SURFHANDLE hSrf, int* width, int* height);
OAPIFUNC void oapiDestroySurface(SURFHANDLE surf);
OAPIFUNC void oapiClearSurface(SURFHANDLE surf, DWORD col = 0);
OAPIFUNC void oapiSetSurfaceColourKey(SURFHANDLE surf, DWORD ck);
OAPIFUNC void oapiClearSurfaceColourKey(SURFHANDLE surf);
// One w and h serve both surfaces, so this form copies without scaling. SURF_NO_CK is 0xFFFFFFFF,
// which means that value cannot serve as a transparent colour; SURF_PREDEF_CK selects the key set
// with oapiSetSurfaceColourKey.
OAPIFUNC void oapiBlt(SURFHANDLE tgt, SURFHANDLE src, int tgtx, int tgty, int srcx, int srcy, int w,
                      int h, DWORD ck = SURF_NO_CK);
// The target comes before the source for surfaces and rectangles alike. rotate takes the SURF_
// codes at the top of the DWORD range, not degrees: a quarter turn is SURF_ROTATE_90, 0xFFFFFFFC,
// and not 90. As it follows ck, the key must be given too.
OAPIFUNC void oapiBlt(SURFHANDLE tgt, SURFHANDLE src, RECT* tgtr, RECT* srcr, DWORD ck = SURF_NO_CK,
                      DWORD rotate = SURF_NO_ROTATION);
OAPIFUNC int oapiBeginBltGroup(SURFHANDLE tgt);
// Takes no surface, so it ends the group begun last. Keep it on the path of each return after
// oapiBeginBltGroup.
OAPIFUNC int oapiEndBltGroup();
OAPIFUNC void oapiColourFill(SURFHANDLE tgt, DWORD fillcolor, int tgtx = 0, int tgty = 0, int w = 0,
                             int h = 0);
OAPIFUNC DWORD oapiGetColour(DWORD red, DWORD green, DWORD blue);

// --- Dialogs, windows, the launchpad, custom commands and help.
OAPIFUNC LAUNCHPADITEM_HANDLE oapiRegisterLaunchpadItem(LaunchpadItem* item,
                                                        LAUNCHPADITEM_HANDLE parent = 0);
OAPIFUNC bool oapiUnregisterLaunchpadItem(LaunchpadItem* item);
OAPIFUNC LAUNCHPADITEM_HANDLE oapiFindLaunchpadItem(const char* name = 0,
                                                    LAUNCHPADITEM_HANDLE parent = 0);
// A plain function pointer, so an object reaches its handler through context. What context points
// to must stay alive until the command is unregistered.
typedef void (*CustomFunc)(void* context);
OAPIFUNC DWORD oapiRegisterCustomCmd(char* label, char* desc, CustomFunc func, void* context);
OAPIFUNC bool oapiUnregisterCustomCmd(int cmdId);
OAPIFUNC int oapiRegisterCustomMenuCmd(const char* label, const char* imagepath, CustomFunc func,
                                       void* context);
// Menu commands have their own unregister call; do not mix their numbers with those of
// oapiRegisterCustomCmd.
OAPIFUNC void oapiUnregisterCustomMenuCmd(int cmdId);
OAPIFUNC HWND oapiOpenDialog(HINSTANCE hDLLInst, int resourceId, DLGPROC msgProc,
                             void* context = 0);
OAPIFUNC void oapiOpenDialog(ImGuiDialog* dlg);
// flag stands where oapiOpenDialog has context, so changing a call to this form means inserting a
// flag before the context. Flags combine: DLG_ALLOWMULTI | DLG_CAPTIONCLOSE is 0x3.
OAPIFUNC HWND oapiOpenDialogEx(HINSTANCE hDLLInst, int resourceId, DLGPROC msgProc, DWORD flag = 0,
                               void* context = 0);
OAPIFUNC HWND oapiFindDialog(HINSTANCE hDLLInst, int resourceId);
OAPIFUNC void oapiCloseDialog(HWND hDlg);
OAPIFUNC void oapiCloseDialog(ImGuiDialog* dlg);
// The context comes back untyped, so cast it to the very pointer type that was passed when the
// dialog was opened.
OAPIFUNC void* oapiGetDialogContext(HWND hDlg);
OAPIFUNC bool oapiRegisterWindow(HINSTANCE hDLLInst, HWND hWnd, DWORD flag = 0);
OAPIFUNC bool oapiAddTitleButton(DWORD msgid, HBITMAP hBmp, DWORD flag);
OAPIFUNC DWORD oapiGetTitleButtonState(HWND hDlg, DWORD msgid);
OAPIFUNC bool oapiSetTitleButtonState(HWND hDlg, DWORD msgid, DWORD state);
// A dialog procedure passes on the messages it does not handle itself and returns this result.
OAPIFUNC INT_PTR oapiDefDialogProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);
OAPIFUNC bool oapiOpenHelp(HELPCONTEXT* hcontext);
OAPIFUNC bool oapiOpenLaunchpadHelp(HELPCONTEXT* hcontext);
OAPIFUNC DWORD oapiGetMainMenuVisibilityMode();
OAPIFUNC void oapiSetMainMenuVisibilityMode(DWORD mode);
OAPIFUNC DWORD oapiGetMainInfoVisibilityMode();
OAPIFUNC void oapiSetMainInfoVisibilityMode(DWORD mode);
// An input box; the callback answers true to accept the text and close the box.
OAPIFUNC void oapiOpenInputBox(char* title, bool (*Clbk)(void*, char*, void*), char* buf = 0,
                               int vislen = 20, void* usrdata = 0);
OAPIFUNC void oapiOpenInputBox(const char* title, bool (*Clbk)(void*, char*, void*), char* buf = 0,
                               int vislen = 20, void* usrdata = 0);
// Both callbacks receive the one usrdata, so it must suit accepting and cancelling alike.
OAPIFUNC void oapiOpenInputBoxEx(const char* title, bool (*Clbk_enter)(void*, char*, void*),
                                 bool (*Clbk_cancel)(void*, char*, void*), char* buf = 0,
                                 int vislen = 20, void* usrdata = 0, DWORD flags = 0);
OAPIFUNC NOTEHANDLE oapiCreateAnnotation(bool exclusive, double size, const VECTOR3& col);
OAPIFUNC bool oapiDelAnnotation(NOTEHANDLE hNote);
OAPIFUNC void oapiAnnotationSetPos(NOTEHANDLE hNote, double x1, double y1, double x2, double y2);
OAPIFUNC void oapiAnnotationSetSize(NOTEHANDLE hNote, double size);
OAPIFUNC void oapiAnnotationSetColour(NOTEHANDLE hNote, const VECTOR3& col);
OAPIFUNC void oapiAnnotationSetText(NOTEHANDLE hNote, char* note);

// --- Keys.
// The key goes to the focus vessel as a buffered key press, with the modifiers held.
OAPIFUNC bool oapiSimulateBufferedKey(DWORD key, DWORD* mod = 0, DWORD nmod = 0,
                                      bool onRunningOnly = false);
// The size in the brackets is not checked, so supply all 256 bytes. The array describes keys as
// held down, where the buffered call above delivers a single key press.
OAPIFUNC bool oapiSimulateImmediateKey(char kstate[256], bool onRunningOnly = false);
OAPIFUNC const char* oapiGetKeyState();
OAPIFUNC bool oapiAcceptDelayedKey(char key, double interval);

// --- Files: the scenario, class configurations and the module's own files.
OAPIFUNC FILEHANDLE oapiOpenFile(const char* fname, FileAccessMode mode, PathRoot root = ROOT);
// The mode is asked for again because the handle alone does not carry it here; pass the one the
// file was opened with.
OAPIFUNC void oapiCloseFile(FILEHANDLE file, FileAccessMode mode);
OAPIFUNC bool oapiSaveScenario(const char* fname, const char* desc);
OAPIFUNC void oapiWriteLine(FILEHANDLE file, char* line);
OAPIFUNC void oapiWriteLine(FILEHANDLE file, const char* line);
// Writes "  item value" as one line of the vessel's block.
OAPIFUNC void oapiWriteScenario_string(FILEHANDLE scn, char* item, char* string);
// The value's type is in the function's name and not in an overload, so a double passed here is
// silently cut: 2.7 becomes 2.
OAPIFUNC void oapiWriteScenario_int(FILEHANDLE scn, char* item, int value);
OAPIFUNC void oapiWriteScenario_float(FILEHANDLE scn, char* item, double value);
OAPIFUNC void oapiWriteScenario_vec(FILEHANDLE scn, char* item, const VECTOR3& vec);
OAPIFUNC void oapiWriteScenario_string(FILEHANDLE scn, const char* item, const char* string);
// The four string overloads belong together. For two char* arguments this one and the next are
// equally good, and it is the char*, char* form that settles the choice; removing that form would
// make such calls ambiguous.
OAPIFUNC void oapiWriteScenario_string(FILEHANDLE scn, const char* item, char* string);
OAPIFUNC void oapiWriteScenario_string(FILEHANDLE scn, char* item, const char* string);
OAPIFUNC void oapiWriteScenario_int(FILEHANDLE scn, const char* item, int value);
OAPIFUNC void oapiWriteScenario_float(FILEHANDLE scn, const char* item, double value);
OAPIFUNC void oapiWriteScenario_vec(FILEHANDLE scn, const char* item, const VECTOR3& vec);
// Gives the next line of the vessel's block, trimmed; false at its END line.
OAPIFUNC bool oapiReadScenario_nextline(FILEHANDLE scn, char*& line);
// Items of a configuration file (the FILEHANDLE handed to clbkSetClassCaps, or
// one of oapiOpenFile): "item = value", the item matched without letter case.
OAPIFUNC bool oapiReadItem_string(FILEHANDLE f, char* item, char* string);
// The result is bound by reference, so the variable must be a double despite the name; a float
// does not bind to it.
OAPIFUNC bool oapiReadItem_float(FILEHANDLE f, char* item, double& value);
OAPIFUNC bool oapiReadItem_int(FILEHANDLE f, char* item, int& value);
OAPIFUNC bool oapiReadItem_bool(FILEHANDLE f, char* item, bool& value);
OAPIFUNC bool oapiReadItem_vec(FILEHANDLE f, char* item, VECTOR3& value);
// These write the "item = value" form of configuration files, whereas the scenario writers put no
// equals sign between item and value. Choose the family by the kind of file.
OAPIFUNC void oapiWriteItem_string(FILEHANDLE f, char* item, char* string);
OAPIFUNC void oapiWriteItem_float(FILEHANDLE f, char* item, double value);
OAPIFUNC void oapiWriteItem_int(FILEHANDLE f, char* item, int value);
OAPIFUNC void oapiWriteItem_bool(FILEHANDLE f, char* item, bool value);
OAPIFUNC void oapiWriteItem_vec(FILEHANDLE f, char* item, const VECTOR3& value);
// No buffer size is passed, so string must have room for the longest value the file can hold.
OAPIFUNC bool oapiReadItem_string(FILEHANDLE f, const char* item, char* string);
OAPIFUNC bool oapiReadItem_float(FILEHANDLE f, const char* item, double& value);
OAPIFUNC bool oapiReadItem_int(FILEHANDLE f, const char* item, int& value);
OAPIFUNC bool oapiReadItem_bool(FILEHANDLE f, const char* item, bool& value);
OAPIFUNC bool oapiReadItem_vec(FILEHANDLE f, const char* item, VECTOR3& value);
OAPIFUNC void oapiWriteItem_string(FILEHANDLE f, const char* item, const char* string);
OAPIFUNC void oapiWriteItem_string(FILEHANDLE f, const char* item, char* string);
OAPIFUNC void oapiWriteItem_string(FILEHANDLE f, char* item, const char* string);
OAPIFUNC void oapiWriteItem_float(FILEHANDLE f, const char* item, double value);
OAPIFUNC void oapiWriteItem_int(FILEHANDLE f, const char* item, int value);
OAPIFUNC void oapiWriteItem_bool(FILEHANDLE f, const char* item, bool value);
OAPIFUNC void oapiWriteItem_vec(FILEHANDLE f, const char* item, const VECTOR3& value);

// --- Compression (zlib's deflate format).
OAPIFUNC DWORD oapiDeflate(const BYTE* data, DWORD size, BYTE* packed, DWORD packedSize);
// The packed stream does not record its unpacked length, so store that beside it; size is the room
// available in data.
OAPIFUNC DWORD oapiInflate(const BYTE* packed, DWORD packedSize, BYTE* data, DWORD size);

#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

#if defined(_WIN32)
// Draws text at (x, y) on a host drawing surface; n characters of str. The
// surfaces are the host's own on every system, so on Windows too the call goes
// to the host, not to the system's drawing library.
extern "C" OAPIFUNC BOOL TextOutA(HDC hdc, int x, int y, const char* str, int n);
#endif
