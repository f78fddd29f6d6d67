// The host's record of one vessel: identity, its module interface, and the
// state of each concern (flight, propulsion, aerodynamics, attachments, meshes,
// visuals, animations, cockpit). The VESSEL interface reaches it directly.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "VesselAPI.h"
#include "attach/Attachments.h"
#include "core/ClassConfig.h"
#include "core/Handles.h"
#include "core/StableSlots.h"
#include "core/VesselExtras.h"
#include "physics/Aerodynamics.h"
#include "physics/FlightState.h"
#include "physics/PhysicalParams.h"
#include "physics/Propulsion.h"
#include "physics/KeptLandedPose.h"
#include "physics/Navmodes.h"
#include "physics/TouchdownPlane.h"
#include "ui/Cockpit.h"
#include "visual/Animation.h"
#include "visual/MeshSet.h"
#include "visual/Visual.h"

namespace host {

class Module;

class Vessel {
  public:
    Vessel(ObjectId id, std::string name, std::string className);

    ObjectId Id() const { return id_; }
    OBJHANDLE Handle() const { return ToHandle(id_); }
    const std::string& Name() const { return name_; }
    const std::string& ClassName() const { return className_; }
    // Buffers the VESSEL interface hands out as char*. The class name's is the
    // one its world shares among the vessels of the class, once it is set.
    char* NameBuffer() { return name_.data(); }
    char* ClassNameBuffer() { return sharedClassName_ ? sharedClassName_ : className_.data(); }
    void ShareClassName(char* chars) { sharedClassName_ = chars; }

    VESSEL* Interface() const { return iface_; }
    VESSEL2* Interface2() const { return iface2_; }
    // The interface where its class has the callbacks of VESSEL3 or VESSEL4; null otherwise.
    VESSEL3* Interface3() const { return iface3_; }
    VESSEL4* Interface4() const { return iface4_; }
    Module* OwningModule() const { return module_; }
    void SetInterface(VESSEL* iface, Module* module);
    int FlightModel() const { return flightModel_; }
    void SetFlightModel(int fm) { flightModel_ = fm; }

    bool Deleted() const { return deleted_; }
    void MarkDeleted() { deleted_ = true; }

    ClassConfig config;
    PhysicalParams params;
    FlightState state;
    // The plane of params.touchdown, kept for the points it was made from.
    mutable physics::KeptTouchdownPlane keptTouchdownPlane;
    // Its landed pose in the planet frame, kept while it stands at one place.
    mutable physics::KeptLandedPose keptLandedPose;
    Propulsion propulsion;
    physics::NavmodeState navmodes;
    Aerodynamics aero;
    Attachments attach;
    MeshSet meshes;
    std::vector<std::unique_ptr<Animation>> animations;
    // The animations' states side by side, by id: a module sets every animation
    // each step, most to where it stands, which this alone tells.
    StableSlots animationStates;
    // Counts changes of animation states and components; a visual's mesh that
    // saw the current count is up to date.
    uint64_t animationChange = 1;
    std::vector<BEACONLIGHTSPEC*> beacons;
    std::vector<Visual> visuals;        // at most one while the host draws; the first is current
    VISHANDLE currentVisual = nullptr;  // what oapiObjectVisualPtr points to
    Cockpit cockpit;
    // Lines of the scenario block that nobody took (reported once, then kept out of saves).
    std::vector<std::string> unknownLines;
    // DOCKINFO and ATTACHED lines of the scenario block: they name other vessels,
    // so they are applied once every vessel of the scenario exists.
    std::vector<std::string> pendingLinks;
    // Standard lines the host keeps without acting on them (NAVFREQ, XPDR), written back as read.
    std::vector<std::string> keptLines;
    // Lines of its scenario block written back as they were read: a stand-in's
    // module lines, links its absent module would have made possible.
    std::vector<std::string> verbatimLines;
    // The module its class names when that module is not here: the vessel is a
    // plain stand-in built from its configuration.
    std::string absentModule;
    // What the API holds beyond the above, made on first use (Extras).
    std::unique_ptr<VesselExtras> extras;
    // Whether the scenario block gave a POS line: it wins over a BASE line's place.
    bool posRead = false;
    // Whether its block placed it itself (RPOS, ELEMENTS, POS or BASE), not
    // only through a vessel it is linked to.
    bool ownPlace = false;
    // Whether it gave an AROT line: a landed vessel then holds that attitude.
    bool arotRead = false;
    // The BASE line's value as read ("name" or "name:pad"), written back while
    // the vessel stands at the place it was given (baseLng, baseLat).
    std::string base;
    double baseLng_rad = 0.0, baseLat_rad = 0.0;
    // The interface of a vessel without module (a plain VESSEL2 made by the host).
    struct PlainInterface final : VESSEL2 {
        using VESSEL2::VESSEL2;
    };
    std::unique_ptr<PlainInterface> plainInterface;

  private:
    ObjectId id_;
    std::string name_;
    std::string className_;
    char* sharedClassName_ = nullptr;
    VESSEL* iface_ = nullptr;
    VESSEL2* iface2_ = nullptr;
    VESSEL3* iface3_ = nullptr;
    VESSEL4* iface4_ = nullptr;
    Module* module_ = nullptr;
    int flightModel_ = 1;
    bool deleted_ = false;
};

// The vessel's extras, made on first use.
inline VesselExtras& Extras(Vessel& v) {
    if (!v.extras) v.extras = std::make_unique<VesselExtras>();
    return *v.extras;
}

}  // namespace host
