// The scenarios of the simulator's distribution that fly its sample vessels
// run with their modules: no vessel of the samples' classes is a plain
// stand-in, and after a while in flight each save loads again as itself. A
// sample that hangs from a vessel whose own module is absent (the telescope
// in the shuttle's bay) is kept as read and written back, not flown.
#include <gtest/gtest.h>

#include <set>

#include "SampleRun.h"
#include "support/RealSample.h"

namespace {

const std::set<std::string> kSampleClasses = {"shuttlepb", "quadcopter", "hst", "solarsail",
                                              "deltaglider", "dg-s"};

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The distribution's scenarios that name one of the samples' classes.
std::vector<std::filesystem::path> ScenariosOfSamples() {
    std::vector<std::filesystem::path> found;
    const std::filesystem::path dir = RealSampleDir() / "Scenarios";
    if (!std::filesystem::is_directory(dir)) return found;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        if (e.path().extension() != ".scn") continue;
        const std::string text = Lower(ReadText(e.path()));
        for (const std::string& c : kSampleClasses)
            if (text.find(":" + c + "\n") != std::string::npos ||
                text.find(":" + c + "\r") != std::string::npos) {
                found.push_back(e.path());
                break;
            }
    }
    std::sort(found.begin(), found.end());
    return found;
}

TEST(RealScenarios, TheSamplesFlyWithTheirModulesAndEachSaveLoadsAsItself) {
    SKIP_WITHOUT_SAMPLES();
    SKIP_WITHOUT_REAL_SAMPLE();
    const std::vector<std::filesystem::path> scenarios = ScenariosOfSamples();
    ASSERT_FALSE(scenarios.empty());
    for (const auto& path : scenarios) {
        SCOPED_TRACE(path.filename().string());
        std::string saved;
        {
            SampleRun run(path.string(), false);
            ASSERT_TRUE(run.Ready());
            int samples = 0;
            for (host::Vessel* v : run.World().Vessels()) {
                if (!kSampleClasses.count(Lower(v->ClassName()))) continue;
                ++samples;
                EXPECT_TRUE(v->absentModule.empty()) << v->Name();
                EXPECT_NE(v->OwningModule(), nullptr) << v->Name();
            }
            for (const host::HeldVessel& h : run.World().kept.held) {
                const std::string head = Lower(h.lines.empty() ? "" : h.lines.front());
                samples += kSampleClasses.count(head.substr(head.find(':') + 1)) ? 1 : 0;
            }
            EXPECT_GT(samples, 0);
            run.Seconds(2);
            saved = run.Saved();
        }
        SampleRun again(saved);
        ASSERT_TRUE(again.Ready());
        EXPECT_EQ(again.Saved(), saved);
    }
}

}  // namespace
