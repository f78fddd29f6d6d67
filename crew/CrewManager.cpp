// The crew manager's binding, roster and arrivals.
#include "CrewManager.h"

#include <cstring>

#include "CrewIdentity.h"
#include "CrewService.h"
#include "CrewText.h"
#include "ServiceNotice.h"

namespace {

// Keeps the crew of one vessel and takes arriving members aboard. Bind takes an airlock record and
// resets the state, then SetAirlockBox defines the airlock; until both have succeeded, Ready is
// false and roster calls are declined. StepCrew lets the record scan for an entrant, splits its
// name into role and name and passes them to AddCrew. AddCrew and RemoveCrew keep the roster
// packed and bring crew mass, vessel mass and published free seats into line with it.
constexpr int kArrivalTextChars = 32;

int Clamp(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}

}  // namespace

// Bind sets the roster, seat limit, airlock and EVA defaults again, so a default changed here must
// be changed there too. With no state flag set, the manager is not ready yet.
CrewManager::CrewManager()
    : roster(),
      stateFlags(0),
      crewCount(0),
      seatLimit(kDefaultSeatLimit),
      crewMass(0.0),
      linesRead(-1),
      massToVessel(1),
      airlockOpen(1),
      evaParam(kEvaParam),
      evaMesh(),
      evaPos(_V(0, 0, 3)),
      evaRot(_V(0, 0, 0)),
      ejectPos(_V(0, 0, 0)),
      ejectRot(_V(0, 0, 0)),
      ejectVel(_V(0, 2, 0)),
      emptyText(),
      lastDeparture(),
      lastArrival(),
      hVessel(nullptr),
      recordIndex(0),
      zoneTable(nullptr),
      zonesAdded(0),
      noticeEnd(0.0),
      serviceOutdated(0) {
    crew::CopyText(evaMesh, sizeof evaMesh, kRoleMeshOverride);
}

bool CrewManager::Ready() const {
    return (stateFlags & (kStateBound | kStateAirlockDefined)) ==
           (kStateBound | kStateAirlockDefined);
}

AirlockRecord& CrewManager::Record() const {
    return airlockRecords[recordIndex];
}

int CrewManager::Bind(OBJHANDLE h) {
    if (!h) return kBindNoVessel;
    // The counter advances only at the end of a successful binding, so after a refused one the
    // next vessel gets the same record.
    recordIndex = boundVesselCount;
    int r = Record().InitRecord(h);
    serviceOutdated = 0;
    if (r != 1) {
        noticeEnd = oapiGetSysTime() + kNoticeDurationS;
        return r;
    }
    noticeEnd = 0.0;
    zoneTable = nullptr;
    zonesAdded = 0;
    // An outdated service does not stop the binding; it only sets the flag and the end time of the
    // notice.
    if (::ServiceVersion() < kRequiredServiceVersion) {
        noticeEnd = oapiGetSysTime() + kNoticeDurationS;
        serviceOutdated = 1;
    }
    if (boundVesselCount == 0) BuildIdentityTable();

    ClearRoster();
    crewMass = 0.0;
    massToVessel = 1;
    airlockOpen = 1;
    // Binding again also drops the airlock flag, so SetAirlockBox must be called once more before
    // the roster can be used.
    stateFlags = 0;
    seatLimit = kDefaultSeatLimit;
    linesRead = -1;
    evaParam = kEvaParam;
    crew::CopyText(evaMesh, sizeof evaMesh, kRoleMeshOverride);
    evaPos = _V(0, 0, 3);
    evaRot = ejectPos = ejectRot = _V(0, 0, 0);
    ejectVel = _V(0, 2, 0);
    emptyText[0] = lastDeparture[0] = lastArrival[0] = '\0';
    hVessel = h;
    stateFlags |= kStateBound;
    if (boundVesselCount < kAirlockRecordCount - 1) ++boundVesselCount;
    return kBindDone;
}

// Leaves crewMass, the vessel's mass and the published seats as they are; Bind resets crewMass
// itself.
void CrewManager::ClearRoster() {
    std::memset(roster, 0, sizeof roster);
    crewCount = 0;
}

