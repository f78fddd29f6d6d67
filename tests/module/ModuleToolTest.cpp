// scripts/module.sh builds a vessel module written for the simulator's
// compiler from its unchanged sources: a small module of the habits such
// sources have (include names of another case and with backslashes, a
// sibling folder's header by -I, a mesh resource header, a class named in a
// friend declaration only, min and max, the C library's Microsoft names)
// builds, lands its configuration and mesh, and flies in simhost.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/RunSimhost.h"

namespace {

namespace fs = std::filesystem;

// The raw string needs its own delimiter, src, because the text holds a closing parenthesis
// followed by a quote, in (char*)"QUIRKS J", where a plain raw string would end. Its callbacks
// leave two traces that ExpectFlies looks for: the QUIRKS state line and the QUIRKS J log line. A
// change to the values written in clbkSaveState must be matched there.
const char* kModule = R"src(// A test module in the manner of the simulator's samples.
#define ORBITER_MODULE
#include "orbitersdk.h"
#include "..\Shared\helper.h"
#include "Sibling.h"
#include "MeshRes.h"

class Panel {
    friend class Gauge;  // named here only, as Visual Studio allows
  public:
    Gauge* gauge = nullptr;
};

class Quirks : public VESSEL4 {
  public:
    Quirks(OBJHANDLE h, int fm) : VESSEL4(h, fm) {}
    void clbkSetClassCaps(FILEHANDLE cfg) {
        SetEmptyMass(HelperMass());
        SetSize(2.0);
        const TOUCHDOWNVTX td[3] = {{_V(0, -1, 1), 1e4, 1e3, 0.5, 0.5},
                                    {_V(-1, -1, -1), 1e4, 1e3, 0.5, 0.5},
                                    {_V(1, -1, -1), 1e4, 1e3, 0.5, 0.5}};
        SetTouchdownPoints(td, 3);
        mesh = AddMesh("Q\\Box");
        char buf[32];
        oapiReadItem_string(cfg, "Colour", buf);
        colour = buf;
    }
    void clbkSaveState(FILEHANDLE scn) {
        SaveDefaultState(scn);
        char value[128];
        std::vector<int> sizes = {NGRP, NMAT, NTEX};
        sprintf_s(value, "%d %d %d %d %d %d %s", GRP_lid, sizes[0], sizes[1], sizes[2],
                  min(SiblingValue(), 7), (int)mesh, colour.c_str());
        oapiWriteScenario_string(scn, "QUIRKS", value);
    }
    int clbkConsumeBufferedKey(DWORD key, bool down, char* kstate) {
        if (!down || key != OAPI_KEY_J) return 0;
        pressed = _stricmp(GetClassName(), "quirks") == 0 && !isnan(GetMass());
        return 1;
    }
    void clbkPostStep(double, double, double) {
        if (pressed) oapiWriteLog((char*)"QUIRKS J");
        pressed = false;
    }
    UINT mesh = 0;
    bool pressed = false;
    std::string colour;
};

DLLCLBK VESSEL* ovcInit(OBJHANDLE h, int fm) {
    return new Quirks(h, fm);
}
DLLCLBK void ovcExit(VESSEL* v) {
    delete (Quirks*)v;
}
)src";

// The labels stand on either side of MATERIAL in the two groups, so both orders are read. Two
// groups, one material and no textures give the counts 2, 1 and 0 in kMeshRes and in the saved
// state line.
const char* kMesh = R"(MSHX1
GROUPS 2
LABEL base part
MATERIAL 1
GEOM 3 1
0 0 0 0 1 0 0 0
1 0 0 0 1 0 0 0
0 0 1 0 1 0 0 0
0 1 2
MATERIAL 1
LABEL lid
GEOM 3 1
0 1 0 0 1 0 0 0
1 1 0 0 1 0 0 0
0 1 1 0 1 0 0 0
0 1 2
MATERIALS 1
grey
MATERIAL grey
0.5 0.5 0.5 1
0.5 0.5 0.5 1
0 0 0 1
0 0 0 1
TEXTURES 0
)";

