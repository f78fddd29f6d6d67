// The drawn frame seen from a vessel: its visual's life, its HUD texts and the
// events they give, the debug line, the virtual cockpit and the input box.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "DrawAPI.h"
#include "VisualFixture.h"
#include "api/VesselRecord.h"
#include "ui/Frame.h"
#include "ui/InputBox.h"
#include "ui/UiState.h"

namespace {

using visualtest::Events;
using visualtest::SimDir;

// A vessel that shows one HUD line for a number of frames and keeps a log of
// its visual callbacks.
class HudVessel : public VESSEL2 {
  public:
    using VESSEL2::VESSEL2;
    void clbkVisualCreated(VISHANDLE vis, int) override { calls.push_back({"created", vis}); }
    void clbkVisualDestroyed(VISHANDLE vis, int) override { calls.push_back({"destroyed", vis}); }
    void clbkDrawHUD(int, const HUDPAINTSPEC* hps, HDC hdc) override {
        lastHeight = hps->H;
        if (framesLeft-- > 0)
            TextOutA(hdc, 5, (hps->H / 60) * 15, text, static_cast<int>(std::strlen(text)));
    }
    bool clbkLoadVC(int id) override {
        ++vcLoads;
        SetCameraOffset(_V(0.48, -0.4, 5.1));
        oapiVCSetNeighbours(-1, -1, -1, -1);
        VCHUDSPEC hud = {1, 38, {{0, 0, 0}}, 0.25};
        oapiVCRegisterHUD(&hud);
        VCMFDSPEC mfd = {1, 37};
        oapiVCRegisterMFD(0, &mfd);
        oapiCameraSetCockpitDir(0.1, -0.2);
        return id == 0;
    }
    struct Call {
        std::string what;
        VISHANDLE vis;
    };
    std::vector<Call> calls;
    const char* text = "Welcome aboard";
    int framesLeft = 0;
    int lastHeight = 0;
    int vcLoads = 0;
};

class Frame : public ::testing::Test {
  protected:
    HudVessel& Make(const std::string& name) {
        host::Vessel* v = visualtest::CreateBare(world, name);
        vessels.push_back(std::make_unique<HudVessel>(v->Handle()));
        v->SetInterface(vessels.back().get(), nullptr);
        return *vessels.back();
    }
    SimDir dir;
    std::vector<std::unique_ptr<HudVessel>> vessels;  // outlive the world that calls them
    host::World world;
};

// A surface reuses the strings of the texts it cleared: a frame's texts are
// its own, whatever the lengths of the texts they take the storage of.
TEST(HudSurface, TextsOfAFrameKeepNothingOfTheFrameBefore) {
    host::HudSurface surface;
    const std::string longText = "a text too long for a string's own small buffer";
    const std::vector<std::vector<host::HudText>> frames = {
        {{1, 2, longText}, {3, 4, "short"}},
        {{5, 6, "tiny"}, {7, 8, longText + longText}, {9, 10, ""}},
        {{11, 12, "one"}},
        {},
        {{13, 14, longText}, {15, 16, "x"}, {17, 18, "yz"}},
    };
    for (size_t f = 0; f < frames.size(); ++f) {
        SCOPED_TRACE(f);
        surface.Clear();
        for (const host::HudText& t : frames[f])
            surface.Add(t.x, t.y, t.text.data(), t.text.size());
        EXPECT_EQ(surface.texts, frames[f]);
    }
}

TEST_F(Frame, KeepsOneVisualPerVesselAndReplacesIt) {
    HudVessel& a = Make("A");
    host::Vessel& va = host::RecordOf(a);
    EXPECT_EQ(*oapiObjectVisualPtr(a.GetHandle()), nullptr);  // none before the first frame
    host::ui::DrawFrame(world);
    host::ui::DrawFrame(world);
    ASSERT_EQ(a.calls.size(), 1u);
    EXPECT_EQ(a.calls[0].what, "created");
    VISHANDLE first = *oapiObjectVisualPtr(a.GetHandle());
    EXPECT_EQ(first, a.calls[0].vis);

    host::ui::ReplaceVisual(world, va);
    ASSERT_EQ(a.calls.size(), 3u);
    EXPECT_EQ(a.calls[1].what, "destroyed");
    EXPECT_EQ(a.calls[1].vis, first);
    EXPECT_EQ(a.calls[2].what, "created");
    EXPECT_NE(a.calls[2].vis, first);
    EXPECT_EQ(*oapiObjectVisualPtr(a.GetHandle()), a.calls[2].vis);
    EXPECT_EQ(va.visuals.size(), 1u);

    host::ui::ReleaseVisuals(world, va);  // as the vessel leaves the world
    ASSERT_EQ(a.calls.size(), 4u);
    EXPECT_EQ(a.calls[3].what, "destroyed");
    EXPECT_EQ(*oapiObjectVisualPtr(a.GetHandle()), nullptr);
    host::ui::DrawFrame(world);  // A, still in the world, gets a new one
    ASSERT_EQ(a.calls.size(), 5u);
    EXPECT_EQ(a.calls[4].what, "created");

    HudVessel& b = Make("B");  // a vessel created later gets its visual on the next frame
    host::ui::DrawFrame(world);
    ASSERT_EQ(b.calls.size(), 1u);
    EXPECT_NE(b.calls[0].vis, a.calls[4].vis);
    EXPECT_EQ(a.calls.size(), 5u);
    EXPECT_EQ(oapiObjectVisualPtr(nullptr), nullptr);
}

TEST_F(Frame, HudTextsOfTheFocusVesselAreReportedWhenTheyComeAndGo) {
    HudVessel& a = Make("A");
    HudVessel& b = Make("B");
    Events events(world);
    a.framesLeft = 2;
    b.framesLeft = 100;  // not the focus: never drawn
    for (int i = 0; i < 4; ++i) host::ui::DrawFrame(world);
    EXPECT_EQ(a.lastHeight, 600);
    EXPECT_EQ(b.lastHeight, 0);
    auto hud = events.OfType("hud");
    ASSERT_EQ(hud.size(), 2u);
    EXPECT_NE(hud[0].find(
                  "\"vessel\":\"A\",\"x\":5,\"y\":150,\"text\":\"Welcome aboard\",\"shown\":true"),
              std::string::npos)
        << hud[0];
    EXPECT_NE(hud[1].find("\"y\":150,\"text\":\"Welcome aboard\",\"shown\":false"),
              std::string::npos)
        << hud[1];
    EXPECT_TRUE(world.Ui().hud.texts.empty());

    // A new height moves the line (integer division); a new focus brings its own HUD.
    host::ui::SetHudHeight(world, 599);
    a.framesLeft = 1;
    host::ui::DrawFrame(world);
    ASSERT_EQ(world.Ui().hud.texts.size(), 1u);
    EXPECT_EQ(world.Ui().hud.texts[0], (host::HudText{5, 135, "Welcome aboard"}));
    world.SetFocus(host::RecordOf(b).Id());
    host::ui::DrawFrame(world);
    hud = events.OfType("hud");
    ASSERT_EQ(hud.size(), 5u);
    EXPECT_NE(hud[3].find("\"vessel\":\"A\",\"x\":5,\"y\":135"), std::string::npos) << hud[3];
    EXPECT_NE(hud[3].find("\"shown\":false"), std::string::npos) << hud[3];
    EXPECT_NE(hud[4].find("\"vessel\":\"B\",\"x\":5,\"y\":135"), std::string::npos) << hud[4];

    // The focus vessel leaves the world: its texts go with it.
    world.DeleteVessel(host::RecordOf(b).Id());
    world.CollectGarbage();
    a.framesLeft = 0;
    host::ui::DrawFrame(world);
    hud = events.OfType("hud");
    ASSERT_EQ(hud.size(), 6u);
    EXPECT_NE(hud[5].find("\"vessel\":\"B\",\"x\":5,\"y\":135"), std::string::npos) << hud[5];
    EXPECT_NE(hud[5].find("\"shown\":false"), std::string::npos) << hud[5];
    EXPECT_FALSE(TextOutA(nullptr, 0, 0, "x", 1));  // only the HUD surface takes text
}

// A VESSEL3 module draws its HUD on a sketchpad: its text lands where the
// sketchpad's origin and alignment put it, and the older HDC callback of the
// same class is not called.
class SketchHud : public VESSEL3 {
  public:
    using VESSEL3::VESSEL3;
    bool clbkDrawHUD(int mode, const HUDPAINTSPEC* hps, oapi::Sketchpad* skp) override {
        ++sketched;
        skp->SetOrigin(hps->CX, hps->CY);
        skp->SetTextAlign(oapi::Sketchpad::CENTER, oapi::Sketchpad::TOP);
        skp->Text(0, 20, "HOLD", 4);
        skp->SetTextAlign(oapi::Sketchpad::RIGHT, oapi::Sketchpad::BOTTOM);
        skp->Text(-10, 0, "ALT 120", 7);
        return VESSEL3::clbkDrawHUD(mode, hps, skp);
    }
    void clbkDrawHUD(int, const HUDPAINTSPEC*, HDC) override { ++olderCalls; }
    int sketched = 0, olderCalls = 0;
};

TEST_F(Frame, AVessel3DrawsItsHudOnASketchpadAtItsOriginAndAlignment) {
    host::Vessel* v = visualtest::CreateBare(world, "S");
    SketchHud hud(v->Handle());
    v->SetInterface(&hud, nullptr);
    host::ui::DrawFrame(world);
    EXPECT_EQ(hud.sketched, 1);
    EXPECT_EQ(hud.olderCalls, 0);
    // The paint area's centre, 800 x 600: "HOLD" is 32 pixels wide, "ALT 120"
    // 56, a line 16 high.
    const std::vector<host::HudText> expected = {{400 - 16, 300 + 20, "HOLD"},
                                                 {400 - 10 - 56, 300 - 16, "ALT 120"}};
    EXPECT_EQ(world.Ui().hud.texts, expected);
    world.DeleteVessel(v->Id());
    world.CollectGarbage();
}

// A vessel that registered for animation is called at clbkAnimate after each
// step, with the step's time, for as long as its registrations outnumber its
// unregistrations.
class SelfAnimated : public VESSEL2 {
  public:
    using VESSEL2::VESSEL2;
    void clbkAnimate(double simt) override { times.push_back(simt); }
    std::vector<double> times;
};

TEST_F(Frame, ARegisteredVesselAnimatesItselfEachStepUntilItUnregisters) {
    host::Vessel* v = visualtest::CreateBare(world, "Anim");
    SelfAnimated a(v->Handle());
    v->SetInterface(&a, nullptr);
    world.Step();
    EXPECT_TRUE(a.times.empty());
    a.RegisterAnimation();
    a.RegisterAnimation();
    world.Step();
    world.Step();
    ASSERT_EQ(a.times.size(), 2u);
    EXPECT_DOUBLE_EQ(a.times[1], world.SimTime());
    a.UnregisterAnimation();  // one registration left
    world.Step();
    EXPECT_EQ(a.times.size(), 3u);
    a.UnregisterAnimation();
    a.UnregisterAnimation();  // one too many: nothing below none
    world.Step();
    EXPECT_EQ(a.times.size(), 3u);
    a.RegisterAnimation();
    world.Step();
    EXPECT_EQ(a.times.size(), 4u);
    world.DeleteVessel(v->Id());
    world.CollectGarbage();
}

// A call that cannot act here is accepted and says so once on standard error,
// however often it comes.
TEST_F(Frame, ACallWithoutEffectHereIsNotedOnceAsItComes) {
    SURFHANDLE surf = oapiCreateSurface(64, 64);
    testing::internal::CaptureStderr();
    for (int i = 0; i < 3; ++i) {
        oapiColourFill(surf, 0xff0000, 0, 0, 8, 8);
        oapiSetPanelNeighbours(1, -1, -1, -1);
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said,
              "simhost: note: oapiColourFill (surfaces keep no pixels) has no effect in this "
              "headless host\n"
              "simhost: note: oapiSetPanelNeighbours (panels are not drawn) has no effect in this "
              "headless host\n");
    oapiDestroySurface(surf);
}

TEST_F(Frame, DebugLineIsReportedWhenItChanges) {
    Make("A");
    Events events(world);
    std::snprintf(oapiDebugString(), 256, "%s", "crew service missing");
    host::ui::DrawFrame(world);
    host::ui::DrawFrame(world);
    oapiDebugString()[0] = '\0';
    host::ui::DrawFrame(world);
    auto debug = events.OfType("debug");
    ASSERT_EQ(debug.size(), 2u);
    EXPECT_NE(debug[0].find("\"text\":\"crew service missing\""), std::string::npos);
    EXPECT_NE(debug[1].find("\"text\":\"\""), std::string::npos);
}

TEST_F(Frame, VirtualCockpitOfTheFocusVesselIsLoadedOnceAndKept) {
    HudVessel& a = Make("A");
    host::ui::DrawFrame(world);
    host::ui::DrawFrame(world);
    EXPECT_EQ(a.vcLoads, 1);
    const host::Cockpit& c = host::RecordOf(a).cockpit;
    EXPECT_TRUE(c.hudRegistered);
    EXPECT_EQ(c.hud.ngroup, 38);
    EXPECT_DOUBLE_EQ(c.hud.size, 0.25);
    ASSERT_EQ(c.mfds.count(0), 1u);
    EXPECT_EQ(c.mfds.at(0).ngroup, 37);
    EXPECT_EQ(c.neighbours[2], -1);
    EXPECT_DOUBLE_EQ(c.cockpitPolar, 0.1);
    EXPECT_DOUBLE_EQ(c.cockpitAzimuth, -0.2);
    VECTOR3 offset;
    a.GetCameraOffset(offset);
    EXPECT_DOUBLE_EQ(offset.z, 5.1);
}

struct Dialog {
    std::vector<std::string> seen;
    int calls = 0;
};

bool NameCallback(void*, char* str, void* usrdata) {
    auto* d = static_cast<Dialog*>(usrdata);
    d->seen.push_back(str);
    return std::strlen(str) >= 2;  // a one-letter name is refused, the box stays
}

TEST_F(Frame, InputBoxIsAnsweredByTheScript) {
    Events events(world);
    Dialog dialog;
    std::string error;
    EXPECT_FALSE(host::ui::AnswerInputBox(world, "nobody asked", error));
    EXPECT_EQ(error, "no input box is open");

    oapiOpenInputBox("Enter new crew's name (or escape)", NameCallback, nullptr, 30, &dialog);
    EXPECT_TRUE(host::ui::InputBoxOpen(world));
    EXPECT_EQ(world.Ui().inputBox.visibleWidth, 30);
    ASSERT_TRUE(host::ui::AnswerInputBox(world, "J", error));
    EXPECT_TRUE(host::ui::InputBoxOpen(world));
    ASSERT_TRUE(host::ui::AnswerInputBox(world, "John Smith", error));
    EXPECT_FALSE(host::ui::InputBoxOpen(world));
    EXPECT_EQ(dialog.seen, (std::vector<std::string>{"J", "John Smith"}));

    char age[8] = "30";  // the box's starting text, in a buffer as the simulator's call takes it
    oapiOpenInputBox("Enter crew's age", NameCallback, age, 30, &dialog);
    ASSERT_TRUE(host::ui::EscapeInputBox(world, error));
    EXPECT_FALSE(host::ui::InputBoxOpen(world));
    EXPECT_EQ(dialog.seen.size(), 2u);  // escape calls nothing

    auto boxes = events.OfType("inputbox");
    auto inputs = events.OfType("input");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[0].find("\"title\":\"Enter new crew's name (or escape)\""), std::string::npos);
    ASSERT_EQ(inputs.size(), 3u);
    EXPECT_NE(inputs[0].find("\"text\":\"J\",\"accepted\":false"), std::string::npos) << inputs[0];
    EXPECT_NE(inputs[1].find("\"text\":\"John Smith\",\"accepted\":true"), std::string::npos);
    EXPECT_NE(inputs[2].find("\"escape\":true"), std::string::npos);
}

}  // namespace
