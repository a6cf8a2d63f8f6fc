/*
 * Checks that saturatingAdd takes 64-bit operands and clamps their sum to the range of int.
 */
#include <gtest/gtest.h>

#include "engine/base/numbers.h"

namespace ember {
namespace {

TEST(Numbers, ASaturatingSumStopsAtTheNearerEndOfIntsRange) {
    constexpr int most = std::numeric_limits<int>::max();
    constexpr int least = std::numeric_limits<int>::min();
    constexpr std::int64_t far = std::numeric_limits<std::int64_t>::max();
    struct Case {
        std::int64_t a, b;
        int sum;
    };
    // The lowest int is widened before it is negated, since its negation does not fit an int. The
    // cases with far would overflow even 64 bits, so a plain sum clamped afterwards is not enough.
    const Case cases[] = {
        {2, 3, 5},
        {most, 1, most},
        {most - 10, 25, most},
        {most, most, most},
        {least, -1, least},
        {least, -std::int64_t{least}, 0},  // subtracting the lowest int
        {most, -std::int64_t{least}, most},
        {std::int64_t{most} + most, least, most - 1},  // parts of a balance, added in 64 bits first
        {far, far, most},
        {-far - 1, -far - 1, least},
        {far, -far, 0},
    };
    for (const Case& test : cases) EXPECT_EQ(saturatingAdd(test.a, test.b), test.sum) << test.a << " + " << test.b;
}

}  // namespace
}  // namespace ember
