// Exhaust flames, particle streams, reentry flames and light sources of the
// VESSEL interface. A headless host draws none of them: it keeps what it is
// given, so that a module reads back what it made and a viewer could draw it.
#include <algorithm>

#include "VesselAPI.h"
#include "api/Headless.h"
#include "api/VesselRecord.h"
#include "core/Vessel.h"
#include "physics/ApiSupport.h"

namespace {

// Stores a flame and returns its id, which is its index in the vessel's list. The spec is copied,
// but when pos or dir is null its lpos or ldir pointer stays as the caller gave it, so what it
// points to must outlive the record.
UINT AddRecord(host::Vessel& v, const EXHAUSTSPEC& spec, const VECTOR3* pos, const VECTOR3* dir) {
    auto rec = std::make_unique<host::ExhaustRecord>();
    rec->spec = spec;
    if (pos) {
        rec->pos = *pos;
        // Points the spec at the record's own copy, since the caller's vector may be gone after
        // the call. The record lives on the heap, so this address holds when the list grows.
        rec->spec.lpos = &rec->pos;
    }
    if (dir) {
        rec->dir = *dir;
        rec->spec.ldir = &rec->dir;
    }
    // A flame with neither a thruster nor a level variable reads its level from the record itself,
    // so one of the two sources is set for every stored flame.
    if (!rec->spec.level && !rec->spec.th) rec->spec.level = &rec->level;
    auto& list = host::Extras(v).exhaust;
    rec->spec.id = static_cast<UINT>(list.size());
    list.push_back(std::move(rec));
    return static_cast<UINT>(list.size() - 1);
}

EXHAUSTSPEC Spec(THRUSTER_HANDLE th, double lscale, double wscale, double lofs, SURFHANDLE tex) {
    EXHAUSTSPEC s{};
    s.th = th;
    s.lsize = lscale;
    s.wsize = wscale;
    s.lofs = lofs;
    s.tex = tex;
    return s;
}

// Finds a live flame without creating the vessel's extras; null for an id out of range or a
// deleted flame. The calls below that take a flame id rely on this check.
host::ExhaustRecord* Exhaust(const host::Vessel& v, UINT idx) {
    if (!v.extras || idx >= v.extras->exhaust.size()) return nullptr;
    host::ExhaustRecord* r = v.extras->exhaust[idx].get();
    return r->alive ? r : nullptr;
}

}  // namespace

