// The add-crew dialog: the M key asks for it, then one input box per vessel step
// (name, age, function), and the member is added on the step after the third
// text was taken. A box closed without an accepted text leaves the dialog
// waiting until M starts it again.
#include <cstdlib>
#include <cstring>

#include "AddCrewRecord.h"
#include "BoundedText.h"
#include "VEXA550.h"

namespace {

constexpr int kInputBoxWidth = 30;  // [characters] visible in the box
constexpr int kAgeMin = 5;          // [years] a typed age is clamped to 5..100
constexpr int kAgeMax = 100;
constexpr int kAddedPulse = 70;
constexpr int kAddedWeight = 70;  // [kg]

// The box each waiting step opens, and the step that opens it.
struct DialogRow {
    uint8_t from;  // the step that opens the box
    uint8_t to;    // the step while the box waits
    const char* title;
};

const DialogRow kDialogRows[] = {
    {kAddCrewRequested, kAddCrewAskingName, "Enter new crew's name (or escape)"},
    {kAddCrewNameTaken, kAddCrewAskingAge, "Enter crew's age"},
    {kAddCrewAgeTaken, kAddCrewAskingRole, "Enter function (Capt,Sec,Vip,Sci,Doc,Tech,Crew,Pax)"},
};

// The decimal number at the start of the text, as atoi reads it (blanks, a sign,
// digits; no digits give 0), clamped to the accepted ages.
int ClampedAge(const char* typed) {
    long age = std::strtol(typed, nullptr, 10);
    if (age < kAgeMin) age = kAgeMin;
    if (age > kAgeMax) age = kAgeMax;
    return static_cast<int>(age);
}

}  // namespace

bool AddCrewInputCallback(void*, char* str, void* usrdata) {
    if (!str || !usrdata) return false;
    // usrdata is the address of the record's first member, hence of the record.
    AddCrewRecord& record = *static_cast<AddCrewRecord*>(usrdata);
    const size_t length = std::strlen(str);
    const size_t minimum =
        record.addCrewStep == kAddCrewAskingAge ? kAddCrewAgeMinChars : kAddCrewTextMinChars;
    if (length < minimum || length > kAddCrewTextMaxChars) return false;
    switch (record.addCrewStep) {
        case kAddCrewAskingName:
            CopyText(record.addCrewName, sizeof record.addCrewName, str);
            record.addCrewStep = kAddCrewNameTaken;
            break;
        case kAddCrewAskingAge:
            CopyText(record.addCrewAge, sizeof record.addCrewAge, str);
            record.addCrewStep = kAddCrewAgeTaken;
            break;
        case kAddCrewAskingRole:
            CopyText(record.addCrewRole, sizeof record.addCrewRole, str);
            record.addCrewStep = kAddCrewRoleTaken;
            break;
        default:
            break;  // no box of the dialog is waiting: nothing to store
    }
    return true;
}

void VEXA550::RunAddCrewDialog() {
    for (const DialogRow& row : kDialogRows) {
        if (addCrew.addCrewStep != row.from) continue;
        addCrew.addCrewStep = row.to;
        char title[64];  // the simulator's input box takes its title as writable text
        CopyText(title, sizeof title, row.title);
        oapiOpenInputBox(title, AddCrewInputCallback, nullptr, kInputBoxWidth,
                         &addCrew.addCrewStep);
        return;
    }
    if (addCrew.addCrewStep == kAddCrewRoleTaken) {
        addCrew.addCrewStep = kAddCrewIdle;
        AddTypedCrewMember();
    }
}

void VEXA550::AddTypedCrewMember() {
    const int age = ClampedAge(addCrew.addCrewAge);
    // The function goes to the crew library as typed: the codes the prompt lists
    // are the ones the library knows.
    const int result =
        crew.AddCrew(addCrew.addCrewName, age, kAddedPulse, kAddedWeight, addCrew.addCrewRole);
    char text[kHudTextSize];
    if (result == 1) {
        FormatText(text, sizeof text, "Crew \"%s\" aged %i added to vessel", addCrew.addCrewName,
                   age);
    } else {
        CopyText(text, sizeof text, "ERROR: Crew not added (vessel full?)");
    }
    ShowCrewMessage(text);
}

int VEXA550::KeyAddCrew() {
    std::memset(&addCrew, 0, sizeof addCrew);
    addCrew.addCrewStep = kAddCrewRequested;  // the name box opens on the next step
    return 0;
}
