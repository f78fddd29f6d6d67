// The drawn frame of a step (placeholder until visuals and HUD land).
#pragma once

namespace host {
class World;
namespace ui {
void DrawFrame(World& world);
}
}  // namespace host
