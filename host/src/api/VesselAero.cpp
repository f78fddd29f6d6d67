// The VESSEL calls of airfoils and control surfaces. The host keeps what it is
// given for the vessel's life; the forces follow in physics/Forces.
#include <algorithm>

#include "VesselAPI.h"
#include "api/VesselRecord.h"
#include "core/Vessel.h"
#include "physics/ApiSupport.h"

namespace {
constexpr int kControlTypes = 6;  // AIRCTRL_ELEVATOR .. AIRCTRL_RUDDERTRIM
}

AIRFOILHANDLE VESSEL::CreateAirfoil3(AIRFOIL_ORIENTATION align, const VECTOR3& ref,
                                     AirfoilCoeffFuncEx cf, void* context, double c, double S,
                                     double A) {
    auto af = std::make_unique<host::Airfoil>();
    af->align = align;
    af->ref_m = ref;
    af->coeffs = cf;
    af->context = context;
    af->chord_m = c;
    af->area_m2 = S;
    af->aspect = A;
    AIRFOILHANDLE h = af.get();
    host::RecordOf(*this).aero.airfoils.push_back(std::move(af));
    return h;
}

// The automatic axis is x for elevators, flaps and ailerons (negative x for an
// aileron left of the centre line) and y for rudders.
CTRLSURFHANDLE VESSEL::CreateControlSurface2(AIRCTRL_TYPE type, double area, double dCl,
                                             const VECTOR3& ref, int axis, UINT anim) {
    if (type < 0 || type >= kControlTypes) {
        host::api::CurrentWorld().Warn("CreateControlSurface2: vessel " +
                                       host::RecordOf(*this).Name() +
                                       " asks for an unknown surface type");
        return nullptr;
    }
    auto cs = std::make_unique<host::ControlSurface>();
    cs->type = type;
    cs->area_m2 = area;
    cs->dCl = dCl;
    cs->ref_m = ref;
    cs->axis = axis;
    cs->anim = anim;
    CTRLSURFHANDLE h = cs.get();
    host::RecordOf(*this).aero.surfaces.push_back(std::move(cs));
    return h;
}

// The level set here adds to what the attitude controls give (see GetADCtrlMode).
void VESSEL::SetControlSurfaceLevel(AIRCTRL_TYPE type, double level) {
    if (type >= 0 && type < kControlTypes)
        host::RecordOf(*this).aero.controlLevel[type] = std::clamp(level, -1.0, 1.0);
}
double VESSEL::GetControlSurfaceLevel(AIRCTRL_TYPE type) const {
    return type >= 0 && type < kControlTypes ? host::RecordOf(*this).aero.controlLevel[type] : 0.0;
}
