// Attachment points, attached children and docked vessels.
#include "FlightFixture.h"

namespace flighttest {
namespace {

// Each row of R dotted with v, which takes a vessel-frame direction to the global frame; the
// transpose would go the other way.
VECTOR3 Rot(const MATRIX3& R, const VECTOR3& v) {
    return _V(R.m11 * v.x + R.m12 * v.y + R.m13 * v.z, R.m21 * v.x + R.m22 * v.y + R.m23 * v.z,
              R.m31 * v.x + R.m32 * v.y + R.m33 * v.z);
}
VECTOR3 PointGlobal(VESSEL& v, const VECTOR3& local) {
    VECTOR3 g;
    v.Local2Global(local, g);
    return g;
}
// Only the rotation is applied, not the vessel's position, so a unit vector stays a unit vector.
// That is why directions can be held to 1e-12 below, while points, whose coordinates run to
// millions of metres, are held to 1e-6.
VECTOR3 DirGlobal(VESSEL& v, const VECTOR3& local) {
    MATRIX3 R;
    v.GetRotationMatrix(R);
    return Rot(R, local);
}

using LinksWorld = FlightWorld;

TEST_F(LinksWorld, AttachmentPointsKeepTheirParametersExactly) {
    VESSEL& v = Box("Points");
    // Crew points carry data in their vectors, zero vectors included.
    ATTACHMENTHANDLE crew =
        v.CreateAttachment(false, _V(1.5, 2.5, -3.25), _V(0.1, 7, 0), _V(1, 0, 0), "Kvor");
    ATTACHMENTHANDLE entrant =
        v.CreateAttachment(true, _V(41, 60, 80), _V(0, 0, 0), _V(0, 0, 0), "K-Vo-with-a-long-id");
    EXPECT_EQ(v.AttachmentCount(false), 1u);
    EXPECT_EQ(v.AttachmentCount(true), 1u);
    EXPECT_EQ(v.GetAttachmentHandle(false, 0), crew);
    EXPECT_EQ(v.GetAttachmentHandle(true, 0), entrant);
    EXPECT_EQ(v.GetAttachmentHandle(true, 1), nullptr);
    EXPECT_STREQ(v.GetAttachmentId(crew), "Kvor");
    EXPECT_STREQ(v.GetAttachmentId(entrant), "K-Vo-wit");  // 8 characters are kept
    EXPECT_EQ(v.GetAttachmentIndex(entrant), 0u);
    EXPECT_EQ(v.GetAttachmentStatus(crew), nullptr);
    v.SetAttachmentParams(crew, _V(0.3, 0.1, 0), _V(-2, 1e-9, 4), _V(0, 0, 0));
    VECTOR3 p, d, r;
    v.GetAttachmentParams(crew, p, d, r);
    EXPECT_VEC_NEAR(p, _V(0.3, 0.1, 0), 0.0);
    EXPECT_VEC_NEAR(d, _V(-2, 1e-9, 4), 0.0);
    EXPECT_VEC_NEAR(r, _V(0, 0, 0), 0.0);
    int foreign = 0;
    // The address of a local int stands for a handle that v never gave out, so it matches none of
    // the vessel's points.
    v.SetAttachmentParams(&foreign, p, d, r);  // refused: nothing of the vessel changes
    EXPECT_EQ(v.GetAttachmentId(&foreign), nullptr);
    EXPECT_TRUE(v.DelAttachment(crew));
    EXPECT_EQ(v.AttachmentCount(false), 0u);
}

TEST_F(LinksWorld, ChildHangsAtThePointMovesWithItsParentAndLeavesWhenDetached) {
    VESSEL& parent = FlyingBox("Carrier", 300.0);
    VESSEL& child = Box("Load");
    const VECTOR3 pp = _V(0, -2.0, 1.0), pd = _V(0, -1, 0), pr = _V(0, 0, 1);
    // Attached directions coincide rather than oppose: the child's +y ends up along the parent's
    // -y, and its +x along the parent's +z. The load therefore hangs upside down, with its origin
    // at (0, -2, 1) - 0.5 * (0, -1, 0) = (0, -1.5, 1) in the parent's frame.
    const VECTOR3 cp = _V(0, 0.5, 0), cd = _V(0, 1, 0), cr = _V(1, 0, 0);
    ATTACHMENTHANDLE hook = parent.CreateAttachment(false, pp, pd, pr, "HOOK");
    ATTACHMENTHANDLE eye = child.CreateAttachment(true, cp, cd, cr, "HOLKCG");
    ASSERT_TRUE(parent.AttachChild(child.GetHandle(), hook, eye));
    EXPECT_EQ(parent.GetAttachmentStatus(hook), child.GetHandle());
    EXPECT_EQ(child.GetAttachmentStatus(eye), parent.GetHandle());
    EXPECT_FALSE(child.AttachChild(parent.GetHandle(), hook, eye));  // not a point of the child

    // Position, direction and reference direction together fix the whole pose; without the third
    // the load could roll about the hook unnoticed.
    auto check = [&] {
        EXPECT_VEC_NEAR(PointGlobal(child, cp), PointGlobal(parent, pp), 1e-6);
        EXPECT_VEC_NEAR(DirGlobal(child, cd), DirGlobal(parent, pd), 1e-12);
        EXPECT_VEC_NEAR(DirGlobal(child, cr), DirGlobal(parent, pr), 1e-12);
    };
    check();
    // At 0.2 rad/s the two seconds turn the carrier by roughly 0.4 rad, enough to show a load that
    // follows the position but not the attitude.
    parent.SetAngularVel(_V(0.0, 0.2, 0.0));
    Run(2.0);  // the carrier falls and turns; the load stays on the hook
    check();
    // The load was created standing on the ground, so attaching it must also have ended its landed
    // state.
    EXPECT_FALSE(child.GroundContact());

    // The parent's velocity is taken before the detach, so a change the release might make to it
    // cannot enter the difference.
    VECTOR3 pv, cv;
    parent.GetGlobalVel(pv);
    ASSERT_TRUE(parent.DetachChild(hook, 1.5));
    child.GetGlobalVel(cv);
    VECTOR3 push = DirGlobal(parent, pd);
    VECTOR3 spin = Sub(cv, pv);  // the hook's own motion and the push
    // The load's origin is 1 m ahead of the carrier's, so the turn gives it about 0.2 m/s
    // sideways, across the push. Along the push about 1.5 m/s remains, and 1.4 leaves a margin.
    EXPECT_GT(spin.x * push.x + spin.y * push.y + spin.z * push.z, 1.4);
    EXPECT_EQ(parent.GetAttachmentStatus(hook), nullptr);
    EXPECT_EQ(child.GetAttachmentStatus(eye), nullptr);
    EXPECT_FALSE(parent.DetachChild(hook));

    // Steps with no link left on either, then the load goes back on the hook and
    // hangs there as before.
    Run(0.5);
    // The load has been drifting away at about 1.5 m/s for half a second, so attaching has to
    // bring it back to the hook.
    ASSERT_TRUE(parent.AttachChild(child.GetHandle(), hook, eye));
    Run(0.5);
    check();
}

TEST_F(LinksWorld, AttachRefusesBusyPointsCyclesAndSelf) {
    VESSEL& a = FlyingBox("A", 100.0);
    VESSEL& b = FlyingBox("B", 100.0);
    VESSEL& c = FlyingBox("C", 100.0);
    ATTACHMENTHANDLE aDown =
        a.CreateAttachment(false, _V(0, -1, 0), _V(0, -1, 0), _V(0, 0, 1), "X");
    ATTACHMENTHANDLE bUp = b.CreateAttachment(true, _V(0, 1, 0), _V(0, 1, 0), _V(0, 0, 1), "X");
    ATTACHMENTHANDLE bDown =
        b.CreateAttachment(false, _V(0, -1, 0), _V(0, -1, 0), _V(0, 0, 1), "X");
    ATTACHMENTHANDLE cUp = c.CreateAttachment(true, _V(0, 1, 0), _V(0, 1, 0), _V(0, 0, 1), "X");
    ATTACHMENTHANDLE aUp = a.CreateAttachment(true, _V(0, 1, 0), _V(0, 1, 0), _V(0, 0, 1), "X");
    ASSERT_TRUE(a.AttachChild(b.GetHandle(), aDown, bUp));
    ASSERT_TRUE(b.AttachChild(c.GetHandle(), bDown, cUp));
    EXPECT_FALSE(a.AttachChild(c.GetHandle(), aDown, cUp));  // both points busy
    EXPECT_FALSE(a.AttachChild(a.GetHandle(), aDown, aUp));  // itself
    ATTACHMENTHANDLE cDown =
        c.CreateAttachment(false, _V(0, -1, 0), _V(0, -1, 0), _V(0, 0, 1), "X");
    // Both points named here are free, so only the chain a, b, c can be the reason for refusal;
    // accepting it would close a loop with no root.
    EXPECT_FALSE(c.AttachChild(a.GetHandle(), cDown, aUp));  // a carries c already
    // A deleted child leaves its parent's point free.
    oapiDeleteVessel(c.GetHandle());
    world.CollectGarbage();
    EXPECT_EQ(b.GetAttachmentStatus(bDown), nullptr);
    world.Step();
    // b still hangs from a, and its free point takes a new child.
    EXPECT_EQ(b.GetAttachmentStatus(bUp), a.GetHandle());
    VESSEL& d = FlyingBox("D", 100.0);
    ATTACHMENTHANDLE dUp = d.CreateAttachment(true, _V(0, 1, 0), _V(0, 1, 0), _V(0, 0, 1), "X");
    EXPECT_TRUE(b.AttachChild(d.GetHandle(), bDown, dUp));
    world.Step();
    EXPECT_VEC_NEAR(PointGlobal(d, _V(0, 1, 0)), PointGlobal(b, _V(0, -1, 0)), 1e-6);
}

TEST_F(LinksWorld, DockedVesselsMeetPortToPortAndMoveAsOne) {
    VESSEL& a = FlyingBox("Station", 400e3);
    VESSEL& b = FlyingBox("Ship", 400e3);
    b.SetAngularVel(_V(0.1, 0, 0));
    DOCKHANDLE da = a.CreateDock(_V(0, 0, 2), _V(0, 0, 1), _V(0, 1, 0));
    // Docked ports face each other, unlike attachment points: the ship's -z port direction opposes
    // the station's +z. The axes of both vessels thus line up, and the ship's origin lies at (0,
    // 0, 2) - (0.5, 0, -1) = (-0.5, 0, 3) in the station's frame.
    DOCKHANDLE db = b.CreateDock(_V(0.5, 0, -1), _V(0, 0, -1), _V(0, 1, 0));
    EXPECT_EQ(a.DockCount(), 1u);
    EXPECT_EQ(a.GetDockHandle(0), da);
    EXPECT_EQ(a.GetDockHandle(1), nullptr);
    EXPECT_EQ(a.GetDockStatus(da), nullptr);
    EXPECT_EQ(a.GetFlightStatus(), 0u);            // flying, on its own
    ASSERT_EQ(a.Dock(b.GetHandle(), 0, 0, 1), 0);  // the ship comes to the station
    EXPECT_EQ(a.GetDockStatus(da), b.GetHandle());
    EXPECT_EQ(b.GetDockStatus(db), a.GetHandle());
    EXPECT_EQ(a.GetFlightStatus(), 2u);  // part of a superstructure, both of them
    EXPECT_EQ(b.GetFlightStatus(), 2u);
    EXPECT_EQ(a.Dock(b.GetHandle(), 0, 0, 1), 1);  // busy

    auto check = [&] {
        EXPECT_VEC_NEAR(PointGlobal(b, _V(0.5, 0, -1)), PointGlobal(a, _V(0, 0, 2)), 1e-6);
        EXPECT_VEC_NEAR(DirGlobal(b, _V(0, 0, -1)), DirGlobal(a, _V(0, 0, -1)), 1e-12);
        EXPECT_VEC_NEAR(DirGlobal(b, _V(0, 1, 0)), DirGlobal(a, _V(0, 1, 0)), 1e-12);
    };
    check();
    // The ship's thruster pushes both: 1000 N on the pair's 1000 kg.
    PROPELLANT_HANDLE p = b.CreatePropellantResource(1.0, -1.0);
    // With the 1 kg of propellant the ship weighs 500 kg again, like the station. The huge
    // specific impulse of 1e9 keeps the fuel burned negligible, so the mass stays put during the
    // run.
    b.SetEmptyMass(499.0);
    b.SetThrusterLevel(b.CreateThruster(_V(0.5, 0, -1), _V(0, 0, -1), 1000.0, p, 1e9), 1.0);
    VECTOR3 v0;
    a.GetGlobalVel(v0);
    // A lone box at the same height falls under the same gravity, so subtracting its velocity
    // leaves the thrust's part: 1000 N / 1000 kg over 1 s is 1 m/s.
    VESSEL& free = FlyingBox("Free", 400e3);
    Run(1.0);
    check();
    VECTOR3 v1, vf;
    a.GetGlobalVel(v1);
    free.GetGlobalVel(vf);
    EXPECT_NEAR(Len(Sub(v1, vf)), 1.0, 0.01);

    // The station made the connection, but the ship may end it, and both ports must come free.
    EXPECT_TRUE(b.Undock(0));
    EXPECT_EQ(a.GetDockStatus(da), nullptr);
    EXPECT_EQ(a.GetFlightStatus(), 0u);
    EXPECT_FALSE(b.Undock(0));
}

}  // namespace
}  // namespace flighttest
