// Orbits, the atmosphere, engines, exhaust, vessel status records, thruster
// groups, airfoils and control surfaces, navigation radios and modes.
#pragma once

#include "oapi/Handles.h"
#include "oapi/MathTypes.h"

// Osculating elements: semi-major axis [m], eccentricity, inclination,
// longitude of the ascending node, longitude of the periapsis and mean
// longitude at the epoch [rad].
typedef struct {
    double a, e, i, theta, omegab, L;
} ELEMENTS;

// What follows from the elements: semi-minor axis, periapsis and apoapsis
// distance [m], mean, true and eccentric anomaly, mean and true longitude
// [rad], longitude of the ecliptic, period, time to periapsis and apoapsis [s].
typedef struct {
    double SMi, PeD, ApD, MnA, TrA, MnL, TrL, EcA, Lec, T, PeT, ApT;
} ORBITPARAM;

typedef struct {
    double p0;          // pressure at the mean radius [Pa]
    double rho0;        // density at the mean radius [kg/m^3]
    double R;           // specific gas constant [J/(K kg)]
    double gamma;       // ratio of specific heats
    double C;           // exponent of the pressure-temperature relation
    double O2pp;        // partial pressure of oxygen
    double altlimit;    // height of the atmosphere's edge [m]
    double radlimit;    // its distance from the centre [m]
    double horizonalt;  // height of the horizon's haze [m]
    VECTOR3 color0;     // sky colour at sea level
} ATMCONST;

typedef struct {
    double T;    // temperature [K]
    double p;    // pressure [Pa]
    double rho;  // density [kg/m^3]
} ATMPARAM;

typedef struct {
    double main;   // main (positive) or retro (negative) level
    double hover;  // hover level
    int attmode;   // 0 off, 1 rotation, 2 translation
} ENGINESTATUS;

// Exhaust flames.
const DWORD EXHAUST_CONSTANTLEVEL = 0x0001;
const DWORD EXHAUST_CONSTANTPOS = 0x0002;
const DWORD EXHAUST_CONSTANTDIR = 0x0004;

typedef struct {
    THRUSTER_HANDLE th;  // the thruster it belongs to, or none
    double* level;       // its level, where it has no thruster
    VECTOR3* lpos;       // where it starts, vessel frame; null: the thruster's place
    VECTOR3* ldir;       // where it points; null: against the thruster's direction
    double lsize;        // length [m]
    double wsize;        // width [m]
    double lofs;         // shift along its direction [m]
    double modulate;     // random change of its level, 0..1
    SURFHANDLE tex;
    DWORD flags;  // EXHAUST_...
    UINT id;      // set by the host
} EXHAUSTSPEC;

typedef struct {
    DWORD flags;
    double srcsize;      // size of a particle at its source [m]
    double srcrate;      // particles made per second
    double v0;           // their speed from the source [m/s]
    double srcspread;    // spread of that speed
    double lifetime;     // [s]
    double growthrate;   // [m/s]
    double atmslowdown;  // slowing in the atmosphere
    enum LTYPE { EMISSIVE, DIFFUSE } ltype;
    enum LEVELMAP { LVL_FLAT, LVL_LIN, LVL_SQRT, LVL_PLIN, LVL_PSQRT } levelmap;
    double lmin, lmax;
    enum ATMSMAP { ATM_FLAT, ATM_PLIN, ATM_PLOG } atmsmap;
    double amin, amax;
    SURFHANDLE tex;
} PARTICLESTREAMSPEC;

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

// Vessel status, version 1. Landed (status 1): vdata[0] = (longitude, latitude,
// heading) in radians. Free flight (status 0): rpos/rvel relative to rbody in the
// global frame, arot the attitude angles, vrot the angular velocity (rad/s,
// vessel frame).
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
    }* fuel;
    DWORD nthruster;
    struct THRUSTSPEC {
        DWORD idx;
        double level;
    }* thruster;
    DWORD ndockinfo;
    struct DOCKINFOSPEC {
        DWORD idx;
        DWORD ridx;
        OBJHANDLE rvessel;
    }* dockinfo;
    DWORD xpdr;
} VESSELSTATUS2;

// VESSELSTATUS2::flag bits for GetStatusEx.
const DWORD VS_FUELRESET = 0x1;
const DWORD VS_FUELLIST = 0x2;
const DWORD VS_THRUSTRESET = 0x4;
const DWORD VS_THRUSTLIST = 0x8;
const DWORD VS_DOCKINFOLIST = 0x10;

typedef enum { FRAME_GLOBAL, FRAME_LOCAL, FRAME_REFLOCAL, FRAME_HORIZON } REFFRAME;
typedef enum { ENGINE_MAIN, ENGINE_RETRO, ENGINE_HOVER, ENGINE_ATTITUDE } ENGINETYPE;
typedef enum { EXHAUST_MAIN, EXHAUST_RETRO, EXHAUST_HOVER, EXHAUST_CUSTOM } EXHAUSTTYPE;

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
    THGROUP_USER = 0x40,  // groups of the module's own, up to THGROUP_USER_LAST
    THGROUP_USER_LAST = 0xFF
};

typedef enum { ATTMODE_DISABLED, ATTMODE_ROT, ATTMODE_LIN } ATTITUDEMODE;

