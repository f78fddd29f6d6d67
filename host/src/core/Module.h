// A loaded vessel module: its library and its two entry points.
//
// Modules are looked for along a search path: the simulator directory's
// Modules folder first (the working directory), then simhost's own, the
// folder of the modules and stand-in services it was built with. So a
// simulator folder that holds none of this project's files still finds them,
// and one that has its own copy of a module uses that one.
#pragma once

#include <memory>
#include <string>

#include "VesselAPI.h"
#include "platform/Library.h"

namespace host {

// Where a library of the search path lies.
struct ModuleFile {
    std::string simPath;  // "Modules\Kvor.dll", as the simulator names it
    std::string ownPath;  // this system's path in simhost's own folder; empty: the simulator's
    bool found = false;
};

class Module {
  public:
    using InitFn = VESSEL* (*)(OBJHANDLE, int);
    using ExitFn = void (*)(VESSEL*);
    using GlueFn = void (*)(HINSTANCE);

    // simhost's own Modules folder, a path of this system (absolute); empty: none.
    static void SetOwnFolder(std::string folder);
    static const std::string& OwnFolder();
    // Finds Modules\<name> (".dll" or no ending: this system's library) along
    // the search path.
    static ModuleFile Locate(const std::string& name);

    // Loads Modules\<name> from where Locate finds it.
    static std::unique_ptr<Module> Load(const std::string& name, std::string& error);
    // Whether Modules\<name> is anywhere on the search path.
    static bool Present(const std::string& name);
    ~Module();

    const std::string& Name() const { return name_; }
    // The path of this system it was loaded from when that is simhost's own
    // folder; empty when it came from the simulator directory.
    const std::string& OwnPath() const { return ownPath_; }
    VESSEL* Create(OBJHANDLE h, int flightModel) const { return init_(h, flightModel); }
    void Destroy(VESSEL* v) const { exit_(v); }
    platform::LibraryHandle Library() const { return lib_; }

  private:
    std::string name_;
    std::string ownPath_;
    platform::LibraryHandle lib_ = nullptr;
    InitFn init_ = nullptr;
    ExitFn exit_ = nullptr;
    GlueFn moduleExit_ = nullptr;  // the module's ExitModule, when it has one
    bool held_ = false;            // counted among the library's holders
};

}  // namespace host
