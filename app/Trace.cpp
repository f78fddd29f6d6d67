// Placeholder until the flight world lands: the trace file gets its header only.
#include "Trace.h"

#include "core/World.h"

namespace simhost {

bool Trace::Open(const std::string& path, int every, std::string& error) {
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) {
        error = "cannot write trace file " + path;
        return false;
    }
    every_ = every < 1 ? 1 : every;
    std::fputs("t,vessel\n", file_);
    return true;
}

void Trace::Sample(const host::World&) {}

void Trace::Close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

}  // namespace simhost
