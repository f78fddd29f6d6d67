// The text mesh reader: what a good file gives, where a bad one fails, and that
// every generated mesh reads with the groups its users rely on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "visual/MeshFile.h"

namespace {

using host::Mesh;
using host::visual::ParseMesh;

TEST(MeshFile, ReadsGroupsMaterialsAndTextures) {
    const char* text =
        "MSHX1\r\n"
        "GROUPS 2\r\n"
        "LABEL lid\r\nMATERIAL 2\r\nFLAG 1A\r\n"
        "GEOM 3 1 ; a triangle\r\n"
        "0 0 0 0 1 0 0 0\r\n1 0 0 0 1 0 1 0\r\n0 0 1 0 1 0 0 1\r\n"
        "0 1 2\r\n"
        "NONORMAL\r\n"  // keeps material 2; normals from the faces
        "GEOM 3 1\r\n0 0 0\r\n0 1 0\r\n0 0 1\r\n0 1 2\r\n"
        "MATERIALS 2\r\nwhite\r\nred\r\n"
        "MATERIAL white\r\n1 1 1 1\r\n1 1 1 1\r\n0 0 0 1\r\n0 0 0 1\r\n"
        "MATERIAL red\r\n1 0 0 1\r\n0.5 0 0 1\r\n1 1 1 1 20\r\n0 0 0 1\r\n"
        "TEXTURES 1\r\nHOLK\\crate.dds\r\n";
    Mesh m;
    std::string error;
    ASSERT_TRUE(ParseMesh(text, "t.msh", m, error)) << error;
    ASSERT_EQ(m.groups.size(), 2u);
    EXPECT_EQ(m.groups[0].label, "lid");
    EXPECT_EQ(m.groups[0].flags, 0x1Au);
    EXPECT_EQ(m.groups[0].triangles, (std::vector<unsigned>{0, 1, 2}));
    EXPECT_DOUBLE_EQ(m.groups[0].vertices[2].v, 1.0);
    EXPECT_EQ(m.groups[1].material, 2);  // a group without the tag keeps the previous material
    // (0,1,0) - (0,0,0) cross (0,0,1) - (0,0,0) = (1, 0, 0)
    EXPECT_DOUBLE_EQ(m.groups[1].vertices[0].nx, 1.0);
    ASSERT_EQ(m.materials.size(), 2u);
    EXPECT_EQ(m.materials[1].name, "red");
    EXPECT_FLOAT_EQ(m.materials[1].ambient[0], 0.5f);
    EXPECT_FLOAT_EQ(m.materials[1].power, 20.0f);
    EXPECT_EQ(m.textures, (std::vector<std::string>{"HOLK\\crate.dds"}));
}

// The forms the simulator's own meshes use: a mesh flag line, group tags with
// values, comments after ';' or '//', NONORMAL vertices with texture coordinates
// and a texture followed by its flag letter.
TEST(MeshFile, ReadsTheDistributionsForms) {
    const char* text =
        "MSHX1\n"
        "STATICMESH\n"
        "GROUPS 2\n"
        "LABEL hull // outer skin\nMATERIAL 1 // Material.001\nTEXTURE 1\nSTATIC\nZBIAS 2\n"
        "TEXWRAP UV\nNONORMAL\n"
        "GEOM 3 1 ; hull 1\n"
        "0 0 0 0.25 0.5\n0 1 0 1 0\n0 0 1 0 1\n"
        "0 1 2\n"
        "FLAG 2\nGEOM 3 1\n0 0 0 0 0 -1\n1 0 0 0 0 -1\n0 1 0 0 0 -1\n0 1 2\n"
        "MATERIALS 1\nMaterial.001\n"
        "MATERIAL Material.001\n0.028 0.061 0.800 0.500\n0 0 0 1\n0 0 0 0 1\n0 0 0 1\n"
        "TEXTURES 1\nISS\\issb.dds D\n";
    Mesh m;
    std::string error;
    ASSERT_TRUE(ParseMesh(text, "t.msh", m, error)) << error;
    EXPECT_TRUE(m.staticMesh);
    ASSERT_EQ(m.groups.size(), 2u);
    const host::MeshGroup& hull = m.groups[0];
    EXPECT_EQ(hull.label, "hull");
    EXPECT_EQ(hull.material, 1);
    EXPECT_TRUE(hull.staticGroup);
    EXPECT_EQ(hull.zBias, 2);
    EXPECT_EQ(hull.texWrap, "UV");
    EXPECT_DOUBLE_EQ(hull.vertices[0].u, 0.25);  // x y z u v: the last two are texture coordinates
    EXPECT_DOUBLE_EQ(hull.vertices[0].v, 0.5);
    EXPECT_DOUBLE_EQ(hull.vertices[0].nx, 1.0);  // computed from the face
    EXPECT_FALSE(m.groups[1].staticGroup);
    EXPECT_EQ(m.groups[1].flags, 2u);
    EXPECT_DOUBLE_EQ(m.groups[1].vertices[0].nz, -1.0);  // given normals are kept
    EXPECT_EQ(m.materials[0].name, "Material.001");
    EXPECT_FLOAT_EQ(m.materials[0].specular[3], 0.0f);
    EXPECT_FLOAT_EQ(m.materials[0].power, 1.0f);
    EXPECT_EQ(m.textures, (std::vector<std::string>{"ISS\\issb.dds"}));
    EXPECT_EQ(m.textureFlags, (std::vector<char>{'D'}));

    // An index past the lists is drawn with the default material and no texture.
    ASSERT_TRUE(
        ParseMesh("MSHX1\nGROUPS 1\nMATERIAL 2\nTEXTURE 1\nGEOM 0 0\nMATERIALS 1\nm\n"
                  "MATERIAL m\n1 1 1 1\n1 1 1 1\n0 0 0 1\n0 0 0 1\n",
                  "t.msh", m, error))
        << error;
    EXPECT_EQ(m.groups[0].material, 0);
    EXPECT_EQ(m.groups[0].texture, 0);

    // The count run into the word, as some of the simulator's meshes write it;
    // a word that only starts like it is still no count.
    ASSERT_TRUE(ParseMesh("MSHX1\nGROUPS2\nGEOM 0 0\nGEOM 0 0\n", "t.msh", m, error)) << error;
    EXPECT_EQ(m.groups.size(), 2u);
    EXPECT_FALSE(ParseMesh("MSHX1\nGROUPSX\nGEOM 0 0\n", "t.msh", m, error));
}

TEST(MeshFile, NamesFileAndLineOfTheFault) {
    const std::string head = "MSHX1\nGROUPS 1\n";
    struct Case {
        std::string text;
        const char* error;
    } cases[] = {
        {"MSHX\n", "t.msh:1: not a text mesh (first line must be MSHX1)"},
        {"MSHX1\nGROUPS two\n", "t.msh:2: expected GROUPS and a count"},
        {head + "SHINY 1\nGEOM 0 0\n", "t.msh:3: unknown group tag SHINY"},
        {head + "GEOM 2 0\n0 0 0\n", "t.msh:4: the file ends inside the vertices of a group"},
        {head + "GEOM 1 0\n0 0\n",
         "t.msh:4: a vertex has 3, 6 or 8 numbers (x y z [nx ny nz [u v]])"},
        {head + "GEOM 1 0\n0 0 zero\n", "t.msh:4: not a number: zero"},
        {head + "GEOM 3 1\n0 0 0\n1 0 0\n0 1 0\n0 1 3\n", "t.msh:7: vertex index 3 is not in 0..2"},
        {head + "GEOM 0 0\nMATERIALS 1\nm\nMATERIAL m\n1 1 1\n", "t.msh:7: a colour has 4 numbers"},
        {head + "GEOM 0 0\nEXTRA\n", "t.msh:4: unexpected text after the mesh"},
        {"MSHX1\nSHINYMESH\nGROUPS 0\n", "t.msh:2: expected GROUPS and a count"},
        {head + "NONORMAL\nGEOM 1 0\n0 0 0 0 1 0\n",
         "t.msh:5: a vertex of a NONORMAL group has 3 or 5 numbers (x y z [u v])"},
        {head + "GEOM 1 0\n0 0 0 1 1\n",
         "t.msh:4: a vertex has 3, 6 or 8 numbers (x y z [nx ny nz [u v]])"},
        {head + "ZBIAS high\nGEOM 0 0\n", "t.msh:3: ZBIAS needs a whole number"},
        {head + "TEXWRAP W\nGEOM 0 0\n", "t.msh:3: TEXWRAP needs U, V or UV"},
        {head + "GEOM 1 0 // one\n0 0 // 0\n",
         "t.msh:4: a vertex has 3, 6 or 8 numbers (x y z [nx ny nz [u v]])"},
    };
    for (const Case& c : cases) {
        Mesh m;
        std::string error;
        EXPECT_FALSE(ParseMesh(c.text, "t.msh", m, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

// Every mesh file reads, and every generated one is there; the helicopter's have at least as many
// groups as the highest index its animations and cockpit name.
TEST(MeshFile, GeneratedMeshesReadWithTheirGroups) {
    namespace fs = std::filesystem;
    const fs::path meshes = fs::path(VEXA_SOURCE_DIR) / "simroot" / "Meshes";
    const std::map<std::string, size_t> leastGroups = {{"VEXA550C.msh", 56},
                                                       {"VEXA550VC.msh", 59},
                                                       {"VEXA550BLADE.msh", 4},
                                                       {"VEXA550DISC.msh", 2}};
    std::set<std::string> generated = {
        "VEXA550C.msh",     "VEXA550VC.msh",    "VEXA550BLADE.msh",  "VEXA550DISC.msh",
        "mmu.msh",          "Kvor/Kvor.msh",    "Kvor/kvorp.msh",    "Kvor/kvorSEC.msh",
        "Kvor/kvorVIP.msh", "Kvor/kvorSCI.msh", "Kvor/kvorMED.msh",  "Kvor/kvorTECH.msh",
        "HOLK/Barrel.msh",  "HOLK/Crate.msh",   "HOLK/FuelTank.msh", "HOLK/Container.msh"};
    for (const auto& entry : fs::recursive_directory_iterator(meshes)) {
        if (entry.path().extension() != ".msh") continue;
        generated.erase(fs::relative(entry.path(), meshes).generic_string());
        Mesh m;
        std::string error;
        std::string rel =
            fs::relative(entry.path(), fs::path(VEXA_SOURCE_DIR) / "simroot").string();
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        ASSERT_TRUE(ParseMesh(text.str(), rel, m, error)) << error;
        for (const auto& g : m.groups) EXPECT_FALSE(g.vertices.empty()) << rel << " " << g.label;
        if (auto it = leastGroups.find(entry.path().filename().string()); it != leastGroups.end()) {
            EXPECT_GE(m.groups.size(), it->second) << rel;
        }
    }
    EXPECT_TRUE(generated.empty()) << "missing: " << *generated.begin();
}

}  // namespace
