// Celestial body modules: a body's ephemeris and its atmosphere model. The host
// places its bodies by its own theories; these classes are there for modules
// that define or ask for a body's interface.
#pragma once

#include "OrbiterAPI.h"

// What clbkEphemeris gives: true or barycentric position and velocity,
// relative to the parent's barycentre, in polar coordinates.
const int EPHEM_TRUEPOS = 0x01;
const int EPHEM_TRUEVEL = 0x02;
const int EPHEM_BARYPOS = 0x04;
const int EPHEM_BARYVEL = 0x08;
const int EPHEM_BARYISTRUE = 0x10;
const int EPHEM_PARENTBARY = 0x20;
const int EPHEM_POLAR = 0x40;

struct Sample {
    double t;
    double rad;
    double param[6];
};

class ATMOSPHERE;

class OAPIFUNC CELBODY {
  public:
    CELBODY();
    inline int Version() const { return version; }
    virtual bool bEphemeris() const;
    virtual void clbkInit(FILEHANDLE cfg);
    virtual int clbkEphemeris(double mjd, int req, double* ret);
    virtual int clbkFastEphemeris(double simt, int req, double* ret);
    virtual bool clbkAtmParam(double alt, ATMPARAM* prm);

  protected:
    void Pol2Crt(double* pol, double* crt);
    short version;
};

class OAPIFUNC CELBODY2 : public CELBODY {
    friend class ATMOSPHERE;

  public:
    CELBODY2(OBJHANDLE hCBody);
    virtual ~CELBODY2();
    virtual void clbkInit(FILEHANDLE cfg);
    inline OBJHANDLE GetHandle() const { return hBody; }
    OBJHANDLE GetParent() const;
    OBJHANDLE GetChild(DWORD idx) const;
    double SidRotPeriod() const;
    inline ATMOSPHERE* GetAtmosphere() const { return atm; }
    virtual bool LegacyAtmosphereInterface() const { return false; }

  protected:
    void SetAtmosphere(ATMOSPHERE* a);
    bool FreeAtmosphere();
    bool LoadAtmosphereModule(const char* fname);
    bool FreeAtmosphereModule();
    OBJHANDLE hBody;
    ATMOSPHERE* atm;
    HINSTANCE hAtmModule;
};

class OAPIFUNC ATMOSPHERE {
  public:
    ATMOSPHERE(CELBODY2* body);
    virtual const char* clbkName() const = 0;
    enum PRM_IN_FLAG {
        PRM_ALT = 0x0001,
        PRM_LNG = 0x0002,
        PRM_LAT = 0x0004,
        PRM_FBR = 0x0008,
        PRM_F = 0x0010,
        PRM_AP = 0x0020
    };
    struct PRM_IN {
        double alt;      // [m]
        double lng;      // [rad]
        double lat;      // [rad]
        double f107bar;  // mean solar flux
        double f107;     // solar flux
        double ap;       // geomagnetic index
        DWORD flag;      // PRM_IN_FLAG: which of these are given
    };
    struct PRM_OUT {
        double T;
        double p;
        double rho;
    };
    virtual bool clbkConstants(ATMCONST* atmc) const;
    virtual bool clbkParams(const PRM_IN* prm_in, PRM_OUT* prm_out);

  protected:
    CELBODY2* cbody;
};
