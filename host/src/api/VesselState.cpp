// Vessel status in and out (VESSELSTATUS and VESSELSTATUS2, version 2).
//
// Every status the host gives is complete, landed or not: rpos and rvel are the
// position and velocity relative to the vessel's reference body (rbody) in the
// global frame's axes, arot the attitude angles of physics/Attitude.h (a landed
// vessel's VESSELSTATUS2 arot against its body's own frame, as the simulator
// gives it; VESSELSTATUS keeps the global one), vrot the angular velocity
// (rad/s, vessel frame),
// and the surface fields (VESSELSTATUS vdata[0] = longitude, latitude, heading;
// VESSELSTATUS2 surf_lng, surf_lat, surf_hdg) the place under the vessel and the
// heading of its forward axis. status is 1 for a landed vessel.
//
// Setting a status: status 1 puts the vessel down at the surface fields of rbody
// (null: Earth), at rest, its attitude from the heading and its touchdown
// points; status 0 puts it in free flight at rpos, rvel (relative to rbody, a
// body or a vessel; null means Earth), arot and vrot. VESSELSTATUS fuel fills every tank to that
// level and eng_main, eng_hovr set the main and hover groups; VESSELSTATUS2 sets the tanks and
// thrusters of its lists (after emptying and stopping all of them for VS_FUELRESET and
// VS_THRUSTRESET in flag) and docks at its dock list.
#include <algorithm>
#include <cstring>

#include "VesselAPI.h"
#include "api/VesselRecord.h"
#include "attach/Links.h"
#include "core/Vessel.h"
#include "physics/AngularSense.h"
#include "physics/ApiSupport.h"
#include "physics/Attitude.h"
#include "physics/Ground.h"
#include "physics/Planet.h"
#include "physics/VectorMath.h"

using namespace host::physics;

