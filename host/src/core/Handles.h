// Object handles are 32-bit serials widened to pointers: 0 is null, a deleted
// object's serial is never reused, so a stale handle resolves to nothing.
#pragma once

#include <cstdint>

#include "OrbiterAPI.h"

namespace host {

using ObjectId = uint32_t;

// The planet is object 1; vessels start at 2.
constexpr ObjectId kPlanetId = 1;

inline OBJHANDLE ToHandle(ObjectId id) {
    return reinterpret_cast<OBJHANDLE>(static_cast<uintptr_t>(id));
}
inline ObjectId ToId(OBJHANDLE h) {
    return static_cast<ObjectId>(reinterpret_cast<uintptr_t>(h));
}

}  // namespace host
