/*
 * Plays short scenes on the full battle fixture and checks the rules of scrolling, waves,
 * shooting, combos, armour, the target bar, held fire and the end of a stage. Each test builds its
 * own battle, sets up player data before start() where the stage has to see it, and then drives
 * the controller directly or through input events. Time passes only in seconds(), so calls made
 * one after another fall in the same frame. Outcomes are read from the controller's counters, the
 * clock and the dummies.
 */
#include "BattleFixture.h"

#include "engine/scene/Node.h"

#include <gtest/gtest.h>

namespace dl::test {
namespace {

TEST(BattleTest, DragMovesTheMapAgainstTheFingerAndStopsAtTheEdges) {
    BattleFixture b;
    b.start(1);
    auto& scene = b.scene();
    scene.setSensitivity(2);
    scene.placeLayers({568, 320});
    // One full touch with a single move: the finger goes down at one point, jumps to the other and
    // lifts there. The event is reused, so the lift carries the last position.
    auto drag = [&](Vec2 from, Vec2 to) {
        InputEvent e{.type = InputType::TouchBegan, .touch = 1, .position = from};
        b.engine.handle(e);
        e.type = InputType::TouchMoved;
        e.position = to;
        b.engine.handle(e);
        e.type = InputType::TouchEnded;
        b.engine.handle(e);
    };
    drag({300, 300}, {310, 300});
    // At sensitivity 2 a finger moving 10 right shifts the map 20 left: 568 - 20 = 548.
    EXPECT_FLOAT_EQ(scene.sence3()->position().x, 548);
    drag({300, 300}, {-3000, 3000});
    // Unclamped, x would be 548 + 2 * 3300 = 7148 and y 320 - 2 * 2700 = -5080; both stop at the
    // edge of the map instead.
    EXPECT_EQ(scene.sence3()->position(), (Vec2{1536, -128}));
    const Point corner = scene.mapPointUnder(GameFireSence::kCrosshair);
    // The map is drawn at 1.5 times its size about its middle (1024, 512), and the crosshair is at
    // (568, 320). So x is 1024 + (568 - 1536) / 1.5 and y is 512 + (320 + 128) / 1.5.
    EXPECT_NEAR(corner.x, 378.0 + 2.0 / 3, 1e-3);
    EXPECT_NEAR(corner.y, 810.0 + 2.0 / 3, 1e-3);
    drag({300, 300}, {3000, -3000});
    EXPECT_EQ(scene.sence3()->position(), (Vec2{-400, 768}));
    // The middle and far layers keep their parallax places.
    EXPECT_NEAR(scene.sence1()->position().x, 568 + (-400 - 568) / 1.07, 1e-3);
}

TEST(BattleTest, BlockCodesOutsideTheMapAreFloorAndNoneWithoutABarrierMap) {
    BattleFixture b;
    EXPECT_EQ(b.scene().isInTheBarrier({500, 500}), BlockCode::None);
    b.start(1);
    // Hiding the battle takes its barrier map away, so the same query answers as it did before a
    // stage was started.
    b.scene().hideBattle();
    EXPECT_EQ(b.scene().isInTheBarrier({500, 500}), BlockCode::None);
}

TEST(BattleTest, AWaveOfThreeSpreadsOverEightTenthsOfASecond) {
    BattleFixture b;
    b.start(1);
    // The pause does not hold back the wave: its monsters still arrive while the game is stopped.
    // Clearing the registry first makes the counts below those of this wave alone.
    b.controller().gamePuse();
    b.battle->registry().destroyAll();
    WaveEntry wave;
    wave.ids = {10011, 10011, 10011};
    wave.spawnTypes = {0};
    b.controller().manager_monster(wave);
    std::vector<std::size_t> counts;
    for (int i = 0; i < 3; ++i) {
        // The gap between arrivals is 0.8 / 3 s, or 12.8 steps. The extra millisecond rounds each
        // wait to 13 steps, so every sample falls just after an arrival.
        b.seconds(0.8 / 3 + 1e-3);
        counts.push_back(b.battle->registry().size());
    }
    EXPECT_EQ(counts, (std::vector<std::size_t>{1, 2, 3}));
    // Made during a pause, each is paused at once.
    for (auto& entity : b.battle->registry().snapshot())
        EXPECT_TRUE(entity->getInstop());
}

TEST(BattleTest, ShotHitsTheFrontmostAndCountsShotsAndHits) {
    BattleFixture b;
    b.start(1);
    b.controller().gameContinue();
    auto back = b.dummyAt();
    auto front = b.dummyAt();
    back->node()->setLocalZ(5);
    front->node()->setLocalZ(5); // equal draw order: the later one is in front
    Hero* gun = b.controller().get_hero();
    // The test needs the shot to land on the aim point, where both dummies stand.
    gun->accuracy = 0;
    const int before = gun->Bullets;
    b.controller().shots().hero_attack_taget(1);
    EXPECT_EQ(front->hurts.size(), 1u);
    EXPECT_TRUE(back->hurts.empty());
    EXPECT_EQ(gun->Bullets, before - 1);
    EXPECT_EQ(b.controller().rewards().fire_all_indest, 1);
    // Despite its name, hit_rate is a running count and not a ratio: after a hit and a miss it is
    // still 1, while the shots number 2.
    EXPECT_EQ(b.controller().rewards().hit_rate, 1);
    // A miss counts a shot and no hit.
    b.battle->registry().destroyAll();
    b.controller().shots().hero_attack_taget(1);
    EXPECT_EQ(b.controller().rewards().hit_rate, 1);
    EXPECT_EQ(b.controller().rewards().fire_all_indest, 2);
}

TEST(BattleTest, ComboBonusStepsAndEndsAfterAHundredTicks) {
    BattleFixture b;
    b.start(1);
    auto& combat = b.controller().combat();
    std::vector<int> bonus;
    for (int i = 1; i <= 100; ++i) {
        combat.comboEff();
        // The samples lie on both sides of the steps at 10 and 100 hits, where the bonus goes from
        // 0 to 20 and from 40 to 60.
        if (i == 9 || i == 10 || i == 20 || i == 99 || i == 100)
            bonus.push_back(combat.combo_harm);
    }
    EXPECT_EQ(bonus, (std::vector<int>{0, 20, 25, 40, 60}));
    // The combo outlives exactly a hundred ticks without a hit and ends on the next one. The best
    // count is kept apart and survives the reset.
    for (int i = 0; i < 100; ++i)
        combat.ComboFun();
    EXPECT_EQ(combat.combo_num, 100);
    combat.ComboFun();
    EXPECT_EQ(combat.combo_num, 0);
    EXPECT_EQ(combat.combo_num_max, 100);
}

TEST(BattleTest, ShieldTakesBlowsWhileItHoldsThenLife) {
    BattleFixture b;
    // Saved before start(), because the hero's gun and armour are set up from the stored values
    // when the stage begins.
    b.props.SaveProp_str("Table_Gunlevel", makeList({1, 1}));
    b.props.SaveProp_str("Table_Gundeputy", makeList({2}));
    b.props.SaveProp_str("Int_Armor_Value", 5.0);
    b.start(1);
    ASSERT_EQ(b.controller().get_hero()->haveArmor, 1);
    b.controller().Attack_hero(10);
    // A blow of 10 against 5 of armour uses the armour up, and the 5 left over do not reach life.
    // DamagePoint still grows by the full 10; only the next blow lowers life, to 90.
    EXPECT_EQ(b.scene().armor, 0);
    EXPECT_EQ(b.clock().fubenHp, 100);
    EXPECT_EQ(b.props.number("DamagePoint"), 10);
    b.controller().Attack_hero(10);
    EXPECT_EQ(b.clock().fubenHp, 90);
}

} // namespace
} // namespace dl::test