void CrewManager::AdjustVesselMass(double deltaKg) const {
    // With massToVessel other than 1 the vessel's mass stays untouched, while crewMass still
    // counts the crew.
    if (!hVessel || massToVessel != 1) return;
    oapiSetEmptyMass(hVessel, oapiGetEmptyMass(hVessel) + deltaKg);
}

void CrewManager::PublishSeats() {
    // With a limit of 6 and 2 aboard, other ships read 4 free seats from the crew point.
    Record().SetFreeSeats(seatLimit - crewCount);
    Record().SetReservedValue(0);
}

int CrewManager::SetSeatLimit(int seats) {
    if (!Ready() || seatLimit < crewCount) return 0;
    if (seats < 1 || seats > kRosterSize) return 0;
    seatLimit = seats;
    PublishSeats();
    return 1;
}

int CrewManager::AddCrew(const char* name, int age, int pulse, int weight, const char* roleCode) {
    if (!Ready() || crewCount >= seatLimit || !name || crewCount > kRosterSize - 1) return 0;
    // An empty name could be neither looked up nor read back from a scenario.
    if (!name[0]) return 0;
    // The slot behind the last member is filled before the count takes it in. Numbers out of range
    // are clamped, not refused: an age of 150 becomes 140, a weight of 2 becomes 5.
    CrewMember& m = roster[crewCount];
    crew::CopyText(m.name, sizeof m.name, name, kCrewNameMaxChars);
    crew::SanitizeName(m.name);
    crew::CopyRoleCode(m.roleCode, sizeof m.roleCode, roleCode);
    m.age = Clamp(age, kMinAge, kMaxAge);
    m.pulse = Clamp(pulse, kMinPulse, kMaxPulse);
    m.weight = Clamp(weight, kMinWeight, kMaxWeight);
    AdjustVesselMass(m.weight);
    ++crewCount;
    crewMass += m.weight;
    PublishSeats();
    return 1;
}

int CrewManager::FindMember(const char* name) const {
    if (!Ready() || !name || std::strlen(name) >= kLookupNameLimit || crewCount < 1) return -1;
    for (int i = 0; i < crewCount; ++i) {
        // Names are not checked for duplicates when added; of two equal ones, the lower slot is
        // found.
        if (crew::EqualNoCase(roster[i].name, name)) return i;
    }
    return -1;
}

int CrewManager::RemoveCrew(const char* name) {
    int i = FindMember(name);
    if (i < 0) return 0;
    // Read before the slot is overwritten below, since both mass corrections need the leaving
    // member's weight.
    double weight = roster[i].weight;
    if (massToVessel == 1) oapiSetEmptyMass(hVessel, oapiGetEmptyMass(hVessel) - weight);
    crewMass -= weight;
    int last = crewCount - 1;
    // With four aboard, removing slot 1 moves slot 3 into it and clears slot 3. Slot numbers and
    // pointers from CrewNameAt or CrewRoleAt may then mean another member.
    if (i != last) roster[i] = roster[last];  // the roster stays packed
    std::memset(&roster[last], 0, sizeof roster[last]);
    --crewCount;
    PublishSeats();
    return 1;
}

int CrewManager::CrewCount() const {
    return Ready() ? crewCount : 0;
}

const char* CrewManager::CrewNameAt(int slot) const {
    return Ready() && slot >= 0 && slot < crewCount ? roster[slot].name : emptyText;
}

int CrewManager::CrewAgeAt(int slot) const {
    return Ready() && slot >= 0 && slot < crewCount ? roster[slot].age : -1;
}

const char* CrewManager::CrewRoleAt(int slot) const {
    return Ready() && slot >= 0 && slot < crewCount ? roster[slot].roleCode : emptyText;
}

int CrewManager::CrewAgeOf(const char* name) const {
    int i = FindMember(name);
    return i < 0 ? -1 : roster[i].age;
}

const char* CrewManager::CrewRoleOf(const char* name) const {
    // Null means no name or a manager that is not ready; an empty text means an unknown member or
    // one without a role.
    if (!name || !Ready()) return nullptr;
    int i = FindMember(name);
    return i < 0 ? emptyText : roster[i].roleCode;
}