namespace {

double FuelLevel(const host::Vessel& v) {
    double m = 0.0, max = 0.0;
    for (const auto& p : v.propulsion.propellants) {
        m += p->mass_kg;
        max += p->maxMass_kg;
    }
    return max > 0.0 ? m / max : 0.0;
}

void SetGroupLevel(host::Vessel& v, THGROUP_TYPE type, double level) {
    for (const auto& g : v.propulsion.groups)
        if (g->type == type) {
            for (host::Thruster* t : g->thrusters) t->level = std::clamp(level, 0.0, 1.0);
            return;
        }
}

const Planet& BodyOf(const host::Vessel& v) {
    return host::api::CurrentWorld().BodyOf(v);
}

// The world's body a status names (null: Earth); -1 for a handle of no body.
long StatusBody(OBJHANDLE rbody) {
    return rbody ? host::api::CurrentWorld().BodyIndexOfHandle(rbody) : 0;
}

// Longitude, latitude and heading of where the vessel is, on its turning body.
VECTOR3 SurfacePlace(const host::Vessel& v) {
    const host::FlightState& s = v.state;
    if (s.landed) return _V(s.lng_rad, s.lat_rad, s.hdg_rad);
    Surface sf = BodyOf(v).SurfaceOf(s.pos_m);
    double hdg = BodyOf(v).AnglesOf(s.R, sf.lng_rad, sf.lat_rad).heading_rad;
    return _V(sf.lng_rad, sf.lat_rad, hdg);
}

// Puts the vessel down on the body a status names.
void SetLanded(host::Vessel& v, OBJHANDLE rbody, double lng, double lat, double hdg) {
    if (const long body = StatusBody(rbody); body >= 0) v.state.body = static_cast<size_t>(body);
    PlaceLanded(BodyOf(v), v, lng, lat, hdg);
}

// Free flight relative to rbody (a vessel or the planet).
bool SetFlight(host::Vessel& v, OBJHANDLE rbody, const VECTOR3& rpos, const VECTOR3& rvel,
               const VECTOR3& arot, const VECTOR3& vrot, const char* call) {
    host::World& world = host::api::CurrentWorld();
    VECTOR3 bodyPos = _V(0, 0, 0), bodyVel = _V(0, 0, 0);
    size_t body = 0;
    if (const long index = StatusBody(rbody); index >= 0) {
        body = static_cast<size_t>(index);
        bodyPos = world.System().Body(body).Centre();
        bodyVel = world.System().Body(body).Velocity();
    } else {
        const host::Vessel* ref = world.Find(rbody);
        if (!ref) {
            host::api::WarnBadHandle(call, v);
            return false;
        }
        bodyPos = ref->state.pos_m;
        bodyVel = ref->state.vel_mps;
        body = ref->state.body;
    }
    VECTOR3 pos = bodyPos + rpos;
    const Planet& planet = world.System().Body(body);
    if (Length(pos - planet.Centre()) < planet.Radius() * 0.5) {
        world.Warn(std::string(call) + ": vessel " + v.Name() + " cannot fly inside " +
                   planet.Name() + "; it keeps its place");
        return false;
    }
    host::FlightState& s = v.state;
    s.body = body;
    s.heldLandedAttitude = false;
    s.landed = false;
    s.contact = false;
    s.pos_m = pos;
    s.vel_mps = bodyVel + rvel;
    s.R = RotationFromArot(arot);
    s.omega_radps = ApiAngular(vrot);
    return true;
}

// The lists of GetStatusEx: tanks that hold propellant, thrusters with a level,
// engaged docks. Each goes into the caller's array, or a new[] one when none.
void FillFuelList(const host::Vessel& v, VESSELSTATUS2& st) {
    const auto& tanks = v.propulsion.propellants;
    if (!st.fuel) st.fuel = new VESSELSTATUS2::FUELSPEC[tanks.size() + 1];
    st.nfuel = 0;
    for (size_t i = 0; i < tanks.size(); ++i)
        if (tanks[i]->mass_kg > 0.0 && tanks[i]->maxMass_kg > 0.0)
            st.fuel[st.nfuel++] = {static_cast<DWORD>(i), tanks[i]->mass_kg / tanks[i]->maxMass_kg};
}

void FillThrustList(const host::Vessel& v, VESSELSTATUS2& st) {
    const auto& thrusters = v.propulsion.thrusters;
    if (!st.thruster) st.thruster = new VESSELSTATUS2::THRUSTSPEC[thrusters.size() + 1];
    st.nthruster = 0;
    for (size_t i = 0; i < thrusters.size(); ++i)
        if (thrusters[i]->level > 0.0)
            st.thruster[st.nthruster++] = {static_cast<DWORD>(i), thrusters[i]->level};
}

void FillDockList(const host::Vessel& v, VESSELSTATUS2& st) {
    const auto& docks = v.attach.docks;
    if (!st.dockinfo) st.dockinfo = new VESSELSTATUS2::DOCKINFOSPEC[docks.size() + 1];
    st.ndockinfo = 0;
    for (size_t i = 0; i < docks.size(); ++i) {
        const host::Vessel* mate =
            docks[i]->mate ? host::api::CurrentWorld().Find(docks[i]->mate) : nullptr;
        if (mate)
            st.dockinfo[st.ndockinfo++] = {static_cast<DWORD>(i),
                                           static_cast<DWORD>(docks[i]->matePort), mate->Handle()};
    }
}

}  // namespace

void VESSEL::GetStatus(VESSELSTATUS& status) const {
    std::memset(&status, 0, sizeof status);
    const host::FlightState& s = host::RecordOf(*this).state;
    const Planet& body = BodyOf(host::RecordOf(*this));
    status.rpos = s.pos_m - body.Centre();
    status.rvel = s.vel_mps - body.Velocity();
    status.vrot = ApiAngular(s.omega_radps);
    status.arot = ArotFromRotation(s.R);
    status.fuel = FuelLevel(host::RecordOf(*this));
    status.eng_main = host::RecordOf(*this).propulsion.GroupLevel(THGROUP_MAIN);
    status.eng_hovr = host::RecordOf(*this).propulsion.GroupLevel(THGROUP_HOVER);
    status.rbody = host::api::CurrentWorld().BodyHandle(s.body);
    status.port = -1;
    status.status = s.landed ? 1 : 0;
    status.vdata[0] = SurfacePlace(host::RecordOf(*this));
}

