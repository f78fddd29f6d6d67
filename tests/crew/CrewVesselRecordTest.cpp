// The crew vessel record's file form: 104 bytes, fields at their offsets,
// integers little-endian; a short file is no record.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "CrewFixture.h"
#include "CrewVesselRecord.h"

namespace {

TEST(CrewVesselRecord, IsWrittenByteExactAndReadBack) {
    // The simulator makes its temporary directory the current one, so the relative record paths
    // below resolve inside it.
    crewtest::CrewSim sim;
    CrewVesselRecord r{};
    std::strcpy(r.text, "Kvor_Capt-John Smith");
    std::strcpy(r.mesh, "kvor/kvorp");
    r.age = 41;
    r.pulse = 60;
    r.param = 100;
    r.weight = 75;
    r.zero = 0;
    r.ejectMark = 1;
    ASSERT_TRUE(WriteRecordFile("config\\Kvortmp.cfg", r));

    // Written as "config\\" but found under "Config/": the record functions must map backslashes
    // and letter case to the real directory.
    std::string bytes = crewtest::ReadFile("Config/Kvortmp.cfg");
    ASSERT_EQ(bytes.size(), 104u);
    EXPECT_EQ(std::string(bytes.c_str()), "Kvor_Capt-John Smith");
    EXPECT_EQ(std::string(bytes.c_str() + 40), "kvor/kvorp");
    // Six four-byte integers follow the two 40-byte texts, so they start at 80 and end at 104.
    const unsigned char expected[24] = {41, 0, 0, 0, 60, 0, 0, 0, 100, 0, 0, 0,
                                        75, 0, 0, 0, 0,  0, 0, 0, 1,   0, 0, 0};
    EXPECT_EQ(std::memcmp(bytes.data() + 80, expected, sizeof expected), 0);

    CrewVesselRecord back{};
    ASSERT_TRUE(ReadRecordFile("config\\KVORTMP.cfg", back));
    // Comparing whole structs works because both start zeroed, which leaves the bytes behind each
    // text's terminator equal.
    EXPECT_EQ(std::memcmp(&back, &r, sizeof r), 0);
}

TEST(CrewVesselRecord, NegativeAndLargeNumbersKeepTheirBytes) {
    CrewVesselRecord r{};
    r.age = -2;
    r.weight = 0x01020304;
    uint8_t bytes[104];
    PackRecord(r, bytes);
    // -2 is 0xFFFFFFFE, so its low byte FE comes first and the sign fills up to byte 83.
    EXPECT_EQ(bytes[80], 0xFE);
    EXPECT_EQ(bytes[83], 0xFF);
    // The weight is the fourth integer: 80 + 3 * 4 = 92.
    EXPECT_EQ(bytes[92], 0x04);
    EXPECT_EQ(bytes[95], 0x01);
    CrewVesselRecord back{};
    UnpackRecord(bytes, back);
    EXPECT_EQ(back.age, -2);
    EXPECT_EQ(back.weight, 0x01020304);
}

TEST(CrewVesselRecord, AShortOrMissingFileIsNoRecord) {
    crewtest::CrewSim sim;
    CrewVesselRecord r{};
    r.age = 7;
    EXPECT_FALSE(ReadRecordFile("config\\KvortmpT.cfg", r));
    // One byte less than a whole record, the closest a short file can come.
    sim.Write("Config/KvortmpT.cfg", std::string(103, 'x'));
    EXPECT_FALSE(ReadRecordFile("config\\KvortmpT.cfg", r));
    EXPECT_EQ(r.age, 7);  // untouched
}

}  // namespace
