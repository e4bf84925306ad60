// What the display tells the guide during a battle: each event at its moment and only then, so that the
// battle lessons start and move on where the player does what they teach.
#include "StageUnderWay.h"

#include "battle/Battle.h"
#include "player/PropManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <tuple>

namespace dl {
namespace {

using Event = std::tuple<int, std::optional<int>, std::optional<int>>;

struct HudLessons : StageUnderWay {
    HudLessons() {
        // The events are kept here instead of reaching the guide, whose lessons would hold the battle.
        game.ui().services().guideEvent = [this](int module, std::optional<int> id, std::optional<int> step,
                                                 bool) {
            events.emplace_back(module, id, step);
            reserveAtEvent = gun().AllBullets;
        };
    }
    Hero& gun() { return *game.battle().controller().get_hero(); }
    Node& button(const char* name) { return *game.windowView(WindowId::Hud)->findByName(name); }
    long count(const Event& e) const { return std::count(events.begin(), events.end(), e); }

    std::vector<Event> events;
    int reserveAtEvent = -1;
};

TEST(HudGuideEvents, TheLowClipAsksForTheAmmunitionLessonOnceForAsLongAsTheDisplayLives) {
    HudLessons stage;
    const Event lowClip{1, 2, std::nullopt};
    stage.gun().Bullets = 10;
    stage.frames(2);
    EXPECT_EQ(stage.count(lowClip), 0);
    stage.gun().Bullets = 9;
    stage.frames(2);
    stage.gun().Bullets = 3;
    stage.frames(2);
    EXPECT_EQ(stage.count(lowClip), 1);
    // The next stage runs on the same display: the lesson is not asked for again.
    stage.game.ui().hide_window(WindowId::Hud);
    stage.start(3);
    stage.gun().Bullets = 3;
    stage.frames(2);
    EXPECT_EQ(stage.count(lowClip), 1);
}

TEST(HudGuideEvents, TheClockAtHalfAMinuteAsksForTheGrenadeHintOnEveryRefreshOfThatSecond) {
    HudLessons stage;
    const Event halfMinute{1, 3, 8};
    auto& clock = stage.game.battle().scene().clock();
    clock.m_fubenTime = 29;
    stage.frames(3);
    EXPECT_EQ(stage.count(halfMinute), 0);
    clock.m_fubenTime = 30;
    stage.frames(3);
    EXPECT_GE(stage.count(halfMinute), 3);
}

TEST(HudGuideEvents, ABuyWithGoldOnHandAndAReloadAfterTheDryPurchaseMoveTheLessonOn) {
    HudLessons stage;
    stage.game.props().SaveProp_str("Label_Money", 100000.0);
    stage.tap(stage.button("Button_Buttle"));
    EXPECT_EQ(stage.count({1, 2, 2}), 1);
    // Dry: the reload buys three magazines first, then tells the guide.
    stage.frames(48);
    stage.gun().Bullets = stage.gun().AllBullets = 0;
    stage.frames(2);
    stage.tap(stage.button("Button_ReloadBullet"));
    ASSERT_EQ(stage.count({1, 2, 3}), 1);
    EXPECT_EQ(stage.events.back(), Event(1, 2, 3));
    EXPECT_EQ(stage.reserveAtEvent, 3 * stage.gun().bulletPack);
}

TEST(HudGuideEvents, AThrownGrenadeSendsBothGrenadeStepsAndTheOfferForNoneSendsNeither) {
    HudLessons stage;
    auto& combat = stage.game.battle().controller().combat();
    combat.setboom(2);
    stage.frames(2);
    stage.tap(stage.button("Button_Boom"));
    ASSERT_GE(stage.events.size(), 2u);
    EXPECT_EQ(stage.events[stage.events.size() - 2], Event(1, 3, 7));
    EXPECT_EQ(stage.events.back(), Event(1, 3, 9));
    stage.frames(48);
    combat.setboom(0);
    stage.frames(2);
    stage.events.clear();
    stage.tap(stage.button("Button_Boom"));
    EXPECT_TRUE(stage.game.windowShown(19));
    EXPECT_EQ(stage.count({1, 3, 7}), 0);
}

} // namespace
} // namespace dl
