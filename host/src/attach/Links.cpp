/*
 * Links vessels through attachment points and docking ports, and moves linked vessels so that they
 * fit together. A link is written on both sides as the peer's id and index, and the id is looked
 * up in the world at each use. Attach and Dock drop stale links, check the request, write both
 * sides, place the vessels and then emit an event. Placing reads the anchor's state as final, so
 * it works outward: down the tree of children, or across docked ports from a leader. A pose
 * recorded by HoldDockedPose or HoldChildPose replaces the geometry of the points when placing.
 */
#include "attach/Links.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "core/Vessel.h"
#include "core/World.h"
#include "physics/VectorMath.h"

namespace host::attach {
namespace {

using namespace host::physics;

// The frame of a point: its direction, its rotation vector made normal to it, and
// their cross product. Degenerate vectors (the crew points carry data in them)
// give the vessel's own axes.
MATRIX3 PointFrame(const VECTOR3& dir, const VECTOR3& rot) {
    VECTOR3 e1 = Unit(dir);
    // Taking away the part of rot along dir leaves the part normal to it: dir (0, 0, 1) with rot
    // (0, 1, 1) gives (0, 1, 0). A rot parallel to dir leaves almost nothing, which the length
    // test below catches before it is scaled up.
    VECTOR3 e2 = rot - e1 * Dot(rot, e1);
    if (Length(e1) == 0.0 || Length(e2) < 1e-12) return Identity();
    e2 = Unit(e2);
    return FromColumns(e1, e2, Cross(e1, e2));
}

// Moves other so that its frame point (po, Fo) meets anchor's (pa, Fa) with the
// relative turn flip between them; other takes anchor's motion at that point.
void PlaceAgainst(const Vessel& anchor, const VECTOR3& pa, const MATRIX3& Fa, Vessel& other,
                  const VECTOR3& po, const MATRIX3& Fo, const MATRIX3& flip) {
    const FlightState& a = anchor.state;
    FlightState& o = other.state;
    // Solves o.R * Fo = a.R * Fa * flip for o.R; Fo is orthonormal, so its transpose is its
    // inverse. Orthonormalizing removes the rounding of the four factors.
    o.R = Orthonormalize(Mul(Mul(a.R, Mul(Fa, flip)), Transpose(Fo)));
    // Uses the new attitude, so o.R must be set first. With both attitudes the identity, pa (0, 0,
    // 10) and po (0, 0, -5) put other 15 m ahead of anchor along z.
    o.pos_m = a.pos_m + Mul(a.R, pa) - Mul(o.R, po);
    VECTOR3 offset = TMul(a.R, o.pos_m - a.pos_m);
    // Rates are kept in the vessel's own axes, so the cross product is taken in anchor's frame and
    // then turned into the world's. An anchor turning at 0.1 rad/s gives a vessel 20 m off its
    // axis 2 m/s on top of its own velocity.
    o.vel_mps = a.vel_mps + Mul(a.R, Cross(a.omega_radps, offset));
    o.omega_radps = TMul(o.R, Mul(a.R, a.omega_radps));
    // The ground flags belonged to the pose other has just left, so they are cleared even when
    // anchor itself stands on the ground.
    o.landed = false;
    o.contact = false;
    o.heldLandedAttitude = false;
    o.body = a.body;
}

// Moves other to a pose held for it in anchor's frame.
void PlaceHeld(const Vessel& anchor, const MATRIX3& relR, const VECTOR3& relPos, Vessel& other) {
    const FlightState& a = anchor.state;
    FlightState& o = other.state;
    // The reverse of how the pose was recorded: relR is the transpose of anchor's attitude times
    // other's, so this product gives other's attitude back.
    o.R = Mul(a.R, relR);
    o.pos_m = a.pos_m + Mul(a.R, relPos);
    o.vel_mps = a.vel_mps + Mul(a.R, Cross(a.omega_radps, relPos));
    o.omega_radps = TMul(o.R, Mul(a.R, a.omega_radps));
    o.landed = false;
    o.contact = false;
    o.heldLandedAttitude = false;
    o.body = a.body;
}

const MATRIX3 kNoFlip = {{1, 0, 0, 0, 1, 0, 0, 0, 1}};
// Applied to the columns of a point frame, this reverses the direction and the cross product and
// keeps the rotation vector. Two ports then look at each other with their rotation vectors alike,
// which is what PortsMeet tests. Attachment points use kNoFlip, so their directions agree instead.
const MATRIX3 kFaceToFace = {{-1, 0, 0, 0, 1, 0, 0, 0, -1}};  // half a turn about the alignment

// Most vessels are docked to nobody; they need no group walked for them.
bool HasMates(const Vessel& v) {
    if (!v.attach.mayHaveLinks) return false;
    for (const auto& d : v.attach.docks)
        if (d->mate) return true;
    return false;
}

bool InOneGroup(const World& world, Vessel& a, const Vessel& b) {
    const std::vector<Vessel*> group = DockGroup(world, a);
    return std::find(group.begin(), group.end(), &b) != group.end();
}

// Starts at the parent of the second vessel, so a vessel is not its own ancestor. The climb ends
// because Attach refuses a link that would close a circle.
bool IsAncestor(const World& world, const Vessel& maybe, const Vessel& of) {
    for (const Vessel* p = ParentOf(world, of); p; p = ParentOf(world, *p))
        if (p == &maybe) return true;
    return false;
}

}  // namespace

Vessel* ParentOf(const World& world, const Vessel& child) {
    if (!child.attach.mayHaveLinks) return nullptr;
    // A peer id that no longer resolves is passed over and the search goes on, so a deleted parent
    // counts as no parent even before DropStaleLinks has run.
    for (const auto& p : child.attach.toParent)
        if (p->peer)
            if (Vessel* parent = world.Find(p->peer)) return parent;
    return nullptr;
}

bool HasParent(const World& world, const Vessel& child) {
    return ParentOf(world, child) != nullptr;
}

// Frees the points and ports whose peer has left the world and works out mayHaveLinks anew from
// what remains. Without this first step in Attach and Dock, a point once linked to a deleted
// vessel would be refused as in use.
void DropStaleLinks(const World& world, Vessel& v) {
    if (!v.attach.mayHaveLinks) return;
    bool linked = false;
    for (auto* list : {&v.attach.toParent, &v.attach.toChild})
        for (auto& p : *list) {
            if (p->peer && !world.Find(p->peer)) p->peer = 0;
            linked = linked || p->peer != 0;
        }
    for (auto& d : v.attach.docks) {
        if (d->mate && !world.Find(d->mate)) d->mate = 0;
        linked = linked || d->mate != 0;
    }
    v.attach.mayHaveLinks = linked;
}

bool Attach(World& world, Vessel& parent, AttachmentPoint& toChild, Vessel& child,
            AttachmentPoint& toParent, std::string& error) {
    DropStaleLinks(world, parent);
    DropStaleLinks(world, child);
    if (&parent == &child) return error = "a vessel cannot hang from itself", false;
    if (toChild.toParent || !toParent.toParent)
        return error = "the points must be a to-child point and a to-parent point", false;
    if (toChild.peer || toParent.peer) return error = "an attachment point is in use", false;
    // Checks the whole vessel and not just the given point: a child with several to-parent points
    // may still hang from one parent only, or two parents would each place it.
    if (HasParent(world, child))
        return error = child.Name() + " hangs from a vessel already", false;
    // If A carries B, hanging A from B is refused here. A circle of that kind would make
    // PlaceChildren call itself without end.
    if (IsAncestor(world, child, parent))
        return error = child.Name() + " carries " + parent.Name() + " already", false;
    auto indexIn = [](const auto& list, const AttachmentPoint* p) {
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].get() == p) return i;
        // A point that is not in the list gets the list's size as its index, which PlaceChildren
        // recognises as out of range and skips.
        return list.size();
    };
    toChild.peer = child.Id();
    toChild.peerIndex = indexIn(child.attach.toParent, &toParent);
    toParent.peer = parent.Id();
    parent.attach.mayHaveLinks = child.attach.mayHaveLinks = true;
    toParent.peerIndex = indexIn(parent.attach.toChild, &toChild);
    PlaceChildren(world, parent);
    world.Emit(world.MakeEvent("attached")
                   .Str("parent", parent.Name())
                   .Str("child", child.Name())
                   .Str("point", toChild.id));
    return true;
}

