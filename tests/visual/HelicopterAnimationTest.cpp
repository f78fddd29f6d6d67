// The helicopter's own animations on the generated meshes: its constructor
// builds them, the host draws them on a visual, and the turns are measured on
// the vertices of that visual.
#include <gtest/gtest.h>

#include <cmath>

#include "VEXA550.h"
#include "VisualFixture.h"
#include "ui/Frame.h"
#include "visual/Mesh.h"

namespace {

using visualtest::TurnDeg;

struct Part {
    const char* what;
    UINT mesh;
    std::vector<UINT> groups;
    VECTOR3 ref, axis;
};

class Helicopter : public ::testing::Test {
  protected:
    void SetUp() override {
        host::Vessel* v = visualtest::CreateBare(world, "H1");
        ASSERT_NE(v, nullptr);
        heli = std::make_unique<VEXA550>(v->Handle(), 1);
        v->SetInterface(heli.get(), nullptr);
        // The meshes as the class set-up adds them: indices 0 to 3.
        for (const char* name : {"VEXA550C", "VEXA550VC", "VEXA550BLADE", "VEXA550DISC"})
            heli->AddMesh(name);
        host::ui::DrawFrame(world);
        vis = *oapiObjectVisualPtr(v->Handle());
        ASSERT_NE(vis, nullptr);
    }

    void ExpectTurned(const Part& p, double expectDeg) {
        SCOPED_TRACE(p.what);
        for (UINT g : p.groups) {
            const auto& before =
                static_cast<const host::Mesh*>(heli->GetMeshTemplate(p.mesh))->groups.at(g);
            const auto& after =
                static_cast<const host::Mesh*>(heli->GetMesh(vis, p.mesh))->groups.at(g);
            ASSERT_FALSE(before.vertices.empty());
            for (size_t i = 0; i < before.vertices.size(); ++i)
                ASSERT_NEAR(TurnDeg(before.vertices[i], after.vertices[i], p.ref, p.axis),
                            expectDeg, 1e-3)
                    << "group " << g << " vertex " << i;
        }
    }

    visualtest::SimDir dir;
    std::unique_ptr<VEXA550> heli;  // outlives the world
    host::World world;
    VISHANDLE vis = nullptr;
};

TEST_F(Helicopter, ThirteenAnimationsExistBeforeSetUp) {
    EXPECT_EQ(heli->GetAnimPtr(nullptr), 13u);
}

TEST_F(Helicopter, RotorAtAQuarterTurnsBothRotorsByMinus90InEveryMesh) {
    const VECTOR3 mainAxis = {{0, 1, 0}}, tailAxis = {{1, 0, 0}};
    const Part parts[] = {
        {"main blades", 2, {1, 2}, {{0, 2.468162, 2.513511}}, mainAxis},
        {"main hub", 0, {1}, {{0, 2.468162, 2.513511}}, mainAxis},
        {"main disc", 3, {0}, {{0, 2.430378, 2.500495}}, mainAxis},
        {"tail hub", 0, {0}, {{0, 0.3433884, -6.536881}}, tailAxis},
        {"tail blades", 2, {0, 3}, {{-0.430165, 0.343481, -6.536069}}, tailAxis},
        {"tail disc", 3, {1}, {{-0.430165, 0.343481, -6.536069}}, tailAxis},
    };
    heli->SetAnimation(heli->animRotor, 0.25);
    for (const Part& p : parts) ExpectTurned(p, -90.0);

    // Three minutes of spinning, a step at a time and wrapping at 1, end where one
    // step to the final phase would: the increments do not drift.
    double phase = 0.25;
    for (int step = 0; step < 10800; ++step) {
        phase = std::fmod(phase + 0.0137, 1.0);
        heli->SetAnimation(heli->animRotor, phase);
    }
    heli->SetAnimation(heli->animRotor, 0.25);
    for (const Part& p : parts) ExpectTurned(p, -90.0);
}

TEST_F(Helicopter, GearMovesStrutsFirstAndNoseDoorsSecond) {
    const Part struts{"struts", 0, {17, 25}, {{0, -1.657034, 2.110673}}, {{1, 0, 0}}};
    const Part doorR{"nose door right", 0, {45}, {{0.3, -1.745179, 7.081}}, {{-0.01, 0.1, 1}}};
    const Part doorL{"nose door left", 0, {44}, {{-0.3, -1.765179, 7.081}}, {{-0.01, 0.1, 1}}};
    struct Case {
        double state, strutsDeg, legShift, doorFraction;
    } cases[] = {{0.25, -55, 0.3, 0}, {0.75, -110, 0.6, 0.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        heli->SetAnimation(heli->animGear, c.state);
        ExpectTurned(struts, c.strutsDeg);
        ExpectTurned(doorR, -90 * c.doorFraction);
        ExpectTurned(doorL, 90 * c.doorFraction);
        for (UINT g : {18u, 26u}) {
            const auto& before =
                static_cast<const host::Mesh*>(heli->GetMeshTemplate(0))->groups[g];
            const auto& after = static_cast<const host::Mesh*>(heli->GetMesh(vis, 0))->groups[g];
            for (size_t i = 0; i < before.vertices.size(); ++i)
                ASSERT_NEAR(after.vertices[i].y - before.vertices[i].y, c.legShift, 1e-9);
        }
    }
}

// The controls start drawn unmoved: pitch A at 0.5 shows group 20 as built,
// pitch B at 0.5 turns group 21 by -10 degrees (its initial state is 0).
TEST_F(Helicopter, ControlAnimationsStartUnmoved) {
    const Part stickA{"stick A", 0, {20}, {{0.55211, -1.798234, 5.523}}, {{1, 0, 0}}};
    const Part stickB{"stick B", 1, {21}, {{0.55211, -1.798234, 5.722467}}, {{1, 0, 0}}};
    heli->SetAnimation(heli->animPitchA, 0.5);
    heli->SetAnimation(heli->animPitchB, 0.5);
    ExpectTurned(stickA, 0.0);
    ExpectTurned(stickB, -10.0);
}

}  // namespace
