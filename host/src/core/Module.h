// A loaded vessel module: its library and its two entry points.
#pragma once

#include <memory>
#include <string>

#include "VesselAPI.h"
#include "platform/Library.h"

namespace host {

class Module {
  public:
    using InitFn = VESSEL* (*)(OBJHANDLE, int);
    using ExitFn = void (*)(VESSEL*);
    using GlueFn = void (*)(HINSTANCE);

    // Loads Modules\<name> (".dll" or no ending: this system's library).
    static std::unique_ptr<Module> Load(const std::string& name, std::string& error);
    // Whether Modules\<name> is there at all, as this system's library or as the
    // ".dll" the name gives.
    static bool Present(const std::string& name);
    ~Module();

    const std::string& Name() const { return name_; }
    VESSEL* Create(OBJHANDLE h, int flightModel) const { return init_(h, flightModel); }
    void Destroy(VESSEL* v) const { exit_(v); }
    platform::LibraryHandle Library() const { return lib_; }

  private:
    std::string name_;
    platform::LibraryHandle lib_ = nullptr;
    InitFn init_ = nullptr;
    ExitFn exit_ = nullptr;
    GlueFn moduleExit_ = nullptr;  // the module's ExitModule, when it has one
    bool held_ = false;            // counted among the library's holders
};

}  // namespace host
