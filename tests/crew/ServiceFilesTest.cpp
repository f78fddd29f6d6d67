// The crew service's files as the library reads them: the identity table from
// the ID config folder's file names, the choice of a leaving member's mesh, the
// version file with its cache, and the library's presence.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CrewFixture.h"
#include "CrewIdentity.h"
#include "CrewService.h"

namespace {

using crewtest::CrewSim;
using crewtest::InFreshProcess;

std::string MeshFor(const char* role, const char* override = "Kvor\\Kvor") {
    ChooseEvaMesh(override, role);
    return evaMeshBuffer;
}

TEST(IdentityTable, WithoutTheFolderTheBuiltInRolesChooseTheMesh) {
    CrewSim sim;
    BuildIdentityTable();
    EXPECT_EQ(identityCount, 17);
    EXPECT_EQ(std::string(identityTable[0].functionName), "passenger");
    struct Case {
        const char* role;
        const char* mesh;
    };
    for (const Case& c :
         {Case{"Capt", "kvor/kvorp"}, Case{"sci", "kvor/kvorSCI"}, Case{"Doc", "kvor/kvorMED"},
          Case{"Pax", "kvor/kvor"}, Case{"Crew", "kvor/kvor"}, Case{"", "kvor/kvor"},
          Case{nullptr, "kvor/kvor"}, Case{"TECH", "kvor/kvorTECH"}})
        EXPECT_EQ(MeshFor(c.role), c.mesh) << (c.role ? c.role : "(null)");
}

TEST(IdentityTable, FileNamesAddRolesBeforeTheBuiltInOnesAndBadNamesAreSkipped) {
    CrewSim sim;
    for (const char* name : {"Hero-nurse-Nur.cfg", "X-pilot-Capt.cfg", "A-b-C.cfg", "A-b-Codes.cfg",
                             "A-b.cfg", "Nodash.cfg", "abcdefghijklmnopqrs-long-Lng.cfg",
                             "abcdefghijklmnopqr-fits-Fit.cfg", "-nomesh-Nm.cfg", "M-f-Cd",
                             // Codes of the roles members keep: '_' and letters beyond ASCII as
                             // they are, a blank as a member's role holds it ('_'); four UTF-8
                             // letters of two bytes each do not fit a role code.
                             "Hero-nurse-N_r.cfg", "Med-nurse-Ing\xc3\xa9.cfg", "W-f-O k.cfg",
                             "L-f-\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9.cfg"})
        sim.Write(std::string("Config/KVORIdConfig/") + name, "");
    BuildIdentityTable();
    // Entry 0, seven usable files, then the sixteen built-in roles.
    EXPECT_EQ(identityCount, 1 + 7 + 16);
    EXPECT_EQ(MeshFor("Nur"), "kvor/Hero");
    EXPECT_EQ(MeshFor("capt"), "kvor/X");  // the file's role comes first
    EXPECT_EQ(MeshFor("Fit"), "kvor/abcdefghijklmnopqr");
    EXPECT_EQ(MeshFor("Nm"), "kvor/");
    EXPECT_EQ(MeshFor("n_R"), "kvor/Hero");
    EXPECT_EQ(MeshFor("Ing\xc3\xa9"), "kvor/Med");
    EXPECT_EQ(MeshFor("O_k"), "kvor/W");
    for (const char* skipped : {"C", "Codes", "Lng", "Cd", "\xc3\xa9\xc3\xa9\xc3\xa9"})
        EXPECT_EQ(MeshFor(skipped), "kvor/kvor");
    bool nurse = false;
    for (int i = 0; i < identityCount; ++i)
        nurse |= std::string(identityTable[i].code) == "Nur" &&
                 std::string(identityTable[i].functionName) == "nurse";
    EXPECT_TRUE(nurse);
}

TEST(IdentityTable, FourteenUsableFilesLeaveOutTheBuiltInRoles) {
    for (int files : {13, 14}) {
        CrewSim sim;
        for (int i = 0; i < files; ++i)
            sim.Write(
                "Config/KVORIdConfig/m" + std::to_string(i) + "-f-R" + std::to_string(i) + ".cfg",
                "");
        BuildIdentityTable();
        EXPECT_EQ(identityCount, files == 13 ? 30 : 15) << files << " files";
        EXPECT_EQ(MeshFor("Capt"), files == 13 ? "kvor/kvorp" : "kvor/kvor");
    }
}

TEST(IdentityTable, AMeshOverrideIsUsedForEveryRoleUntilItIsTheRoleMeshAgain) {
    CrewSim sim;
    BuildIdentityTable();
    EXPECT_EQ(MeshFor("Capt", "mmu"), "mmu");
    EXPECT_EQ(MeshFor("", "mmu"), "mmu");
    EXPECT_EQ(MeshFor("Capt", "KVOR\\KVOR"), "kvor/kvorp");
}

TEST(ServiceFiles, TheVersionIsCachedOnceReadAndRetriedWhileTheFileIsMissing) {
    InFreshProcess([] {
        CrewSim sim({.version = nullptr});
        EXPECT_EQ(ServiceVersion(), -1.0f);
        EXPECT_EQ(ServiceVersion(), -1.0f);
        sim.Write("Meshes/Kvor/ver.dtf", "1.9 of the crew service\n");
        EXPECT_FLOAT_EQ(ServiceVersion(), 1.9f);
        sim.Write("Meshes/Kvor/ver.dtf", "2.5\n");
        EXPECT_FLOAT_EQ(ServiceVersion(), 1.9f);  // cached while the module is loaded
    });
    InFreshProcess([] {
        CrewSim sim({.version = "no number\n"});
        EXPECT_EQ(ServiceVersion(), 0.0f);
    });
}

TEST(ServiceFiles, PresenceIsTheLibraryFile) {
    {
        CrewSim sim;
        EXPECT_EQ(ServicePresent(), 1);
    }
    CrewSim sim({.service = false});
    EXPECT_EQ(ServicePresent(), -999);
}

}  // namespace