// Airfoil coefficient callbacks: angle of attack (vertical lift) or sideslip
// (horizontal lift) [rad], Mach number and Reynolds number in; lift, moment
// and drag coefficients out.
typedef double (*LiftCoeffFunc)(double aoa);
typedef void (*AirfoilCoeffFunc)(double aoa, double M, double Re, double* cl, double* cm,
                                 double* cd);
typedef void (*AirfoilCoeffFuncEx)(VESSEL* v, double aoa, double M, double Re, void* context,
                                   double* cl, double* cm, double* cd);
// Forces and moments in all three axes from the airflow's direction in the
// vessel frame and its angles (attack, sideslip, bank).
typedef void (*AirfoilCoeffFuncEx2)(VESSEL* v, VECTOR3 windDir, double alpha, double beta,
                                    double gamma, double M, double Re, void* context, double* CA,
                                    double* CN, double* CY, double* Cl, double* Cm, double* Cn);

typedef enum { LIFT_VERTICAL, LIFT_HORIZONTAL, FORCE_AND_MOMENT } AIRFOIL_ORIENTATION;

typedef enum {
    AIRCTRL_ELEVATOR,
    AIRCTRL_RUDDER,
    AIRCTRL_AILERON,
    AIRCTRL_FLAP,
    AIRCTRL_ELEVATORTRIM,
    AIRCTRL_RUDDERTRIM
} AIRCTRL_TYPE;

// The axis a control surface's lift turns the vessel about (auto: from its type).
const int AIRCTRL_AXIS_AUTO = 0;
const int AIRCTRL_AXIS_YPOS = 1;
const int AIRCTRL_AXIS_YNEG = 2;
const int AIRCTRL_AXIS_XPOS = 3;
const int AIRCTRL_AXIS_XNEG = 4;

// Navigation modes (the autopilots) and their bits.
const int NAVMODE_KILLROT = 1;
const int NAVMODE_HLEVEL = 2;
const int NAVMODE_PROGRADE = 3;
const int NAVMODE_RETROGRADE = 4;
const int NAVMODE_NORMAL = 5;
const int NAVMODE_ANTINORMAL = 6;
const int NAVMODE_HOLDALT = 7;
const DWORD NAVBIT_KILLROT = 0x01;
const DWORD NAVBIT_HLEVEL = 0x02;
const DWORD NAVBIT_PROGRADE = 0x04;
const DWORD NAVBIT_RETROGRADE = 0x08;
const DWORD NAVBIT_NORMAL = 0x10;
const DWORD NAVBIT_ANTINORMAL = 0x20;
const DWORD NAVBIT_HOLDALT = 0x40;

// Which manual input GetManualControlLevel reads: the mode of the attitude
// controls and the device.
const DWORD MANCTRL_ATTMODE = 0;
const DWORD MANCTRL_REVMODE = 1;
const DWORD MANCTRL_ROTMODE = 2;
const DWORD MANCTRL_LINMODE = 3;
const DWORD MANCTRL_ANYMODE = 4;
const DWORD MANCTRL_KEYBOARD = 0;
const DWORD MANCTRL_JOYSTICK = 1;
const DWORD MANCTRL_ANYDEVICE = 2;

// Attitude thruster modes as the host's RCS switch has them.
const int RCS_NONE = 0;
const int RCS_ROT = 1;
const int RCS_LIN = 2;

// Radio transmitters.
const DWORD TRANSMITTER_NONE = 0;
const DWORD TRANSMITTER_VOR = 1;
const DWORD TRANSMITTER_VTOL = 2;
const DWORD TRANSMITTER_ILS = 3;
const DWORD TRANSMITTER_IDS = 4;
const DWORD TRANSMITTER_XPDR = 5;

typedef struct {
    DWORD type;   // TRANSMITTER_...
    DWORD ch;     // channel
    double power;
    const char* descr;
    union {
        struct {
            OBJHANDLE hPlanet;
            double lng, lat;
        } vor;
        struct {
            OBJHANDLE hBase;
            int npad;
        } vtol;
        struct {
            OBJHANDLE hBase;
            double appdir;
        } ils;
        struct {
            OBJHANDLE hVessel;
            DOCKHANDLE hDock;
        } ids;
        struct {
            OBJHANDLE hVessel;
        } xpdr;
    };
} NAVDATA;

const UINT ALLDOCKS = (UINT)-1;

// How the altitude is measured: above the mean radius or above the ground.
enum AltitudeMode { ALTMODE_MEANRAD, ALTMODE_GROUND };

// Propagation modes of vessels, free (ORBITAL) and under a superstructure (SORBITAL).
const DWORD PROP_ORBITAL = 0x0F;
const DWORD PROP_ORBITAL_ELEMENTS = 0x00;
const DWORD PROP_ORBITAL_FIXEDSTATE = 0x01;
const DWORD PROP_ORBITAL_FIXEDSURF = 0x02;
const DWORD PROP_SORBITAL = 0xF0;
const DWORD PROP_SORBITAL_ELEMENTS = 0x0 << 4;
const DWORD PROP_SORBITAL_FIXEDSTATE = 0x1 << 4;
const DWORD PROP_SORBITAL_FIXEDSURF = 0x2 << 4;
const DWORD PROP_SORBITAL_DESTROY = 0x3 << 4;