// Without a position or direction the spec's pointers stay null, and GetExhaustSpec works both out
// from the thruster at each read.
UINT VESSEL::AddExhaust(THRUSTER_HANDLE th, double lscale, double wscale, SURFHANDLE tex) const {
    return AddRecord(host::RecordOf(*this), Spec(th, lscale, wscale, 0.0, tex), nullptr, nullptr);
}
UINT VESSEL::AddExhaust(THRUSTER_HANDLE th, double lscale, double wscale, double lofs,
                        SURFHANDLE tex) const {
    return AddRecord(host::RecordOf(*this), Spec(th, lscale, wscale, lofs, tex), nullptr, nullptr);
}
UINT VESSEL::AddExhaust(THRUSTER_HANDLE th, double lscale, double wscale, const VECTOR3& pos,
                        const VECTOR3& dir, SURFHANDLE tex) const {
    return AddRecord(host::RecordOf(*this), Spec(th, lscale, wscale, 0.0, tex), &pos, &dir);
}
UINT VESSEL::AddExhaust(EXHAUSTSPEC* spec) {
    // A null spec adds nothing and returns the largest UINT, which the lookup then rejects as out
    // of range.
    if (!spec) return static_cast<UINT>(-1);
    const UINT id = AddRecord(host::RecordOf(*this), *spec, nullptr, nullptr);
    spec->id = id;
    return id;
}
bool VESSEL::DelExhaust(UINT idx) const {
    host::ExhaustRecord* r = Exhaust(host::RecordOf(*this), idx);
    if (!r) return false;
    // The slot is only marked, because erasing it would shift the ids of later flames. With flames
    // 0, 1 and 2, deleting 1 leaves 2 valid, and the next flame gets 3.
    r->alive = false;
    return true;
}
DWORD VESSEL::GetExhaustCount() const {
    const host::Vessel& v = host::RecordOf(*this);
    if (!v.extras) return 0;
    // Counts live flames only, so the result is no upper bound for ids: after deleting 1 of 0, 1
    // and 2 it is 2, yet id 2 is still in use.
    return static_cast<DWORD>(std::count_if(v.extras->exhaust.begin(), v.extras->exhaust.end(),
                                            [](const auto& r) { return r->alive; }));
}
bool VESSEL::GetExhaustSpec(UINT idx, double* lscale, double* wscale, VECTOR3* pos, VECTOR3* dir,
                            SURFHANDLE* tex) const {
    host::ExhaustRecord* r = Exhaust(host::RecordOf(*this), idx);
    if (!r) return false;
    const EXHAUSTSPEC& s = r->spec;
    if (lscale) *lscale = s.lsize;
    if (wscale) *wscale = s.wsize;
    VECTOR3 thPos = _V(0, 0, 0), thDir = _V(0, 0, 1);
    // The thruster supplies what the spec leaves open. The flame points against the thrust, hence
    // the minus below: thrust along (0, 0, 1) gives a flame along (0, 0, -1).
    if (s.th) GetThrusterRef(s.th, thPos), GetThrusterDir(s.th, thDir);
    if (pos) *pos = s.lpos ? *s.lpos : thPos;
    if (dir) *dir = s.ldir ? *s.ldir : -thDir;
    if (tex) *tex = s.tex;
    return true;
}
bool VESSEL::GetExhaustSpec(UINT idx, EXHAUSTSPEC* spec) {
    host::ExhaustRecord* r = Exhaust(host::RecordOf(*this), idx);
    if (!r || !spec) return false;
    *spec = r->spec;
    return true;
}
// A flame burns at its thruster's level, or at the level the module gave it.
double VESSEL::GetExhaustLevel(UINT idx) const {
    host::ExhaustRecord* r = Exhaust(host::RecordOf(*this), idx);
    if (!r) return 0.0;
    // The thruster comes first, even if the spec also names a level variable. Otherwise the level
    // is read through the pointer, so a change the module makes shows at the next call.
    if (r->spec.th) return GetThrusterLevel(r->spec.th);
    return r->spec.level ? *r->spec.level : 0.0;
}
// The type is ignored because flames of all types share one numbering. An unknown or deleted id
// changes nothing.
void VESSEL::SetExhaustScales(EXHAUSTTYPE, WORD id, double lscale, double wscale) const {
    if (host::ExhaustRecord* r = Exhaust(host::RecordOf(*this), id)) {
        r->spec.lsize = lscale;
        r->spec.wsize = wscale;
    }
}
// The older flames by engine: kept as flames of the engine's first thruster.
UINT VESSEL::AddExhaustRef(EXHAUSTTYPE exh, VECTOR3& pos, double lscale, double wscale,
                           VECTOR3* dir) const {
    // Any type other than retro or hover counts as a main engine flame.
    const THGROUP_TYPE group = exh == EXHAUST_RETRO   ? THGROUP_RETRO
                               : exh == EXHAUST_HOVER ? THGROUP_HOVER
                                                      : THGROUP_MAIN;
    EXHAUSTSPEC s = Spec(GetGroupThruster(group, 0), lscale, wscale, 0.0, nullptr);
    // The position is copied into the record; a null dir leaves the direction to be taken from the
    // thruster.
    return AddRecord(host::RecordOf(*this), s, &pos, dir);
}
void VESSEL::DelExhaustRef(EXHAUSTTYPE, WORD id) const {
    DelExhaust(id);
}
void VESSEL::ClearExhaustRefs(void) const {
    const host::Vessel& v = host::RecordOf(*this);
    if (v.extras)
        for (auto& r : v.extras->exhaust) r->alive = false;
}
UINT VESSEL::AddAttExhaustRef(const VECTOR3& pos, const VECTOR3& dir, double wscale,
                              double lscale) const {
    // This call takes the width before the length, while Spec wants the length first, so the two
    // change places here. With no thruster the flame uses the record's own level.
    return AddRecord(host::RecordOf(*this), Spec(nullptr, lscale, wscale, 0.0, nullptr), &pos,
                     &dir);
}
void VESSEL::AddAttExhaustMode(UINT, ATTITUDEMODE, int, int) const {
    host::api::NoEffect("AddAttExhaustMode");
}
void VESSEL::ClearAttExhaustRefs(void) const {
    ClearExhaustRefs();
}
void VESSEL::SetReentryTexture(SURFHANDLE tex, double, double, double) const {
    host::Extras(host::RecordOf(*this)).reentryTexture = tex;
}

