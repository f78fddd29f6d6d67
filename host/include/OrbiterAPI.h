// The simulator API that vessel modules compile against: handles, value types,
// constants and the oapi... free functions. Implemented by libhost.
//
// Frames: a vessel frame has x right, y up, z forward (left-handed), metres.
// A rotation matrix R turns a vessel-frame vector into the global frame:
// global = R * local + position. Angles are radians unless a name says deg.
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(_WIN32)
// The Win32 types only: the host draws its own surfaces (TextOutA below), and
// the user-interface macros would rename API members such as GetClassName.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef NOGDI
#define NOGDI
#endif
#ifndef NOUSER
#define NOUSER
#endif
#include <windows.h>
#else
// The few Win32 names the API uses, so that module code reads the same on every platform.
typedef uint32_t DWORD;
typedef uint16_t WORD;
typedef unsigned int UINT;
typedef int BOOL;
typedef void* HINSTANCE;
typedef void* HDC;  // a host drawing surface (see TextOutA)
#ifndef TRUE
#define TRUE 1
#define FALSE 0
#endif
#endif

#if defined(_WIN32) && defined(VEXA_BUILDING_HOST)
#define OAPIFUNC __declspec(dllexport)
#define DLLCLBK extern "C" __declspec(dllexport)
#elif defined(_WIN32)
#define OAPIFUNC __declspec(dllimport)
#define DLLCLBK extern "C" __declspec(dllexport)
#else
#define OAPIFUNC __attribute__((visibility("default")))
#define DLLCLBK extern "C" __attribute__((visibility("default")))
#endif

// ---------------------------------------------------------------------------
// Handles. An object handle is an opaque 32-bit serial widened to a pointer:
// it never dangles (a deleted vessel's handle simply resolves to nothing) and
// it fits the 32-bit handle fields of shared binary tables.
typedef void* OBJHANDLE;
typedef void* VISHANDLE;
typedef void* MESHHANDLE;
typedef void* DEVMESHHANDLE;
typedef void* SURFHANDLE;
typedef void* FILEHANDLE;
typedef void* THRUSTER_HANDLE;
typedef void* THGROUP_HANDLE;
typedef void* PROPELLANT_HANDLE;
typedef void* ATTACHMENTHANDLE;
typedef void* DOCKHANDLE;
typedef void* AIRFOILHANDLE;
typedef void* CTRLSURFHANDLE;
typedef void* ANIMATIONCOMPONENT_HANDLE;
typedef void* BEACONHANDLE;

// ---------------------------------------------------------------------------
// Value types.
typedef union {
    double data[3];
    struct {
        double x, y, z;
    };
} VECTOR3;

// Row-major 3x3 matrix: m11 m12 m13 is the first row.
typedef union {
    double data[9];
    struct {
        double m11, m12, m13, m21, m22, m23, m31, m32, m33;
    };
} MATRIX3;

inline VECTOR3 _V(double x, double y, double z) {
    VECTOR3 v;
    v.x = x;
    v.y = y;
    v.z = z;
    return v;
}
inline MATRIX3 _M(double m11, double m12, double m13, double m21, double m22, double m23,
                  double m31, double m32, double m33) {
    MATRIX3 m;
    m.m11 = m11, m.m12 = m12, m.m13 = m13;
    m.m21 = m21, m.m22 = m22, m.m23 = m23;
    m.m31 = m31, m.m32 = m32, m.m33 = m33;
    return m;
}

// Vessel status, version 1. Landed (status 1): vdata[0] = (longitude, latitude,
// heading) in radians. Free flight (status 0): rpos/rvel relative to rbody in the
// global frame, arot the attitude angles (see RotationFromArot in the host header
// comment of VESSEL::GetStatus), vrot the angular velocity (rad/s, vessel frame).
typedef struct {
    VECTOR3 rpos;
    VECTOR3 rvel;
    VECTOR3 vrot;
    VECTOR3 arot;
    double fuel;      // propellant level of every tank, 0..1
    double eng_main;  // main thruster group level
    double eng_hovr;  // hover thruster group level
    OBJHANDLE rbody;
    OBJHANDLE base;
    int port;
    int status;  // 0 free flight, 1 landed
    VECTOR3 vdata[10];
    double fdata[10];
    DWORD flag[10];
} VESSELSTATUS;

