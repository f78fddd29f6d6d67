// Plug-in modules (oapi::Module) registered with oapiRegisterModule: the
// host calls their session callbacks (start, steps, focus, vessels, end).
#include <algorithm>
#include <vector>

#include "ModuleAPI.h"
#include "api/PluginModules.h"
#include "core/World.h"

namespace host::api {

// The list is built on first use, so a module registered during static initialisation finds it
// ready. Callers get the list itself, in order of registration.
std::vector<oapi::Module*>& RegisteredModules() {
    static std::vector<oapi::Module*> modules;
    return modules;
}

}  // namespace host::api

void oapiRegisterModule(oapi::Module* module) {
    auto& list = host::api::RegisteredModules();
    // Null and repeated registrations are ignored, so a listed module does not get a second start
    // callback.
    if (!module || std::find(list.begin(), list.end(), module) != list.end()) return;
    list.push_back(module);
    // The start callback runs at once, inside the registration call, with the module already in
    // the list.
    module->clbkSimulationStart(oapi::Module::RENDER_NONE);
}

oapi::ModuleNV::ModuleNV(HINSTANCE hDLL) : version(1), hModule(hDLL) {}
double oapi::ModuleNV::GetSimTime() const {
    return oapiGetSimTime();
}
double oapi::ModuleNV::GetSimStep() const {
    return oapiGetSimStep();
}
double oapi::ModuleNV::GetSimMJD() const {
    return oapiGetSimMJD();
}
oapi::Module::Module(HINSTANCE hDLL) : ModuleNV(hDLL) {}
// A destroyed module leaves the list, so no dangling pointer stays behind; for one never
// registered this changes nothing.
oapi::Module::~Module() {
    auto& list = host::api::RegisteredModules();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}
// The defaults do nothing, so a module overrides just the callbacks it needs.
void oapi::Module::clbkSimulationStart(RenderMode) {}
void oapi::Module::clbkSimulationEnd() {}
void oapi::Module::clbkPreStep(double, double, double) {}
void oapi::Module::clbkPostStep(double, double, double) {}
void oapi::Module::clbkFocusChanged(OBJHANDLE, OBJHANDLE) {}
void oapi::Module::clbkTimeAccChanged(double, double) {}
void oapi::Module::clbkDeleteVessel(OBJHANDLE) {}
void oapi::Module::clbkPause(bool) {}
