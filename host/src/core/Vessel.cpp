#include "core/Vessel.h"

namespace host {

Vessel::Vessel(ObjectId id, std::string name, std::string className)
    : id_(id), name_(std::move(name)), className_(std::move(className)) {}

void Vessel::SetInterface(VESSEL* iface, Module* module) {
    iface_ = iface;
    iface2_ = dynamic_cast<VESSEL2*>(iface);
    module_ = module;
}

}  // namespace host