bool Detach(World& world, Vessel& parent, AttachmentPoint& toChild, double vel) {
    DropStaleLinks(world, parent);
    Vessel* child = toChild.peer ? world.Find(toChild.peer) : nullptr;
    if (!child) return false;
    PlaceChildren(world, parent);  // the child leaves from where its parent holds it now
    // The child's side is found by the parent's id, not by the stored index. mayHaveLinks stays
    // set on both vessels until a later DropStaleLinks finds no link left.
    for (auto& p : child->attach.toParent)
        if (p->peer == parent.Id()) p->peer = 0;
    toChild.peer = 0;
    toChild.holdsChild = false;
    // The push runs along the point's direction in the parent's frame. The direction is made unit
    // length first, so vel is the speed gained: 0.5 adds 0.5 m/s however long dir is. The parent's
    // velocity does not change.
    child->state.vel_mps += Mul(parent.state.R, Unit(toChild.dir)) * vel;
    child->state.landed = false;
    world.Emit(
        world.MakeEvent("detached").Str("parent", parent.Name()).Str("child", child->Name()));
    return true;
}

void PlaceChildren(const World& world, Vessel& v) {
    if (!v.attach.mayHaveLinks) return;
    for (const auto& pp : v.attach.toChild) {
        Vessel* child = pp->peer ? world.Find(pp->peer) : nullptr;
        if (!child || pp->peerIndex >= child->attach.toParent.size()) continue;
        const AttachmentPoint& cp = *child->attach.toParent[pp->peerIndex];
        if (pp->holdsChild) {
            PlaceHeld(v, pp->childR, pp->childPos_m, *child);
        } else {
            PlaceAgainst(v, pp->pos, PointFrame(pp->dir, pp->rot), *child, cp.pos,
                         PointFrame(cp.dir, cp.rot), kNoFlip);
        }
        // Comes after the child has been placed, since the child's new state is the anchor for its
        // own children.
        PlaceChildren(world, *child);
    }
}

