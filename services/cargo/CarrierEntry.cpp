// The carrier module's exports.
#include <memory>

#include "CargoCarrier.h"
#include "common/NoThrow.h"

DLLCLBK VESSEL* ovcInit(OBJHANDLE hVessel, int flightmodel) {
    // The host owns the vessel from here and hands it back to ovcExit.
    return services::NoThrow("CargoCarrier ovcInit", static_cast<VESSEL*>(nullptr), [&] {
        return static_cast<VESSEL*>(std::make_unique<CargoCarrier>(hVessel, flightmodel).release());
    });
}

DLLCLBK void ovcExit(VESSEL* vessel) {
    services::NoThrow("CargoCarrier ovcExit", [&] {
        std::unique_ptr<CargoCarrier> owned(static_cast<CargoCarrier*>(vessel));
    });
}