// Vessel status, version 2 (set version = 2 before GetStatusEx).
typedef struct {
    DWORD version;
    DWORD flag;
    OBJHANDLE rbody;
    OBJHANDLE base;
    int port;
    int status;  // 0 free flight, 1 landed
    VECTOR3 rpos;
    VECTOR3 rvel;
    VECTOR3 vrot;
    VECTOR3 arot;
    double surf_lng;  // landed: longitude [rad]
    double surf_lat;  // landed: latitude [rad]
    double surf_hdg;  // landed: heading [rad], 0 north, towards east
    DWORD nfuel;
    struct FUELSPEC {
        DWORD idx;
        double level;
    } * fuel;
    DWORD nthruster;
    struct THRUSTSPEC {
        DWORD idx;
        double level;
    } * thruster;
    DWORD ndockinfo;
    struct DOCKINFOSPEC {
        DWORD idx;
        DWORD ridx;
        OBJHANDLE rvessel;
    } * dockinfo;
    DWORD xpdr;
} VESSELSTATUS2;

// VESSELSTATUS2::flag bits for GetStatusEx.
const DWORD VS_FUELRESET = 0x1;
const DWORD VS_FUELLIST = 0x2;
const DWORD VS_THRUSTRESET = 0x4;
const DWORD VS_THRUSTLIST = 0x8;
const DWORD VS_DOCKINFOLIST = 0x10;

typedef struct {
    DWORD shape;      // BEACONSHAPE_...
    VECTOR3* pos;     // position in the vessel frame; the host keeps the pointer
    VECTOR3* col;     // colour r, g, b (0..1); the host keeps the pointer
    double size;      // [m]
    double falloff;   // 0..1
    double period;    // [s]; 0 burns steadily
    double duration;  // [s] of each flash
    double tofs;      // [s] time offset of the flash cycle
    bool active;
} BEACONLIGHTSPEC;

const DWORD BEACONSHAPE_COMPACT = 0;
const DWORD BEACONSHAPE_DIFFUSE = 1;
const DWORD BEACONSHAPE_STAR = 2;

typedef struct {
    int W, H;    // HUD size [pixel]
    int CX, CY;  // HUD centre [pixel]
    double Scale;
    int Markersize;
} HUDPAINTSPEC;

typedef struct {
    int nmesh;       // mesh index
    int ngroup;      // group index
    VECTOR3 hudcnt;  // HUD centre, vessel frame [m]
    double size;     // HUD size [m]
} VCHUDSPEC;

typedef struct {
    int nmesh;
    int ngroup;
} VCMFDSPEC;

// A group transform applied to one visual (VESSEL::MeshgroupTransform).
typedef struct {
    union {
        struct {
            VECTOR3 ref;
            VECTOR3 axis;
            float angle;  // [rad]
        } rotparam;
        struct {
            VECTOR3 shift;
        } transparam;
        struct {
            VECTOR3 scale;
        } scaleparam;
    } P;
    int nmesh;  // mesh index
    int ngrp;   // group index; -1 means every group of the mesh
    enum { TRANSLATE, ROTATE, SCALE } transform;
} MESHGROUP_TRANSFORM;

// Animation transform records. The host keeps their addresses, and those of their
// group lists, for as long as the animation exists.
class OAPIFUNC MGROUP_TRANSFORM {
  public:
    enum TYPE { NULLTRANSFORM, ROTATE, TRANSLATE, SCALE };
    MGROUP_TRANSFORM() : mesh(0), grp(nullptr), ngrp(0) {}
    MGROUP_TRANSFORM(UINT mesh_, UINT* grp_, UINT ngrp_) : mesh(mesh_), grp(grp_), ngrp(ngrp_) {}
    virtual ~MGROUP_TRANSFORM() = default;
    virtual TYPE Type() const { return NULLTRANSFORM; }
    UINT mesh;
    UINT* grp;
    UINT ngrp;
};

class OAPIFUNC MGROUP_ROTATE : public MGROUP_TRANSFORM {
  public:
    MGROUP_ROTATE() : ref(_V(0, 0, 0)), axis(_V(0, 0, 1)), angle(0) {}
    MGROUP_ROTATE(UINT mesh_, UINT* grp_, UINT ngrp_, const VECTOR3& ref_, const VECTOR3& axis_,
                  float angle_)
        : MGROUP_TRANSFORM(mesh_, grp_, ngrp_), ref(ref_), axis(axis_), angle(angle_) {}
    TYPE Type() const override { return ROTATE; }
    VECTOR3 ref;
    VECTOR3 axis;  // need not be of unit length; the host normalises it
    float angle;   // [rad] at the end of the component's range
};

