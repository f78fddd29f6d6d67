#include "physics/TouchdownPoints.h"

namespace host {

namespace {

// One count for the whole host: every setting of any vessel's points gets a
// stamp of its own.
std::uint64_t gLastStamp = 0;

}  // namespace

void TouchdownPoints::Set(const VECTOR3& p1, const VECTOR3& p2, const VECTOR3& p3) {
    points_[0] = p1;
    points_[1] = p2;
    points_[2] = p3;
    stamp_ = ++gLastStamp;
}

}  // namespace host
