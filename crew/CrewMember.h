// One person of a vessel's roster.
#pragma once

#include "CrewLimits.h"

struct CrewMember {
    char name[kCrewNameSize];      // ASCII letters, digits and blanks only
    int age;                       // [years] 1..140
    int pulse;                     // 0..180
    double weight;                 // [kg] a whole number 5..300
    char roleCode[kRoleCodeSize];  // at most 4 characters, none that breaks the crew line or a
                                   // vessel name (CopyRoleCode); key into the identity table;
                                   // may be empty
};
