// Standard error held back while a full-screen terminal program runs: from
// construction it goes to a file of its own, and when the object goes it
// comes out on the real standard error, all that was written.
#pragma once

#include <cstdio>

namespace simhost::fly {

class StderrCapture {
  public:
    StderrCapture();
    ~StderrCapture();
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

  private:
    std::FILE* held_ = nullptr;  // where standard error goes meanwhile
    int saved_ = -1;             // the real standard error
};

}  // namespace simhost::fly
