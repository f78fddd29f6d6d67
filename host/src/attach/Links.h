// Links between vessels: a child hanging from a parent at a pair of attachment
// points, and two vessels docked port to port. Links name their peer by object
// id; a peer that has left the world is dropped the next time links are read.
//
// An attached child has its to-parent point on its parent's to-child point, the
// two directions along each other and the two rotation vectors along each other.
// Two docked vessels have their ports at one place, the approach directions
// opposite and the alignment directions along each other. Children move with
// their parents; docked vessels move as one body, led by the one first in the
// world's vessel order.
#pragma once

#include <string>
#include <vector>

#include "attach/Attachments.h"

namespace host {
class Vessel;
class World;
}  // namespace host

namespace host::attach {

// The vessel a child hangs from (nullptr when it hangs from none).
Vessel* ParentOf(const World& world, const Vessel& child);
bool HasParent(const World& world, const Vessel& child);
// Clears links whose peer has left the world.
void DropStaleLinks(const World& world, Vessel& v);

bool Attach(World& world, Vessel& parent, AttachmentPoint& toChild, Vessel& child,
            AttachmentPoint& toParent, std::string& error);
// Frees the child at the parent's velocity plus vel_mps along the point's direction.
bool Detach(World& world, Vessel& parent, AttachmentPoint& toChild, double vel_mps);
// Puts every child of v (and theirs) where its attachment point says.
void PlaceChildren(const World& world, Vessel& v);

// moveOther: b is moved onto a; otherwise a is moved onto b.
bool Dock(World& world, Vessel& a, size_t portA, Vessel& b, size_t portB, bool moveB,
          std::string& error);
bool Undock(World& world, Vessel& v, size_t port);
// Whether a's port portA and b's port portB meet as docked ports do (one place,
// opposite approach directions, alignments along each other), within the
// rounding of a scenario's numbers.
bool PortsMeet(const Vessel& a, size_t portA, const Vessel& b, size_t portB);
// Holds the docked pair as they stand now: the group keeps their relative pose.
void HoldDockedPose(Vessel& a, size_t portA, Vessel& b, size_t portB);
// Whether a child's to-parent point stands on its parent's to-child point as
// hung, within the rounding of a scenario's numbers.
bool PointsMeet(const Vessel& parent, const AttachmentPoint& toChild, const Vessel& child,
                const AttachmentPoint& toParent);
// Holds the hung child as it stands now: it keeps that pose against its parent.
void HoldChildPose(const Vessel& parent, AttachmentPoint& toChild, const Vessel& child);
// The vessels docked to v directly or through others, v first, in the order found.
std::vector<Vessel*> DockGroup(const World& world, Vessel& v);
// The member of v's docked group that leads it (the first in world order).
Vessel* DockLeader(const World& world, Vessel& v);
// Puts every other member of the leader's group where the docks say.
void PlaceDockGroup(const World& world, Vessel& leader);

}  // namespace host::attach
