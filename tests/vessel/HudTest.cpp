// The two timed HUD lines: where they are drawn and how their time runs out;
// and the virtual cockpit's set-up.
#include <gtest/gtest.h>

#include "HeliFixture.h"
#include "ui/UiState.h"

namespace {

// Calls the helicopter's HUD callback directly and reads back the text lines it put on the host's
// surface. Draw runs one repaint, and each repaint takes the last step's length off a shown line's
// remaining time, so the number of Draw calls matters. The last test checks the cockpit record
// that clbkLoadVC fills.
class HudTest : public HeliTest {
  protected:
    // Draws the helicopter's HUD at a height; returns what was drawn.
    std::vector<host::HudText> Draw(VEXA550& h, int height) {
        host::HudSurface& surface = world_.Ui().hud;
        surface.texts.clear();
        HUDPAINTSPEC hps{};
        hps.H = height;
        hps.W = height * 4 / 3;
        h.clbkDrawHUD(0, &hps, reinterpret_cast<HDC>(&surface));
        return surface.texts;
    }
};

TEST_F(HudTest, LinesSitAtFixedSixtiethsOfTheHudHeight) {
    VEXA550& h = Make("H1");
    h.ShowCargoMessage("cargo line");
    h.ShowCrewMessage("crew line");
    EXPECT_EQ(h.crewMessageTime, 15.0);
    // The height is divided by 60 in whole numbers before it is multiplied: 599 gives 9, so the
    // lines sit at 9 * 15 = 135 and 9 * 20 = 180, not at 149 and 199.
    struct Case {
        int height, cargoY, crewY;
    } cases[] = {{600, 150, 200}, {599, 135, 180}, {60, 15, 20}};
    for (const Case& c : cases) {
        auto texts = Draw(h, c.height);
        ASSERT_EQ(texts.size(), 2u) << c.height;
        EXPECT_EQ(texts[0], (host::HudText{5, c.cargoY, "cargo line"})) << c.height;
        EXPECT_EQ(texts[1], (host::HudText{5, c.crewY, "crew line"})) << c.height;
    }
}

TEST_F(HudTest, ALineRunningOutIsDrawnOnceMoreThenItsTimeIsZero) {
    VEXA550& h = Make("H1");
    world_.SetStepLength(1.0 / 60);
    world_.Step();  // the HUD counts down by the last step's length
    h.ShowCrewMessage("going");
    // Less than one step of 1/60 (about 0.0167), so the next draw passes zero: the time must end
    // at exactly 0, not below it.
    h.crewMessageTime = 0.01;
    EXPECT_EQ(Draw(h, 600).size(), 1u);
    EXPECT_EQ(h.crewMessageTime, 0.0);
    EXPECT_TRUE(Draw(h, 600).empty());
    EXPECT_EQ(h.cargoMessageTime, 0.0);

    h.ShowCargoMessage("staying");
    Draw(h, 600);
    EXPECT_DOUBLE_EQ(h.cargoMessageTime, 15.0 - 1.0 / 60);
}

TEST_F(HudTest, LongTextsAreCutToTheLine) {
    VEXA550& h = Make("H1");
    const std::string longText(400, 'x');
    h.ShowCargoMessage(longText.c_str());
    EXPECT_EQ(std::string(h.cargoMessage), std::string(255, 'x'));
}

TEST_F(HudTest, VirtualCockpitHasItsCameraHudAndTwoMfds) {
    VEXA550& h = Make("H1");
    // Tried before position 0, because a HUD already registered would hide whether this call
    // registers one.
    EXPECT_TRUE(h.clbkLoadVC(1));  // another position: nothing set up
    EXPECT_FALSE(Record(h).cockpit.hudRegistered);
    EXPECT_TRUE(h.clbkLoadVC(0));
    const host::Cockpit& c = Record(h).cockpit;
    EXPECT_TRUE(c.hudRegistered);
    EXPECT_EQ(c.hud.nmesh, 1);
    EXPECT_EQ(c.hud.ngroup, 38);
    EXPECT_EQ(c.hud.size, 0.25);
    ASSERT_EQ(c.mfds.size(), 2u);
    EXPECT_EQ(c.mfds.at(0).ngroup, 37);
    EXPECT_EQ(c.mfds.at(1).ngroup, 39);
    EXPECT_DOUBLE_EQ(c.cameraOffset.z, 5.1);
    EXPECT_DOUBLE_EQ(c.shiftLeft.x, -0.2);
    EXPECT_EQ(c.neighbours[0], -1);
}

}  // namespace
