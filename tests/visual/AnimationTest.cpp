// Animations measured on the vertices of a visual: a vessel with the helicopter's
// four meshes and animation records laid out as the helicopter builds them.
#include <gtest/gtest.h>

#include <cmath>

#include "VisualFixture.h"
#include "ui/Frame.h"
#include "visual/Mesh.h"
#include "visual/VisualSet.h"

namespace {

using visualtest::SimDir;

constexpr double kRad = 0.017453292519943295;
constexpr float Deg(double d) {
    return static_cast<float>(d * kRad);
}

using visualtest::TurnDeg;

struct Rotation {
    UINT mesh;
    std::vector<UINT> groups;
    VECTOR3 ref, axis;
    double angleDeg;
    double state0, state1;
};

// The rotor and gear components, as the helicopter's animation table gives them.
const std::vector<Rotation> kRotor = {
    {2, {1, 2}, {{0, 2.468162, 2.513511}}, {{0, 1, 0}}, -360, 0, 1},
    {0, {1}, {{0, 2.468162, 2.513511}}, {{0, 1, 0}}, -360, 0, 1},
    {0, {0}, {{0, 0.3433884, -6.536881}}, {{1, 0, 0}}, -360, 0, 1},
    {2, {0, 3}, {{-0.430165, 0.343481, -6.536069}}, {{1, 0, 0}}, -360, 0, 1},
    {3, {0}, {{0, 2.430378, 2.500495}}, {{0, 1, 0}}, -360, 0, 1},
    {3, {1}, {{-0.430165, 0.343481, -6.536069}}, {{1, 0, 0}}, -360, 0, 1},
};
const std::vector<Rotation> kGearTurns = {
    {0, {17, 25}, {{0, -1.657034, 2.110673}}, {{1, 0, 0}}, -110, 0, 0.5},
    {0, {45}, {{0.3, -1.745179, 7.081}}, {{-0.01, 0.1, 1}}, -90, 0.5, 1},
    {0, {44}, {{-0.3, -1.765179, 7.081}}, {{-0.01, 0.1, 1}}, 90, 0.5, 1},
};

class HelicopterMeshes : public ::testing::Test {
  protected:
    void SetUp() override {
        v = visualtest::CreateBare(world, "H1");
        ASSERT_NE(v, nullptr);
        iface = v->Interface();
        for (const char* name : {"VEXA550C", "VEXA550VC", "VEXA550BLADE", "VEXA550DISC"})
            ASSERT_NE(iface->AddMesh(name), static_cast<UINT>(-1)) << name;
    }

    // Records live as long as the test, as the module's live as long as the module.
    UINT Animate(const std::vector<Rotation>& rows, double initial = 0.0) {
        UINT anim = iface->CreateAnimation(initial);
        for (const Rotation& r : rows) {
            groupLists.push_back(std::make_unique<std::vector<UINT>>(r.groups));
            auto& g = *groupLists.back();
            records.push_back(std::make_unique<MGROUP_ROTATE>(
                r.mesh, g.data(), static_cast<UINT>(g.size()), r.ref, r.axis, Deg(r.angleDeg)));
            EXPECT_NE(iface->AddAnimationComponent(anim, r.state0, r.state1, records.back().get()),
                      nullptr);
        }
        return anim;
    }

    const host::Mesh& Template(UINT mesh) {
        return *static_cast<const host::Mesh*>(iface->GetMeshTemplate(mesh));
    }
    const host::Mesh& Drawn(VISHANDLE vis, UINT mesh) {
        return *static_cast<const host::Mesh*>(iface->GetMesh(vis, mesh));
    }

    // Every vertex of the row's groups turned by expectDeg about the row's axis,
    // at the same distance from it.
    void ExpectTurned(VISHANDLE vis, const Rotation& r, double expectDeg) {
        for (UINT g : r.groups) {
            const auto& before = Template(r.mesh).groups.at(g).vertices;
            const auto& after = Drawn(vis, r.mesh).groups.at(g).vertices;
            ASSERT_EQ(before.size(), after.size());
            ASSERT_FALSE(before.empty());
            for (size_t i = 0; i < before.size(); ++i) {
                ASSERT_NEAR(TurnDeg(before[i], after[i], r.ref, r.axis), expectDeg, 1e-4)
                    << "mesh " << r.mesh << " group " << g << " vertex " << i;
            }
        }
    }

