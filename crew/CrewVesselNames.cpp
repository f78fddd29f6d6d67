/*
 * Builds a member's name text and makes a vessel name unique by asking the simulator for each
 * candidate until one is free or the suffixes run out.
 */
#include "CrewVesselNames.h"

#include "CrewText.h"
#include "Orbitersdk.h"

const char kCrewVesselPrefix[] = "Kvor_";
const char kTransferVesselPrefix[] = "KvorT";

void FormatMemberText(const CrewMember& m, char* out, int size) {
    if (m.roleCode[0])
        crew::FormatText(out, static_cast<size_t>(size), "%s-%s", m.roleCode, m.name);
    else
        crew::CopyText(out, static_cast<size_t>(size), m.name);
}

void MakeVesselNameUnique(char* name, int size) {
    crew::ReplaceChar(name, ' ', '_');
    if (!oapiGetObjectByName(name)) return;
    char base[kVesselNameSize];
    crew::CopyText(base, sizeof base, name);
    // Room for 38 characters, a three-digit suffix and the terminator: 42 of 43 bytes.
    char candidate[kVesselNameSize + 4];
    for (int n = 1; n <= kMaxNameSuffix; ++n) {
        crew::FormatText(candidate, sizeof candidate, "%s%d", base, n);
        if (!oapiGetObjectByName(candidate) || n == kMaxNameSuffix) break;
    }
    crew::CopyText(name, static_cast<size_t>(size), candidate);
}
