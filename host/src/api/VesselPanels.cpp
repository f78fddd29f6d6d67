// The instrument panels of the VESSEL interface: the 2-D panels of VESSEL3 and
// VESSEL4 (background, scale, MFDs, areas), the MFD modes a vessel registers,
// and redraw requests. The host keeps what is registered; a headless host
// shows no panel, so an area is redrawn only when a test or script asks
// (see behaviour/PanelEvents).
#include <algorithm>

#include "VesselAPI.h"
#include "api/Headless.h"
#include "api/VesselRecord.h"
#include "core/Vessel.h"
#include "core/World.h"

namespace {

int Register(host::Vessel& v, int panel, int id, const RECT& pos, int draw, int mouse,
             SURFHANDLE surf, void* context) {
    auto& areas = host::Extras(v).panelAreas;
    for (host::PanelArea& a : areas)
        if (a.panel == panel && a.id == id)
            return a = {panel, id, pos, draw, mouse, surf, context}, 0;
    areas.push_back({panel, id, pos, draw, mouse, surf, context});
    return 0;
}

// The panel a handle stands for: the host hands out the panel's id as its handle.
int PanelOf(PANELHANDLE h) {
    return static_cast<int>(reinterpret_cast<intptr_t>(h)) - 1;
}

}  // namespace

int VESSEL3::SetPanelBackground(PANELHANDLE, SURFHANDLE*, DWORD, MESHHANDLE, DWORD, DWORD, DWORD,
                                DWORD) {
    host::api::NoEffect("VESSEL3::SetPanelBackground (panels are not drawn)");
    return 0;
}
int VESSEL3::SetPanelScaling(PANELHANDLE, double, double) {
    host::api::NoEffect("VESSEL3::SetPanelScaling (panels are not drawn)");
    return 0;
}
int VESSEL3::RegisterPanelMFDGeometry(PANELHANDLE, int, int, int) {
    host::api::NoEffect("VESSEL3::RegisterPanelMFDGeometry (panels are not drawn)");
    return 0;
}
int VESSEL3::RegisterPanelArea(PANELHANDLE hPanel, int id, const RECT& pos, const RECT&,
                               int draw_event, int mouse_event, int) {
    return Register(host::RecordOf(*this), PanelOf(hPanel), id, pos, draw_event, mouse_event,
                    nullptr, nullptr);
}
int VESSEL3::RegisterPanelArea(PANELHANDLE hPanel, int id, const RECT& pos, int draw_event,
                               int mouse_event, SURFHANDLE surf, void* context) {
    return Register(host::RecordOf(*this), PanelOf(hPanel), id, pos, draw_event, mouse_event, surf,
                    context);
}
int VESSEL4::RegisterPanelArea(PANELHANDLE hPanel, int id, const RECT& pos, int, const RECT&,
                               int draw_event, int mouse_event, int) {
    return Register(host::RecordOf(*this), PanelOf(hPanel), id, pos, draw_event, mouse_event,
                    nullptr, nullptr);
}

// A mode of the vessel's own, known while the vessel has the focus.
int VESSEL4::RegisterMFDMode(const MFDMODESPECEX& spec) {
    const int mode = oapiRegisterMFDMode(const_cast<MFDMODESPECEX&>(spec));
    host::Extras(host::RecordOf(*this)).mfdModes.push_back(mode);
    return mode;
}
bool VESSEL4::UnregisterMFDMode(int mode) {
    auto& modes = host::Extras(host::RecordOf(*this)).mfdModes;
    modes.erase(std::remove(modes.begin(), modes.end(), mode), modes.end());
    return oapiUnregisterMFDMode(mode);
}

// A redraw of a panel area is the module's own redraw callback, called now.
void VESSEL::TriggerPanelRedrawArea(int panel_id, int area_id) {
    TriggerRedrawArea(panel_id, -1, area_id);
}
void VESSEL::TriggerRedrawArea(int panel_id, int vc_id, int area_id) {
    host::Vessel& v = host::RecordOf(*this);
    if (!v.extras) return;
    for (const host::PanelArea& a : v.extras->panelAreas) {
        if (a.id != area_id) continue;
        if (a.panel >= 0 && a.panel == panel_id) {
            if (VESSEL3* cb3 = v.Interface3())
                cb3->clbkPanelRedrawEvent(a.id, PANEL_REDRAW_USER, a.surface, a.context);
            else if (VESSEL2* cb = v.Interface2())
                cb->clbkPanelRedrawEvent(a.id, PANEL_REDRAW_USER, a.surface);
            return;
        }
        if (a.panel < 0 && vc_id >= 0) {
            if (VESSEL2* cb = v.Interface2())
                cb->clbkVCRedrawEvent(a.id, PANEL_REDRAW_USER, a.surface);
            return;
        }
    }
}
