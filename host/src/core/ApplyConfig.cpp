#include "core/ApplyConfig.h"

#include <string>

#include "core/Vessel.h"

namespace host {

void ApplyClassConfig(Vessel& v) {
    VESSEL& vi = *v.Interface();
    const ClassConfig& c = v.config;
    if (auto mesh = c.Value("MeshName"); mesh && !mesh->empty()) vi.AddMesh(mesh->c_str());
    if (auto size = c.Number("Size")) vi.SetSize(*size);
    if (auto mass = c.Number("Mass")) vi.SetEmptyMass(*mass);
    if (auto pmi = c.Numbers("Inertia"); pmi.size() == 3) vi.SetPMI(_V(pmi[0], pmi[1], pmi[2]));
    if (auto cs = c.Numbers("CrossSections"); cs.size() == 3)
        vi.SetCrossSections(_V(cs[0], cs[1], cs[2]));
    for (int i = 1; i < 100; ++i) {
        auto mass = c.Number("PropellantResource" + std::to_string(i));
        if (!mass) break;
        vi.CreatePropellantResource(*mass);
    }
    // The simulator's older form: one tank of MaxFuel kg.
    if (auto fuel = c.Number("MaxFuel"); fuel && *fuel > 0 && !c.Number("PropellantResource1"))
        vi.CreatePropellantResource(*fuel);
    if (auto td = c.Numbers("TouchdownPoints"); td.size() == 9)
        vi.SetTouchdownPoints(_V(td[0], td[1], td[2]), _V(td[3], td[4], td[5]),
                              _V(td[6], td[7], td[8]));
    if (auto cam = c.Numbers("CameraOffset"); cam.size() == 3)
        vi.SetCameraOffset(_V(cam[0], cam[1], cam[2]));
    for (const ConfigDock& d : c.Docks()) {
        vi.CreateDock(d.pos, d.dir, d.rot);
        if (!v.attach.docks.empty()) v.attach.docks.back()->channel = d.channel;
    }
    for (const ConfigAttachment& a : c.Attachments())
        vi.CreateAttachment(a.toParent, a.pos, a.dir, a.rot, a.id.c_str());
}

}  // namespace host
