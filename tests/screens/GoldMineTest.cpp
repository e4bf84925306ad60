/*
 * Checks digGold against a hand-written mine record, where a single roll selects both the amount
 * and the multiplier, and the level sum scales their product.
 */
#include "data/RewardTables.h"
#include "screens/rewards/DlgGoldStone.h"

#include <gtest/gtest.h>

namespace dl {
namespace {

GoldMineRecord shippedMine() {
    GoldMineRecord m;
    m.winNum = 5;
    m.freeGoldNum = {{200, .5}, {250, .29}, {300, .1}, {350, .05}, {400, .03}, {450, .02}, {500, .01}};
    m.freeCritProbability = {{1, .85}, {2, .1}, {3, .05}};
    m.paygoldNum = {{400, .49}, {450, .3}, {500, .1}, {550, .05}, {600, .03}, {650, .01}};
    m.payCritProbability = {{1, .7}, {2, .2}, {3, .09}, {4, .01}};
    return m;
}

TEST(GoldMine, OneRollPicksAmountAndMultiplierWithRunningSumsInDoubles) {
    const GoldMineRecord mine = shippedMine();
    struct Case {
        bool paid;
        int k;
        double gold;
    };
    // Level 10 with checkpoint 1: the level sum is 11.
    for (const Case& c :
         {Case{false, 30, 2200}, Case{false, 97, 13200}, Case{false, 100, 2200}, Case{false, 78, 250 * 11},
          Case{false, 79, 300 * 11}, Case{false, 99, 450 * 11 * 3}, Case{true, 98, 650 * 11 * 3},
          Case{true, 99, 17600}, Case{true, 100, 4400}, Case{true, 48, 400 * 11}, Case{true, 49, 450 * 11}})
        EXPECT_DOUBLE_EQ(DlgGoldStone::digGold(mine, c.paid, c.k / 100.0, 11), c.gold)
            << (c.paid ? "paid" : "free") << " k=" << c.k;
}

} // namespace
} // namespace dl
