// The crew vessel record in its file form: fields at fixed offsets, integers
// little-endian, whatever the machine.
#include "CrewVesselRecord.h"

#include <cstdio>
#include <cstring>

#include "platform/SimFileWrite.h"
#include "platform/SimPath.h"

const char kEvaRecordPath[] = "config\\Kvortmp.cfg";
const char kTransferRecordPath[] = "config\\KvortmpT.cfg";

// One buffer for the whole module: each fill overwrites the record before it, so a record must be
// used up before the next launch or scan.
CrewVesselRecord recordBuffer;

namespace {

// The fields follow one another without gaps: two 40-byte texts, then six 4-byte integers from 80
// on, the last ending at 100 + 4 = 104, kCrewVesselRecordBytes. Moving one changes the file format
// for whoever reads the record.
constexpr size_t kTextOffset = 0;
constexpr size_t kMeshOffset = 40;
constexpr size_t kAgeOffset = 80;
constexpr size_t kPulseOffset = 84;
constexpr size_t kParamOffset = 88;
constexpr size_t kWeightOffset = 92;
constexpr size_t kZeroOffset = 96;
constexpr size_t kEjectOffset = 100;

// Shifting the unsigned value puts the lowest byte first on any machine: 300 (0x12C) becomes 2C 01
// 00 00.
void PutInt(uint8_t* out, size_t offset, int32_t value) {
    uint32_t u = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) out[offset + i] = static_cast<uint8_t>(u >> (8 * i));
}

int32_t GetInt(const uint8_t* in, size_t offset) {
    uint32_t u = 0;
    // Each byte is widened to unsigned before the shift; as a promoted int, a top byte of 0x80 or
    // more would not fit after a shift by 24.
    for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(in[offset + i]) << (8 * i);
    return static_cast<int32_t>(u);
}

}  // namespace

void PackRecord(const CrewVesselRecord& r, uint8_t out[kCrewVesselRecordBytes]) {
    std::memset(out, 0, kCrewVesselRecordBytes);
    std::memcpy(out + kTextOffset, r.text, kRecordTextSize);
    std::memcpy(out + kMeshOffset, r.mesh, kRecordTextSize);
    PutInt(out, kAgeOffset, r.age);
    PutInt(out, kPulseOffset, r.pulse);
    PutInt(out, kParamOffset, r.param);
    PutInt(out, kWeightOffset, r.weight);
    PutInt(out, kZeroOffset, r.zero);
    PutInt(out, kEjectOffset, r.ejectMark);
}

void UnpackRecord(const uint8_t in[kCrewVesselRecordBytes], CrewVesselRecord& r) {
    std::memcpy(r.text, in + kTextOffset, kRecordTextSize);
    std::memcpy(r.mesh, in + kMeshOffset, kRecordTextSize);
    // A record from outside may lack its terminators.
    r.text[kRecordTextSize - 1] = '\0';
    r.mesh[kRecordTextSize - 1] = '\0';
    r.age = GetInt(in, kAgeOffset);
    r.pulse = GetInt(in, kPulseOffset);
    r.param = GetInt(in, kParamOffset);
    r.weight = GetInt(in, kWeightOffset);
    r.zero = GetInt(in, kZeroOffset);
    r.ejectMark = GetInt(in, kEjectOffset);
}

// The record replaces the file whole: a crew vessel never reads half of one.
bool WriteRecordFile(const char* simPath, const CrewVesselRecord& r) {
    uint8_t bytes[kCrewVesselRecordBytes];
    PackRecord(r, bytes);
    return platform::ReplaceSimFile(simPath, bytes, sizeof bytes);
}

bool ReadRecordFile(const char* simPath, CrewVesselRecord& r) {
    std::FILE* f = platform::OpenSimFile(simPath, "rb");
    if (!f) return false;
    uint8_t bytes[kCrewVesselRecordBytes];
    // The bytes land in a local buffer first, so a short file leaves r as it was; a longer file
    // passes, and only its first 104 bytes count.
    bool whole = std::fread(bytes, 1, sizeof bytes, f) == sizeof bytes;
    std::fclose(f);
    if (!whole) return false;
    UnpackRecord(bytes, r);
    return true;
}
