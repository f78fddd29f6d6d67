// The limits of a crew member, in one place: what the roster keeps, what a
// scenario line may hold, and what a crew vessel record hands the crew service.
#pragma once

// Texts of a member.
constexpr int kCrewNameSize = 40;  // a name holds at most 25 characters
constexpr int kCrewNameMaxChars = 25;
constexpr int kRoleCodeSize = 8;  // at most 4 characters, of 7 bytes in all (UTF-8 letters)
constexpr int kRoleCodeMaxChars = 4;
constexpr int kLookupNameLimit = 40;  // names this long are never looked up

// Numbers of a member aboard; a scenario line outside them is refused, AddCrew
// clamps to them.
constexpr int kMinAge = 1, kMaxAge = 140;  // [years]
// Pulse 0 is a pulse that AddCrew keeps, so a saved member with it must load again.
constexpr int kMinPulse = 0, kMaxPulse = 180;
constexpr int kMinWeight = 5, kMaxWeight = 300;  // [kg]

// A crew vessel record takes narrower numbers; one outside gets the default.
constexpr int kRecordMinAge = 0, kRecordMaxAge = 120, kRecordDefaultAge = 41;  // [years]
constexpr int kRecordMinPulse = 0, kRecordMaxPulse = 140, kRecordDefaultPulse = 60;
constexpr int kRecordMinParam = 0, kRecordMaxParam = 4000, kRecordDefaultParam = 100;
