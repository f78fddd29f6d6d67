// Every mesh of the simulator's own distribution sample loads through the host
// without a warning, with the vertex and triangle counts its GEOM lines declare.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <utility>
#include <vector>

#include "OrbiterAPI.h"
#include "support/EventRecorder.h"
#include "support/RealSample.h"
#include "support/TempSimRoot.h"
#include "visual/MeshLibrary.h"

namespace {

namespace fs = std::filesystem;

// The (vertices, triangles) of each GEOM line, read from the text by hand.
std::vector<std::pair<size_t, size_t>> DeclaredGroups(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::pair<size_t, size_t>> out;
    const std::regex geom(R"(^\s*GEOM\s+(\d+)\s+(\d+))");
    std::smatch m;
    for (std::string line; std::getline(in, line);) {
        if (std::regex_search(line, m, geom))
            out.emplace_back(std::stoul(m[1].str()), std::stoul(m[2].str()));
    }
    return out;
}

TEST(DistributionMeshes, LoadWithTheirDeclaredCounts) {
    SKIP_WITHOUT_REAL_SAMPLE();
    TempSimRoot root;
    LayRealSample(root.Dir());
    host::World world;
    EventRecorder events(world);
    const fs::path meshes = RealSampleDir() / "Meshes";
    size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(meshes)) {
        if (entry.path().extension() != ".msh") continue;
        ++files;
        // The name as a class configuration gives it: "ISS\ProjectAlpha_ISS".
        std::string name =
            entry.path().lexically_relative(meshes).replace_extension().generic_string();
        for (char& c : name)
            if (c == '/') c = '\\';
        MESHHANDLE h = oapiLoadMeshGlobal(name.c_str());
        ASSERT_NE(h, nullptr) << name;
        auto mesh = host::visual::FindMesh(h);
        const auto declared = DeclaredGroups(entry.path());
        ASSERT_EQ(mesh->groups.size(), declared.size()) << name;
        for (size_t g = 0; g < declared.size(); ++g) {
            EXPECT_EQ(mesh->groups[g].vertices.size(), declared[g].first) << name << " group " << g;
            EXPECT_EQ(mesh->groups[g].triangles.size(), 3 * declared[g].second)
                << name << " group " << g;
        }
    }
    EXPECT_GE(files, 1u);
    EXPECT_TRUE(events.OfType("warning").empty()) << events.OfType("warning").front();
}

// A mesh that fails names its file and line; the vessel goes on without it.
TEST(MeshLoad, AFaultyMeshNamesItsLineAndTheVesselGoesOn) {
    TempSimRoot root;
    root.Write("Config/Vessels/Hulk.cfg", "MeshName = Hulk\nMass = 1000\n");
    root.Write("Meshes/Hulk.msh", "MSHX1\nGROUPS 1\nGEOM 1 0\n0 0\n");
    host::World world;
    EventRecorder events(world);
    host::VesselCreation how;
    how.name = "H1";
    how.className = "Hulk";
    std::string error;
    host::Vessel* v = world.CreateVessel(how, error);
    ASSERT_NE(v, nullptr) << error;
    EXPECT_TRUE(v->meshes.entries.empty());
    const auto warnings = events.OfType("warning");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Meshes\\\\Hulk.msh:4: a vertex has 3, 6 or 8 numbers"),
              std::string::npos)
        << warnings[0];
}

}  // namespace