// The caller sets version 2. With VS_FUELLIST, VS_THRUSTLIST or VS_DOCKINFOLIST in
// flag, the lists are filled: into the caller's arrays when given (they must be
// long enough), else into arrays the host allocates with new[] for the caller to
// delete[].
void VESSEL::GetStatusEx(void* status) const {
    auto* st = static_cast<VESSELSTATUS2*>(status);
    if (!st || st->version != 2) {
        host::api::CurrentWorld().Warn("GetStatusEx: vessel " + host::RecordOf(*this).Name() +
                                       " gives only version-2 status");
        return;
    }
    const host::FlightState& s = host::RecordOf(*this).state;
    const Planet& body = BodyOf(host::RecordOf(*this));
    st->rbody = host::api::CurrentWorld().BodyHandle(s.body);
    st->base = nullptr;
    st->port = -1;
    st->status = s.landed ? 1 : 0;
    st->rpos = s.pos_m - body.Centre();
    st->rvel = s.vel_mps - body.Velocity();
    st->vrot = ApiAngular(s.omega_radps);
    st->arot = ArotFromRotation(s.landed ? Mul(Transpose(body.Rotation()), s.R) : s.R);
    VECTOR3 place = SurfacePlace(host::RecordOf(*this));
    st->surf_lng = place.x;
    st->surf_lat = place.y;
    st->surf_hdg = place.z;
    st->xpdr = 0;
    if (st->flag & VS_FUELLIST) FillFuelList(host::RecordOf(*this), *st);
    if (st->flag & VS_THRUSTLIST) FillThrustList(host::RecordOf(*this), *st);
    if (st->flag & VS_DOCKINFOLIST) FillDockList(host::RecordOf(*this), *st);
}

void VESSEL::DefSetState(const VESSELSTATUS* status) const {
    if (!status) {
        host::api::CurrentWorld().Warn("DefSetState: no status for vessel " +
                                       host::RecordOf(*this).Name());
        return;
    }
    if (status->status == 1) {
        SetLanded(host::RecordOf(*this), status->rbody, status->vdata[0].x, status->vdata[0].y,
                  status->vdata[0].z);
    } else {
        SetFlight(host::RecordOf(*this), status->rbody, status->rpos, status->rvel, status->arot,
                  status->vrot, "DefSetState");
    }
    double fuel = std::clamp(status->fuel, 0.0, 1.0);
    for (auto& p : host::RecordOf(*this).propulsion.propellants) p->mass_kg = fuel * p->maxMass_kg;
    SetGroupLevel(host::RecordOf(*this), THGROUP_MAIN, status->eng_main);
    SetGroupLevel(host::RecordOf(*this), THGROUP_HOVER, status->eng_hovr);
}

void VESSEL::DefSetStateEx(const void* status) const {
    const auto* st = static_cast<const VESSELSTATUS2*>(status);
    host::World& world = host::api::CurrentWorld();
    if (!st || st->version != 2) {
        world.Warn("DefSetStateEx: vessel " + host::RecordOf(*this).Name() +
                   " takes only version-2 status");
        return;
    }
    if (st->status == 1) {
        SetLanded(host::RecordOf(*this), st->rbody, st->surf_lng, st->surf_lat, st->surf_hdg);
    } else {
        SetFlight(host::RecordOf(*this), st->rbody, st->rpos, st->rvel, st->arot, st->vrot,
                  "DefSetStateEx");
    }
    host::Propulsion& pr = host::RecordOf(*this).propulsion;
    // VS_FUELRESET and VS_THRUSTRESET empty every tank and stop every thruster first.
    if (st->flag & VS_FUELRESET)
        for (auto& p : pr.propellants) p->mass_kg = 0.0;
    if (st->flag & VS_THRUSTRESET)
        for (auto& t : pr.thrusters) t->level = 0.0;
    for (DWORD i = 0; st->fuel && i < st->nfuel; ++i)
        if (st->fuel[i].idx < pr.propellants.size()) {
            host::Propellant& p = *pr.propellants[st->fuel[i].idx];
            p.mass_kg = std::clamp(st->fuel[i].level, 0.0, 1.0) * p.maxMass_kg;
        }
    for (DWORD i = 0; st->thruster && i < st->nthruster; ++i)
        if (st->thruster[i].idx < pr.thrusters.size())
            pr.thrusters[st->thruster[i].idx]->level = std::clamp(st->thruster[i].level, 0.0, 1.0);
    // Docks: this vessel joins the mate where the mate's port is.
    for (DWORD i = 0; st->dockinfo && i < st->ndockinfo; ++i) {
        const auto& d = st->dockinfo[i];
        host::Vessel* mate = world.Find(d.rvessel);
        if (!mate || d.idx >= host::RecordOf(*this).attach.docks.size()) continue;
        if (host::RecordOf(*this).attach.docks[d.idx]->mate == mate->Id()) continue;
        std::string error;
        if (!host::attach::Dock(world, *mate, d.ridx, host::RecordOf(*this), d.idx, true, error))
            world.Warn("DefSetStateEx: vessel " + host::RecordOf(*this).Name() + ": " + error);
    }
}
