// Faults the battle once had, each held down by a test.
#include "BattleFixture.h"

#include "engine/action/Actions.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace dl::test {
namespace {

/// A display that keeps the end banner up until told, and counts what it was asked.
struct HeldBanner : BattleDisplay {
    // Keeps the callback instead of running it, so the stage stays between verdict and result
    // window until a test calls finish. Each call adds to banners, which makes a second ending
    // visible.
    void SuccessShow(std::function<void()> done, int result) override {
        banners.push_back(result);
        finish = std::move(done);
    }
    // Answers at once with false and at no time with true, so a reload begun under this display
    // stays under way until something else ends it.
    void startReload(std::function<void(bool)> change) override { change(false); }
    std::vector<int> banners;
    std::function<void()> finish;
};

TEST(MendsTest, AResumeAfterTheVerdictNeitherRestartsTheClockNorEndsTheStageTwice) {
    BattleFixture b;
    HeldBanner display;
    b.controller().setDisplay(&display);
    b.start(1);
    b.clock().setFubenHP(0);
    b.seconds(1.1);
    ASSERT_EQ(display.banners, (std::vector<int>{2}));
    // The verdict has stopped the clock, and a resume must not start it again: with the HP still
    // at 0, a running clock could reach the same verdict and show a second banner.
    b.controller().gameContinue(); // a window closing over the banner
    EXPECT_FALSE(b.clock().ticking());
    b.seconds(3);
    EXPECT_EQ(display.banners.size(), 1u);
    display.finish();
    EXPECT_EQ(b.windows.shown, (std::vector<int>{8}));
    // display is declared after the fixture and so destroyed before it; the controller must let go
    // of the pointer first.
    b.controller().setDisplay(nullptr);
}

TEST(MendsTest, ChangingWeaponEndsAReloadWithNoRoundLost) {
    BattleFixture b;
    HeldBanner display;
    b.controller().setDisplay(&display);
    b.props.SaveProp_str("Table_GunbulletNum", makeList({40}));
    b.start(1);
    auto& weapons = b.controller().weapons();
    Hero* gun = weapons.get_hero();
    gun->Bullets = 3;
    // Magazine and spare rounds together are what a reload may not change; it only moves rounds
    // between them.
    const int total = gun->Bullets + gun->AllBullets;
    weapons.Change_Bullet(false);
    ASSERT_TRUE(weapons.reloading());
    Hero* picked = weapons.Create_hero(5, 30);
    ASSERT_NE(picked, nullptr);
    EXPECT_FALSE(weapons.reloading());
    EXPECT_EQ(gun->Bullets + gun->AllBullets, total);
    // The interrupted reload is completed, not dropped: the magazine fills to a full pack, or
    // takes all there is if that is less. With a total of 20 and a pack of 30 it would hold 20 and
    // leave no spares.
    EXPECT_EQ(gun->Bullets, std::min(total, gun->bulletPack));
    // The old reload's finish arrives late: the picked-up gun's magazine is untouched.
    const int magazine = picked->Bullets;
    weapons.Change_Bullet(true);
    b.seconds(1);
    EXPECT_EQ(picked->Bullets, magazine);
    // Leaving the stage mid-reload leaves nothing pending for the next one.
    weapons.Out_Avehicle();
    b.seconds(1);
    weapons.Change_Bullet(false);
    b.controller().gameOutHome();
    EXPECT_FALSE(weapons.reloading());
    b.controller().setDisplay(nullptr);
}

TEST(MendsTest, BoughtAmmunitionIsSavedAfterItIsAdded) {
    BattleFixture b;
    b.props.SaveProp_str("Table_GunbulletNum", makeList({40}));
    b.start(1);
    const int pack = b.controller().get_hero()->bulletPack;
    b.controller().weapons().Add_Bullet(2);
    // The store must hold the new sum as soon as the rounds are added; saving first would leave it
    // at 40. Leaving the stage saves again and must neither add the packs twice nor bring the old
    // figure back.
    EXPECT_EQ(slotInt(*b.props.list("Table_GunbulletNum"), 1), 40 + 2 * pack);
    b.controller().gameOutHome();
    EXPECT_EQ(slotInt(*b.props.list("Table_GunbulletNum"), 1), 40 + 2 * pack);
}

TEST(MendsTest, LeavingCancelsSlowMotionAndMapChangeAndRestoresTheView) {
    for (bool mapChange : {false, true}) {
        BattleFixture b;
        b.start(5); // changes map at 31 kills
        b.scene().placeLayers({700, 400});
        if (mapChange)
            b.clock().senceChange();
        else
            b.clock().SlowMotion({900, 500}, 0.5);
        // Long enough for the effect to be under way and too short for it to end, so leaving has
        // something to cancel. The 12 seconds after leaving give any leftover step time to show
        // itself.
        b.seconds(0.3);
        const MapRecord* map = b.scene().m_mapData();
        b.controller().gameOutHome();
        b.seconds(12);
        EXPECT_EQ(b.engine.timeScale(), 1) << mapChange;
        EXPECT_FALSE(b.clock().SlowMotion_ing);
        EXPECT_EQ(b.scene().m_mapData(), map) << "no map loaded after leaving";
        for (const auto& layer : {b.scene().sence1(), b.scene().sence2(), b.scene().sence3()}) {
            EXPECT_EQ(layer->scaleX(), 1.5f);
            EXPECT_EQ(layer->anchor(), (Vec2{0.5f, 0.5f}));
            EXPECT_EQ(layer->runningActionCount(), 0);
        }
        EXPECT_TRUE(b.windows.shown.empty());
    }
}

TEST(MendsTest, APickedUpGunResumesOnlyItsOwnPause) {
    BattleFixture b;
    b.start(1);
    b.controller().weapons().Create_hero(5, 30);
    // Two pauses now overlap, the one for the arriving gun and the player's own. The arrival ends
    // the exchange but may lift its own pause only, so the battle stays paused.
    b.controller().gamePuse(); // the pause screen opens meanwhile
    b.seconds(3);
    EXPECT_TRUE(b.controller().isPaues);
    EXPECT_FALSE(b.controller().weapons().isExchanging);
    // Without another pause, the arrival resumes the battle.
    BattleFixture c;
    c.start(1);
    c.controller().weapons().Create_hero(5, 30);
    c.seconds(3);
    EXPECT_FALSE(c.controller().isPaues);
}

TEST(MendsTest, SlowMotionOnAMirroredOrFlatTargetZoomsByTheMagnitude) {
    struct Case {
        double scale;
        // The expected zooms fit 3 / |scale|: 0.5 and -0.5 both give 6. A scale of 0 cannot be
        // divided by and gets 3, the same as a scale of 1.
        float zoom;
    } cases[] = {{-0.5, 6}, {0.5, 6}, {0, 3}};
    for (auto c : cases) {
        BattleFixture b;
        b.start(1);
        b.clock().SlowMotion({900, 500}, c.scale);
        // Looks at 0.55 seconds, while the zoom is held; three seconds later the layer must be
        // back at 1.5.
        b.seconds(0.2 * 2.5 + 0.05);
        EXPECT_NEAR(b.scene().sence3()->scaleX(), c.zoom, 1e-3) << c.scale;
        b.seconds(3);
        EXPECT_EQ(b.scene().sence3()->scaleX(), 1.5f);
    }
}

TEST(MendsTest, ShakesAndRecoilLeaveTheLayersWhereDraggingAloneWouldHavePutThem) {
    BattleFixture b;
    b.start(1);
    auto& scene = b.scene();
    scene.setSensitivity(1);
    scene.placeLayers({600, 300});
    scene.HurtEff();
    // Each new effect starts before the last has ended. An effect that took the shaken position as
    // its resting place would leave the layer displaced for good.
    b.seconds(0.05);
    scene.BoomEff(); // overlaps the first
    scene.FireEff(2);
    b.seconds(0.1);
    // A drag during the shakes.
    InputEvent e{.type = InputType::TouchBegan, .touch = 1, .position = {300, 300}};
    b.engine.handle(e);
    e.type = InputType::TouchMoved;
    e.position = {320, 290};
    b.engine.handle(e);
    e.type = InputType::TouchEnded;
    b.engine.handle(e);
    scene.HurtEff();
    b.seconds(2);
    // Equal but for float rounding: a stale position would be off by the shakes' 10 to 25 px.
    const Vec2 dragged{580, 310};
    const Vec2 middle = GameFireSence::kCrosshair + (dragged - GameFireSence::kCrosshair) / 1.04f;
    EXPECT_NEAR(scene.sence3()->position().x, dragged.x, 0.01);
    EXPECT_NEAR(scene.sence3()->position().y, dragged.y, 0.01);
    EXPECT_NEAR(scene.sence2()->position().x, middle.x, 0.01);
    EXPECT_NEAR(scene.sence2()->position().y, middle.y, 0.01);
    // A shake under way when a zoom starts, and another during it.
    scene.BoomEff();
    b.seconds(0.1);
    b.clock().SlowMotion({900, 500}, 1);
    b.seconds(0.2);
    scene.HurtEff();
    b.seconds(3);
    EXPECT_NEAR(scene.sence3()->position().x, dragged.x, 0.01);
    EXPECT_NEAR(scene.sence3()->position().y, dragged.y, 0.01);
}

TEST(MendsTest, SavingKeepsGrenadesAndMedkitsGrantedDuringTheBattle) {
    BattleFixture b;
    b.props.SaveProp_str("Label_Grenades", 3.0);
    b.props.SaveProp_str("Label_Charge", 2.0);
    b.start(9001, StageKind::Endless);
    auto& combat = b.controller().combat();
    combat.boom();                               // one thrown
    combat.addFubenHP();                         // one used
    b.props.AddProp_str("Label_Grenades", 5, 0); // the prize wheel
    b.props.AddProp_str("Label_Charge", 5, 0);
    b.controller().weapons().saveData();
    // Saving has to apply what the battle used, not write its own count back. Of 3 grenades one is
    // thrown and 5 are won, which makes 7; writing back the 2 left in the battle would lose the
    // prize. The medkits come to 6 in the same way.
    EXPECT_EQ(b.props.number("Label_Grenades"), 3 - 1 + 5);
    EXPECT_EQ(b.props.number("Label_Charge"), 2 - 1 + 5);
}

} // namespace
} // namespace dl::test

