// The record that describes a leaving member to the crew service: 104 bytes,
// little-endian, written whole to "config\Kvortmp.cfg" (EVA, ejection) or
// "config\KvortmpT.cfg" (transfer, read and deleted by the receiving ship).
#pragma once

#include <cstddef>
#include <cstdint>

constexpr size_t kCrewVesselRecordBytes = 104;
constexpr int kRecordTextSize = 40;  // texts hold at most 38 characters

extern const char kEvaRecordPath[];       // "config\Kvortmp.cfg"
extern const char kTransferRecordPath[];  // "config\KvortmpT.cfg"

struct CrewVesselRecord {
    char text[kRecordTextSize];  // "Kvor_" and the member text, blanks kept
    char mesh[kRecordTextSize];  // crew mesh (EVA and ejection)
    int32_t age;
    int32_t pulse;
    int32_t param;
    int32_t weight;  // [kg]
    int32_t zero;
    int32_t ejectMark;  // 1 ejected, 0 EVA or transfer
};

// In memory the record has its file layout too, though files go through Pack/Unpack.
static_assert(sizeof(CrewVesselRecord) == kCrewVesselRecordBytes);
static_assert(offsetof(CrewVesselRecord, age) == 80 &&
              offsetof(CrewVesselRecord, ejectMark) == 100);

// The module-wide buffer that launches fill and the scan reads transfers into.
extern CrewVesselRecord recordBuffer;

void PackRecord(const CrewVesselRecord& r, uint8_t out[kCrewVesselRecordBytes]);
void UnpackRecord(const uint8_t in[kCrewVesselRecordBytes], CrewVesselRecord& r);

// Writes r whole to a simulator path; false when the file cannot be written.
bool WriteRecordFile(const char* simPath, const CrewVesselRecord& r);
// Reads a whole record; false (r untouched) when the file is missing or short.
bool ReadRecordFile(const char* simPath, CrewVesselRecord& r);
