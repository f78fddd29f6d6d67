#include "core/Vessel.h"

namespace host {

Vessel::Vessel(ObjectId id, std::string name, std::string className)
    : id_(id), name_(std::move(name)), className_(std::move(className)) {}

void Vessel::SetInterface(VESSEL* iface, Module* module) {
    iface_ = iface;
    // The interface says which callback version its class derives from.
    const int version = iface ? iface->Version() : 0;
    iface2_ = version >= 1 ? static_cast<VESSEL2*>(iface) : nullptr;
    iface3_ = version >= 2 ? static_cast<VESSEL3*>(iface) : nullptr;
    iface4_ = version >= 3 ? static_cast<VESSEL4*>(iface) : nullptr;
    module_ = module;
}

}  // namespace host
