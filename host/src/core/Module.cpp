#include "core/Module.h"

#include <strings.h>

#include <map>

#include "platform/SimPath.h"

namespace host {

namespace {

// "Module = VEXA550" names Modules\VEXA550.dll; the platform maps .dll to .so.
std::string SimPathOf(const std::string& name) {
    std::string path = "Modules\\" + name;
    size_t dot = name.find_last_of('.');
    size_t slash = name.find_last_of("\\/");
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) path += ".dll";
    return path;
}

// How many loaded modules of this process hold each library: its InitModule
// runs when the first comes and its ExitModule when the last goes, once a
// load of the library as in the simulator, however many worlds share it.
std::map<platform::LibraryHandle, int>& Holders() {
    static std::map<platform::LibraryHandle, int> holders;
    return holders;
}

}  // namespace

bool Module::Present(const std::string& name) {
    std::string path = SimPathOf(name), found;
    if (platform::ResolveSimPath(path, found)) return true;
    if (path.size() > 4 && ::strcasecmp(path.c_str() + path.size() - 4, ".dll") == 0)
        path.replace(path.size() - 4, 4, ".so");
    return platform::ResolveSimPath(path, found);
}

std::unique_ptr<Module> Module::Load(const std::string& name, std::string& error) {
    const std::string path = SimPathOf(name);
    auto m = std::unique_ptr<Module>(new Module());
    m->name_ = name;
    m->lib_ = platform::LoadLibraryFile(path.c_str());
    if (!m->lib_) {
        error = "cannot load module " + path + ": " + platform::LastLibraryError();
        return nullptr;
    }
    m->init_ = reinterpret_cast<InitFn>(platform::FindSymbol(m->lib_, "ovcInit"));
    m->exit_ = reinterpret_cast<ExitFn>(platform::FindSymbol(m->lib_, "ovcExit"));
    if (!m->init_ || !m->exit_) {
        error = "module " + path + " does not export ovcInit and ovcExit";
        return nullptr;
    }
    // The simulator's start-up glue calls a module's InitModule once it is
    // loaded, and its ExitModule when the session ends.
    m->moduleExit_ = reinterpret_cast<GlueFn>(platform::FindSymbol(m->lib_, "ExitModule"));
    if (++Holders()[m->lib_] == 1) {
        if (auto initModule = reinterpret_cast<GlueFn>(platform::FindSymbol(m->lib_, "InitModule")))
            initModule(static_cast<HINSTANCE>(m->lib_));
    }
    m->held_ = true;
    return m;
}

Module::~Module() {
    if (!held_) return;
    auto it = Holders().find(lib_);
    if (it == Holders().end() || --it->second > 0) return;
    Holders().erase(it);
    if (moduleExit_) moduleExit_(static_cast<HINSTANCE>(lib_));
    // Libraries stay loaded for the life of the process: the module-wide state of a
    // vessel module (transform records the host points to) must outlive its vessels.
}

}  // namespace host
