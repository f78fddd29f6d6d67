// Applies a vessel's class configuration keys after its set-up callback:
// MeshName, Size, Mass, Inertia, CrossSections, PropellantResource1.., Isp,
// TouchdownPoints, CameraOffset, and the docking and attachment blocks.
#pragma once

namespace host {
class Vessel;
void ApplyClassConfig(Vessel& v);
}  // namespace host