namespace dl::test {
namespace {

// Has the dummy's 100 blood but a full value of 0, the case in which a plain percentage would
// divide by zero.
struct Projectile : Dummy {
    double fullBlood() const override { return 0; }
};

TEST(BattleTest, TargetBarShowsWhatIsLeftOfTheTargetUnderTheCrosshair) {
    BattleFixture b;
    b.battle->registry().registerType(EntityType::FlyWeapon, [] { return std::make_shared<Projectile>(); });
    b.start(1);
    auto& combat = b.controller().combat();
    combat.shoting_check();
    EXPECT_FALSE(combat.barShown());
    auto dummy = b.dummyAt();
    // No weapon is given, so the dummy takes harm itself: 100 - 30 leaves the 70 percent expected
    // below.
    dummy->hurt({.cause = HurtInfo::Cause::Grenade, .harm = 30});
    combat.shoting_check();
    EXPECT_TRUE(combat.barShown());
    EXPECT_EQ(combat.barPercent(), 70);
    // A target whose record has no blood shows a full bar rather than dividing by nothing.
    b.battle->registry().destroyAll();
    auto id = b.battle->registry().create(EntityType::FlyWeapon, {.parent = b.scene().sence3()});
    b.battle->registry().find(*id)->setPosition(b.controller().shots().aimPoint());
    combat.shoting_check();
    EXPECT_EQ(combat.barPercent(), 100);
}

} // namespace
} // namespace dl::test

