// One person of a vessel's roster.
#pragma once

constexpr int kCrewNameSize = 40;  // a name holds at most 25 characters
constexpr int kCrewNameMaxChars = 25;
constexpr int kRoleCodeSize = 8;  // a role code holds at most 4 characters
constexpr int kRoleCodeMaxChars = 4;

struct CrewMember {
    char name[kCrewNameSize];      // ASCII letters, digits and blanks only
    int age;                       // [years] 1..140
    int pulse;                     // 0..180
    double weight;                 // [kg] a whole number 5..300
    char roleCode[kRoleCodeSize];  // key into the crew identity table; may be empty
};