class OAPIFUNC MGROUP_TRANSLATE : public MGROUP_TRANSFORM {
  public:
    MGROUP_TRANSLATE() : shift(_V(0, 0, 0)) {}
    MGROUP_TRANSLATE(UINT mesh_, UINT* grp_, UINT ngrp_, const VECTOR3& shift_)
        : MGROUP_TRANSFORM(mesh_, grp_, ngrp_), shift(shift_) {}
    TYPE Type() const override { return TRANSLATE; }
    VECTOR3 shift;  // [m] at the end of the component's range
};

// ---------------------------------------------------------------------------
// Constants.
enum THGROUP_TYPE {
    THGROUP_MAIN = 0,
    THGROUP_RETRO = 1,
    THGROUP_HOVER = 2,
    THGROUP_ATT_PITCHUP = 3,
    THGROUP_ATT_PITCHDOWN = 4,
    THGROUP_ATT_YAWLEFT = 5,
    THGROUP_ATT_YAWRIGHT = 6,
    THGROUP_ATT_BANKLEFT = 7,
    THGROUP_ATT_BANKRIGHT = 8,
    THGROUP_ATT_RIGHT = 9,
    THGROUP_ATT_LEFT = 10,
    THGROUP_ATT_UP = 11,
    THGROUP_ATT_DOWN = 12,
    THGROUP_ATT_FORWARD = 13,
    THGROUP_ATT_BACK = 14,
    THGROUP_USER = 0x40
};

enum AIRFOIL_ORIENTATION { LIFT_VERTICAL = 0, LIFT_HORIZONTAL = 1 };

enum AIRCTRL_TYPE {
    AIRCTRL_ELEVATOR = 0,
    AIRCTRL_RUDDER = 1,
    AIRCTRL_AILERON = 2,
    AIRCTRL_FLAP = 3,
    AIRCTRL_ELEVATORTRIM = 4,
    AIRCTRL_RUDDERTRIM = 5
};

const int AIRCTRL_AXIS_AUTO = 0;
const int AIRCTRL_AXIS_YPOS = 1;
const int AIRCTRL_AXIS_YNEG = 2;
const int AIRCTRL_AXIS_XPOS = 3;
const int AIRCTRL_AXIS_XNEG = 4;

const WORD MESHVIS_NEVER = 0;
const WORD MESHVIS_EXTERNAL = 1;
const WORD MESHVIS_COCKPIT = 2;
const WORD MESHVIS_ALWAYS = 3;
const WORD MESHVIS_VC = 4;

// Navigation modes: the host's automatic programmes (VESSEL::ActivateNavmode).
const int NAVMODE_KILLROT = 1;     // stop the rotation, then end
const int NAVMODE_HLEVEL = 2;      // hold the wings level with the horizon
const int NAVMODE_PROGRADE = 3;    // orbital attitudes: not flown by this host
const int NAVMODE_RETROGRADE = 4;
const int NAVMODE_NORMAL = 5;
const int NAVMODE_ANTINORMAL = 6;
const int NAVMODE_HOLDALT = 7;     // hover thrusters keep the altitude

// Airfoil coefficient callback: angle of attack (vertical lift) or sideslip
// (horizontal lift) [rad], Mach number, Reynolds number.
typedef void (*AirfoilCoeffFuncEx)(class VESSEL* v, double aoa, double M, double Re, void* context,
                                   double* cl, double* cm, double* cd);

// Input box callback: answer true to accept the text and close the box.
typedef bool (*InputBoxCallback)(void* id, char* str, void* usrdata);