namespace {

// The spec, position and direction are copied, but level is kept as a pointer, so the module's
// variable must live as long as the stream. Null arguments leave the stream's defaults.
PSTREAM_HANDLE AddStream(host::Vessel& v, PARTICLESTREAMSPEC* pss, THRUSTER_HANDLE th,
                         const VECTOR3* pos, const VECTOR3* dir, double* level, bool reentry) {
    auto s = std::make_unique<host::ParticleStream>();
    if (pss) s->spec = *pss;
    s->thruster = th;
    if (pos) s->pos = *pos;
    if (dir) s->dir = *dir;
    s->level = level;
    s->reentry = reentry;
    // The handle is the stream's heap address, taken before the move empties s. It stays valid
    // while the list grows, until the stream is deleted.
    PSTREAM_HANDLE h = s.get();
    host::Extras(v).streams.push_back(std::move(s));
    return h;
}

}  // namespace

PSTREAM_HANDLE VESSEL::AddParticleStream(PARTICLESTREAMSPEC* pss, const VECTOR3& pos,
                                         const VECTOR3& dir, double* lvl) const {
    return AddStream(host::RecordOf(*this), pss, nullptr, &pos, &dir, lvl, false);
}
PSTREAM_HANDLE VESSEL::AddExhaustStream(THRUSTER_HANDLE th, PARTICLESTREAMSPEC* pss) const {
    return AddStream(host::RecordOf(*this), pss, th, nullptr, nullptr, nullptr, false);
}
PSTREAM_HANDLE VESSEL::AddExhaustStream(THRUSTER_HANDLE th, const VECTOR3& pos,
                                        PARTICLESTREAMSPEC* pss) const {
    return AddStream(host::RecordOf(*this), pss, th, &pos, nullptr, nullptr, false);
}
PSTREAM_HANDLE VESSEL::AddReentryStream(PARTICLESTREAMSPEC* pss) const {
    return AddStream(host::RecordOf(*this), pss, nullptr, nullptr, nullptr, nullptr, true);
}
bool VESSEL::DelExhaustStream(PSTREAM_HANDLE ch) const {
    host::Vessel& v = host::RecordOf(*this);
    if (!v.extras) return false;
    auto& list = v.extras->streams;
    // The handle is only compared, never followed, so an unknown one returns false. Erasing
    // invalidates the iterator, hence the return at once; other handles are addresses and keep
    // working.
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == ch) return list.erase(it), true;
    return false;
}

// Light sources: kept as the module set them, with its switches and levels.
LightEmitter* VESSEL::AddPointLight(const VECTOR3& pos, double range, double att0, double att1,
                                    double att2, COLOUR4 diffuse, COLOUR4 specular,
                                    COLOUR4 ambient) const {
    auto light = std::make_unique<PointLight>(GetHandle(), pos, range, att0, att1, att2, diffuse,
                                              specular, ambient);
    // The vessel owns the light; the module's pointer lasts until DelLightEmitter or
    // ClearLightEmitters destroys it.
    LightEmitter* raw = light.get();
    host::Extras(host::RecordOf(*this)).lights.push_back(std::move(light));
    return raw;
}
LightEmitter* VESSEL::AddSpotLight(const VECTOR3& pos, const VECTOR3& dir, double range,
                                   double att0, double att1, double att2, double umbra,
                                   double penumbra, COLOUR4 diffuse, COLOUR4 specular,
                                   COLOUR4 ambient) const {
    auto light = std::make_unique<SpotLight>(GetHandle(), pos, dir, range, att0, att1, att2, umbra,
                                             penumbra, diffuse, specular, ambient);
    LightEmitter* raw = light.get();
    host::Extras(host::RecordOf(*this)).lights.push_back(std::move(light));
    return raw;
}
DWORD VESSEL::LightEmitterCount() const {
    const host::Vessel& v = host::RecordOf(*this);
    return v.extras ? static_cast<DWORD>(v.extras->lights.size()) : 0;
}
// The index is a place in the list and, unlike a flame id, shifts on deletion: once light 0 is
// deleted, the former light 1 answers to 0.
const LightEmitter* VESSEL::GetLightEmitter(DWORD i) const {
    const host::Vessel& v = host::RecordOf(*this);
    return v.extras && i < v.extras->lights.size() ? v.extras->lights[i].get() : nullptr;
}
bool VESSEL::DelLightEmitter(LightEmitter* le) const {
    host::Vessel& v = host::RecordOf(*this);
    if (!v.extras) return false;
    auto& list = v.extras->lights;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == le) return list.erase(it), true;
    return false;
}
void VESSEL::ClearLightEmitters() const {
    if (host::RecordOf(*this).extras) host::RecordOf(*this).extras->lights.clear();
}