// Compared with the generated header as a whole, so blank lines and order count too. Groups are
// numbered from 0 in mesh order, and the label "base part" gives GRP_base, from its first word
// only.
const char* kMeshRes =
    "// Made from Box.msh: its groups, materials and textures.\n#pragma once\n\n"
    "#define NGRP 2\n#define NMAT 1\n#define NTEX 0\n\n"
    "#define GRP_base 0\n#define GRP_lid 1\n";

// Each test gets a fresh instance, and so a folder of its own holding sources, simulator root and
// build output. Tool and Shell share err.txt and err_, so a test must look at err_ before it runs
// the next command.
class ModuleTool : public ::testing::Test {
  protected:
    // mkdtemp writes the final name over the X's, so the template has to be a writable array and
    // not a pointer to a literal.
    ModuleTool() {
        char tmpl[] = "/tmp/vexa-module-XXXXXX";
        dir_ = ::mkdtemp(tmpl);
        Write("src/Quirks/Quirks.cpp", kModule);
        Write("src/Quirks/Meshes/Box.msh", kMesh);
        // The colour goes the whole way round: the module reads it from the landed configuration
        // and writes it back as the last word of its state line.
        Write("src/Quirks/Config/Quirks.cfg",
              "ClassName = Quirks\nModule = Quirks\nColour = red\n");
        // The module includes this file as "..\Shared\helper.h", so both the backslashes and the
        // small h have to be resolved. Build names no include folder for Shared.
        Write("src/Shared/Helper.h",
              "#pragma once\ninline double HelperMass() { return 500.0; }\n");
        // 9 is above the 7 it is compared with in clbkSaveState, so a 7 in the state line shows
        // that min chose between them.
        Write("src/Other/Sibling.h", "#pragma once\ninline int SiblingValue() { return 9; }\n");
    }
    ~ModuleTool() override { fs::remove_all(dir_); }