// Key codes (scan codes). A key-state array has one byte per code; a key is down
// when bit 0x80 of its byte is set.
#define KEYDOWN(buf, key) (((buf)[key] & 0x80) != 0)
const DWORD OAPI_KEY_ESCAPE = 0x01;
const DWORD OAPI_KEY_1 = 0x02;
const DWORD OAPI_KEY_2 = 0x03;
const DWORD OAPI_KEY_3 = 0x04;
const DWORD OAPI_KEY_4 = 0x05;
const DWORD OAPI_KEY_5 = 0x06;
const DWORD OAPI_KEY_6 = 0x07;
const DWORD OAPI_KEY_7 = 0x08;
const DWORD OAPI_KEY_8 = 0x09;
const DWORD OAPI_KEY_9 = 0x0A;
const DWORD OAPI_KEY_0 = 0x0B;
const DWORD OAPI_KEY_MINUS = 0x0C;
const DWORD OAPI_KEY_EQUALS = 0x0D;
const DWORD OAPI_KEY_BACK = 0x0E;
const DWORD OAPI_KEY_TAB = 0x0F;
const DWORD OAPI_KEY_Q = 0x10;
const DWORD OAPI_KEY_W = 0x11;
const DWORD OAPI_KEY_E = 0x12;
const DWORD OAPI_KEY_R = 0x13;
const DWORD OAPI_KEY_T = 0x14;
const DWORD OAPI_KEY_Y = 0x15;
const DWORD OAPI_KEY_U = 0x16;
const DWORD OAPI_KEY_I = 0x17;
const DWORD OAPI_KEY_O = 0x18;
const DWORD OAPI_KEY_P = 0x19;
const DWORD OAPI_KEY_LBRACKET = 0x1A;
const DWORD OAPI_KEY_RBRACKET = 0x1B;
const DWORD OAPI_KEY_RETURN = 0x1C;
const DWORD OAPI_KEY_LCONTROL = 0x1D;
const DWORD OAPI_KEY_A = 0x1E;
const DWORD OAPI_KEY_S = 0x1F;
const DWORD OAPI_KEY_D = 0x20;
const DWORD OAPI_KEY_F = 0x21;
const DWORD OAPI_KEY_G = 0x22;
const DWORD OAPI_KEY_H = 0x23;
const DWORD OAPI_KEY_J = 0x24;
const DWORD OAPI_KEY_K = 0x25;
const DWORD OAPI_KEY_L = 0x26;
const DWORD OAPI_KEY_SEMICOLON = 0x27;
const DWORD OAPI_KEY_APOSTROPHE = 0x28;
const DWORD OAPI_KEY_GRAVE = 0x29;
const DWORD OAPI_KEY_LSHIFT = 0x2A;
const DWORD OAPI_KEY_BACKSLASH = 0x2B;
const DWORD OAPI_KEY_Z = 0x2C;
const DWORD OAPI_KEY_X = 0x2D;
const DWORD OAPI_KEY_C = 0x2E;
const DWORD OAPI_KEY_V = 0x2F;
const DWORD OAPI_KEY_B = 0x30;
const DWORD OAPI_KEY_N = 0x31;
const DWORD OAPI_KEY_M = 0x32;
const DWORD OAPI_KEY_COMMA = 0x33;
const DWORD OAPI_KEY_PERIOD = 0x34;
const DWORD OAPI_KEY_SLASH = 0x35;
const DWORD OAPI_KEY_RSHIFT = 0x36;
const DWORD OAPI_KEY_MULTIPLY = 0x37;
const DWORD OAPI_KEY_LALT = 0x38;
const DWORD OAPI_KEY_SPACE = 0x39;
const DWORD OAPI_KEY_F1 = 0x3B;
const DWORD OAPI_KEY_F2 = 0x3C;
const DWORD OAPI_KEY_F3 = 0x3D;
const DWORD OAPI_KEY_F4 = 0x3E;
const DWORD OAPI_KEY_F5 = 0x3F;
const DWORD OAPI_KEY_F6 = 0x40;
const DWORD OAPI_KEY_F7 = 0x41;
const DWORD OAPI_KEY_F8 = 0x42;
const DWORD OAPI_KEY_F9 = 0x43;
const DWORD OAPI_KEY_F10 = 0x44;
const DWORD OAPI_KEY_NUMPAD7 = 0x47;
const DWORD OAPI_KEY_NUMPAD8 = 0x48;
const DWORD OAPI_KEY_NUMPAD9 = 0x49;
const DWORD OAPI_KEY_SUBTRACT = 0x4A;
const DWORD OAPI_KEY_NUMPAD4 = 0x4B;
const DWORD OAPI_KEY_NUMPAD5 = 0x4C;
const DWORD OAPI_KEY_NUMPAD6 = 0x4D;
const DWORD OAPI_KEY_ADD = 0x4E;
const DWORD OAPI_KEY_NUMPAD1 = 0x4F;
const DWORD OAPI_KEY_NUMPAD2 = 0x50;
const DWORD OAPI_KEY_NUMPAD3 = 0x51;
const DWORD OAPI_KEY_NUMPAD0 = 0x52;
const DWORD OAPI_KEY_DECIMAL = 0x53;
const DWORD OAPI_KEY_F11 = 0x57;
const DWORD OAPI_KEY_F12 = 0x58;
const DWORD OAPI_KEY_NUMPADENTER = 0x9C;
const DWORD OAPI_KEY_RCONTROL = 0x9D;
const DWORD OAPI_KEY_DIVIDE = 0xB5;
const DWORD OAPI_KEY_RALT = 0xB8;
const DWORD OAPI_KEY_HOME = 0xC7;
const DWORD OAPI_KEY_UP = 0xC8;
const DWORD OAPI_KEY_PRIOR = 0xC9;
const DWORD OAPI_KEY_LEFT = 0xCB;
const DWORD OAPI_KEY_RIGHT = 0xCD;
const DWORD OAPI_KEY_END = 0xCF;
const DWORD OAPI_KEY_DOWN = 0xD0;
const DWORD OAPI_KEY_NEXT = 0xD1;
const DWORD OAPI_KEY_INSERT = 0xD2;
const DWORD OAPI_KEY_DELETE = 0xD3;

