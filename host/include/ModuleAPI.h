// Plug-in modules: the base classes of a module that takes the simulator's
// session events (start, steps, focus, keys). The host calls the callbacks of
// every module registered with oapiRegisterModule.
#pragma once

#include "OrbiterAPI.h"

namespace oapi {

class OAPIFUNC ModuleNV {
  public:
    ModuleNV(HINSTANCE hDLL);
    inline int Version() const { return version; }
    inline HINSTANCE GetModule() const { return hModule; }
    double GetSimTime() const;
    double GetSimStep() const;
    double GetSimMJD() const;

  protected:
    int version;
    HINSTANCE hModule;
};

class OAPIFUNC Module : public ModuleNV {
  public:
    enum RenderMode { RENDER_NONE, RENDER_FULLSCREEN, RENDER_WINDOW };
    Module(HINSTANCE hDLL);
    virtual ~Module();
    virtual void clbkSimulationStart(RenderMode mode);
    virtual void clbkSimulationEnd();
    virtual void clbkPreStep(double simt, double simdt, double mjd);
    virtual void clbkPostStep(double simt, double simdt, double mjd);
    virtual void clbkTimeJump(double, double, double) {}
    virtual void clbkFocusChanged(OBJHANDLE new_focus, OBJHANDLE old_focus);
    virtual void clbkTimeAccChanged(double new_warp, double old_warp);
    virtual void clbkNewVessel(OBJHANDLE) {}
    virtual void clbkDeleteVessel(OBJHANDLE hVessel);
    virtual void clbkVesselJump(OBJHANDLE) {}
    virtual void clbkPause(bool pause);
    virtual bool clbkProcessMouse(UINT, DWORD, DWORD, DWORD) { return false; }
    virtual bool clbkProcessKeyboardImmediate(char[256], bool) { return false; }
    virtual bool clbkProcessKeyboardBuffered(DWORD, char[256], bool) { return false; }
};

}  // namespace oapi
