/*
 * Checks the row order, the settling of a drag and the group names of the achievement list through
 * static functions, without building the window.
 */
#include "screens/rewards/DlgAchievement.h"

#include <gtest/gtest.h>

namespace dl {
namespace {

TEST(AchievementList, WaitingRowsLeadLatestFirstAndTheRestFollowInIdOrder) {
    std::vector<bool> pending(DlgAchievement::kRows, false);
    pending[2] = pending[9] = true; // ids 3 and 10
    std::vector<int> order = DlgAchievement::order(pending);
    ASSERT_EQ(order.size(), 40u);
    EXPECT_EQ((std::vector<int>(order.begin(), order.begin() + 6)), (std::vector<int>{10, 3, 1, 2, 4, 5}));
    // Ids 10 and 3 have moved to the front and the others closed up behind them, so from index 10
    // on the ids are in step again.
    EXPECT_EQ(order[10], 11);
    pending[9] = false; // 10 claimed
    order = DlgAchievement::order(pending);
    EXPECT_EQ((std::vector<int>(order.begin(), order.begin() + 4)), (std::vector<int>{3, 1, 2, 4}));
    EXPECT_EQ(order.back(), 40);
}

TEST(AchievementList, ADragSettlesOnAWholeRowAndNamesItsGroup) {
    // One row step in percent, about 2.70. Dragging from 0 to 5.0 leaves 2.30 past the first row,
    // more than a quarter step of 0.68, and so settles on 2w.
    const double w = 100.0 / 37;
    struct Case {
        double q, start, settled;
    };
    // Forward, a remainder over a quarter row goes on to the next row; backward it always falls back.
    for (const Case& c : {Case{5.0, 0, 2 * w}, Case{5.0, 10, w}, Case{w + 0.5, 0, w}, Case{0, 3, 0},
                          Case{-4, 0, -4}, Case{100, 0, 100}})
        EXPECT_NEAR(DlgAchievement::snap(c.q, c.start), c.settled, 1e-9) << c.q << " from " << c.start;
    const std::pair<double, const char*> groups[] = {{0, "武器"},    {21.5, "武器"}, {21.6, "击杀"},
                                                     {59.4, "技巧"}, {91.8, "道具"}, {-1, "道具"}};
    for (auto [q, name] : groups)
        EXPECT_EQ(DlgAchievement::category(q), name) << q;
}

} // namespace
} // namespace dl
