// The drawn frame, after every step: every vessel keeps one visual while the host
// draws (new vessels get theirs, with clbkVisualCreated), the focus vessel's
// virtual cockpit is loaded once it has the focus, its HUD is drawn, and the
// texts that appear on or leave the HUD and changes of the debug line are
// reported as events.
#pragma once

namespace host {
class World;
class Vessel;
namespace ui {

void DrawFrame(World& world);

// Replaces the vessel's visual by a new one: clbkVisualDestroyed for the old,
// clbkVisualCreated for the new (the script's "visual VESSEL new").
void ReplaceVisual(World& world, Vessel& v);

// Takes every visual of a vessel that leaves the world, with clbkVisualDestroyed
// for each; for the world to call before the vessel's module lets it go.
void ReleaseVisuals(World& world, Vessel& v);

// Height of the HUD paint area [pixel] handed to clbkDrawHUD.
void SetHudHeight(World& world, int height_px);

}  // namespace ui
}  // namespace host
