// Pictures of the helicopter, drawn in the test process and compared region by
// region: a region where a part moves must change with it, while a region of an
// unmoved part stays as it was, so a picture that merely changed as a whole
// does not pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "render/Picture.h"
#include "support/PreparedRun.h"

namespace {

using simhost::render::Picture;
using simhost::render::View;

// Engine on, lift-off, gear up, the left front airlock door open.
constexpr const char* kFlying =
    "at 1 key K\n"
    "at 11 thrust hover 1.0\n"
    "at 12 thrust hover 0.6\n"
    "at 13 key G\n"
    "at 14 key D\n";
constexpr double kFlyingAt_s = 20.0;

// Points of the helicopter's exterior mesh [m, vessel frame].
const VECTOR3 kLeftMainWheel = {{-0.9, -2.15, 2.110673}};  // gear down
const VECTOR3 kDiscPoint = {{2.83, 2.43, 5.33}};           // over the disc, between blades
const VECTOR3 kTailBoomSide = {{-0.3, 0.3, -3.0}};         // left face of the boom
const VECTOR3 kTailBoomTop = {{0.0, 0.6, -5.0}};           // top of the boom, past the disc

class PictureRun : public PreparedRun {
  public:
    // Runs the scenario (with the script text, if any) to `at` and pictures VEXA-1.
    Picture Take(const std::string& scenario, const std::string& script, double at, View view) {
        return Take(scenario, script, at, {view, 320, 240, false});
    }
    Picture Take(const std::string& scenario, const std::string& script, double at,
                 const simhost::render::PictureSpec& spec) {
        simhost::RunOptions o;
        o.scenario = scenario;
        o.until = at;
        if (!script.empty()) {
            o.script = (dir_ / "fixture.script").string();
            std::ofstream(o.script) << script;
        }
        Prepare(o);
        std::string error;
        Picture p;
        if (!Ready()) return p;
        EXPECT_TRUE(runner_->Advance(error)) << error;
        host::Vessel* v = World().FindByName("VEXA-1");
        EXPECT_NE(v, nullptr);
        if (v) {
            EXPECT_TRUE(simhost::render::TakePicture(World(), *v, spec, p, error)) << error;
        }
        return p;
    }
};

struct Rgb {
    double r = 0, g = 0, b = 0;
};

// Mean colour of the 5x5 pixels round where `point` lands in the picture.
Rgb RegionAt(const Picture& p, const VECTOR3& point) {
    double px = 0, py = 0;
    EXPECT_TRUE(simhost::render::Project(p.camera, point, px, py));
    const int cx = static_cast<int>(px), cy = static_cast<int>(py);
    EXPECT_TRUE(cx >= 2 && cy >= 2 && cx < p.image.width - 2 && cy < p.image.height - 2)
        << "point lands at " << px << ", " << py;
    Rgb m;
    int n = 0;
    for (int y = cy - 2; y <= cy + 2; ++y) {
        for (int x = cx - 2; x <= cx + 2; ++x) {
            if (x < 0 || y < 0 || x >= p.image.width || y >= p.image.height) continue;
            const uint8_t* q = p.image.Pixel(x, y);
            m.r += q[0], m.g += q[1], m.b += q[2], ++n;
        }
    }
    if (n) m.r /= n, m.g /= n, m.b /= n;
    return m;
}

double Difference(const Rgb& a, const Rgb& b) {
    return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
}

constexpr double kChanged = 60.0;  // summed over the three channels, 0..765
constexpr double kSame = 12.0;

Picture Take(const std::string& scenario, const std::string& script, double at, View view) {
    PictureRun run;
    return run.Take(scenario, script, at, view);
}

TEST(PictureTest, GearRegionChangesWithTheGearAndTheBoomStays) {
    Picture landed = Take("FlightPad", "", 0.0, View::Side);
    Picture flying = Take("FlightPad", kFlying, kFlyingAt_s, View::Side);
    ASSERT_FALSE(landed.image.rgba.empty());
    ASSERT_FALSE(flying.image.rgba.empty());
    Rgb wheel = RegionAt(landed, kLeftMainWheel);
    EXPECT_LT(wheel.r + wheel.g + wheel.b, 150) << "the tyre is dark";
    EXPECT_GT(Difference(wheel, RegionAt(flying, kLeftMainWheel)), kChanged);
    EXPECT_LT(Difference(RegionAt(landed, kTailBoomSide), RegionAt(flying, kTailBoomSide)), kSame);
}

TEST(PictureTest, DiscRegionShowsTheRotorDiscOnlyAtSpeed) {
    Picture stopped = Take("FlightPad", "", 0.0, View::Top);
    Picture spinning = Take("FlightPad", kFlying, kFlyingAt_s, View::Top);
    ASSERT_FALSE(stopped.image.rgba.empty());
    ASSERT_FALSE(spinning.image.rgba.empty());
    Rgb bare = RegionAt(stopped, kDiscPoint), disc = RegionAt(spinning, kDiscPoint);
    EXPECT_GT(Difference(bare, disc), kChanged);
    // The disc is bluish glass: what lies below it (the pad) shows through, bluer.
    EXPECT_GT(disc.b - disc.r, bare.b - bare.r + 20);
    EXPECT_LT(Difference(RegionAt(stopped, kTailBoomTop), RegionAt(spinning, kTailBoomTop)), kSame);
}

TEST(PictureTest, CargoInItsSlotIsDrawnWhereTheSlotMeshSits) {
    // FlightPad's helicopter, with a barrel in its slot.
    const std::string withBarrel =
        "BEGIN_FOCUS\n  Ship VEXA-1\nEND_FOCUS\nBEGIN_SHIPS\nVEXA-1:VEXA550\n"
        "  STATUS Landed Earth\n  POS -80.6758960 28.5227640\n  HEADING 90.00\n"
        "  HOLK @@0,1,1,200,Barrel,\nEND\nEND_SHIPS\n";
    PictureRun cargo;
    const std::string path = (cargo.Dir() / "Barrel.scn").string();
    std::ofstream(path) << withBarrel;
    Picture loaded = cargo.Take(path, "", 0.0, View::Side);
    Picture empty = Take("FlightPad", "", 0.0, View::Side);
    ASSERT_FALSE(loaded.image.rgba.empty());
    VECTOR3 slot = {{0, 0, 0}};
    ASSERT_TRUE(cargo.World().FindByName("VEXA-1")->Interface()->GetMeshOffset(24, slot));
    EXPECT_GT(Difference(RegionAt(loaded, slot), RegionAt(empty, slot)), kChanged);
    EXPECT_LT(Difference(RegionAt(loaded, kTailBoomSide), RegionAt(empty, kTailBoomSide)), kSame);
}

// From the pilot's seat: the sky through the windshield over the instrument
// panel, not the inside of the hull around the cockpit.
TEST(PictureTest, TheCockpitViewLooksOutOverTheInstrumentPanel) {
    PictureRun run;
    Picture p = run.Take("FlightPad", "", 0.5, View::Cockpit);
    ASSERT_FALSE(p.image.rgba.empty());
    VECTOR3 eye;
    run.World().FindByName("VEXA-1")->Interface()->GetCameraOffset(eye);
    const Rgb sky = RegionAt(p, _V(eye.x, eye.y + 15, eye.z + 100));  // out, above the horizon
    EXPECT_GT(sky.b, sky.r + 40) << "sky through the glass: " << sky.r << " " << sky.g << " "
                                 << sky.b;
    EXPECT_GT(sky.b, 150);
    const Rgb panel = RegionAt(p, _V(0.45, -1.09, 6.04));  // the panel below the screens
    EXPECT_LT(std::fabs(panel.r - panel.b), 20) << "the grey panel";
    EXPECT_LT(panel.r + panel.g + panel.b, 3 * 150);
}

// The demo's two pictures as scripts/demo.sh draws them, at the size they have
// by default: the pad under the helicopter before, the cargo pad behind it after.
TEST(PictureTest, TheDemosPicturesShowThePads) {
    const simhost::render::PictureSpec byDefault;
    EXPECT_EQ(byDefault.width, 640);
    EXPECT_EQ(byDefault.height, 480);
    struct Case {
        const char* script;
        double at;
        VECTOR3 onPad;  // a point of a pad's surface clear of the helicopter [m, vessel frame]
    };
    // Heading east: north is -x. Before, 9 m north of the centre of pad 1; after,
    // the centre of the cargo pad, some 26 m west of where the helicopter landed.
    const Case cases[] = {{"", 0.0, {{-9.0, -2.45, 0.0}}},
                          {"Demo.script", 122.0, {{0.0, -2.45, -26.0}}}};
    for (const Case& c : cases) {
        PictureRun run;
        std::string script;
        if (*c.script) {
            std::ifstream in(std::string(VEXA_SIMROOT) + "/Scenarios/" + c.script);
            script.assign(std::istreambuf_iterator<char>(in), {});
        }
        Picture p = run.Take("Demo", script, c.at, byDefault);
        ASSERT_EQ(p.image.width, 640);
        const Rgb m = RegionAt(p, c.onPad);
        EXPECT_LT(std::max({m.r, m.g, m.b}) - std::min({m.r, m.g, m.b}), 15) << c.at;
        EXPECT_GT(m.r + m.g + m.b, 3 * 135) << c.at << ": " << m.r << " " << m.g << " " << m.b;
    }
}

// The helicopter on pad 1 of VEXA Field, from above: the pad's surface round
// it, its painted ring, the grass beyond, and the grid's lines on the grass.
TEST(PictureTest, ThePadAndTheGridLieOnTheGroundWhereTheBaseHasThem) {
    Picture p = Take("FlightPad", "", 0.0, View::Top);
    ASSERT_FALSE(p.image.rgba.empty());
    const simhost::render::Camera& c = p.camera;
    // Heading east: north is the vessel's left (-x); the ground 2.45 m below its centre.
    auto ground = [](double north_m, double east_m) { return _V(-north_m, -2.45, east_m); };
    struct Spot {
        const char* what;
        double north_m, east_m;
        double minGrey, maxGrey;  // mean of the channels
        bool greyish;             // no channel far from the others
    };
    const Spot spots[] = {
        {"pad surface", 8.0, -2.0, 140, 175, true},
        {"painted ring", 12.1, -1.0, 180, 255, true},
        {"grass", 14.5, 3.0, 90, 130, false},
    };
    for (const Spot& s : spots) {
        const Rgb m = RegionAt(p, ground(s.north_m, s.east_m));
        const double grey = (m.r + m.g + m.b) / 3;
        EXPECT_GE(grey, s.minGrey) << s.what;
        EXPECT_LE(grey, s.maxGrey) << s.what;
        const double spread = std::max({m.r, m.g, m.b}) - std::min({m.r, m.g, m.b});
        EXPECT_EQ(spread < 15, s.greyish) << s.what << ": spread " << spread;
    }
    // A grid line runs west to east 10 m east of the pad's centre: past the pad,
    // darker than the grass beside it.
    double lx = 0, ly = 0, gx = 0, gy = 0;
    ASSERT_TRUE(simhost::render::Project(c, ground(14.5, 10.0), lx, ly));
    ASSERT_TRUE(simhost::render::Project(c, ground(14.5, 7.0), gx, gy));
    const uint8_t* line = p.image.Pixel(static_cast<int>(lx), static_cast<int>(ly));
    const uint8_t* grass = p.image.Pixel(static_cast<int>(gx), static_cast<int>(gy));
    EXPECT_LT(line[0] + line[1] + line[2] + 20, grass[0] + grass[1] + grass[2]);
}

}  // namespace
