/*
 * Takes a picture in a fixed order: the scene is gathered, the camera is placed from that scene,
 * the image is drawn, and the HUD texts go on top of the finished pixels.
 */
#include "render/Picture.h"

#include "core/World.h"
#include "render/HudOverlay.h"
#include "render/OffscreenGl.h"
#include "ui/Frame.h"
#include "ui/UiState.h"

namespace simhost::render {

bool TakePicture(host::World& world, host::Vessel& vessel, const PictureSpec& spec,
                 Picture& picture, std::string& error) {
    // Before the first step no frame has been drawn, so no visual exists yet.
    if (vessel.visuals.empty()) host::ui::DrawFrame(world);
    Scene scene;
    if (!BuildScene(world, vessel, spec.view, scene, error)) return false;
    picture.camera = MakeCamera(scene, spec.view, spec.width, spec.height);
    if (!DrawScene(scene, picture.camera, picture.image, error)) return false;
    if (!spec.hud) return true;
    const host::UiState& ui = world.Ui();
    // The HUD texts belong to one named vessel, so another's picture is refused; its image is
    // already drawn by then.
    if (ui.hudVessel != vessel.Name()) {
        error = "the HUD is the focus vessel's; " + vessel.Name() + " has none drawn";
        return false;
    }
    DrawHudTexts(ui.hudShown, ui.hudHeight_px, picture.image);
    return true;
}

}  // namespace simhost::render
