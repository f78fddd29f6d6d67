// One simhost run inside the test process, prepared in a temporary folder (its
// event log goes there) and stepped by hand.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "Runner.h"
#include "core/World.h"

class PreparedRun {
  public:
    // The folder exists before the options are finished, so a caller can write
    // its scenario there first (see Dir()).
    PreparedRun() {
        char tmpl[] = "/tmp/vexa-run-XXXXXX";
        dir_ = ::mkdtemp(tmpl);
    }
    ~PreparedRun() {
        runner_.reset();
        std::filesystem::remove_all(dir_);
    }
    PreparedRun(const PreparedRun&) = delete;
    PreparedRun& operator=(const PreparedRun&) = delete;

    // Prepares the run with these options (quiet, events in the folder).
    void Prepare(simhost::RunOptions o) {
        o.quiet = true;
        o.events = (dir_ / "events.jsonl").string();
        runner_ = std::make_unique<simhost::Runner>(o);
        std::string error;
        ready_ = runner_->Prepare(error);
        EXPECT_TRUE(ready_) << error;
    }
    bool Ready() const { return ready_; }
    // Ends the run and gives back its whole event log.
    std::string Log() {
        runner_.reset();
        std::ifstream in(dir_ / "events.jsonl");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    host::World& World() { return runner_->World(); }
    const std::filesystem::path& Dir() const { return dir_; }

  protected:
    std::filesystem::path dir_;
    std::unique_ptr<simhost::Runner> runner_;
    bool ready_ = false;
};
