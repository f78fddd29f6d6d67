// The VESSEL calls of attachment points and docking ports. Point parameters are
// stored exactly as given (other vessels read data out of them); see
// attach/Links.h for how attached and docked vessels are placed.
#include <algorithm>

#include "VesselAPI.h"
#include "api/VesselRecord.h"
#include "attach/Links.h"
#include "core/Vessel.h"
#include "physics/ApiSupport.h"

using host::AttachmentPoint;
using host::DockPort;

namespace {

constexpr size_t kIdLength = 8;  // significant characters of a point's id

using PointList = std::vector<std::unique_ptr<AttachmentPoint>>;

// The point behind a handle and the list it is in; nullptr for a foreign handle.
AttachmentPoint* FindPoint(host::Vessel& v, ATTACHMENTHANDLE h, PointList** list = nullptr) {
    for (PointList* l : {&v.attach.toParent, &v.attach.toChild})
        for (auto& p : *l)
            if (p.get() == h) {
                if (list) *list = l;
                return p.get();
            }
    return nullptr;
}

DockPort* FindDock(host::Vessel& v, DOCKHANDLE h) {
    for (auto& d : v.attach.docks)
        if (d.get() == h) return d.get();
    return nullptr;
}

}  // namespace

ATTACHMENTHANDLE VESSEL::CreateAttachment(bool toparent, const VECTOR3& pos, const VECTOR3& dir,
                                          const VECTOR3& rot, const char* id, bool loose) const {
    auto p = std::make_unique<AttachmentPoint>();
    p->toParent = toparent;
    p->pos = pos;
    p->dir = dir;
    p->rot = rot;
    p->id = std::string(id ? id : "").substr(0, kIdLength);
    p->loose = loose;
    ATTACHMENTHANDLE h = p.get();
    (toparent ? host::RecordOf(*this).attach.toParent : host::RecordOf(*this).attach.toChild)
        .push_back(std::move(p));
    return h;
}

