// Names of crew vessels: "Kvor_" and the member text for EVA and ejection,
// "KvorT" and the receiving ship's name for a transfer; formatted into a
// 39-byte buffer, blanks written as '_', made unique with a number suffix.
#pragma once

#include "CrewMember.h"

constexpr int kVesselNameSize = 39;  // at most 38 characters
constexpr int kMemberTextSize = 40;
constexpr int kMaxNameSuffix = 399;

extern const char kCrewVesselPrefix[];      // "Kvor_"
extern const char kTransferVesselPrefix[];  // "KvorT"
constexpr int kCrewPrefixChars = 5;

// "%s-%s" of role code and name, or the name alone without role code.
void FormatMemberText(const CrewMember& m, char* out, int size);

// Blanks become '_'; then the first free of name, name1 .. name399 (name399 when
// all exist).
void MakeVesselNameUnique(char* name, int size);