    SimDir dir;
    host::World world;
    host::Vessel* v = nullptr;
    VESSEL* iface = nullptr;
    std::vector<std::unique_ptr<std::vector<UINT>>> groupLists;
    std::vector<std::unique_ptr<MGROUP_TRANSFORM>> records;
};

TEST_F(HelicopterMeshes, RotorAtAQuarterTurnsEveryRotorVertexByMinus90) {
    UINT rotor = Animate(kRotor);
    host::ui::DrawFrame(world);
    VISHANDLE vis = *oapiObjectVisualPtr(v->Handle());
    ASSERT_NE(vis, nullptr);
    ASSERT_TRUE(iface->SetAnimation(rotor, 0.25));
    for (const Rotation& r : kRotor) ExpectTurned(vis, r, -90.0);
    // The tail rotor's vertices are off its axis: the turn moved them.
    const auto& tail = Drawn(vis, 2).groups[0].vertices[0];
    EXPECT_GT(std::abs(tail.y - Template(2).groups[0].vertices[0].y), 0.1);
    // Incremental steps end where one step would: 0.25 -> 0.6 -> 0.375 shows -135.
    iface->SetAnimation(rotor, 0.6);
    iface->SetAnimation(rotor, 0.375);
    for (const Rotation& r : kRotor) ExpectTurned(vis, r, -135.0);
}

TEST_F(HelicopterMeshes, GearComponentsFollowTheirOwnRanges) {
    UINT gear = Animate(kGearTurns);
    static UINT wheels[] = {18, 26};
    MGROUP_TRANSLATE lift(0, wheels, 2, _V(0, 0.6, 0));
    iface->AddAnimationComponent(gear, 0, 0.5, &lift);
    host::ui::DrawFrame(world);
    VISHANDLE vis = *oapiObjectVisualPtr(v->Handle());

    struct Case {
        double state, legsDeg, liftM, noseFraction;
    } cases[] = {
        {0.25, -55, 0.3, 0.0}, {0.75, -110, 0.6, 0.5}, {1.0, -110, 0.6, 1.0}, {0.0, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        iface->SetAnimation(gear, c.state);
        ExpectTurned(vis, kGearTurns[0], c.legsDeg);
        ExpectTurned(vis, kGearTurns[1], -90 * c.noseFraction);
        ExpectTurned(vis, kGearTurns[2], 90 * c.noseFraction);
        for (UINT g : wheels) {
            EXPECT_NEAR(Drawn(vis, 0).groups[g].vertices[0].y - Template(0).groups[g].vertices[0].y,
                        c.liftM, 1e-12);
        }
    }
}

// The initial state is where groups are drawn unmoved: an animation created at
// 0.5 turns by half its angle at 1 and by minus half at 0.
TEST_F(HelicopterMeshes, InitialStateDrawsGroupsUnmoved) {
    Rotation stick{0, {20}, {{0.55211, -1.798234, 5.523}}, {{1, 0, 0}}, -20, 0, 1};
    UINT pitch = Animate({stick}, 0.5);
    host::ui::DrawFrame(world);
    VISHANDLE vis = *oapiObjectVisualPtr(v->Handle());
    ExpectTurned(vis, stick, 0.0);
    iface->SetAnimation(pitch, 1.0);
    ExpectTurned(vis, stick, -10.0);
    iface->SetAnimation(pitch, 0.0);
    ExpectTurned(vis, stick, 10.0);
    EXPECT_DOUBLE_EQ(iface->GetAnimation(pitch), 0.0);
    EXPECT_FALSE(iface->SetAnimation(pitch + 1, 0.5));
}

// Animations act on every visual, a MeshgroupTransform on the one it is given;
// a visual made later shows the animations where they stand.
TEST_F(HelicopterMeshes, MeshgroupTransformActsOnOneVisualOnly) {
    UINT rotor = Animate(kRotor);
    VISHANDLE first = host::visual::ToVisHandle(host::visual::AddVisual(*v).serial);
    VISHANDLE second = host::visual::ToVisHandle(host::visual::AddVisual(*v).serial);
    ASSERT_NE(first, second);

    MESHGROUP_TRANSFORM mt{};
    mt.transform = MESHGROUP_TRANSFORM::ROTATE;
    mt.P.rotparam.ref = kRotor[0].ref;
    mt.P.rotparam.axis = _V(0, 1, 0);
    mt.P.rotparam.angle = Deg(30);
    mt.nmesh = 2;
    mt.ngrp = -1;
    ASSERT_TRUE(iface->MeshgroupTransform(first, mt));
    iface->SetAnimation(rotor, 0.25);
    ExpectTurned(first, kRotor[0], -60.0);  // the transform and the animation compose
    ExpectTurned(second, kRotor[0], -90.0);

    VISHANDLE third = host::visual::ToVisHandle(host::visual::AddVisual(*v).serial);
    ExpectTurned(third, kRotor[0], -90.0);
    ExpectTurned(third, kRotor[2], -90.0);

    mt.nmesh = 7;  // no such mesh
    EXPECT_FALSE(iface->MeshgroupTransform(first, mt));
    EXPECT_FALSE(iface->MeshgroupTransform(host::visual::ToVisHandle(9999999), mt));
}

// A visual read after any sequence of changes shows what a visual made at the
// end, with every state set at once, shows: to the bit, whether or not it was
// read in between, and with the cargo's own turn kept under the animations.
TEST_F(HelicopterMeshes, AnySequenceOfChangesShowsWhatSettingThemAtOnceShows) {
    UINT rotor = Animate(kRotor);
    UINT gear = Animate(kGearTurns);
    MESHHANDLE crate = oapiLoadMeshGlobal("HOLK\\Crate");
    ASSERT_EQ(iface->InsertMesh(crate, 24), 24u);
    MESHGROUP_TRANSFORM cargoTurn{};
    cargoTurn.transform = MESHGROUP_TRANSFORM::ROTATE;
    cargoTurn.P.rotparam.axis = _V(0, 0, 1);
    cargoTurn.P.rotparam.angle = Deg(20);
    cargoTurn.nmesh = 24;
    cargoTurn.ngrp = -1;

    struct Change {
        UINT anim;
        double state;
        bool readAfter;
    };
    const std::vector<std::vector<Change>> sequences = {
        {{rotor, 0.1, true}, {gear, 0.3, false}, {rotor, 0.7, true}, {gear, 0.9, true}},
        {{gear, 1.0, false}, {rotor, 0.9, false}, {rotor, 0.25, false}, {gear, 0.6, false}},
        {{rotor, 0.5, true}, {rotor, 0.0, true}, {gear, 0.4, true}, {rotor, 0.33, true}},
    };
    for (size_t n = 0; n < sequences.size(); ++n) {
        SCOPED_TRACE(n);
        iface->SetAnimation(rotor, 0.0);
        iface->SetAnimation(gear, 0.0);
        VISHANDLE stepped = host::visual::ToVisHandle(host::visual::AddVisual(*v).serial);
        ASSERT_TRUE(iface->MeshgroupTransform(stepped, cargoTurn));
        for (const Change& c : sequences[n]) {
            iface->SetAnimation(c.anim, c.state);
            if (c.readAfter) Drawn(stepped, 0);
        }
        VISHANDLE atOnce = host::visual::ToVisHandle(host::visual::AddVisual(*v).serial);
        ASSERT_TRUE(iface->MeshgroupTransform(atOnce, cargoTurn));
        for (UINT mesh : {0u, 1u, 2u, 3u, 24u}) {
            const host::Mesh& a = Drawn(stepped, mesh);
            const host::Mesh& b = Drawn(atOnce, mesh);
            ASSERT_EQ(a.groups.size(), b.groups.size());
            for (size_t g = 0; g < a.groups.size(); ++g) {
                const auto& va = a.groups[g].vertices;
                const auto& vb = b.groups[g].vertices;
                ASSERT_EQ(va.size(), vb.size());
                for (size_t i = 0; i < va.size(); ++i) {
                    ASSERT_TRUE(va[i].x == vb[i].x && va[i].y == vb[i].y && va[i].z == vb[i].z &&
                                va[i].nx == vb[i].nx && va[i].ny == vb[i].ny &&
                                va[i].nz == vb[i].nz)
                        << "mesh " << mesh << " group " << g << " vertex " << i;
                }
            }
        }
        EXPECT_NE(Drawn(atOnce, 24).groups[0].vertices[0].x, Template(24).groups[0].vertices[0].x);
        host::visual::RemoveVisual(*v, stepped);
        host::visual::RemoveVisual(*v, atOnce);
    }
}

// A visual holds copies only of the groups that are moved: the others, and a
// moved group back at rest, show the loaded mesh's own vertices.
TEST_F(HelicopterMeshes, OnlyMovedGroupsAreCopied) {
    UINT rotor = Animate(kRotor);
    VISHANDLE vis = host::visual::ToVisHandle(host::visual::AddVisual(*v).serial);
    auto shares = [&](UINT mesh, size_t g) {
        return Drawn(vis, mesh).groups[g].vertices.SameBuffer(Template(mesh).groups[g].vertices);
    };
    EXPECT_TRUE(shares(0, 1));
    iface->SetAnimation(rotor, 0.25);
    EXPECT_FALSE(shares(0, 1));  // the main rotor turns
    EXPECT_FALSE(shares(2, 3));  // a tail rotor blade
    EXPECT_TRUE(shares(0, 5));   // the fuselage does not move
    iface->SetAnimation(rotor, 0.0);
    EXPECT_TRUE(shares(0, 1));
}

// Indices never move: an insert past the end leaves empty indices, a delete
// leaves its index empty, and a visual follows both.
TEST_F(HelicopterMeshes, InsertAndDeleteKeepIndices) {
    host::ui::DrawFrame(world);
    VISHANDLE vis = *oapiObjectVisualPtr(v->Handle());
    MESHHANDLE crate = oapiLoadMesh("HOLK\\Crate");
    ASSERT_NE(crate, nullptr);
    VECTOR3 slot = _V(0, -2, 0.14);
    EXPECT_EQ(iface->InsertMesh(crate, 24, &slot), 24u);
    EXPECT_EQ(iface->InsertMesh(crate, 30), 30u);
    EXPECT_EQ(iface->GetMeshCount(), 31u);
    EXPECT_EQ(iface->GetMeshTemplate(10), nullptr);
    EXPECT_EQ(iface->GetMeshVisibilityMode(24), MESHVIS_EXTERNAL);
    iface->SetMeshVisibilityMode(24, MESHVIS_ALWAYS);
    EXPECT_EQ(iface->GetMeshVisibilityMode(24), MESHVIS_ALWAYS);
    ASSERT_NE(iface->GetMesh(vis, 24), nullptr);
    EXPECT_EQ(oapiMeshGroupCount(crate), 2u);
    EXPECT_EQ(Drawn(vis, 24).groups.size(), 2u);

    EXPECT_TRUE(iface->DelMesh(24));
    EXPECT_FALSE(iface->DelMesh(24));
    EXPECT_EQ(iface->GetMesh(vis, 24), nullptr);
    EXPECT_NE(iface->GetMeshTemplate(30), nullptr);
    EXPECT_EQ(iface->AddMesh("VEXA550DISC"), 31u);  // appended after the last index
    EXPECT_EQ(oapiLoadMeshGlobal("VEXA550C"), iface->GetMeshTemplate(0));  // cached, kept
}

TEST_F(HelicopterMeshes, MissingOrMalformedMeshIsRefusedWithItsFileAndLine) {
    dir.Write("Meshes2/Broken.msh", "MSHX1\nGROUPS 1\nGEOM 1 0\n1 2\n");
    std::filesystem::remove_all(dir.Root() / "Meshes");  // the link, or the copy on Windows
    std::filesystem::rename(dir.Root() / "Meshes2", dir.Root() / "Meshes");
    visualtest::Events events(world);
    EXPECT_EQ(oapiLoadMeshGlobal("Broken"), nullptr);
    EXPECT_EQ(iface->AddMesh("NoSuchMesh"), static_cast<UINT>(-1));
    auto warnings = events.OfType("warning");
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("Meshes\\\\Broken.msh:4: a vertex has 3, 6 or 8 numbers"),
              std::string::npos)
        << warnings[0];
    EXPECT_NE(warnings[1].find("NoSuchMesh.msh: no such mesh file"), std::string::npos)
        << warnings[1];
}

// A component of no range (state0 = state1) is a step: unmoved below its
// state, at its end from its state on, exactly at it too.
TEST_F(HelicopterMeshes, AStepComponentStandsAtItsEndFromItsState) {
    Rotation step = kRotor[0];
    step.state0 = step.state1 = 0.5;
    step.angleDeg = -90.0;
    UINT anim = Animate({step});
    VISHANDLE vis = host::visual::ToVisHandle(host::visual::AddVisual(*v).serial);
    for (const auto& [state, turned] : std::vector<std::pair<double, double>>{
             {0.4999999, 0.0}, {0.5, -90.0}, {0.5000001, -90.0}, {1.0, -90.0}, {0.0, 0.0}}) {
        SCOPED_TRACE(state);
        iface->SetAnimation(anim, state);
        ExpectTurned(vis, step, turned);
    }
}

// p turned by deg about the line through ref along axis, in the sense the
// records' angles take (the helicopter's rotor at -360 turns by -90 a quarter on).
VECTOR3 Turned(const VECTOR3& p, const VECTOR3& ref, const VECTOR3& axis, double deg) {
    const double n = std::sqrt(axis.x * axis.x + axis.y * axis.y + axis.z * axis.z);
    const VECTOR3 a = _V(axis.x / n, axis.y / n, axis.z / n);
    const VECTOR3 u = _V(p.x - ref.x, p.y - ref.y, p.z - ref.z);
    const double c = std::cos(deg * kRad), sn = std::sin(deg * kRad);
    const double k = (a.x * u.x + a.y * u.y + a.z * u.z) * (1.0 - c);
    const VECTOR3 axu = _V(a.y * u.z - a.z * u.y, a.z * u.x - a.x * u.z, a.x * u.y - a.y * u.x);
    return _V(ref.x + u.x * c + axu.x * sn + a.x * k, ref.y + u.y * c + axu.y * sn + a.y * k,
              ref.z + u.z * c + axu.z * sn + a.z * k);
}

// A component with a parent moves with it: a blade shifted along x by its own
// animation, under a turn of the group beside it, is first shifted and then
// turned with the shift; a point of the module's own (a local vertex list) under the turn
// follows it; a scale grows the other blade about its centre, in step with
// its state.
TEST_F(HelicopterMeshes, ChildComponentsMoveWithTheirParentsAndScalesGrowInStep) {
    const VECTOR3 ref = kRotor[0].ref, axis = _V(0, 1, 0);
    static UINT hub[] = {0}, blade[] = {1}, other[] = {2};
    static MGROUP_ROTATE turn(2, hub, 1, ref, axis, Deg(-90));
    static MGROUP_TRANSLATE shift(2, blade, 1, _V(1, 0, 0));
    static VECTOR3 point[1];
    point[0] = _V(ref.x + 2.0, ref.y, ref.z);
    const VECTOR3 point0 = point[0];
    static MGROUP_TRANSLATE follow(LOCALVERTEXLIST, MAKEGROUPARRAY(point), 1, _V(0, 0, 0));
    static MGROUP_SCALE grow(2, other, 1, ref, _V(2, 1, 1));
    const UINT rotor = iface->CreateAnimation(0.0), slide = iface->CreateAnimation(0.0),
               scale = iface->CreateAnimation(0.0);
    ANIMATIONCOMPONENT_HANDLE parent = iface->AddAnimationComponent(rotor, 0, 1, &turn);
    ASSERT_NE(parent, nullptr);
    ASSERT_NE(iface->AddAnimationComponent(slide, 0, 1, &shift, parent), nullptr);
    ASSERT_NE(iface->AddAnimationComponent(rotor, 0, 1, &follow, parent), nullptr);
    ASSERT_NE(iface->AddAnimationComponent(scale, 0, 1, &grow), nullptr);
    VISHANDLE vis = host::visual::ToVisHandle(host::visual::AddVisual(*v).serial);

    struct Pose {
        double rotor, slide, scale;
    } poses[] = {{0, 1, 0.5}, {1, 0, 1}, {1, 1, 0}, {0.5, 1, 1}, {0, 0, 0}};
    for (const Pose& pose : poses) {
        SCOPED_TRACE(testing::Message() << pose.rotor << " " << pose.slide << " " << pose.scale);
        iface->SetAnimation(rotor, pose.rotor);
        iface->SetAnimation(slide, pose.slide);
        iface->SetAnimation(scale, pose.scale);
        const auto& b0 = Template(2).groups.at(1).vertices;
        const auto& b1 = Drawn(vis, 2).groups.at(1).vertices;
        ASSERT_EQ(b0.size(), b1.size());
        for (size_t i = 0; i < b0.size(); ++i) {
            const VECTOR3 shifted = _V(b0[i].x + pose.slide, b0[i].y, b0[i].z);
            const VECTOR3 e = Turned(shifted, ref, axis, -90.0 * pose.rotor);
            ASSERT_NEAR(b1[i].x, e.x, 1e-4) << "blade vertex " << i;
            ASSERT_NEAR(b1[i].y, e.y, 1e-4) << "blade vertex " << i;
            ASSERT_NEAR(b1[i].z, e.z, 1e-4) << "blade vertex " << i;
        }
        const VECTOR3 p = Turned(point0, ref, axis, -90.0 * pose.rotor);
        EXPECT_NEAR(point[0].x, p.x, 1e-6);  // the angle is a float
        EXPECT_NEAR(point[0].z, p.z, 1e-6);
        const auto& o0 = Template(2).groups.at(2).vertices;
        const auto& o1 = Drawn(vis, 2).groups.at(2).vertices;
        const double f = 1.0 + pose.scale;  // x factor 2 at the scale's end
        for (size_t i = 0; i < o0.size(); ++i) {
            ASSERT_NEAR(o1[i].x, ref.x + (o0[i].x - ref.x) * f, 1e-4) << "other blade vertex " << i;
            ASSERT_NEAR(o1[i].y, o0[i].y, 1e-4) << "other blade vertex " << i;
            ASSERT_NEAR(o1[i].z, o0[i].z, 1e-4) << "other blade vertex " << i;
        }
    }
}

// A group turned by MeshgroupTransform while its animation stands half way
// is turned once: reading the visual again, or the animation moving on and
// back, adds nothing to it.
TEST_F(HelicopterMeshes, AMeshgroupTransformMidTravelMovesTheGroupOnce) {
    UINT rotor = Animate(kRotor);
    iface->SetAnimation(rotor, 0.25);
    VISHANDLE vis = host::visual::ToVisHandle(host::visual::AddVisual(*v).serial);
    ExpectTurned(vis, kRotor[0], -90.0);
    MESHGROUP_TRANSFORM mt{};
    mt.transform = MESHGROUP_TRANSFORM::ROTATE;
    mt.P.rotparam.ref = kRotor[0].ref;
    mt.P.rotparam.axis = _V(0, 1, 0);
    mt.P.rotparam.angle = Deg(30);
    mt.nmesh = 2;
    mt.ngrp = 1;
    ASSERT_TRUE(iface->MeshgroupTransform(vis, mt));
    const Rotation group1 = {2, {1}, kRotor[0].ref, kRotor[0].axis, 0, 0, 1};
    ExpectTurned(vis, group1, -60.0);
    ExpectTurned(vis, group1, -60.0);  // read again
    iface->SetAnimation(rotor, 0.5);
    ExpectTurned(vis, group1, -150.0);
    iface->SetAnimation(rotor, 0.25);
    ExpectTurned(vis, group1, -60.0);
    const Rotation group2 = {2, {2}, kRotor[0].ref, kRotor[0].axis, 0, 0, 1};
    ExpectTurned(vis, group2, -90.0);  // the other group of the mesh, untouched
}

}  // namespace