// ---------------------------------------------------------------------------
// Free functions of the API.
class VESSEL;

extern "C++" {
// Start-up glue and helpers.
OAPIFUNC void InitLib(HINSTANCE hModule);
// "Mmm dd yyyy" -> (yyyy mod 100) * 10000 + month * 100 + dd; 0 for an unreadable text.
OAPIFUNC int Date2Int(const char* date);

// Time and randomness.
OAPIFUNC double oapiGetSimTime();
OAPIFUNC double oapiGetSimStep();
OAPIFUNC double oapiGetSysTime();
OAPIFUNC double oapiRand();  // uniform in [0, 1], from the host's seeded generator

// Objects and vessels.
OAPIFUNC DWORD oapiGetVesselCount();
OAPIFUNC OBJHANDLE oapiGetVesselByIndex(int index);
OAPIFUNC OBJHANDLE oapiGetVesselByName(const char* name);
OAPIFUNC OBJHANDLE oapiGetObjectByName(const char* name);  // vessels and the planet
OAPIFUNC VESSEL* oapiGetVesselInterface(OBJHANDLE hVessel);
OAPIFUNC void oapiGetObjectName(OBJHANDLE hObj, char* name, int n);  // bounded, terminated
OAPIFUNC OBJHANDLE oapiGetFocusObject();
OAPIFUNC VESSEL* oapiGetFocusInterface();
OAPIFUNC OBJHANDLE oapiSetFocusObject(OBJHANDLE hObj);  // returns the previous focus
OAPIFUNC void oapiGetGlobalPos(OBJHANDLE hObj, VECTOR3* pos);
OAPIFUNC void oapiGetGlobalVel(OBJHANDLE hObj, VECTOR3* vel);
OAPIFUNC void oapiGetRotationMatrix(OBJHANDLE hObj, MATRIX3* mat);
OAPIFUNC double oapiGetEmptyMass(OBJHANDLE hVessel);
OAPIFUNC void oapiSetEmptyMass(OBJHANDLE hVessel, double mass);
OAPIFUNC double oapiGetSize(OBJHANDLE hObj);
OAPIFUNC BOOL oapiGetFocusShipAirspeedVector(VECTOR3* speedvec);  // focus vessel's own frame
// Compass heading of a vessel's forward axis [rad, 0 to 2 pi from north toward east];
// FALSE for an object that is not a vessel.
OAPIFUNC BOOL oapiGetHeading(OBJHANDLE hVessel, double* heading);
// Creates a vessel of a class (Config\Vessels\<class>.cfg) from a status; null when refused.
OAPIFUNC OBJHANDLE oapiCreateVessel(const char* name, const char* classname,
                                    const VESSELSTATUS& status);
// status points to a VESSELSTATUS2 (its version field says so).
OAPIFUNC OBJHANDLE oapiCreateVesselEx(const char* name, const char* classname, const void* status);
// The vessel leaves the world at once: its handle stops resolving and it leaves the
// vessel list; its object is destroyed after the current callback returns.
OAPIFUNC bool oapiDeleteVessel(OBJHANDLE hVessel, OBJHANDLE hAlternativeCameraTarget = nullptr);

// Celestial bodies: the Sun, the planets and moons of the world (see
// host/src/api/OapiBodies.cpp). oapiGetGlobalPos, oapiGetGlobalVel,
// oapiGetRotationMatrix, oapiGetSize and oapiGetObjectByName take their handles too.
const int OBJTP_INVALID = 0;
const int OBJTP_STAR = 3;
const int OBJTP_PLANET = 4;
const int OBJTP_VESSEL = 10;
OAPIFUNC int oapiGetObjectType(OBJHANDLE hObj);
OAPIFUNC DWORD oapiGetGbodyCount();
OAPIFUNC OBJHANDLE oapiGetGbodyByIndex(int index);
OAPIFUNC OBJHANDLE oapiGetGbodyByName(const char* name);  // letter case not counting
OAPIFUNC OBJHANDLE oapiGetGbodyParent(OBJHANDLE hBody);
OAPIFUNC OBJHANDLE oapiGetGbodyChild(OBJHANDLE hBody, DWORD index);
OAPIFUNC double oapiGetMass(OBJHANDLE hObj);                // [kg], a body's or a vessel's
OAPIFUNC double oapiGetPlanetPeriod(OBJHANDLE hPlanet);     // sidereal rotation [s]
OAPIFUNC double oapiGetPlanetObliquity(OBJHANDLE hPlanet);  // axis from the ecliptic's pole [rad]
OAPIFUNC double oapiGetPlanetTheta(OBJHANDLE hPlanet);      // the equator's ascending node [rad]
// Ry(theta) * Rx(obliquity): the body's tilt without its turn; the rotation
// matrix is this times Ry(oapiGetPlanetCurrentRotation).
OAPIFUNC void oapiGetPlanetObliquityMatrix(OBJHANDLE hPlanet, MATRIX3* mat);
OAPIFUNC double oapiGetPlanetCurrentRotation(OBJHANDLE hPlanet);  // [rad]

// Meshes.
OAPIFUNC MESHHANDLE oapiLoadMeshGlobal(const char* fname);  // Meshes\<fname>.msh, kept by the host
OAPIFUNC MESHHANDLE oapiLoadMesh(const char* fname);
OAPIFUNC void oapiDeleteMesh(MESHHANDLE hMesh);
OAPIFUNC DWORD oapiMeshGroupCount(MESHHANDLE hMesh);
OAPIFUNC VISHANDLE* oapiObjectVisualPtr(OBJHANDLE hObj);

// Cockpit, HUD and user interface.
OAPIFUNC void oapiCameraSetCockpitDir(double polar, double azimuth, bool transition = false);
OAPIFUNC void oapiVCSetNeighbours(int left, int right, int top, int bottom);
OAPIFUNC void oapiVCRegisterHUD(const VCHUDSPEC* spec);
OAPIFUNC void oapiVCRegisterMFD(int mfd, const VCMFDSPEC* spec);
OAPIFUNC void oapiOpenInputBox(const char* title, InputBoxCallback Clbk, const char* buf = nullptr,
                               int vislen = 20, void* usrdata = nullptr);
OAPIFUNC char* oapiDebugString();  // 256 writable bytes shown at the bottom of the screen
// Adds a line to the simulator's log; while a scenario block is being read, the
// host names the file and line being read.
OAPIFUNC void oapiWriteLog(const char* line);

// Scenario files.
// Gives the next line of the vessel's block, trimmed; false at its END line.
OAPIFUNC bool oapiReadScenario_nextline(FILEHANDLE scn, char*& line);
// Writes "  item value" as one line of the vessel's block.
OAPIFUNC void oapiWriteScenario_string(FILEHANDLE scn, const char* item, const char* string);
OAPIFUNC void oapiWriteScenario_int(FILEHANDLE scn, const char* item, int i);
OAPIFUNC void oapiWriteScenario_float(FILEHANDLE scn, const char* item, double d);
OAPIFUNC void oapiWriteScenario_vec(FILEHANDLE scn, const char* item, const VECTOR3& vec);
// Class configuration items (the FILEHANDLE handed to clbkSetClassCaps).
OAPIFUNC bool oapiReadItem_string(FILEHANDLE f, const char* item, char* string);
OAPIFUNC bool oapiReadItem_float(FILEHANDLE f, const char* item, double& d);
OAPIFUNC bool oapiReadItem_int(FILEHANDLE f, const char* item, int& i);

// Aerodynamics helpers, pure functions.
OAPIFUNC double oapiGetInducedDrag(double cl, double A, double e);
OAPIFUNC double oapiGetWaveDrag(double M, double M1, double M2, double M3, double cmax);
}

// Draws text at (x, y) on a host drawing surface; n characters of str. The
// surfaces are the host's own on every system, so on Windows too the call goes
// to the host, not to the system's drawing library.
extern "C" OAPIFUNC BOOL TextOutA(HDC hdc, int x, int y, const char* str, int n);

#ifndef PI
#define PI 3.14159265358979323846
#endif
#ifndef RAD
#define RAD (PI / 180.0)
#endif
#ifndef DEG
#define DEG (180.0 / PI)
#endif
