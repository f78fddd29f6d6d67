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
    ASSERT_EQ(run.Run("render FlightPad --at 1 --vessel VEXA-1 --out plain.png"), 0) << run.err;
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

}  // namespace
