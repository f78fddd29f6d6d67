// Object handles are 32-bit serials widened to pointers: 0 is null, a deleted
// object's serial is never reused, so a stale handle resolves to nothing.
#pragma once

#include <cstddef>
#include <cstdint>

#include "OrbiterAPI.h"

namespace host {

using ObjectId = uint32_t;

// Earth is object 1; vessels start at 2. The world's other bodies (the Sun,
// the Moon, the planets) have ids of their own far above any vessel's.
constexpr ObjectId kPlanetId = 1;
constexpr ObjectId kOtherBodyIdBase = 0x7f000000;

// The id of the world's body of an index (Earth is index 0).
inline ObjectId BodyId(size_t index) {
    return index == 0 ? kPlanetId : kOtherBodyIdBase + static_cast<ObjectId>(index);
}
// The index of the body of an id, or -1 for an id that is no body's.
inline long BodyIndexOfId(ObjectId id) {
    if (id == kPlanetId) return 0;
    return id > kOtherBodyIdBase ? static_cast<long>(id - kOtherBodyIdBase) : -1;
}

inline OBJHANDLE ToHandle(ObjectId id) {
    return reinterpret_cast<OBJHANDLE>(static_cast<uintptr_t>(id));
}
inline ObjectId ToId(OBJHANDLE h) {
    return static_cast<ObjectId>(reinterpret_cast<uintptr_t>(h));
}

}  // namespace host
