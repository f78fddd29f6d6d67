// The host's one reader and writer of numbers: what it refuses, and that what
// it writes reads back as the same value.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "core/Numbers.h"

namespace {

// Without a third argument the limit is 1e15, and the limit itself is still read. The whole word
// must be the number: a trailing letter or a second number refuses it.
TEST(Numbers, ReadsOnlyWholeFiniteWordsWithinTheLimit) {
    struct Case {
        const char* word;
        bool read;
        double value;
    } cases[] = {
        {"12.5", true, 12.5}, {"-0.25", true, -0.25},     {"+3", true, 3},
        {"1e15", true, 1e15}, {"1.0000001e15", false, 0}, {"-1e308", false, 0},
        {"nan", false, 0},    {"inf", false, 0},          {"-INF", false, 0},
        {"", false, 0},       {"12.5x", false, 0},        {"1 2", false, 0},
    };
    for (const Case& c : cases) {
        // The -7 shows that a refused word leaves the output as it was, so a caller can put its
        // default there beforehand.
        double out = -7;
        EXPECT_EQ(host::ReadNumber(c.word, out), c.read) << c.word;
        EXPECT_EQ(out, c.read ? c.value : -7) << c.word;
    }
    double out = 0;
    // The limit applies to the magnitude, so it bounds negative numbers too, and -299.5 lies
    // exactly on it.
    EXPECT_FALSE(host::ReadNumber("300", out, 299.5));
    EXPECT_TRUE(host::ReadNumber("-299.5", out, 299.5));
}

// Both ends of the range are included. The twenty-digit word does not fit in 64 bits either and
// must be refused, not wrapped into the range.
TEST(Numbers, ReadsIntegersWithinTheirRangeWithoutWrapping) {
    struct Case {
        const char* word;
        bool read;
        int64_t value;
    } cases[] = {
        {"0", true, 0},
        {"+17", true, 17},
        {"2147483647", true, 2147483647},
        {"2147483648", false, 0},
        {"-1", false, 0},
        {"1.5", false, 0},
        {"99999999999999999999", false, 0},
        {"", false, 0},
    };
    for (const Case& c : cases) {
        int64_t out = -7;
        EXPECT_EQ(host::ReadInteger(c.word, 0, 2147483647, out), c.read) << c.word;
        EXPECT_EQ(out, c.read ? c.value : -7) << c.word;
    }
}

TEST(Numbers, WrittenNumbersAreWholeAndReadBackTheSame) {
    // The fixed form of the largest double has over 300 digits: none is cut.
    const std::string huge = host::FormatFixed(DBL_MAX, 3);
    // 309 digits before the point, then the point and three decimals.
    EXPECT_EQ(huge.size(), 309u + 4u);
    EXPECT_EQ(huge.substr(huge.size() - 4), ".000");
    EXPECT_EQ(host::FormatFixed(-0.00001, 4), "-0.0000");
    for (double x : {0.1, 1.0 / 3, -6371010.123456789, 5e-324, DBL_MAX, 51544.5}) {
        double back = 0;
        // DBL_MAX is passed as the limit because the default of 1e15 would refuse the largest
        // value here.
        ASSERT_TRUE(host::ReadNumber(host::FormatShortest(x), back, DBL_MAX)) << x;
        EXPECT_EQ(back, x);
    }
    EXPECT_EQ(host::FormatShortest(0.1), "0.1");
}

}  // namespace
