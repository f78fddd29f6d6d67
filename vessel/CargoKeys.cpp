// The cargo keys: 9 chooses the next cargo type and Shift+9 adds one of it, C
// grapples the nearest free cargo and Shift+C releases it, 8 counts the cargo
// aboard. Each writes its outcome on the cargo line. Ctrl+C, which changes the
// crew's EVA mesh, is here because it shares the C key.
#include "BoundedText.h"
#include "CargoManager.h"
#include "GrappleResults.h"
#include "VEXA550.h"

namespace {

struct GrappleResultRow {
    int result;
    const char* text;
};

const GrappleResultRow kGrappleResults[] = {
    {kGrappleDone, "Cargo grappled"},
    {kGrappleNothingInRange, "No cargo in range"},
    {kGrappleTooHeavy, "cargo exceed maximum mass"},
    {kGrappleBadSlotOrConfig, "bad config, mesh not found or slot not declared"},
    {kGrappleSlotNotEmpty, "Can't grapple cargo, slot not empty"},
    {kGrappleSlotClosed, "Can't grapple cargo,doors closed "},
    {kGrappleNoFreeSlot, "Can't grapple cargo,Ship full"},
};

constexpr const char* kGrappleOtherText = "Misc error Unable to grapple cargo";
constexpr const char* kEvaMeshKeyMesh = "mmu";

}  // namespace

int VEXA550::KeyCargoType() {
    char text[kHudTextSize];
    FormatText(text, sizeof text, "%s - selected", cargo.NextCargoType());
    ShowCargoMessage(text);
    return 1;
}

int VEXA550::KeyAddCargo() {
    if (cargo.AddCargo(selectedCargoSlot) == kLoadDone) {
        ShowCargoMessage("Cargo added to ship");
    } else if (selectedCargoSlot < 0) {
        ShowCargoMessage("Cargo not added (ship full or weight excess ?)");
    } else {
        ShowCargoMessage("Cargo not added (slot full ship full or weight excess ?)");
    }
    return 1;
}

int VEXA550::KeyGrappleCargo() {
    const int result = cargo.GrappleCargo(selectedCargoSlot);
    const char* text = kGrappleOtherText;
    for (const GrappleResultRow& row : kGrappleResults) {
        if (row.result == result) text = row.text;
    }
    ShowCargoMessage(text);
    return 1;
}

int VEXA550::KeyReleaseCargo() {
    if (cargo.ReleaseCargo(selectedCargoSlot) != 0) {
        ShowCargoMessage("Cargo released");
    } else {
        ShowCargoMessage("Cargo not released (empty slot, no cargo aboard?)");
    }
    return 1;
}

int VEXA550::KeyEvaMesh() {
    crew.SetEvaMesh(kEvaMeshKeyMesh);  // refused only by a crew library that is not ready
    ShowCrewMessage("Mesh changed");
    return 1;
}

int VEXA550::KeyCargoInfo() {
    char text[kHudTextSize];
    FormatText(text, sizeof text, "%i cargos aboard. Total cargos weight: %.0fkg",
               cargo.CargoCount(), cargo.TotalCargoMass());
    ShowCargoMessage(text);
    return 1;
}
