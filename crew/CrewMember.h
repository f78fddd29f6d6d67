// One person of a vessel's roster.
#pragma once

#include "CrewLimits.h"

struct CrewMember {
    char name[kCrewNameSize];      // ASCII letters, digits and blanks only
    int age;                       // [years] 1..140
    int pulse;                     // 0..180
    double weight;                 // [kg] a whole number 5..300
    char roleCode[kRoleCodeSize];  // ASCII letters and digits; key into the identity table; may be
                                   // empty
};
