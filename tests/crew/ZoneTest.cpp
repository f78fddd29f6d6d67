// Action zones in the crew service's table: declared and redefined in place,
// capped per vessel, refused without a current service, and polled once by
// the vessel whose zone was activated.
#include <gtest/gtest.h>

#include <string>

#include "ActionZoneTable.h"
#include "CrewFixture.h"
#include "CrewManager.h"
#include "ServiceNotice.h"

namespace {

using crewtest::CrewSim;
using crewtest::InFreshProcess;
using crewtest::ReadyShip;

// Returns the address of the record inside the table, not a copy, so a test can compare two
// lookups by pointer to see whether a record was reused. Vessel and id must both match, because
// two vessels may declare the same id.
const ActionZoneRecord* FindZone(const ActionZoneTable& t, OBJHANDLE h, int id) {
    for (const ActionZoneRecord& z : t.records)
        if (z.inUse == 1 && z.vessel == ZoneHandle(h) && z.zoneId == id) return &z;
    return nullptr;
}

TEST(Zones, ADeclaredZoneIsWrittenAndRedefinedInItsOwnRecord) {
    InFreshProcess([] {
        CrewSim sim;
        CrewManager crew;
        OBJHANDLE ship = ReadyShip(sim, crew);
        // Both strings are longer than a record keeps, so the cuts at 98 or 99 and at 50
        // characters show.
        const std::string longSound(120, 's'), longLabel(80, 'l');
        ASSERT_EQ(
            crew.AddActionZone(2, _V(-1.5, 0, 3.37), 2, 1, longSound.c_str(), longLabel.c_str()),
            1);
        ASSERT_NE(crew.zoneTable, nullptr);
        const ActionZoneTable& t = *crew.zoneTable;
        const ActionZoneRecord* z = FindZone(t, ship, 2);
        ASSERT_NE(z, nullptr);
        EXPECT_EQ(z->position[0], -1.5);
        EXPECT_EQ(z->position[2], 3.37);
        EXPECT_EQ(z->radius, 2);
        EXPECT_EQ(z->zoneFlag, 1);
        EXPECT_EQ(std::string(z->soundFile), longSound.substr(0, 98));  // a new zone keeps 98
        EXPECT_EQ(std::string(z->label), longLabel.substr(0, 50));
        EXPECT_EQ(t.zoneTotal, 1);

        // The same vessel and id again: the call succeeds, and the null label empties the stored
        // one instead of leaving it.
        ASSERT_EQ(crew.AddActionZone(2, _V(1.5, 0, 6), 1, 0, longSound.c_str(), nullptr), 1);
        EXPECT_EQ(FindZone(t, ship, 2), z);  // the same record
        EXPECT_EQ(z->position[0], 1.5);
        EXPECT_EQ(z->radius, 1);
        EXPECT_EQ(std::string(z->soundFile), longSound.substr(0, 99));  // a redefinition keeps 99
        EXPECT_EQ(std::string(z->label), "");
        EXPECT_EQ(crew.zonesAdded, 1);
        EXPECT_EQ(t.zoneTotal, 1);

        // The smallest radius accepted lies above 0.5 and no higher than 1.0; null sound and label
        // are no reason for refusal.
        EXPECT_EQ(crew.AddActionZone(3, _V(0, 0, 0), 0.5, 1, nullptr, nullptr), 0);
        EXPECT_EQ(crew.AddActionZone(3, _V(0, 0, 0), 1.0, 1, nullptr, nullptr), 1);
    });
}

TEST(Zones, AVesselDeclaresThirtyOneZonesAndThenNoMore) {
    InFreshProcess([] {
        CrewSim sim;
        CrewManager crew;
        ReadyShip(sim, crew);
        for (int id = 0; id < 31; ++id)
            EXPECT_EQ(crew.AddActionZone(id, _V(0, 0, id), 2, 1, "a.wav", "zone"), 1) << id;
        EXPECT_EQ(crew.AddActionZone(31, _V(0, 0, 0), 2, 1, "a.wav", "zone"), 0);
        // Id 0 exists already, yet with 31 zones declared even a redefinition is refused.
        EXPECT_EQ(crew.AddActionZone(0, _V(0, 0, 0), 2, 1, "a.wav", "again"), 0);
        EXPECT_EQ(crew.zoneTable->zoneTotal, 31);
    });
}

TEST(Zones, AnOutdatedOrMissingServiceDeclaresNothing) {
    // The cast gives both elements the type const char*; a bare nullptr would keep the list's type
    // from being deduced.
    for (const char* version : {"1.9\n", static_cast<const char*>(nullptr)}) {
        InFreshProcess([&] {
            CrewSim sim({.version = version});
            CrewManager crew;
            ReadyShip(sim, crew);
            EXPECT_EQ(crew.serviceOutdated, 1);
            EXPECT_DOUBLE_EQ(crew.noticeEnd, oapiGetSysTime() + 20);
            EXPECT_EQ(crew.AddActionZone(0, _V(0, 0, 0), 2, 1, "a.wav", "zone"), 0);
            // The refusal leaves the table pointer null, so it needs a check before use.
            EXPECT_EQ(crew.zoneTable, nullptr);
        });
    }
}

TEST(Zones, AnActivationIsPolledOnceAndOnlyByItsVessel) {
    InFreshProcess([] {
        CrewSim sim;
        CrewManager c1, c2;
        ReadyShip(sim, c1, "Ship1");
        OBJHANDLE s2 = ReadyShip(sim, c2, "Ship2", 30, 0);
        // No activation is reported as -1, since 0 is a valid zone id.
        EXPECT_EQ(c1.PollActionZone(), -1);  // no table yet
        ASSERT_EQ(c1.AddActionZone(3, _V(0, 0, 0), 2, 1, nullptr, nullptr), 1);
        // Both vessels use id 3, so only the vessel handle tells whose zone was activated.
        ASSERT_EQ(c2.AddActionZone(3, _V(0, 0, 0), 2, 1, nullptr, nullptr), 1);
        ASSERT_EQ(c1.zoneTable, c2.zoneTable);  // one table for every caller
        ActionZoneTable& t = *c1.zoneTable;
        t.activatedVessel = ZoneHandle(s2);
        t.activatedZone = 3;
        // The other vessel polls first on purpose: had it consumed the activation, the poll by c2
        // below would return -1.
        EXPECT_EQ(c1.PollActionZone(), -1);
        EXPECT_EQ(t.activatedVessel, ZoneHandle(s2));  // left for its vessel
        EXPECT_EQ(c2.PollActionZone(), 3);
        EXPECT_EQ(c2.PollActionZone(), -1);
        EXPECT_EQ(t.activatedVessel, 0u);
        EXPECT_EQ(t.activatedZone, 0);
    });
}

TEST(Notice, ABoundServiceAtTheRequiredVersionShowsNothing) {
    InFreshProcess([] {
        CrewSim sim;
        CrewManager crew;
        ReadyShip(sim, crew);
        // A known text in the buffer shows that nothing was written, not even a blank.
        std::snprintf(oapiDebugString(), 256, "%s", "left alone");
        for (int i = 0; i < 40; ++i) {
            sim.Step();
            crew.ShowServiceNotice("Test");
        }
        EXPECT_EQ(crew.noticeEnd, 0);
        EXPECT_EQ(std::string(oapiDebugString()), "left alone");
    });
}

TEST(Notice, TheTextsFollowTheirScheduleOverTwentySeconds) {
    // Both kinds of notice, armed at system time 0; steps of 1/16 s keep the times exact.
    for (int outdated : {0, 1}) {
        InFreshProcess([&] {
            CrewSim sim;
            CrewManager crew;
            ReadyShip(sim, crew);
            // Arms the notice by hand on a properly bound service; the flag set next picks which
            // texts are shown.
            crew.noticeEnd = oapiGetSysTime() + 20;
            crew.serviceOutdated = outdated;
            const std::string later = outdated ? "Your version of KVOR is outdated"
                                               : "KVOR 2.0 will push this addon one step further.";
            const std::string last = outdated ? "Your version of KVOR is outdated"
                                              : "Don't Miss Kvor 2.0 for Orbiter (KVOR)";
            struct Sample {
                double t;
                std::string text;
            };
            // The number in brackets is the time left, rounded to whole seconds: at 16.25 s, 3.75
            // s remain and show as 4; at 19.5 s, 0.5 shows as 0. The last text blinks, so it is
            // blank at 16.875 s though the notice still runs.
            const Sample samples[] = {
                {1.0, "Test require \"Kvor\" ver 2.0 or higher. Download at " VEXA_CREW_DOWNLOAD_URL
                      " (19)"},
                {12.0, later + " (8)"},
                {16.25, last + " (4)"},
                {16.875, ""},
                {19.5, last + " (0)"},
                {20.5, ""}};
            for (const Sample& s : samples) {
                // Time carries on from one sample to the next, so the samples must stay in
                // ascending order. Each is a multiple of 1/16 s, so the loop stops exactly on it.
                while (oapiGetSysTime() < s.t) {
                    sim.Step();
                    crew.ShowServiceNotice("Test");
                }
                EXPECT_EQ(std::string(oapiDebugString()), s.text) << "at " << s.t << " s";
            }
            // An expired notice is marked -1, distinct from the 0 of one that was never armed.
            EXPECT_EQ(crew.noticeEnd, -1);
        });
    }
}

TEST(Notice, AnAddonNameWithPercentSignsIsShownAsText) {
    InFreshProcess([] {
        CrewSim sim({.service = false});
        CrewManager crew;
        crew.Bind(sim.Landed("Ship1", "Ship"));
        // Used as a format, this name would make %s and %d read arguments that were not passed,
        // and %n write through one.
        crew.ShowServiceNotice("%s%n%d");
        EXPECT_EQ(std::string(oapiDebugString()),
                  "%s%n%d ERROR KVOR 2.0 not properly initialised in your code.");
    });
}

}  // namespace
