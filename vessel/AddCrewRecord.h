// The add-crew dialog's record: where the dialog stands and the three texts the
// pilot typed. The input box hands the callback the address of addCrewStep, the
// record's first member, and the callback reaches the texts from there.
#pragma once

#include <cstdint>

constexpr int kAddCrewTextSize = 40;      // a typed text, terminator included
constexpr int kAddCrewTextMinChars = 2;   // shorter names and functions are refused
constexpr int kAddCrewAgeMinChars = 1;    // a one-digit age is an age
constexpr int kAddCrewTextMaxChars = 38;  // longer texts are refused

// Steps of the dialog: the even ones wait for a box, the odd ones are left by the
// next vessel step.
enum AddCrewStep : uint8_t {
    kAddCrewIdle = 0,
    kAddCrewRequested = 1,  // the M key asked for the dialog
    kAddCrewAskingName = 2,
    kAddCrewNameTaken = 3,
    kAddCrewAskingAge = 4,
    kAddCrewAgeTaken = 5,
    kAddCrewAskingRole = 6,
    kAddCrewRoleTaken = 7,
};

struct AddCrewRecord {
    uint8_t addCrewStep;  // an AddCrewStep
    char addCrewName[kAddCrewTextSize];
    char addCrewAge[kAddCrewTextSize];
    char addCrewRole[kAddCrewTextSize];
};

// The callback of the three add-crew input boxes. usrdata is the address of
// addCrewStep. Gives false for a text of more than 38 characters, or fewer than
// 2 (1 for the age), and changes nothing; otherwise stores the text for the box
// that is waiting, moves the step on and gives true (true also when no box is
// waiting).
bool AddCrewInputCallback(void* id, char* str, void* usrdata);