// A point in use is freed first: its child (or this vessel) goes free.
bool VESSEL::DelAttachment(ATTACHMENTHANDLE attachment) const {
    PointList* list = nullptr;
    AttachmentPoint* p = FindPoint(host::RecordOf(*this), attachment, &list);
    if (!p) return false;
    host::World& world = host::api::CurrentWorld();
    host::attach::DropStaleLinks(world, host::RecordOf(*this));
    if (p->peer) {
        if (!p->toParent) {
            host::attach::Detach(world, host::RecordOf(*this), *p, 0.0);
        } else if (host::Vessel* parent = world.Find(p->peer)) {
            if (p->peerIndex < parent->attach.toChild.size())
                host::attach::Detach(world, *parent, *parent->attach.toChild[p->peerIndex], 0.0);
        }
    }
    // Links of other vessels name points by index: shift those behind this one.
    size_t index = static_cast<size_t>(
        std::find_if(list->begin(), list->end(), [p](const auto& q) { return q.get() == p; }) -
        list->begin());
    for (size_t i = index + 1; i < list->size(); ++i) {
        const AttachmentPoint& q = *(*list)[i];
        host::Vessel* peer = q.peer ? world.Find(q.peer) : nullptr;
        if (!peer) continue;
        PointList& theirs = q.toParent ? peer->attach.toChild : peer->attach.toParent;
        if (q.peerIndex < theirs.size()) theirs[q.peerIndex]->peerIndex = i - 1;
    }
    list->erase(list->begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

void VESSEL::SetAttachmentParams(ATTACHMENTHANDLE attachment, const VECTOR3& pos,
                                 const VECTOR3& dir, const VECTOR3& rot) const {
    AttachmentPoint* p = FindPoint(host::RecordOf(*this), attachment);
    if (!p) return;
    p->pos = pos;
    p->dir = dir;
    p->rot = rot;
}

void VESSEL::GetAttachmentParams(ATTACHMENTHANDLE attachment, VECTOR3& pos, VECTOR3& dir,
                                 VECTOR3& rot) const {
    AttachmentPoint* p = FindPoint(host::RecordOf(*this), attachment);
    if (!p) {
        host::api::WarnBadHandle("GetAttachmentParams", host::RecordOf(*this));
        pos = dir = rot = _V(0, 0, 0);
        return;
    }
    pos = p->pos;
    dir = p->dir;
    rot = p->rot;
}

const char* VESSEL::GetAttachmentId(ATTACHMENTHANDLE attachment) const {
    AttachmentPoint* p = FindPoint(host::RecordOf(*this), attachment);
    return p ? p->id.c_str() : nullptr;
}

// The vessel attached at the point (a child, or for a point to parents the parent).
OBJHANDLE VESSEL::GetAttachmentStatus(ATTACHMENTHANDLE attachment) const {
    AttachmentPoint* p = FindPoint(host::RecordOf(*this), attachment);
    if (!p || !p->peer) return nullptr;
    host::Vessel* peer = host::api::CurrentWorld().Find(p->peer);
    return peer ? peer->Handle() : nullptr;
}

DWORD VESSEL::AttachmentCount(bool toparent) const {
    return static_cast<DWORD>(
        (toparent ? host::RecordOf(*this).attach.toParent : host::RecordOf(*this).attach.toChild)
            .size());
}

// Its index in its own list (points to parents and points to children count apart).
DWORD VESSEL::GetAttachmentIndex(ATTACHMENTHANDLE attachment) const {
    PointList* list = nullptr;
    if (!FindPoint(host::RecordOf(*this), attachment, &list)) return static_cast<DWORD>(-1);
    for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == attachment) return static_cast<DWORD>(i);
    return static_cast<DWORD>(-1);
}

ATTACHMENTHANDLE VESSEL::GetAttachmentHandle(bool toparent, DWORD i) const {
    const PointList& list =
        toparent ? host::RecordOf(*this).attach.toParent : host::RecordOf(*this).attach.toChild;
    return i < list.size() ? list[i].get() : nullptr;
}

// attachment: a point to children of this vessel; child_attachment: a point to
// parents of the child. The child moves to hang there at once.
bool VESSEL::AttachChild(OBJHANDLE child, ATTACHMENTHANDLE attachment,
                         ATTACHMENTHANDLE child_attachment) const {
    host::World& world = host::api::CurrentWorld();
    host::Vessel* c = world.Find(child);
    AttachmentPoint* pp = FindPoint(host::RecordOf(*this), attachment);
    AttachmentPoint* cp = c ? FindPoint(*c, child_attachment) : nullptr;
    if (!c || !pp || !cp) {
        host::api::WarnBadHandle("AttachChild", host::RecordOf(*this));
        return false;
    }
    std::string error;
    if (!host::attach::Attach(world, host::RecordOf(*this), *pp, *c, *cp, error)) {
        world.Warn("AttachChild: " + error);
        return false;
    }
    return true;
}

// The child leaves with this vessel's velocity plus vel [m/s] along the point's direction.
bool VESSEL::DetachChild(ATTACHMENTHANDLE attachment, double vel) const {
    AttachmentPoint* p = FindPoint(host::RecordOf(*this), attachment);
    if (!p || p->toParent) return false;
    return host::attach::Detach(host::api::CurrentWorld(), host::RecordOf(*this), *p, vel);
}

DOCKHANDLE VESSEL::CreateDock(const VECTOR3& pos, const VECTOR3& dir, const VECTOR3& rot) const {
    auto d = std::make_unique<DockPort>();
    d->pos = pos;
    d->dir = dir;
    d->rot = rot;
    DOCKHANDLE h = d.get();
    host::RecordOf(*this).attach.docks.push_back(std::move(d));
    return h;
}

UINT VESSEL::DockCount() const {
    return static_cast<UINT>(host::RecordOf(*this).attach.docks.size());
}

DOCKHANDLE VESSEL::GetDockHandle(UINT n) const {
    return n < host::RecordOf(*this).attach.docks.size()
               ? host::RecordOf(*this).attach.docks[n].get()
               : nullptr;
}

OBJHANDLE VESSEL::GetDockStatus(DOCKHANDLE dock) const {
    DockPort* d = FindDock(host::RecordOf(*this), dock);
    if (!d || !d->mate) return nullptr;
    host::Vessel* mate = host::api::CurrentWorld().Find(d->mate);
    return mate ? mate->Handle() : nullptr;
}

// Docks port n of this vessel to port tgtn of target. mode 2 moves this vessel to
// the target; any other mode moves the target to this vessel. Result: 0 docked,
// 1 a port is unknown or in use, 2 the target is unknown.
int VESSEL::Dock(OBJHANDLE target, UINT n, UINT tgtn, UINT mode) const {
    host::World& world = host::api::CurrentWorld();
    host::Vessel* t = world.Find(target);
    if (!t) return 2;
    std::string error;
    if (!host::attach::Dock(world, host::RecordOf(*this), n, *t, tgtn, mode != 2, error)) {
        world.Warn("Dock: " + error);
        return 1;
    }
    return 0;
}

// n = (UINT)-1 frees every port; exclude keeps the docks to that vessel.
bool VESSEL::Undock(UINT n, const OBJHANDLE exclude) const {
    host::World& world = host::api::CurrentWorld();
    host::attach::DropStaleLinks(world, host::RecordOf(*this));
    bool any = false;
    for (size_t i = 0; i < host::RecordOf(*this).attach.docks.size(); ++i) {
        if (n != static_cast<UINT>(-1) && i != n) continue;
        const DockPort& d = *host::RecordOf(*this).attach.docks[i];
        if (!d.mate || (exclude && d.mate == host::ToId(exclude))) continue;
        any = host::attach::Undock(world, host::RecordOf(*this), i) || any;
    }
    return any;
}

// --- Ports and points beyond the basics. A port that is in use is undocked
// before it goes.
bool VESSEL::DelDock(DOCKHANDLE hDock) const {
    host::Vessel& v = host::RecordOf(*this);
    auto& docks = v.attach.docks;
    for (size_t i = 0; i < docks.size(); ++i) {
        if (docks[i].get() != hDock) continue;
        if (docks[i]->mate) Undock(static_cast<UINT>(i));
        docks.erase(docks.begin() + static_cast<std::ptrdiff_t>(i));
        return true;
    }
    return false;
}
void VESSEL::ClearDockDefinitions() const {
    while (DockCount() > 0) DelDock(GetDockHandle(DockCount() - 1));
}
// The first port, made when the vessel has none.
void VESSEL::SetDockParams(const VECTOR3& pos, const VECTOR3& dir, const VECTOR3& rot) const {
    if (DockCount() == 0) {
        CreateDock(pos, dir, rot);
        return;
    }
    SetDockParams(GetDockHandle(0), pos, dir, rot);
}
void VESSEL::SetDockParams(DOCKHANDLE hDock, const VECTOR3& pos, const VECTOR3& dir,
                           const VECTOR3& rot) const {
    DockPort* d = FindDock(host::RecordOf(*this), hDock);
    if (!d) return host::api::WarnBadHandle("SetDockParams", host::RecordOf(*this));
    d->pos = pos;
    d->dir = dir;
    d->rot = rot;
}
void VESSEL::GetDockParams(DOCKHANDLE hDock, VECTOR3& pos, VECTOR3& dir, VECTOR3& rot) const {
    DockPort* d = FindDock(host::RecordOf(*this), hDock);
    if (!d) {
        pos = dir = rot = _V(0, 0, 0);
        return host::api::WarnBadHandle("GetDockParams", host::RecordOf(*this));
    }
    pos = d->pos, dir = d->dir, rot = d->rot;
}
// 1 when port `port` is docked, else 0.
UINT VESSEL::DockingStatus(UINT port) const {
    DOCKHANDLE d = GetDockHandle(port);
    return d && GetDockStatus(d) ? 1 : 0;
}
// The port moves; a docked vessel follows it.
void VESSEL::MoveDock(DOCKHANDLE hDock, const VECTOR3& pos, const VECTOR3& dir,
                      const VECTOR3& rot) {
    SetDockParams(hDock, pos, dir, rot);
}
DOCKHANDLE VESSEL::GetProxyDock(DOCKHANDLE hDock) const {
    DockPort* d = FindDock(host::RecordOf(*this), hDock);
    if (!d || !d->mate) return nullptr;
    host::Vessel* mate = host::api::CurrentWorld().Find(d->mate);
    return mate && d->matePort < mate->attach.docks.size() ? mate->attach.docks[d->matePort].get()
                                                           : nullptr;
}
int VESSEL::GetDockIndex(DOCKHANDLE hDock) const {
    const auto& docks = host::RecordOf(*this).attach.docks;
    for (size_t i = 0; i < docks.size(); ++i)
        if (docks[i].get() == hDock) return static_cast<int>(i);
    return -1;
}
// Where the target's port stands in this port's frame: its position, its
// approach direction and its alignment, and its velocity relative to this one.
bool VESSEL::GetTargetDockAlignment(DOCKHANDLE hDock, DOCKHANDLE hTgt, VECTOR3* ref, VECTOR3* dir,
                                    VECTOR3* rot, VECTOR3* vel) const {
    host::World& world = host::api::CurrentWorld();
    DockPort* own = FindDock(host::RecordOf(*this), hDock);
    host::Vessel* owner = nullptr;
    DockPort* tgt = nullptr;
    for (host::Vessel* v : world.Vessels())
        for (auto& d : v->attach.docks)
            if (d.get() == hTgt) owner = v, tgt = d.get();
    if (!own || !tgt) return false;
    VESSEL* other = owner->Interface();
    VECTOR3 gpos, gdir, grot, here;
    other->Local2Global(tgt->pos, gpos);
    other->GlobalRot(tgt->dir, gdir);
    other->GlobalRot(tgt->rot, grot);
    Global2Local(gpos, here);
    VECTOR3 ldir, lrot;
    MATRIX3 R;
    GetRotationMatrix(R);
    ldir = tmul(R, gdir);
    lrot = tmul(R, grot);
    if (ref) *ref = here - own->pos;
    if (dir) *dir = ldir;
    if (rot) *rot = lrot;
    if (vel) {
        VECTOR3 va, vb;
        GetGlobalVel(va);
        other->GetGlobalVel(vb);
        *vel = tmul(R, vb - va);
    }
    return true;
}
// Docks the two ports (mode as Dock by index): 0 docked, 1 refused, 2 no such target.
int VESSEL::Dock(DOCKHANDLE hSrc, DOCKHANDLE hTgt, DWORD mode) const {
    const int n = GetDockIndex(hSrc);
    if (n < 0) return 1;
    for (host::Vessel* v : host::api::CurrentWorld().Vessels())
        for (size_t i = 0; i < v->attach.docks.size(); ++i)
            if (v->attach.docks[i].get() == hTgt)
                return Dock(v->Handle(), static_cast<UINT>(n), static_cast<UINT>(i), mode);
    return 2;
}
// How docking ports dock on contact: kept for the module; this host docks by call.
void VESSEL::SetDockMode(int mode) const {
    host::Extras(host::RecordOf(*this)).dockMode = mode;
}
void VESSEL::ClearAttachments() const {
    host::Vessel& v = host::RecordOf(*this);
    while (!v.attach.toParent.empty()) DelAttachment(v.attach.toParent.back().get());
    while (!v.attach.toChild.empty()) DelAttachment(v.attach.toChild.back().get());
}
