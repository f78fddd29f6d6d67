// The run's trace: CSV with a header row, one row per vessel every N steps.
#pragma once

#include <cstdio>
#include <string>

namespace host {
class World;
}

namespace simhost {

class Trace {
  public:
    bool Open(const std::string& path, int every, std::string& error);
    // Called after every step; writes rows on every N-th step.
    void Sample(const host::World& world);
    void Close();
    ~Trace() { Close(); }

  private:
    std::FILE* file_ = nullptr;
    int every_ = 1;
};

}  // namespace simhost
