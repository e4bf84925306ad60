/*
 * Tests three pieces of the menu's display: the countdown text, the stage type derived from a
 * record and the paired bars that animate a gun's values. The first two are plain functions run
 * over tables of cases. The bar tests step a real Engine by hand, so each expected percentage
 * belongs to a known frame count.
 */
#include "engine/Engine.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "engine/widget/ProgressBar.h"
#include "screens/menu/DlgMenu.h"
#include "screens/menu/MapMarker.h"
#include "ui/GunStatBars.h"

#include <gtest/gtest.h>

namespace dl::test {
namespace {

TEST(TankCountdown, ShowsHoursMinutesAndSecondsLeft) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {36000, "10:00:00"}, {35999, "09:59:59"}, {3661, "01:01:01"}, {59, "00:00:59"}, {0, "00:00:00"}};
    for (auto [remaining, text] : cases)
        EXPECT_EQ(DlgMenu::countdownText(remaining), text) << remaining;
}

TEST(StageType, FollowsRaidTypeAndWinMode) {
    struct Case {
        std::optional<RaidType> raid;
        WinMode win;
        int type;
    };
    // On Normal raids the win mode decides: Kills gives 1, Survival and Bosses give 2. Bosses on a
    // Boss raid gives 3 instead, and a Kills record without a raid type counts as Normal.
    const Case cases[] = {{RaidType::Normal, WinMode::Kills, 1},  {RaidType::Normal, WinMode::Survival, 2},
                          {RaidType::Normal, WinMode::Bosses, 2}, {RaidType::Boss, WinMode::Bosses, 3},
                          {RaidType::Bonus, WinMode::Kills, 4},   {std::nullopt, WinMode::Kills, 1},
                          {RaidType::Endless, WinMode::Kills, 0}};
    for (const Case& c : cases) {
        StageRecord r;
        r.raidType = c.raid;
        r.winMode = c.win;
        EXPECT_EQ(stageType(r), c.type);
    }
}

struct StatBarsTest : ::testing::Test {
    // Declared first and so destroyed last, after the bars and the scene nodes made with its
    // assets.
    Engine engine{DL_ASSETS_DIR, nullptr};
    std::shared_ptr<Node> scene = Node::create();
    std::array<GunStatBars::Pair, 4> pairs;
    std::unique_ptr<GunStatBars> bars;

    StatBarsTest() {
        engine.runScene(scene);
        for (auto& p : pairs) {
            p.first = ProgressBar::create(engine.assets(), "CUI/kit/bar_fill_green.png");
            p.second = ProgressBar::create(engine.assets(), "CUI/kit/bar_fill_amber.png");
            scene->addChild(p.second);
            scene->addChild(p.first);
        }
        bars = std::make_unique<GunStatBars>(engine.service<ParticleFactory>(), pairs, scene, true);
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i)
            engine.step();
    }
};

TEST_F(StatBarsTest, FirstBarsFillAPointAFrameThenTheSecondBarsFollow) {
    bars->zero();
    bars->run({30, 0, 5, 99, 0, 0}, {40, 0, 5, 99, 0, 0});
    steps(10);
    EXPECT_EQ(pairs[0].first->percent(), 10);
    EXPECT_TRUE(bars->fire(0).visible());
    EXPECT_EQ(pairs[0].second->percent(), 0);
    // A value of 0 is done on its first frame, its fire out again.
    EXPECT_EQ(pairs[1].first->percent(), 0);
    EXPECT_FALSE(bars->fire(1).visible());
    // Frame 35 in total: the first bar needed 30 frames to reach 30, its fire is out, and only
    // then has the second bar left 0.
    steps(25);
    EXPECT_EQ(pairs[0].first->percent(), 30);
    EXPECT_FALSE(bars->fire(0).visible());
    EXPECT_GT(pairs[0].second->percent(), 0);
    steps(60);
    EXPECT_EQ(pairs[0].second->percent(), 40);
    EXPECT_EQ(pairs[2].second->percent(), 5);
    // This makes 215 frames, more than the 198 that two bars of 99 would need one after the other
    // at a point a frame.
    steps(120);
    EXPECT_EQ(pairs[3].first->percent(), 99);
    EXPECT_EQ(pairs[3].second->percent(), 99);
}

TEST_F(StatBarsTest, RunningAgainRestartsTheFirstBarsFromNothing) {
    bars->zero();
    bars->run({50, 50, 50, 50, 0, 0}, {60, 60, 60, 60, 0, 0});
    steps(20);
    // The first run is cut off after 20 frames. The single step after the restart must read 1 and
    // not 21, which shows that no progress of the old run is carried over.
    bars->zero();
    bars->run({50, 50, 50, 50, 0, 0}, {60, 60, 60, 60, 0, 0});
    steps(1);
    EXPECT_EQ(pairs[0].first->percent(), 1);
    EXPECT_EQ(pairs[0].second->percent(), 0);
    steps(200);
    EXPECT_EQ(pairs[0].first->percent(), 50);
    EXPECT_EQ(pairs[0].second->percent(), 60);
}

} // namespace
} // namespace dl::test