bool Dock(World& world, Vessel& a, size_t portA, Vessel& b, size_t portB, bool moveB,
          std::string& error) {
    DropStaleLinks(world, a);
    DropStaleLinks(world, b);
    if (&a == &b) return error = "a vessel cannot dock to itself", false;
    if (portA >= a.attach.docks.size())
        return error = a.Name() + " has no port " + std::to_string(portA), false;
    if (portB >= b.attach.docks.size())
        return error = b.Name() + " has no port " + std::to_string(portB), false;
    DockPort& pa = *a.attach.docks[portA];
    DockPort& pb = *b.attach.docks[portB];
    if (pa.mate || pb.mate) return error = "a docking port is in use", false;
    // Docked already through other ports, the two close a loop whose ports cannot
    // meet without undoing an earlier link. Moving one onto the other would shift
    // the whole group each time it docks again, as every load of a saved scenario
    // does: the group is only placed from its leader, as every step places it.
    const bool closesLoop = HasMates(a) && HasMates(b) && InOneGroup(world, a, b);
    pa.mate = b.Id();
    pa.matePort = portB;
    pb.mate = a.Id();
    pb.matePort = portA;
    a.attach.mayHaveLinks = b.attach.mayHaveLinks = true;
    if (!closesLoop) {
        if (moveB)
            PlaceAgainst(a, pa.pos, PointFrame(pa.dir, pa.rot), b, pb.pos,
                         PointFrame(pb.dir, pb.rot), kFaceToFace);
        else
            PlaceAgainst(b, pb.pos, PointFrame(pb.dir, pb.rot), a, pa.pos,
                         PointFrame(pa.dir, pa.rot), kFaceToFace);
    }
    // The leader keeps its pose and the rest of the joined group is set around it, so vessels
    // docked earlier to the one just moved follow it.
    PlaceDockGroup(world, *DockLeader(world, a));
    world.Emit(world.MakeEvent("docked")
                   .Str("vessel", a.Name())
                   .Num("port", static_cast<double>(portA))
                   .Str("mate", b.Name())
                   .Num("mate_port", static_cast<double>(portB)));
    // The callbacks run module code, so they come after the link, the placing and the event are
    // complete. Each vessel is told its own port and the other's handle.
    if (VESSEL2* cb = a.Interface2()) cb->clbkDockEvent(static_cast<int>(portA), b.Handle());
    if (VESSEL2* cb = b.Interface2()) cb->clbkDockEvent(static_cast<int>(portB), a.Handle());
    return true;
}

