#include "platform/LeadingSilence.h"

#include <gtest/gtest.h>

#include <vector>

namespace dl {
namespace {

TEST(LeadingSilenceTest, CountsQuietFramesBeforeTheFirstLoudSampleOnAnyChannel) {
    struct Case {
        std::vector<std::int16_t> samples;
        int channels;
        std::size_t maxFrames;
        std::size_t expected;
    };
    const std::vector<Case> cases = {
        {{0, 0, 3, -2, 0, 900, 800, 0}, 2, 100, 2}, // the right channel speaks first, in frame 2
        {{-70, 0, 0, 0}, 2, 100, 0},                // loud at once
        {{0, 0, 0, 0, 0, 0, 5000, 0}, 1, 4, 4},     // capped: never trims more than asked
        {{0, 10, -10, 20}, 1, 100, 0},              // never loud: nothing to trim
        {{}, 2, 100, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(leadingSilentFrames(c.samples, c.channels, 64, c.maxFrames), c.expected);
}

} // namespace
} // namespace dl