const char* CrewManager::LastArrivalName() const {
    return lastArrival;
}
const char* CrewManager::LastDepartureName() const {
    return lastDeparture;
}

int CrewManager::StepCrew() {
    if (!Ready()) return kStepNotReady;
    if (airlockOpen == 0) return kStepNothing;
    // A full ship leaves arriving crew vessels where they are (and a transfer
    // file unread), so nobody is lost; the scan waits until a seat is free.
    if (crewCount >= seatLimit) return kStepNothing;
    AirlockRecord& rec = Record();
    int r = rec.ScanForEntrant();
    // Covers both an empty scan and the negative result for a missing vessel.
    if (r <= 0 || !rec.entrant) return kStepNothing;

    // "Kvor_Role-Name" or "Kvor_Name": the prefix goes, the role ends at the first '-'.
    char text[kArrivalTextChars + 1];
    size_t n = std::strlen(rec.entrantName);
    // Skips the five characters of the prefix: "Kvor_Capt-Ann" leaves "Capt-Ann", so role "Capt"
    // and name "Ann". A text of five characters or fewer leaves an empty name, which AddCrew
    // refuses.
    crew::CopyText(text, sizeof text, n > 5 ? rec.entrantName + 5 : "", kArrivalTextChars);
    char role[kArrivalTextChars + 1] = {};
    char name[kCrewNameMaxChars + 1];
    const char* dash = std::strchr(text, '-');
    if (dash) {
        crew::CopyText(role, sizeof role, text, static_cast<size_t>(dash - text));
        crew::CopyText(name, sizeof name, dash + 1);
    } else {
        crew::CopyText(name, sizeof name, text);
    }

    // Aboard first, then the crew vessel goes: a member refused by the roster stays outside.
    if (!AddCrew(name, rec.entrantAge, rec.entrantPulse, rec.entrantWeight, role)) {
        rec.entrant = nullptr;
        return kStepNothing;
    }
    // Focus moves to the ship before the crew vessel is deleted, as the user may have been
    // steering it. A transfer leaves the focus alone.
    if (r != kScanTransferred) oapiSetFocusObject(hVessel);
    oapiDeleteVessel(rec.entrant);
    rec.entrant = nullptr;
    crew::CopyText(lastArrival, sizeof lastArrival, name, kCrewNameMaxChars);
    return r == kScanTransferred ? kStepTransferredIn : kStepWalkedIn;
}

int CrewManager::SetAirlockBox(int state, float xMin, float xMax, float yMin, float yMax,
                               float zMin, float zMax) {
    // Asks only for the bound flag, since Ready also needs the airlock flag that this call sets.
    if (!(stateFlags & kStateBound)) return 0;
    AirlockRecord& rec = Record();
    if (rec.DefineAirlock(state, xMin, xMax, yMin, yMax, zMin, zMax) != 1) return 0;
    stateFlags |= kStateAirlockDefined;
    airlockOpen = state;
    rec.SetFreeSeats(seatLimit - crewCount);
    // StepCrew deletes the entrant itself once AddCrew has accepted the member; a scan that
    // deleted it earlier would lose a refused one.
    rec.SetAutoDelete(0);
    return 1;
}

int CrewManager::SetAirlockOpen(int state) {
    if (!Ready()) return -1;
    Record().SetAirlockState(state);
    // Read back from the record, so that the copy StepCrew and Leave test matches the state the
    // record holds.
    airlockOpen = Record().AirlockState();
    return 1;
}

int CrewManager::IsAirlockOpen() {
    if (!Ready()) return -1;
    airlockOpen = Record().AirlockState();
    return airlockOpen;
}

int CrewManager::SetAirlockIndex(int index) {
    if (!Ready()) return 0;
    // The launch looks up the docking port by this index, so a change counts from the next
    // departure.
    Record().dockIndex = index;
    return 1;
}

float CrewManager::ServiceVersion() const {
    // The leading colons call the global function; without them this method would call itself.
    return ::ServiceVersion();
}