bool Undock(World& world, Vessel& v, size_t port) {
    DropStaleLinks(world, v);
    if (port >= v.attach.docks.size()) return false;
    DockPort& p = *v.attach.docks[port];
    Vessel* mate = p.mate ? world.Find(p.mate) : nullptr;
    if (!mate) return false;
    // The stored index is checked again because it is only a number and may exceed the ports the
    // mate has now. If the mate's side stayed set, Dock would go on refusing that port as in use.
    if (p.matePort < mate->attach.docks.size()) {
        mate->attach.docks[p.matePort]->mate = 0;
        mate->attach.docks[p.matePort]->holdsMate = false;
    }
    // Copied because p is free again when the first callback runs, and a new link made there would
    // overwrite its matePort before the second callback needs it.
    size_t matePort = p.matePort;
    p.mate = 0;
    p.holdsMate = false;
    world.Emit(world.MakeEvent("undocked")
                   .Str("vessel", v.Name())
                   .Num("port", static_cast<double>(port))
                   .Str("mate", mate->Name()));
    if (VESSEL2* cb = v.Interface2()) cb->clbkDockEvent(static_cast<int>(port), nullptr);
    if (VESSEL2* cb = mate->Interface2()) cb->clbkDockEvent(static_cast<int>(matePort), nullptr);
    return true;
}

bool PortsMeet(const Vessel& a, size_t portA, const Vessel& b, size_t portB) {
    // A scenario's positions and angles are rounded to centimetres and
    // hundredths of a degree: ports that meet within a few times that meet.
    constexpr double kPlace_m = 0.05, kTurn_rad = 0.002;
    if (portA >= a.attach.docks.size() || portB >= b.attach.docks.size()) return false;
    const DockPort& pa = *a.attach.docks[portA];
    const DockPort& pb = *b.attach.docks[portB];
    const VECTOR3 wa = a.state.pos_m + Mul(a.state.R, pa.pos);
    const VECTOR3 wb = b.state.pos_m + Mul(b.state.R, pb.pos);
    const VECTOR3 da = Mul(a.state.R, Unit(pa.dir)), db = Mul(b.state.R, Unit(pb.dir));
    const VECTOR3 ra = Mul(a.state.R, Unit(pa.rot)), rb = Mul(b.state.R, Unit(pb.rot));
    // Facing directions cancel, so their sum is near zero, while the rotation vectors should be
    // equal. For small angles the length of such a difference is the angle in radians: 0.1 degrees
    // is about 0.00175 and passes, 0.12 degrees is about 0.0021 and does not.
    return Length(wa - wb) <= kPlace_m && Length(da + db) <= kTurn_rad &&
           Length(ra - rb) <= kTurn_rad;
}

void HoldDockedPose(Vessel& a, size_t portA, Vessel& b, size_t portB) {
    if (portA >= a.attach.docks.size() || portB >= b.attach.docks.size()) return;
    DockPort& pa = *a.attach.docks[portA];
    DockPort& pb = *b.attach.docks[portB];
    // Both ports record the pose, each in its own vessel's frame, because PlaceDockGroup may reach
    // the pair from either side.
    pa.holdsMate = pb.holdsMate = true;
    pa.mateR = Mul(Transpose(a.state.R), b.state.R);
    pa.matePos_m = TMul(a.state.R, b.state.pos_m - a.state.pos_m);
    pb.mateR = Mul(Transpose(b.state.R), a.state.R);
    pb.matePos_m = TMul(b.state.R, a.state.pos_m - b.state.pos_m);
}

