#include "ui/Frame.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "core/World.h"
#include "ui/HudSketchpad.h"
#include "ui/UiState.h"
#include "visual/VisualSet.h"

namespace host::ui {
namespace {

constexpr int kHudModeSurface = 2;        // the HUD mode handed to clbkDrawHUD
constexpr double kHudAspect = 4.0 / 3.0;  // width : height of the paint area

void EmitVisual(World& world, const Vessel& v, unsigned serial, bool created) {
    world.Emit(world.MakeEvent("visual")
                   .Str("vessel", v.Name())
                   .Int("visual", serial)
                   .Bool("created", created));
}

void CreateVisual(World& world, Vessel& v) {
    Visual& vis = visual::AddVisual(v);
    const unsigned serial = vis.serial;
    EmitVisual(world, v, serial, true);
    if (VESSEL2* cb = v.Interface2()) cb->clbkVisualCreated(visual::ToVisHandle(serial), 1);
}

void DestroyVisual(World& world, Vessel& v, unsigned serial) {
    if (VESSEL2* cb = v.Interface2()) cb->clbkVisualDestroyed(visual::ToVisHandle(serial), 1);
    visual::RemoveVisual(v, visual::ToVisHandle(serial));
    EmitVisual(world, v, serial, false);
}

bool AnyWithoutVisual(const World& world) {
    const auto& vessels = world.Vessels();
    return std::any_of(vessels.begin(), vessels.end(),
                       [](const Vessel* v) { return v->visuals.empty(); });
}

// Callbacks may create or delete vessels: walk a snapshot of the ids, made
// only on frames where some vessel has no visual yet.
void CreateMissingVisuals(World& world) {
    if (!AnyWithoutVisual(world)) return;
    std::vector<ObjectId> ids;
    for (Vessel* v : world.Vessels()) ids.push_back(v->Id());
    for (ObjectId id : ids) {
        if (Vessel* v = world.Find(id); v && v->visuals.empty()) CreateVisual(world, *v);
    }
}

void LoadCockpit(World& world, Vessel& focus) {
    UiState& ui = world.Ui();
    if (ui.cockpitVessel == focus.Id()) return;
    ui.cockpitVessel = focus.Id();
    // A cockpit loads afresh: what an earlier load registered goes, the camera stays.
    Cockpit fresh;
    fresh.cameraOffset = focus.cockpit.cameraOffset;
    fresh.cameraDirection = focus.cockpit.cameraDirection;
    focus.cockpit = fresh;
    if (VESSEL2* cb = focus.Interface2()) {
        ui.cockpitTarget = focus.Id();
        bool loaded = cb->clbkLoadVC(0);
        ui.cockpitTarget = 0;
        world.Emit(world.MakeEvent("cockpit").Str("vessel", focus.Name()).Bool("vc", loaded));
    }
}

HUDPAINTSPEC PaintSpec(int height) {
    HUDPAINTSPEC hps{};
    hps.H = height;
    hps.W = static_cast<int>(height * kHudAspect);
    hps.CX = hps.W / 2;
    hps.CY = hps.H / 2;
    hps.Scale = height;  // pixels per radian of view, roughly one HUD height
    hps.Markersize = height / 50;
    return hps;
}

void EmitHud(World& world, const std::string& vessel, const HudText& t, bool shown) {
    world.Emit(world.MakeEvent("hud")
                   .Str("vessel", vessel)
                   .Int("x", t.x)
                   .Int("y", t.y)
                   .Str("text", t.text)
                   .Bool("shown", shown));
}

// Texts that left the HUD, then texts that came; a new focus vessel brings a new HUD.
void ReportHud(World& world, const std::string& oldVessel, const std::vector<HudText>& before,
               const std::string& vessel, const std::vector<HudText>& after) {
    const bool sameHud = oldVessel == vessel;
    for (const HudText& t : before) {
        if (!sameHud || std::find(after.begin(), after.end(), t) == after.end())
            EmitHud(world, oldVessel, t, false);
    }
    for (const HudText& t : after) {
        if (!sameHud || std::find(before.begin(), before.end(), t) == before.end())
            EmitHud(world, vessel, t, true);
    }
}

void DrawHud(World& world) {
    UiState& ui = world.Ui();
    Vessel* focus = world.Focus();
    ui.hud.Clear();
    if (focus && focus->Interface3()) {
        // A VESSEL3 module draws on a sketchpad of the HUD's surface.
        HUDPAINTSPEC hps = PaintSpec(ui.hudHeight_px);
        HostSketchpad skp(static_cast<SURFHANDLE>(&ui.hud), &ui.hud);
        focus->Interface3()->clbkDrawHUD(kHudModeSurface, &hps, &skp);
    } else if (focus && focus->Interface2()) {
        HUDPAINTSPEC hps = PaintSpec(ui.hudHeight_px);
        focus->Interface2()->clbkDrawHUD(kHudModeSurface, &hps, reinterpret_cast<HDC>(&ui.hud));
    }
    static const std::string kNobody;
    const std::string& name = focus ? focus->Name() : kNobody;
    // Most frames show what the last one showed: nothing to report or keep.
    if (ui.hudVessel == name && ui.hudShown == ui.hud.texts) return;
    ReportHud(world, ui.hudVessel, ui.hudShown, name, ui.hud.texts);
    // Assigned in place: the texts and the name reuse last frame's storage.
    ui.hudShown = ui.hud.texts;
    ui.hudVessel = name;
}

void ReportDebugLine(World& world) {
    UiState& ui = world.Ui();
    const char* text = world.DebugString();
    const std::string_view now(text, strnlen(text, 256));
    if (now == ui.lastDebug) return;
    ui.lastDebug.assign(now);
    world.Emit(world.MakeEvent("debug").Str("text", now));
}

}  // namespace

void DrawFrame(World& world) {
    UiState& ui = world.Ui();
    if (ui.drawing) {
        const uint64_t made = world.VesselsMade(), removed = visual::VisualsRemoved();
        if (made != ui.allVisualsAtVessels || removed != ui.allVisualsAtRemovals) {
            CreateMissingVisuals(world);
            // Every vessel it went to has a visual now: where no callback made
            // a vessel or removed a visual meanwhile, all of them have.
            if (world.VesselsMade() == made && visual::VisualsRemoved() == removed) {
                ui.allVisualsAtVessels = made;
                ui.allVisualsAtRemovals = removed;
            }
        }
        if (Vessel* focus = world.Focus()) LoadCockpit(world, *focus);
        DrawHud(world);
    }
    ReportDebugLine(world);
}

void ReplaceVisual(World& world, Vessel& v) {
    ReleaseVisuals(world, v);
    CreateVisual(world, v);
}

void ReleaseVisuals(World& world, Vessel& v) {
    while (!v.visuals.empty()) DestroyVisual(world, v, v.visuals.front().serial);
}

void SetHudHeight(World& world, int height_px) {
    world.Ui().hudHeight_px = height_px;
}

}  // namespace host::ui
