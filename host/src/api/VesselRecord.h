// The host's record behind a VESSEL interface. The public header keeps it
// opaque, so a module reaches the vessel only through the API.
#pragma once

#include "VesselAPI.h"
#include "core/Vessel.h"

struct VesselRecordAccess {
    static host::Vessel& Of(const VESSEL& v) { return *static_cast<host::Vessel*>(v.record_); }
};

namespace host {

inline Vessel& RecordOf(const VESSEL& v) {
    return VesselRecordAccess::Of(v);
}

}  // namespace host
