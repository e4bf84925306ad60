#include "battle/monster/MonsterRules.h"
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace dl {
namespace {

TEST(MonsterRules, DepthScaleFollowsTheLineAndSurvivesRowsAtOneHeight) {
    ScaleRow spawn{600, 0.2}, attack{400, 1.0};
    EXPECT_DOUBLE_EQ(depthScale(spawn, attack, 600), 0.2);
    EXPECT_DOUBLE_EQ(depthScale(spawn, attack, 500), 0.6);
    EXPECT_DOUBLE_EQ(depthScale(spawn, attack, 300), 1.4); // extended beyond the attack row
    // A monster spawned on its attack row: the attack scale, not a division by zero.
    EXPECT_DOUBLE_EQ(depthScale({450, 0.3}, {450, 0.8}, 450), 0.8);
    EXPECT_DOUBLE_EQ(depthScale({450, 0.3}, {450, 0.8}, 200), 0.8);
}

TEST(MonsterRules, AStraightWalkDoublesItsStepsTowardTheAttackPosition) {
    Random random(3);
    // dy = 80: n = 4 points at 1/16, 1/8, 1/4, 1/2 of the way.
    auto path = walkPath({1000, 600}, {1000, 520}, 0, false, random);
    std::vector<Point> expected{{1000, 600}, {1000, 595}, {1000, 590}, {1000, 580}, {1000, 560}, {1000, 520}};
    EXPECT_EQ(path, expected);
}

TEST(MonsterRules, ShortOrBackwardWalksGoStraightToTheAttackPosition) {
    Random random(3);
    struct Case {
        Point start, attack;
        bool teleporter;
    } cases[] = {{{0, 519}, {0, 500}, false}, {{0, 480}, {0, 500}, false}, {{0, 599}, {0, 500}, true}};
    for (const auto& c : cases) {
        auto path = walkPath(c.start, c.attack, 200, c.teleporter, random);
        EXPECT_EQ(path, (std::vector<Point>{c.start, c.attack}));
    }
}

TEST(MonsterRules, AZigZagWalkAlternatesSidesAndThenGoesStraightAhead) {
    Random random(11);
    auto path = walkPath({1000, 540}, {1000, 500}, 200, false, random); // n = 2
    ASSERT_EQ(path.size(), 6u);
    // i = 1 at f = 1/4, i = 2 at f = 1/2 with the sign turned: both land on one side only if the draws
    // differ.
    EXPECT_DOUBLE_EQ(std::abs(path[1].x - 1000), 50);
    EXPECT_DOUBLE_EQ(path[1].y, 530);
    EXPECT_EQ(path[2], (Point{path[1].x, 528}));
    EXPECT_DOUBLE_EQ(std::abs(path[3].x - 1000), 100);
    EXPECT_EQ(path[4], (Point{path[3].x, 516}));
    auto teleport = walkPath({1000, 800}, {1000, 500}, 200, true, random);
    EXPECT_EQ(teleport.size(), 2u + 3u); // no straight-ahead points
}

TEST(MonsterRules, ReversedRangesAndChancesIncludeBothEnds) {
    Random random(5);
    std::set<std::int64_t> seen;
    for (int i = 0; i < 400; ++i)
        seen.insert(rollBetween(random, 3, -2));
    EXPECT_EQ(seen, (std::set<std::int64_t>{-2, -1, 0, 1, 2, 3}));
    int met = 0;
    for (int i = 0; i < 10100; ++i)
        met += rollChance(random, 0) ? 1 : 0; // only the draw 0
    EXPECT_GT(met, 40);
    EXPECT_LT(met, 200);
    EXPECT_FALSE(rollCritical(random, std::nullopt));
}

TEST(MonsterRules, TeleporterPaysAtMostOnceAHurtAndARecordOfZeroPaysNothing) {
    DamagePayout payout;
    // Blood left after each hurt, and whether that hurt pays: a hit past four steps pays once, and the hurts
    // after it pay the steps it passed, one each, until the damage taken is paid for.
    const std::pair<double, bool> hurts[] = {{950, false}, {850, true}, {500, true},  {500, true},
                                             {500, true},  {500, true}, {500, false}, {390, true}};
    for (auto [blood, pays] : hurts)
        EXPECT_EQ(payout.payoutDue(1000, blood, 100), pays) << blood;
    DamagePayout none;
    EXPECT_FALSE(none.payoutDue(1000, 0, 0));
}

TEST(MonsterRules, RingPlacesAreDistinctAndCappedByTheCandidates) {
    Random random(9);
    auto three = drawRingPlaces(5, 3, random);
    EXPECT_EQ(three.size(), 3u);
    EXPECT_EQ(std::set<std::size_t>(three.begin(), three.end()).size(), 3u);
    EXPECT_EQ(drawRingPlaces(2, 3, random).size(), 2u);
    EXPECT_TRUE(drawRingPlaces(0, 3, random).empty());
}

TEST(MonsterRules, ADiveStraightDownKeepsItsX) {
    EXPECT_EQ(diveTarget({1000, 900}, {1000, 600}, 2), (Point{1000, 598}));
    Point slanted = diveTarget({900, 900}, {1000, 600}, 2);
    EXPECT_DOUBLE_EQ(slanted.x, 1000 - 300.0 / -100.0 * 2);
    EXPECT_DOUBLE_EQ(slanted.y, 598);
}

} // namespace
} // namespace dl
