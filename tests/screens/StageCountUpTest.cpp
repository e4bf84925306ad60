/*
 * Runs the end-of-stage count to its end and checks the totals, the level and the experience bar.
 * Each case builds a StageCountUp, ticks it until it reports that it is done, and only then reads
 * it.
 */
#include "screens/stage/StageCountUp.h"

#include <gtest/gtest.h>

namespace dl {

namespace {

int ticksToFinish(StageCountUp& count) {
    int ticks = 0;
    // The tick that returns false is not counted.
    while (count.tick())
        ++ticks;
    return ticks;
}

} // namespace

TEST(StageCountUp, EveryCounterEndsOnItsExactTotal) {
    // 7 kills count in halves; 333 shots in hundredths, which rounding would carry one step too far.
    StageCountUp count({333, 101, 7, 0, 7}, 0, 250, 1, 30, [](int) { return 1000.0; });
    const int ticks = ticksToFinish(count);
    EXPECT_EQ(count.stat(0).counted, 333);
    EXPECT_EQ(count.stat(1).counted, 101);
    EXPECT_EQ(count.stat(2).counted, 7);
    EXPECT_EQ(count.stat(3).counted, 0);
    EXPECT_EQ(count.experience().counted, 250);
    EXPECT_LE(ticks, 101);
    EXPECT_FALSE(count.levelled());
}

TEST(StageCountUp, ExperienceRaisesSeveralLevelsButNotPastTheLast) {
    // 50 + 300 makes 350; three levels at 100 each leave 50 at level 4.
    StageCountUp several({0, 0, 0, 0, 0}, 50, 300, 1, 30, [](int) { return 100.0; });
    ticksToFinish(several);
    EXPECT_EQ(several.level(), 4);
    EXPECT_NEAR(several.experience().counted, 50, 1e-9);

    // Only one level is left to gain, so the surplus just fills the bar.
    StageCountUp last({0, 0, 0, 0, 0}, 90, 500, 29, 30, [](int) { return 100.0; });
    ticksToFinish(last);
    EXPECT_EQ(last.level(), 30);
    EXPECT_EQ(last.barPercent(), 100);
}

} // namespace dl