namespace dl::test {
namespace {

TEST(MendsTest, DestroyedCratesAndTrucksReachTheStoreWhenTheStageEnds) {
    BattleFixture b;
    b.start(1);
    b.props.AddProp_str("Int_Supplies", 1, 0, true);
    b.props.AddProp_str("Int_SuppliesCar", 2, 0, true);
    // Nothing has reached the store yet, and the key may not exist there, hence value_or. Leaving
    // the stage is what writes both counters.
    EXPECT_EQ(b.store.getInt("Int_Supplies").value_or(0), 0);
    b.controller().gameOutHome();
    EXPECT_EQ(b.store.getInt("Int_Supplies"), 1);
    EXPECT_EQ(b.store.getInt("Int_SuppliesCar"), 2);
}

} // namespace
} // namespace dl::test

namespace dl::test {
namespace {

TEST(MendsTest, ABirdThatMissesOnAKillStageComesAgain) {
    BattleFixture b;
    b.start(1);
    // The return of the bird is tied to this win mode, so the test stops here if stage 1 is ever
    // given another.
    ASSERT_EQ(b.controller().m_fuben()->winMode, WinMode::Kills);
    const auto before = b.battle->registry().size();
    // One more entry in the registry is the bird sent again; the miss itself must not count as a
    // kill.
    b.battle->field().birdMissed(50000);
    EXPECT_EQ(b.battle->registry().size(), before + 1);
    EXPECT_EQ(b.controller().get_destroy_monster_num(), 0);
}

} // namespace
} // namespace dl::test

namespace dl::test {
namespace {

TEST(MendsTest, AMapLoadEndsARingPhase) {
    BattleFixture b;
    b.start(1);
    // Set by hand, with no boss on the field, so the map load is the one thing here that can clear
    // it.
    b.controller().QTEing = true; // a boss's rings were up
    b.scene().initSence(b.controller().m_fuben()->MapID);
    EXPECT_FALSE(b.controller().QTEing);
}

} // namespace
} // namespace dl::test
