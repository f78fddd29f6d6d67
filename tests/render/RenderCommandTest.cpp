// "simhost render" as a user runs it: the picture file, the HUD over it, and
// the clear refusals of what it cannot do.
#include <gtest/gtest.h>

#include "render/PngFile.h"
#include "support/RunSimhost.h"

namespace {

using simhost::render::Image;

Image ReadPicture(const SimhostRun& run, const std::string& name) {
    Image image;
    std::string error;
    EXPECT_TRUE(simhost::render::ReadPng(run.Path(name), image, error)) << error;
    return image;
}

// Pixels that differ between two pictures of one size, in rows y0..y1.
int ChangedPixels(const Image& a, const Image& b, int y0, int y1) {
    int n = 0;
    for (int y = y0; y <= y1; ++y) {
        for (int x = 0; x < a.width; ++x) {
            const uint8_t *p = a.Pixel(x, y), *q = b.Pixel(x, y);
            if (p[0] != q[0] || p[1] != q[1] || p[2] != q[2]) ++n;
        }
    }
    return n;
}

TEST(RenderCommandTest, WritesThePictureAndDrawsTheHudLinesWhereTheVesselPutsThem) {
    SimhostRun run;
    ASSERT_EQ(run.Run("render FlightPad --at 1 --vessel VEXA-1 --out default.png"), 0) << run.err;
    const Image byDefault = ReadPicture(run, "default.png");
    EXPECT_EQ(byDefault.width, 640);
    EXPECT_EQ(byDefault.height, 480);
    ASSERT_EQ(run.Run("render FlightPad --at 1 --vessel VEXA-1 --out plain.png --size 320x240"), 0)
        << run.err;
    ASSERT_EQ(run.Run("render FlightPad --at 1 --vessel VEXA-1 --out hud.png --hud --size 320x240"),
              0)
        << run.err;
    Image plain = ReadPicture(run, "plain.png"), hud = ReadPicture(run, "hud.png");
    ASSERT_EQ(plain.width, 320);
    ASSERT_EQ(plain.height, 240);
    ASSERT_EQ(hud.width, 320);
    // The cargo line sits at 150 and the crew line at 200 of a 600-pixel HUD:
    // rows 60 and 80 of this picture. Between them and below, nothing changes.
    EXPECT_GT(ChangedPixels(plain, hud, 60, 68), 100);
    EXPECT_GT(ChangedPixels(plain, hud, 80, 88), 100);
    EXPECT_EQ(ChangedPixels(plain, hud, 74, 77), 0);
    EXPECT_EQ(ChangedPixels(plain, hud, 100, 239), 0);
}

TEST(RenderCommandTest, RefusesWhatItCannotDraw) {
    const struct {
        const char* args;
        int status;
        const char* says;
    } kCases[] = {
        {"render FlightPad --out x.png", 2, "render needs --vessel NAME"},
        {"render FlightPad --vessel VEXA-1", 2, "render needs --out FILE.png"},
        {"render FlightPad --vessel VEXA-1 --out x.png --view back", 2, "--view takes exterior"},
        {"render FlightPad --vessel VEXA-1 --out x.png --size 0x10", 2, "--size takes WxH"},
        {"render FlightPad --vessel VEXA-1 --out x.png --size 320", 2, "--size takes WxH"},
        {"render FlightPad --vessel VEXA-9 --out x.png", 2, "no vessel 'VEXA-9'"},
        {"render Demo --vessel Barrel1 --out x.png --hud", 2, "the HUD is the focus vessel's"},
        {"render FlightPad --vessel VEXA-1 --out no/such/folder/x.png", 1, "cannot write"},
        {"render NoSuchScenario --vessel VEXA-1 --out x.png", 2, "NoSuchScenario"},
    };
    for (const auto& c : kCases) {
        SimhostRun run;
        EXPECT_EQ(run.Run(c.args), c.status) << c.args;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << c.args << "\n" << run.err;
        EXPECT_FALSE(std::filesystem::exists(run.Path("x.png"))) << c.args;
    }
}

// simhost runs "render" and "plot" in lib/simhost_pictures.so beside its bin/
// folder: a copy of the program without that library, or with a library that
// lacks the entry point, refuses both commands and writes nothing.
TEST(RenderCommandTest, WithoutItsPictureLibraryRenderAndPlotRefuseClearly) {
    namespace fs = std::filesystem;
    const struct {
        const char* library;  // copied in as lib/simhost_pictures.so; null for none
        const char* says;
    } kLibraries[] = {
        {nullptr, "cannot load the picture library"},
        {VEXA_SIMROOT "/Modules/Audrix.so", "has no entry point SimhostPictureMain"},
    };
    const char* const kCommands[] = {
        "render FlightPad --at 0 --vessel VEXA-1 --out x.png",
        "plot trace.csv --out x.png",
    };
    for (const auto& lib : kLibraries) {
        SimhostRun run;
        fs::create_directories(run.Path("bin"));
        fs::copy_file(VEXA_BIN_DIR "/simhost", run.Path("bin/simhost"));
        if (lib.library) {
            fs::create_directories(run.Path("lib"));
            fs::copy_file(lib.library, run.Path("lib/simhost_pictures.so"));
        }
        run.Write("trace.csv", "t,vessel,alt\n0,VEXA-1,1\n");
        for (const char* command : kCommands) {
            const std::string cmd =
                "cd '" + run.Path("") + "' && bin/simhost " + command + " > out.txt 2> err.txt";
            const int status = std::system(cmd.c_str());
            ASSERT_TRUE(WIFEXITED(status)) << command;
            EXPECT_EQ(WEXITSTATUS(status), 2) << command;
            EXPECT_NE(run.Read("err.txt").find(lib.says), std::string::npos)
                << command << ": " << run.Read("err.txt");
            EXPECT_FALSE(fs::exists(run.Path("x.png"))) << command;
        }
    }
}

}  // namespace
