// A vessel's three touchdown points, with a stamp that changes whenever they
// are set: the plane kept for them names the stamp it was made for, so that a
// step learns it is still good without comparing the points.
#pragma once

#include <cstdint>

#include "OrbiterAPI.h"

namespace host {

class TouchdownPoints {
  public:
    const VECTOR3& operator[](int i) const { return points_[i]; }
    const VECTOR3 (&All() const)[3] { return points_; }
    void Set(const VECTOR3& p1, const VECTOR3& p2, const VECTOR3& p3);
    // Unique across all vessels for points once set, so that points copied
    // from another vessel never pass for the ones a kept plane was made from.
    std::uint64_t Stamp() const { return stamp_; }

  private:
    VECTOR3 points_[3] = {{{0, -1, 1}}, {{-1, -1, -1}}, {{1, -1, -1}}};  // vessel frame [m]
    std::uint64_t stamp_ = 0;  // the default points' stamp
};

}  // namespace host
