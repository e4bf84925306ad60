/*
 * Draws from a list of weighted prizes until none is left, and reads the angle on which a turn
 * ends back as a slot. The draw and the angle sums are static calls, so no window is needed. A
 * seeded Random makes every run repeatable.
 */
#include "platform/Random.h"
#include "screens/rewards/DlgLottery.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace dl {
namespace {

// Slot numbers start at 1: the weight at index 1 belongs to slot 2.
std::vector<WheelPrize> wheel(std::vector<double> weights) {
    std::vector<WheelPrize> rows;
    for (std::size_t i = 0; i < weights.size(); ++i)
        rows.push_back({static_cast<int>(i) + 1, {1, 100, 0}, weights[i]});
    return rows;
}

TEST(PrizeWheel, EightDrawsWinEightDifferentSlotsAlsoWhenTheWeightsDoNotAddUpToOne) {
    for (auto weights : {std::vector{.005, .29, .25, .09, .155, .1, .06, .05},    // adds up to 1
                         std::vector{.001, .2, .2, .254, .13, .08, .05, .135}}) { // adds up to 1.05
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            Random random(seed);
            auto rows = wheel(weights);
            std::set<int> won;
            // GenResults takes the drawn row out of the list, so eight draws empty it and cannot
            // repeat a slot.
            for (int spin = 0; spin < DlgLottery::kSlots; ++spin)
                won.insert(DlgLottery::GenResults(rows, random));
            EXPECT_EQ(won.size(), 8u);
            EXPECT_TRUE(rows.empty());
        }
    }
}

TEST(PrizeWheel, AWeightlessSlotIsNeverDrawnWhileOthersRemain) {
    Random random(7);
    for (int i = 0; i < 200; ++i) {
        auto rows = wheel({0, 1, 0});
        EXPECT_EQ(DlgLottery::GenResults(rows, random), 2);
    }
}

TEST(PrizeWheel, TheTurnEndsWithTheDrawnSlotUnderThePointer) {
    for (double start : {0.0, 12.5, 90.0, 359.0})
        for (int slot = 1; slot <= DlgLottery::kSlots; ++slot) {
            // Slot 3 from a start of 12.5 must end at 45 * 2 = 90, after at least 17640 degrees,
            // or 49 full turns.
            const double end = std::fmod(start + DlgLottery::turnDistance(start, slot), 360);
            EXPECT_DOUBLE_EQ(end, 45.0 * (slot - 1)) << start << " " << slot;
            EXPECT_GE(DlgLottery::turnDistance(start, slot), 17640);
            // A little past the rest angle still lies in the slot's own sector.
            EXPECT_EQ(DlgLottery::sliceAt(end + 10), slot);
        }
    EXPECT_EQ(DlgLottery::sliceAt(22.5), 0); // sector edges belong to no slot
    // The first slot's sector wraps round zero.
    EXPECT_EQ(DlgLottery::sliceAt(340), 1);
}

} // namespace
} // namespace dl