namespace dl::test {
namespace {

TEST(BattleTest, HeldFireShootsOncePerIntervalAndTheBoostShortensIt) {
    for (int boost : {0, 1}) {
        BattleFixture b;
        b.props.SaveProp_str("Table_Gundeputy", makeList({3}));
        b.props.SaveProp_str("Table_GunbulletNum", makeList({0, 0, 500}));
        b.start(1);
        auto& controller = b.controller();
        controller.gameContinue();
        controller.getProp().FiringRate = boost;
        // The boost divides the interval by 1.5: Frequency / 40 without it, Frequency / 60 with
        // it.
        const double interval = controller.get_hero()->Frequency / (40 * (boost / 2.0 + 1));
        // Taps faster than the interval fire once.
        for (int i = 0; i < 4; ++i) {
            controller.weapons().HeroFire(true);
            controller.weapons().HeroFire(false);
        }
        EXPECT_EQ(controller.rewards().fire_all_indest, 1) << boost;
        // Two intervals without firing let the wait after the tap run out, so the press that
        // follows shoots at once.
        b.seconds(interval * 2);
        controller.weapons().HeroFire(true);
        b.seconds(interval * 5 + 0.01);
        controller.weapons().HeroFire(false);
        // One shot from the taps, then one at the press and one after each of five intervals: 1 +
        // 6 = 7.
        EXPECT_EQ(controller.rewards().fire_all_indest, 1 + 6) << boost;
    }
}

} // namespace
} // namespace dl::test

namespace dl::test {
namespace {

TEST(BattleTest, TheLastKillPlaysItsSlowMotionBeforeTheResultIsHandedOver) {
    BattleFixture b;
    b.start(1); // won at 36 kills
    auto& controller = b.controller();
    controller.gameContinue();
    // One kill short of the goal. The blow of 99 leaves the dummy 1 blood, so the next shot both
    // kills it and wins the stage.
    controller.set_destroy_monster_num(35);
    auto last = b.dummyAt();
    last->hurt({.cause = HurtInfo::Cause::Grenade, .harm = 99});
    controller.get_hero()->accuracy = 0;
    controller.shots().hero_attack_taget(1);
    ASSERT_EQ(controller.get_destroy_monster_num(), 36);
    EXPECT_TRUE(b.clock().SlowMotion_ing);
    EXPECT_EQ(b.engine.timeScale(), StageClock::kSlowMotionScale);
    // Waits are counted in engine steps: 2.4 s is 115 steps, still inside the slow motion, and the
    // 10 steps after it take the battle past its end.
    b.seconds(2.4);
    EXPECT_TRUE(b.windows.shown.empty()) << "handed over before the slow motion ended";
    b.seconds(0.2);
    EXPECT_FALSE(b.clock().SlowMotion_ing);
    EXPECT_EQ(b.engine.timeScale(), 1);
    b.seconds(1.5);
    // The result window comes later than the end of the slow motion, and exactly once.
    EXPECT_EQ(b.windows.shown, (std::vector<int>{8}));
    EXPECT_EQ(b.clock().verdict(), 1);
}

} // namespace
} // namespace dl::test
