// Mesh templates and the vessels that hold them: a template may be freed only
// once no vessel uses it, since the simulator copies it into each new visual.
#include <gtest/gtest.h>

#include "VisualFixture.h"
#include "visual/MeshLibrary.h"
#include "visual/TemplateUse.h"

namespace {

using visualtest::SimDir;

class TemplateUseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        h1 = visualtest::CreateBare(world, "H1");
        h2 = visualtest::CreateBare(world, "H2");
        ASSERT_TRUE(h1 && h2);
        crate = oapiLoadMesh("HOLK\\Crate");
        ASSERT_NE(crate, nullptr);
    }

    SimDir dir;
    host::World world;
    host::Vessel* h1 = nullptr;
    host::Vessel* h2 = nullptr;
    MESHHANDLE crate = nullptr;
};

TEST_F(TemplateUseTest, AVesselUsesATemplateFromInsertionUntilItsIndexIsEmptied) {
    EXPECT_EQ(host::visual::FindTemplateUse(world, crate).vessel, nullptr);
    h1->Interface()->InsertMesh(crate, 24);
    h2->Interface()->AddMesh(crate);
    host::visual::TemplateUse use = host::visual::FindTemplateUse(world, crate);
    EXPECT_EQ(use.vessel, h1);
    EXPECT_EQ(use.index, 24u);
    ASSERT_TRUE(h1->Interface()->DelMesh(24));
    use = host::visual::FindTemplateUse(world, crate);
    EXPECT_EQ(use.vessel, h2);
    EXPECT_EQ(use.index, 0u);
    // Replaced by another mesh at its index, the template is free again.
    h2->Interface()->InsertMesh("HOLK\\Barrel", 0);
    EXPECT_EQ(host::visual::FindTemplateUse(world, crate).vessel, nullptr);

    const size_t owned = host::visual::OwnedMeshCount();
    oapiDeleteMesh(crate);  // nobody holds it: freed without a word
    EXPECT_EQ(host::visual::OwnedMeshCount(), owned - 1);
}

// The simulator would free the template and read it again at the vessel's next
// visual; simhost stops at the call that frees it, naming the vessel.
TEST_F(TemplateUseTest, DeletingATemplateAVesselStillUsesStopsTheRun) {
#if defined(_WIN32)
    GTEST_SKIP() << "death tests run on Linux only";
#else
    h2->Interface()->InsertMesh(crate, 24);
    EXPECT_DEATH(oapiDeleteMesh(crate),
                 "simhost: error: oapiDeleteMesh: vessel H2 still uses the mesh template "
                 "HOLK.Crate \\(its mesh 24\\)");
    // A global mesh in use is no different.
    MESHHANDLE global = oapiLoadMeshGlobal("HOLK\\Barrel");
    h1->Interface()->AddMesh(global);
    EXPECT_DEATH(oapiDeleteMesh(global), "oapiDeleteMesh: vessel H1 still uses");
#endif
}

}  // namespace