bool PointsMeet(const Vessel& parent, const AttachmentPoint& toChild, const Vessel& child,
                const AttachmentPoint& toParent) {
    constexpr double kPlace_m = 0.05, kTurn_rad = 0.002;
    const FlightState& p = parent.state;
    const FlightState& c = child.state;
    const VECTOR3 wp = p.pos_m + Mul(p.R, toChild.pos), wc = c.pos_m + Mul(c.R, toParent.pos);
    const MATRIX3 fp = Mul(p.R, PointFrame(toChild.dir, toChild.rot));
    const MATRIX3 fc = Mul(c.R, PointFrame(toParent.dir, toParent.rot));
    double turn = 0.0;
    // The turn is judged by the largest difference among the nine matrix elements. The frames are
    // compared without a flip, since attachment points meet with their directions alike.
    for (int i = 0; i < 9; ++i) turn = std::fmax(turn, std::fabs(fp.data[i] - fc.data[i]));
    return Length(wp - wc) <= kPlace_m && turn <= kTurn_rad;
}

void HoldChildPose(const Vessel& parent, AttachmentPoint& toChild, const Vessel& child) {
    // Only the to-child point records the pose, as PlaceChildren goes from parent to child and not
    // the other way.
    toChild.holdsChild = true;
    toChild.childR = Mul(Transpose(parent.state.R), child.state.R);
    toChild.childPos_m = TMul(parent.state.R, child.state.pos_m - parent.state.pos_m);
}

std::vector<Vessel*> DockGroup(const World& world, Vessel& v) {
    std::vector<Vessel*> group{&v};
    // The list grows while it is walked, so the loop uses an index; push_back may move the
    // elements and would break an iterator. A vessel already listed is not added again, which ends
    // the walk on a loop: A, B and C docked in a ring give three entries.
    for (size_t i = 0; i < group.size(); ++i) {
        for (const auto& d : group[i]->attach.docks) {
            Vessel* mate = d->mate ? world.Find(d->mate) : nullptr;
            if (mate && std::find(group.begin(), group.end(), mate) == group.end())
                group.push_back(mate);
        }
    }
    return group;
}

Vessel* DockLeader(const World& world, Vessel& v) {
    if (!HasMates(v)) return &v;
    std::vector<Vessel*> group = DockGroup(world, v);
    if (group.size() == 1) return &v;
    // The first group member in the world's order leads, so the choice does not depend on which
    // member is asked. With the order C, A, B and all three docked together, asking for B gives C.
    for (Vessel* w : world.Vessels())
        if (std::find(group.begin(), group.end(), w) != group.end()) return w;
    return &v;
}

void PlaceDockGroup(const World& world, Vessel& leader) {
    // Walk out from the leader; each member is placed against the one it was found from.
    if (!HasMates(leader)) return;
    std::vector<Vessel*> placed{&leader};
    for (size_t i = 0; i < placed.size(); ++i) {
        Vessel& a = *placed[i];
        for (const auto& pa : a.attach.docks) {
            Vessel* b = pa->mate ? world.Find(pa->mate) : nullptr;
            // In a loop a vessel is reached by more than one way, and the first placing stands.
            // The link that closes the loop moves nothing, so its ports may stay apart.
            if (!b || std::find(placed.begin(), placed.end(), b) != placed.end()) continue;
            if (pa->matePort >= b->attach.docks.size()) continue;
            const DockPort& pb = *b->attach.docks[pa->matePort];
            if (pa->holdsMate) {
                PlaceHeld(a, pa->mateR, pa->matePos_m, *b);
            } else {
                PlaceAgainst(a, pa->pos, PointFrame(pa->dir, pa->rot), *b, pb.pos,
                             PointFrame(pb.dir, pb.rot), kFaceToFace);
            }
            // Added only once its state is set, because it becomes the anchor for its own mates
            // later in the loop.
            placed.push_back(b);
        }
    }
}

}  // namespace host::attach
