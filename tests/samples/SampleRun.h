// The simulator's sample vessels as the sample tests fly them: built once by
// tests/samples/build_samples.sh into VEXA_SAMPLES_DIR/root (a simulator
// folder with the samples' modules, configurations and meshes beside this
// project's), and a run of simhost in the test process over that folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "VesselAPI.h"
#include "core/Vessel.h"
#include "core/World.h"
#include "support/PreparedRun.h"

inline std::filesystem::path SamplesDir() {
    return std::filesystem::path(VEXA_SAMPLES_DIR);
}
inline std::filesystem::path SamplesRoot() {
    return SamplesDir() / "root";
}

// Use first in a test body: without the SDK the samples were not built.
#define SKIP_WITHOUT_SAMPLES()                                                          \
    do {                                                                                \
        if (std::filesystem::exists(SamplesDir() / "absent"))                           \
            GTEST_SKIP() << "no SDK: the samples were not built (VEXA_SDK_DIR)";        \
        ASSERT_TRUE(std::filesystem::exists(SamplesDir() / "ready"))                    \
            << "the samples did not build: see " << SamplesDir().string() << "/*.log"; \
    } while (0)

inline std::string ReadText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A scenario of the samples' folder, flown step by step in this process.
class SampleRun : public PreparedRun {
  public:
    // scenario: the text of a scenario file, or a path of one.
    explicit SampleRun(const std::string& scenario, bool isText = true) {
        std::filesystem::path file = scenario;
        if (isText) {
            file = dir_ / "run.scn";
            std::ofstream(file, std::ios::binary) << scenario;
        }
        simhost::RunOptions o;
        o.scenario = file.string();
        o.root = SamplesRoot().string();
        o.noSound = true;
        Prepare(o);
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) runner_->StepOnce();
    }
    void Seconds(double s) { Steps(static_cast<int>(s * 60.0 + 0.5)); }
    void Key(const std::string& key, std::vector<std::string> mods = {}) {
        std::string error;
        EXPECT_TRUE(runner_->PressKey(key, mods, error)) << key << ": " << error;
    }
    void Hold(const std::string& key, double seconds, std::vector<std::string> mods = {}) {
        std::string error;
        EXPECT_TRUE(runner_->HoldKey(key, seconds, mods, error)) << key << ": " << error;
    }
    host::Vessel& Vessel(const std::string& name) {
        host::Vessel* v = World().FindByName(name);
        EXPECT_NE(v, nullptr) << name;
        return *v;
    }
    VESSEL& Iface(const std::string& name) { return *Vessel(name).Interface(); }
    // The world as a scenario file.
    std::string Saved();
    // A saved line of a vessel's block that starts with the item, trimmed; "" when none.
    static std::string Line(const std::string& scenario, const std::string& vessel,
                            const std::string& item);
};

// The first line of the vessel's block that starts with item, without the
// item; "" when there is none.
inline std::string SampleRun::Line(const std::string& scenario, const std::string& vessel,
                                   const std::string& item) {
    std::istringstream in(scenario);
    std::string l;
    bool inside = false;
    while (std::getline(in, l)) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        if (l.rfind(vessel + ":", 0) == 0) inside = true;
        else if (inside && l == "END") return "";
        else if (inside && l.rfind("  " + item + " ", 0) == 0) return l.substr(item.size() + 3);
    }
    return "";
}
