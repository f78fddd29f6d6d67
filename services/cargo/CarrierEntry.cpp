// The carrier module's exports.
#include <memory>

#include "CargoCarrier.h"

DLLCLBK VESSEL* ovcInit(OBJHANDLE hVessel, int flightmodel) {
    // The host owns the vessel from here and hands it back to ovcExit.
    return std::make_unique<CargoCarrier>(hVessel, flightmodel).release();
}

DLLCLBK void ovcExit(VESSEL* vessel) {
    std::unique_ptr<CargoCarrier> owned(static_cast<CargoCarrier*>(vessel));
}
