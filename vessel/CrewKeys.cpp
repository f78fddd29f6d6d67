// The crew keys: choosing a crew slot with 1 and 2, sending the chosen member
// on EVA (or across to a docked ship) with E, ejecting him with ESCAPE, and the
// roster count with S. Each writes its outcome on the crew line.
#include "BoundedText.h"
#include "CrewManager.h"
#include "VEXA550.h"

namespace {

struct EvaResultRow {
    int result;
    const char* text;  // a printf format taking the departed member's name, or a plain text
    bool withName;
    bool backToFirstSlot;  // the member left, so slot 0 is chosen again
};

const EvaResultRow kEvaResults[] = {
    {kLeaveTransfer, "Transfer to docked ship Ok - %s transfered", true, true},
    {kLeaveEva, "EVA OK - %s left the ship", true, true},
    {kLeaveNobodyAboard, "Error, no one on board, unable to EVA", false, false},
    {kLeaveAirlockClosed, "Error, airlock is closed, unable to EVA", false, false},
    {kLeaveDockedAirlockClosed, "Error, docked ship's airlock is closed, unable to transfer", false,
     false},
    {kLeaveDockedShipFull, "Error, docked ship is already full transfer failed", false, false},
    {kLeaveNoMember, "Error, no crew by this name in ship", false, false},
    {kLeaveDockedNoCrewPoint, "Error, docked ship do not use Kvor 2.0, ask author to add it", false,
     false},
    {kLeaveFailed, "Misc error with KVOR install it again", false, false},
};

}  // namespace

int VEXA550::KeyEva() {
    const int result = crew.SendOnEva(crew.CrewNameAt(selectedCrewSlot));
    for (const EvaResultRow& row : kEvaResults) {
        if (row.result != result) continue;
        char text[kHudTextSize];
        if (row.withName) {
            FormatText(text, sizeof text, row.text, crew.LastDepartureName());
        } else {
            CopyText(text, sizeof text, row.text);
        }
        ShowCrewMessage(text);
        if (row.backToFirstSlot) selectedCrewSlot = 0;
        break;
    }
    return 1;  // an unknown result leaves the crew line as it was
}

int VEXA550::KeyEject() {
    const int result = crew.EjectCrew(crew.CrewNameAt(selectedCrewSlot));
    selectedCrewSlot = 0;  // whatever the result
    if (result == kLeaveEva) {
        char text[kHudTextSize];
        FormatText(text, sizeof text, "%s EJECTED", crew.LastDepartureName());
        ShowCrewMessage(text);
    }
    return 1;
}

int VEXA550::KeyNextCrew() {
    return SelectCrewSlot(+1);
}

int VEXA550::KeyPreviousCrew() {
    return SelectCrewSlot(-1);
}

// Moves the chosen slot by one within the roster and shows the member in it; at
// either end the slot stays and is shown again.
int VEXA550::SelectCrewSlot(int step) {
    const int count = crew.CrewCount();
    if (count == 0) {
        ShowCrewMessage("Sorry no one aboard unable to select");
        return 1;
    }
    if (step > 0 && selectedCrewSlot < count - 1) ++selectedCrewSlot;
    if (step < 0 && selectedCrewSlot > 0) --selectedCrewSlot;
    const int slot = selectedCrewSlot;
    char text[kHudTextSize];
    // Key 1's text has two blanks after the number, key 2's one.
    if (step > 0) {
        FormatText(text, sizeof text,
                   "Slot %i  %s \"%s\" aged %i Selected for EVA or Transfer, please press \"E\" "
                   "to EVA",
                   slot, crew.CrewRoleAt(slot), crew.CrewNameAt(slot), crew.CrewAgeAt(slot));
    } else {
        FormatText(text, sizeof text,
                   "Slot %i %s \"%s\" aged %i Selected for EVA or Transfer, please press \"E\" "
                   "to EVA",
                   slot, crew.CrewRoleAt(slot), crew.CrewNameAt(slot), crew.CrewAgeAt(slot));
    }
    ShowCrewMessage(text);
    return 1;
}

int VEXA550::KeyCrewInfo() {
    const int count = crew.CrewCount();
    char text[kHudTextSize];
    FormatText(text, sizeof text, "%i souls aboard ship %s, %i seats available", count, GetName(),
               kCrewSeats - count);
    ShowCrewMessage(text);
    return 1;
}
