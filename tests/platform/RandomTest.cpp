/*
 * Checks that a seed alone fixes a generator's sequence, that generators share no state, and that
 * ranged and fractional draws keep to their bounds.
 */
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace dl {
namespace {

TEST(Random, SameSeedSameNumbersAndInstancesAreIndependent) {
    Random a(42), b(42), c(43);
    std::vector<std::uint64_t> first, second;
    for (int i = 0; i < 100; ++i) {
        first.push_back(a.next());
        c.next(); // drawing from another generator changes nothing here
        second.push_back(b.next());
    }
    EXPECT_EQ(first, second);
    Random d(43);
    EXPECT_NE(d.next(), Random(42).next());
    a.reseed(42);
    EXPECT_EQ(a.next(), first[0]);
}

TEST(Random, RangesIncludeBothEndsEvenly) {
    Random r(7);
    std::map<std::int64_t, int> counts;
    for (int i = 0; i < 60000; ++i)
        ++counts[r.range(1, 6)];
    ASSERT_EQ(counts.size(), 6u);
    EXPECT_EQ(counts.begin()->first, 1);
    EXPECT_EQ(counts.rbegin()->first, 6);
    // 60000 draws over six faces give about 10000 a face with a standard deviation near 91, so a
    // slack of 500 is over five deviations. The fixed seed makes the outcome repeatable.
    for (auto [value, n] : counts)
        EXPECT_NEAR(n, 10000, 500) << value;
    EXPECT_EQ(r.range(5, 5), 5);
    EXPECT_THROW(r.range(6, 1), std::invalid_argument);
    for (int i = 0; i < 1000; ++i) {
        double u = r.uniform();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
    }
}

} // namespace
} // namespace dl
