// A helicopter in a simulator without the crew service: the crew library
// refuses everything, the pilot is told so on the debug line and by the crew
// keys' own texts, and the helicopter is complete all the same.
#include <gtest/gtest.h>

#include "MissionWorld.h"

namespace {


using missiontest::MissionWorld;
using missiontest::PadScenario;

TEST(ServiceMissing, CrewKeysReportTheirRefusalsAndTheHelicopterStillFlies) {
    InOwnProcess([] {
        missiontest::SimRootWithout root({"Modules/Kvor.so"});
        MissionWorld w(PadScenario("  KVORCREW Capt-John_Smith-41-60-75\n"), root.Dir());
        ASSERT_TRUE(w.Ready());
        VEXA550& h = w.Heli();
        w.Steps(1);
        EXPECT_STREQ(w.World().DebugString(),
                     "VEXA550 ERROR KVOR 2.0 not properly initialised in your code.");
        EXPECT_EQ(h.crew.crewCount, 0) << "no roster without the service";
        EXPECT_FALSE(missiontest::ReadCrewPoint(*w.Vessel("VEXA-1")).found);

        const struct {
            DWORD key;
            int result;
            const char* line;
        } presses[] = {
            {OAPI_KEY_E, 1, "Misc error with KVOR install it again"},
            {OAPI_KEY_1, 1, "Sorry no one aboard unable to select"},
            {OAPI_KEY_S, 1, "0 souls aboard ship VEXA-1, 6 seats available"},
            // The airlock cannot answer: D asks for it closed, still moves the door.
            {OAPI_KEY_D, 0, "Left Airlock is now closed"},
        };
        for (const auto& p : presses) {
            EXPECT_EQ(w.KeyResult(p.key), p.result) << p.line;
            EXPECT_EQ(w.CrewLine(), p.line);
        }
        EXPECT_EQ(h.door1State, Opening);

        w.Key("M");
        w.Steps(1);
        w.MustDo("input Mary Jones");
        w.Steps(1);
        w.MustDo("input 35");
        w.Steps(1);
        w.MustDo("input Doc");
        w.Steps(1);
        EXPECT_EQ(w.CrewLine(), "ERROR: Crew not added (vessel full?)");

        // The cargo side and the flight do not need the crew service.
        w.Key("9", {"shift"});
        EXPECT_EQ(w.CargoLine(), "Cargo added to ship");
        w.Key("K");
        w.Seconds(10);
        EXPECT_EQ(w.Vessel("VEXA-1")->GetMeshVisibilityMode(h.meshDisc), MESHVIS_ALWAYS);
        EXPECT_EQ(h.door1State, Open);
    });
}

}  // namespace