    // Replaces a file that is already there, which the loop over CMakeLists.txt relies on. The
    // stream is a temporary, closed at the end of its statement, so the text is on disk before a
    // command is run.
    void Write(const std::string& rel, const std::string& text) {
        fs::create_directories((dir_ / rel).parent_path());
        std::ofstream(dir_ / rel, std::ios::binary) << text;
    }
    // A file that cannot be opened reads as an empty string, so a missing output shows up as a
    // failed comparison.
    std::string Read(const std::string& rel) {
        std::ifstream in(dir_ / rel, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Runs the tool with arguments; its standard error lands in err_.
    int Tool(const std::string& args) {
        // --build follows the caller's arguments in every call, so even the empty case hands the
        // script something. Only standard error is kept; standard output is dropped.
        const std::string cmd = "'" VEXA_SOURCE_DIR "/scripts/module.sh' " + args + " --build '" +
                                std::string(VEXA_BIN_DIR) + "/..' 2> '" +
                                (dir_ / "err.txt").string() + "' > /dev/null";
        const int status = std::system(cmd.c_str());
        err_ = Read("err.txt");
        // system returns a wait status, not the exit code: on Linux an exit with 2 comes back as
        // 512. A command ended by a signal gives -1, which no exit code can equal.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // Runs a command; its standard output and error land in err_.
    int Shell(const std::string& cmd) {
        // The redirections bind to the last command of the string, so pass one command only.
        // Standard output is redirected first, so that 2>&1 sends errors to the same file.
        const int status =
            std::system((cmd + " > '" + (dir_ / "err.txt").string() + "' 2>&1").c_str());
        err_ = Read("err.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // Returns void because the ASSERT macros need it. A fatal failure inside only returns to the
    // test, so the tests call this last.
    void ExpectFlies();
    // --meshes Q puts Box.msh where the module's AddMesh("Q\\Box") looks for it, and -I is what
    // leads to Sibling.h. The root and work folders lie in dir_ and go with it.
    std::string Build() {
        return "build --name Quirks --root '" + (dir_ / "root").string() +
               "' --meshes Q --meshres Meshes/Box.msh:-:MeshRes.h -I '" +
               (dir_ / "src/Other").string() + "' --work '" + (dir_ / "work").string() + "' '" +
               (dir_ / "src/Quirks").string() + "'";
    }

    fs::path dir_;
    std::string err_;
};

TEST_F(ModuleTool, BuildsAModuleOfTheSimulatorsHabitsThatFliesInSimhost) {
    ASSERT_EQ(Tool(Build()), 0) << err_;
    EXPECT_TRUE(fs::exists(dir_ / "root/Modules/Quirks.so"));
    EXPECT_TRUE(fs::exists(dir_ / "root/Config/Vessels/Quirks.cfg"));
    EXPECT_TRUE(fs::exists(dir_ / "root/Meshes/Q/Box.msh"));
    EXPECT_EQ(Read("work/include/MeshRes.h"), kMeshRes);
    ExpectFlies();
}

// The same module built by vexa_add_vessel_module in a project of its own,
// against this build installed (find_package(VEXA550)).
TEST_F(ModuleTool, TheInstalledPackagesCMakeFunctionBuildsTheSameModule) {
    const std::string cmake = "'" VEXA_CMAKE_COMMAND "'";
    const std::string prefix = (dir_ / "prefix").string(), outside = (dir_ / "outside").string();
    ASSERT_EQ(Shell(cmake + " --install '" VEXA_BIN_DIR "/..' --prefix '" + prefix + "'"), 0)
        << err_;
    // The relative paths start from the outside folder, so ../src/Quirks is the same source folder
    // that Build passes. The root is absolute and the same one too, which lets ExpectFlies serve
    // both tests.
    Write(
        "outside/CMakeLists.txt",
        "cmake_minimum_required(VERSION 3.20)\n"
        "project(Outside CXX)\n"
        "find_package(VEXA550 REQUIRED)\n"
        "vexa_add_vessel_module(Quirks ROOT \"" +
            (dir_ / "root").string() +
            "\" MESHES Q\n"
            "  MESHRES Meshes/Box.msh:-:MeshRes.h INCLUDES ../src/Other SOURCES ../src/Quirks)\n");
    // The compiler is named because the function refuses g++, as the next test checks.
    ASSERT_EQ(Shell(cmake + " -S '" + outside + "' -B '" + outside +
                    "/b' -DCMAKE_CXX_COMPILER=clang++ " + "-DCMAKE_PREFIX_PATH='" + prefix + "'"),
              0)
        << err_;
    ASSERT_EQ(Shell(cmake + " --build '" + outside + "/b' -j 2"), 0) << err_;
    EXPECT_EQ(Read("outside/b/Quirks-module/include/MeshRes.h"), kMeshRes);
    EXPECT_TRUE(fs::exists(dir_ / "root/Config/Vessels/Quirks.cfg"));
    EXPECT_TRUE(fs::exists(dir_ / "root/Meshes/Q/Box.msh"));
    ExpectFlies();
}

// The function refuses at configure time what it cannot build, and says why.
TEST_F(ModuleTool, TheCMakeFunctionRefusesWhatItCannotBuild) {
    const std::string cmake = "'" VEXA_CMAKE_COMMAND "'";
    const std::string prefix = (dir_ / "prefix").string(), outside = (dir_ / "outside").string();
    ASSERT_EQ(Shell(cmake + " --install '" VEXA_BIN_DIR "/..' --prefix '" + prefix + "'"), 0)
        << err_;
    struct Case {
        const char* compiler;
        const char* args;
        const char* says;
    } cases[] = {
        {"g++", "SOURCES ../src/Quirks", "configure with -DCMAKE_CXX_COMPILER=clang++"},
        {"clang++", "SOURCES ../src/Nowhere", "no such file or folder"},
        {"clang++", "MESHRES Meshes/Box.msh SOURCES ../src/Quirks", "give MESH:SUFFIX:HEADER"},
        {"clang++", "FROBNICATE SOURCES ../src/Quirks", "unknown arguments FROBNICATE"},
    };
    // The exit code alone would not tell one refusal from another, or from a configure that failed
    // for some other reason, so each case also looks for its own message.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        Write("outside/CMakeLists.txt", std::string("cmake_minimum_required(VERSION 3.20)\n"
                                                    "project(Outside CXX)\n"
                                                    "find_package(VEXA550 REQUIRED)\n"
                                                    "vexa_add_vessel_module(Quirks ROOT root ") +
                                            c.args + ")\n");
        // One build folder a compiler: its detection is done once.
        EXPECT_NE(
            Shell(cmake + " -S '" + outside + "' -B '" + outside + "/b-" + c.compiler +
                  "' -DCMAKE_CXX_COMPILER=" + c.compiler + " -DCMAKE_PREFIX_PATH='" + prefix + "'"),
            0);
        std::string said;  // CMake folds its messages over lines
        std::istringstream words(err_);
        // Joins the words with single spaces, so "no such file" on one line and "or folder" on the
        // next match the expected text again.
        for (std::string w; words >> w;) said += (said.empty() ? "" : " ") + w;
        EXPECT_NE(said.find(c.says), std::string::npos) << err_;
    }
}

// The module's folder is a simulator folder now: the module flies there, takes
// its key and writes its state line.
void ModuleTool::ExpectFlies() {
    ASSERT_TRUE(fs::exists(dir_ / "root/Modules/Quirks.so"));
    Write("root/Scenarios/Q.scn",
          "BEGIN_SHIPS\nQ1:Quirks\n  STATUS Landed Earth\n  POS 10 20\n  HEADING "
          "0\nEND\nEND_SHIPS\n");
    // The key comes a second ahead of the save. The key callback only sets a flag, and the log
    // line follows from clbkPostStep.
    Write("root/Q.script", "at 1 key J\nat 2 save q.scn\n");
    SimhostRun run;
    const std::string root = (dir_ / "root").string();
    ASSERT_EQ(run.Run("run '" + root + "/Scenarios/Q.scn' --script '" + root +
                      "/Q.script' --root '" + root + "' --no-sound --out ."),
              0)
        << run.err;
    // The log line also shows that the class name matched without regard to case and that the mass
    // was a number, since the flag is set only then.
    EXPECT_NE(run.err.find("QUIRKS J"), std::string::npos) << run.err;
    // GRP_lid, the mesh's counts, min(9, 7), the mesh's index, the class's colour.
    EXPECT_NE(run.Read("q.scn").find("  QUIRKS 1 2 1 0 7 0 red\n"), std::string::npos)
        << run.Read("q.scn");
}

TEST_F(ModuleTool, RefusesWhatItCannotBuildAndSaysWhy) {
    const std::string root = " --root '" + (dir_ / "root").string() + "'";
    const std::string src = " '" + (dir_ / "src/Quirks").string() + "'";
    // Status 2 stands for a command line that cannot be parsed (no command, an unknown option), 1
    // for a missing or unusable value. The name ../Quirks is refused because the name becomes part
    // of paths such as Modules/Quirks.so, and would lead out of that folder.
    struct Case {
        std::string args;
        int status;
        const char* says;
    } cases[] = {
        {"", 2, "module.sh build"},
        {"build --name Quirks" + root + " --frobnicate" + src, 2, "unknown option --frobnicate"},
        {"build" + root + src, 1, "--name NAME is missing"},
        {"build --name Quirks" + src, 1, "--root SIMROOT is missing"},
        {"build --name Quirks" + root, 1, "no SOURCE given"},
        {"build --name Quirks" + root + " '" + (dir_ / "nowhere").string() + "'", 1,
         "no such file or folder"},
        {"build --name Quirks" + root + " --meshres Meshes/Box.msh" + src, 1, "MESH:SUFFIX:HEADER"},
        {"build --name Quirks" + root + " --meshres Meshes/None.msh:-:M.h" + src, 1, "None.msh"},
        {"build --name ../Quirks" + root + src, 1, "a module name, not a path"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        EXPECT_EQ(Tool(c.args), c.status);
        EXPECT_NE(err_.find(c.says), std::string::npos) << err_;
    }
}

// A source that does not compile: the compiler's own message, with the file
// and line, and no module.
TEST_F(ModuleTool, ShowsTheCompilersErrorsAndMakesNoModule) {
    // Broken.cpp joins the intact Quirks.cpp in the same source folder, so one bad source must
    // stop the whole module. The unknown call stands on the second line, hence the 2 looked for
    // below.
    Write("src/Quirks/Broken.cpp", "#include \"orbitersdk.h\"\nvoid f() { undeclared_call(); }\n");
    EXPECT_EQ(Tool(Build()), 1);
    EXPECT_NE(err_.find("Broken.cpp:2:"), std::string::npos) << err_;
    EXPECT_NE(err_.find("undeclared_call"), std::string::npos) << err_;
    EXPECT_FALSE(fs::exists(dir_ / "root/Modules/Quirks.so"));
}

}  // namespace
