// The roster in the scenario: one line "KVORCREW role-name-age-pulse-weight"
// per member, blanks of the name written as '_'.
#include <cstdlib>
#include <cstring>

#include "CrewManager.h"
#include "CrewText.h"

namespace {

const char kCrewItem[] = "KVORCREW";
constexpr size_t kCrewItemChars = 8;
constexpr size_t kValueSize = 400;  // a value is read up to 399 characters
constexpr size_t kNumberChars = 5;  // each number field is read from its first 5 characters

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The number that starts at text, read from at most five characters up to a '-'.
int NumberField(const char* text) {
    char field[kNumberChars + 1];
    crew::CopyText(field, sizeof field, text, kNumberChars);
    if (char* dash = std::strchr(field, '-')) *dash = '\0';
    return static_cast<int>(std::strtol(field, nullptr, 10));
}

// The start of the field after the next '-' at or after from; null when there is none.
const char* NextField(const char* from) {
    const char* dash = std::strchr(from, '-');
    return dash ? dash + 1 : nullptr;
}

bool InRange(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

// Fills m from a value "role-name-age-pulse-weight"; false when a field is missing or out of range.
bool ParseCrewValue(const char* value, CrewMember& m) {
    if (value[0] != '-') {
        const char* dash = std::strchr(value, '-');
        crew::CopyRoleCode(m.roleCode, sizeof m.roleCode, value,
                           dash ? static_cast<size_t>(dash - value) : SIZE_MAX);
    }
    const char* name = NextField(value);
    if (!name) return false;
    crew::CopyText(m.name, sizeof m.name, name, kCrewNameMaxChars);
    if (char* dash = std::strchr(m.name, '-')) *dash = '\0';
    crew::ReplaceChar(m.name, '_', ' ');
    crew::SanitizeName(m.name);
    if (!m.name[0]) return false;

    const char* age = NextField(name);
    if (!age) return false;
    m.age = NumberField(age);
    if (!InRange(m.age, kMinAge, kMaxAge)) return false;
    const char* pulse = NextField(age);
    if (!pulse) return false;
    m.pulse = NumberField(pulse);
    if (!InRange(m.pulse, kMinPulse, kMaxPulse)) return false;
    const char* weight = NextField(pulse);
    if (!weight) return false;
    int kg = NumberField(weight);
    if (!InRange(kg, kMinWeight, kMaxWeight)) return false;
    m.weight = kg;
    return true;
}

}  // namespace

int CrewManager::WriteCrewState(FILEHANDLE scn) const {
    if (!Ready() || crewCount < 1 || !scn) return 0;
    for (int i = 0; i < crewCount; ++i) {
        const CrewMember& m = roster[i];
        char value[kValueSize];
        crew::FormatText(value, sizeof value, "%s-%s-%i-%i-%i", m.roleCode, m.name, m.age, m.pulse,
                         static_cast<int>(m.weight));
        crew::ReplaceChar(value, ' ', '_');
        char item[sizeof kCrewItem];  // the simulator's writer takes writable text
        std::memcpy(item, kCrewItem, sizeof item);
        oapiWriteScenario_string(scn, item, value);
    }
    return 1;
}

int CrewManager::ReadCrewStateLine(const char* line) {
    if (!Ready() || !line) return 0;
    if (linesRead == -1) {
        // The first line of the vessel's block starts the roster afresh, so the
        // crew after loading is exactly the crew lines.
        AdjustVesselMass(-crewMass);
        ClearRoster();
        crewMass = 0.0;
        linesRead = 0;
        PublishSeats();
    }
    if (crewCount >= seatLimit) return 0;
    if (!crew::StartsWithNoCase(line, kCrewItem, kCrewItemChars)) return 0;

    const char* start = line + kCrewItemChars;
    while (IsBlank(*start)) ++start;
    size_t len = 0;
    while (start[len] && !IsBlank(start[len]) && len < kValueSize - 1) ++len;
    char value[kValueSize];
    crew::CopyText(value, sizeof value, start, len);

    CrewMember& m = roster[crewCount];
    if (!ParseCrewValue(value, m)) {
        std::memset(&m, 0, sizeof m);
        return 0;
    }
    ++linesRead;
    AdjustVesselMass(m.weight);
    ++crewCount;
    crewMass += m.weight;
    PublishSeats();
    return 1;
}
