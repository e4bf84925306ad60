/*
 * Checks the arithmetic behind supply flights, box hits, yields and train speed by calling the
 * rule functions directly, with no battle or clock.
 */
#include "battle/item/SupplyRules.h"

#include <gtest/gtest.h>

namespace dl {
namespace {

TEST(SupplyRules, ComponentsSnapWithinTwoStepsOfTheTarget) {
    struct Case {
        double current, step, target, expected;
    } cases[] = {{100, 5, 100, 100}, {100, 5, 120, 105}, {111, 5, 120, 120}, {-95, -5, -100, -100}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(stepToward(c.current, c.step, c.target), c.expected) << c.current;
}

TEST(SupplyRules, ALegEndsWhenEveryComponentHasArrived) {
    FlightState from{0, 500, 10, 300, 2}, to{300, 500, 10, 700, 1};
    // The leg is 500 long, so x gets 300/500 of 10 and h gets 400/500.
    FlightState step = legStep(from, to, 5); // 10 units a frame along (300, 400)
    EXPECT_DOUBLE_EQ(step.x, 6);
    EXPECT_DOUBLE_EQ(step.h, 8);
    int frames = 0;
    while (!advanceLeg(from, step, to) && frames < 1000)
        ++frames;
    EXPECT_EQ(frames, 49); // 50 steps of 10, the last a snap from within two steps
    // A leg of no length must give a zero step, not a division by zero.
    EXPECT_DOUBLE_EQ(legStep(to, to, 5).x, 0);
}

TEST(SupplyRules, APointInBothOutlinesHitsTheCrate) {
    Polygon square{{-50, -50}, {50, -50}, {50, 50}, {-50, 50}};
    EXPECT_EQ(boxHit(&square, {0, 0}, &square, {0, 0}), BoxHit::Crate);
    EXPECT_EQ(boxHit(&square, {0, 200}, &square, {0, 0}), BoxHit::Parachute);
    EXPECT_EQ(boxHit(&square, {0, 200}, &square, {0, 200}), BoxHit::None);
    EXPECT_EQ(boxHit(nullptr, {0, 0}, nullptr, {0, 0}), BoxHit::None);
}

TEST(SupplyRules, YieldRowsAreTakenByTheFirstThresholdReached) {
    // Rows are tried in order, so thresholds must rise. A roll above the last one yields nothing.
    std::vector<YieldRow> rows{{95, YieldKind::Gold, 20, {}}, {100, YieldKind::Diamonds, 1, {}}};
    EXPECT_EQ(yieldRowFor(rows, 0)->kind, YieldKind::Gold);
    EXPECT_EQ(yieldRowFor(rows, 95)->kind, YieldKind::Gold);
    EXPECT_EQ(yieldRowFor(rows, 96)->kind, YieldKind::Diamonds);
    std::vector<YieldRow> half{{50, YieldKind::Gold, 20, {}}};
    EXPECT_EQ(yieldRowFor(half, 51), nullptr);
}

TEST(SupplyRules, BreakingCarsSlowsTheTrainDownToOneCarsShare) {
    double factor = 1;
    // Each loss multiplies by 1 - 1/5; the eighth would give 0.168 and is held at 1/5.
    const double expected[] = {0.8, 0.64, 0.512, 0.4096, 0.32768, 0.262144, 0.2097152, 0.2};
    for (double e : expected) {
        factor = slowedTrainSpeed(factor, 5);
        EXPECT_NEAR(factor, e, 1e-12);
    }
}

} // namespace
} // namespace dl
