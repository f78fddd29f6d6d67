// The recording module's four exports: each records the host's call and hands
// it to the module's own entry point (renamed in its object file when the
// recording module is linked). A new vessel gets its vtable hooked before the
// host sees it; it gets the module's own back before the module destroys it.
#include "Recorder.h"

extern "C" {
VESSEL* vexarec_module_ovcInit(OBJHANDLE hVessel, int flightmodel);
void vexarec_module_ovcExit(VESSEL* vessel);
int vexarec_module_GetModuleVersion();
const char* vexarec_module_ModuleDate();
}

namespace {

VESSEL2* CallbacksOf(VESSEL* vessel) {
    return static_cast<VESSEL2*>(vessel);
}

}  // namespace

DLLCLBK VESSEL* ovcInit(OBJHANDLE hVessel, int flightmodel) {
    boundary::Call c('>', "ovcInit", boundary::Kinds<OBJHANDLE, int>::text);
    c.Arg<OBJHANDLE>(hVessel);
    c.Arg<int>(flightmodel);
    c.Begin();
    VESSEL* vessel = vexarec_module_ovcInit(hVessel, flightmodel);
    if (vessel && boundary::Recording()) {
        int count = 0;
        const boundary::VtableHook* hooks = boundary::VesselHooks(count);
        boundary::HookVessel(CallbacksOf(vessel), hooks, count);
    }
    c.Result(vessel);
    c.End();
    return vessel;
}

DLLCLBK void ovcExit(VESSEL* vessel) {
    boundary::Call c('>', "ovcExit", boundary::Kinds<VESSEL*>::text);
    c.Arg<VESSEL*>(vessel);
    c.Begin();
    if (vessel) boundary::UnhookVessel(CallbacksOf(vessel));
    vexarec_module_ovcExit(vessel);
    c.End();
}

DLLCLBK int GetModuleVersion() {
    boundary::Call c('>', "GetModuleVersion", "");
    c.Begin();
    const int version = vexarec_module_GetModuleVersion();
    c.Result(version);
    c.End();
    return version;
}

DLLCLBK const char* ModuleDate() {
    boundary::Call c('>', "ModuleDate", "");
    c.Begin();
    const char* date = vexarec_module_ModuleDate();
    c.Result(date);
    c.End();
    return date;
}
