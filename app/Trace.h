// The run's trace: CSV with a header row, one row per vessel every N steps.
// It grows in FILE.part while the run goes on and takes FILE's place at the
// end, like the event log; every write is checked.
#pragma once

#include <string>

#include "platform/AtomicFile.h"

namespace host {
class World;
}

namespace simhost {

class Trace {
  public:
    bool Open(const std::string& path, int every, std::string& error);
    // Called after every step; writes rows on every N-th step. False once a
    // write has failed, with the reason in error.
    bool Sample(const host::World& world, std::string& error);
    // The trace takes its file's place; false with error when it could not be written whole.
    bool Close(std::string& error);
    bool IsOpen() const { return file_.IsOpen(); }

  private:
    bool Failure(std::string& error) const;

    platform::AtomicFile file_;
    std::string path_;
    std::string rows_;  // the rows of one sample, written at once
    int every_ = 1;
};

}  // namespace simhost
