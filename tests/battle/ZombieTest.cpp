/*
 * Runs monsters inside a simulated host and checks how they walk, attack, take damage, die and pay
 * out. MonsterKit builds the armature and the tables a monster is made from, ZombieTest::spawn
 * brings one to life, and BossTest adds a record with rings. Several tests wait until frame()
 * holds a value before they shoot, since a monster cannot be hit until a numbered frame event has
 * reached it. Results are read from the monster itself or from what the host recorded, such as
 * heroHarm, gold, kills and launches.
 */
#include "EntityFixture.h"

#include "battle/monster/RingTarget.h"
#include "battle/monster/Zombie.h"
#include "engine/armature/Armature.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dl {
namespace {

using test::movement;

/// One walker look with the movements and events a drawn monster carries, and its shape tables.
struct MonsterKit {
    // The kit only refers to the engine and tables inside the host, so the host must outlive it.
    // In the movements below, numbered events give a monster its frame, while named ones report
    // that a blow lands or that a movement has ended.
    explicit MonsterKit(test::RecordingHost& host) : engine(host.engine()), tables(host.tables.monsters) {
        test::addArmature(engine, "test_monster",
                          {movement("Walk_action", 24, true, {{0, "1"}}),
                           movement("Attack_action", 12, false,
                                    {{0, "1"}, {6, "Attack_action_callback"}, {11, "Attack_end"}}),
                           movement("Hurt_action1", 6, false, {{0, "1"}, {5, "Hurt_action1_end"}}),
                           movement("Hurt_action2", 6, false, {{0, "1"}, {5, "Hurt_action2_end"}}),
                           movement("Death_action1", 12, false, {{11, "Death_action1_end"}}),
                           movement("Death_action2", 12, false, {{11, "Death_action2_end"}}),
                           movement("sit", 12, true, {{0, "1"}}),
                           movement("Attack_action1", 12, true, {{0, "1"}}),
                           movement("Jump_action", 12, true, {{0, "1"}})});
        test::addArmature(engine, "xh_zhunxing",
                          {movement("zhunxing_1", 6, false, {{5, "zhunxing_1_end"}}),
                           movement("zhunxing_4", 48, false, {{47, "zhunxing_4_end"}})});
        ModelConfig& model = tables.models["monster2"];
        model.id = "monster2";
        model.model = "test_monster";
        model.collisionPoint = "test_body";
        model.headshotArea = "test_head";
        model.attackEffect = "playhurt2";
        model.deathSound = "death.mp3";
        // The body is a box 100 wide and 200 high standing on the feet, and the head is a circle
        // of radius 30 around height 170. A point at height 170 therefore lies in both, one at 50
        // only in the body, and one at 260 in neither.
        tables.bodies["test_body"] = {{{-50, 0}, {50, 0}, {50, 200}, {-50, 200}}};
        tables.heads["test_head"] = {{{0, 170}, 30}};
        record.id = 10001;
        // Points at the table entry instead of holding a model of its own. Copies of this record
        // share the entry, so a change made through model() before a spawn reaches their monsters
        // too.
        record.modelConfig = &model;
        record.blood = 300;
        record.speed = 1200;
        record.harm = 7;
        record.attackTime = 1;
        record.headDefenseValue = 2;
        record.bodyDefenseValue = 1;
        record.deathRrewardDollar = 40;
        record.deathRrewardEXP = 9;
        record.headshotDollar = 5;
    }
    ModelConfig& model() { return tables.models["monster2"]; }
    /// Puts a record in the tables under a fresh id.
    int add(MonsterRecord r) {
        // The record is taken by value, so the caller's template keeps its own id and can be added
        // again for a second monster.
        r.id = nextId++;
        tables.monsters[r.id] = r;
        return r.id;
    }

    Engine& engine;
    MonsterTables& tables;
    MonsterRecord record;
    int nextId = 20001;
};

// The factors set here and in the kit's record decide the expected damage. Harm 30 costs 30 x 1 =
// 30 in the body, and 30 x 2 (weapon) x 2 (record) = 120 in the head.
HurtCall bullet(Point at, double harm) {
    HurtCall hurt;
    hurt.point = at;
    hurt.weapon.harm = harm;
    hurt.weapon.Crit = -1; // never critical
    hurt.weapon.shuting_bullets = 1;
    hurt.weapon.headshotDamageValue = 2;
    return hurt;
}

struct ZombieTest : ::testing::Test {
    // Makes the monster, gives it its path, starts its birth and only then its type. The tests
    // that need a helmet repeat these steps by hand in the same order, because their extra
    // properties must be set before the monster is made.
    std::shared_ptr<Zombie> spawn(const MonsterRecord& record, SpawnSet set, AttackLine line,
                                  BirthType birth = BirthType::FadeIn, std::optional<double> high = {}) {
        EntityProperties p;
        p.armatureFile = "test_monster";
        p.headmodelID = "monster2";
        p.borthType = static_cast<int>(birth);
        // Tests whether a height was given, not its value: 0.0 still creates the spawn point
        // entry, and only an absent height leaves it out.
        if (high) {
            p.valpoint = SpawnPointEntry{};
            p.valpoint->high = high;
        }
        auto zombie = host.make<Zombie>(EntityType::Zombie, p, burn);
        zombie->setInfo(set, line);
        zombie->borthAction();
        zombie->setTypeID(kit.add(record));
        return zombie;
    }
    /// A point on the monster's body, `up` shape units above its feet.
    static Point onBody(const Zombie& z, double up) {
        // Shapes are in armature units, so the height is multiplied by the current scale: at scale
        // 0.5, height 170 is 85 above the feet. Work the point out right before the shot, because
        // a walking monster changes both its place and its scale.
        return {z.position().x, z.position().y + up * z.armature()->scaleX()};
    }

    test::RecordingHost host;
    // Must stay below host: members are built in the order of their declaration, and this one is
    // built from the host.
    MonsterKit kit{host};
    BurnTuning burn{20, 1, 20};
    // The path starts at y 640, passes y 600 and ends on the attack row at y 500, where the
    // armature is expected at scale 1.0.
    SpawnSet set{0.5, {{1000, 640}, {1000, 600}}};
    AttackLine line{1.0, 0, {1000, 500}};
};

TEST_F(ZombieTest, WalksItsPathAttacksIsShotAndDiesAndPays) {
    auto z = spawn(kit.record, set, line);
    ASSERT_TRUE(host.runUntil([&] { return z->movePath().empty() && !z->moving(); }, 10));
    EXPECT_NEAR(z->position().y, 500, 5);
    EXPECT_NEAR(z->armature()->scaleX(), 1.0, 0.05);

    host.run(1.5); // one attack: the blow lands on its callback
    ASSERT_EQ(host.heroHarm.size(), 1u);
    EXPECT_DOUBLE_EQ(host.heroHarm[0], 7);

    // Waits until the monster is walking again, so that the state names checked next come from the
    // shots and not from an attack still playing.
    host.runUntil([&] { return z->frame().has_value() && z->stateName() == "Walk_action"; }, 2);
    z->Hurt(bullet(onBody(*z, 50), 30)); // body: harm x body defence
    EXPECT_DOUBLE_EQ(z->blood(), 270);
    EXPECT_EQ(z->stateName(), "Hurt_action1");
    host.run(0.5);

    // Height 170 is inside both the body and the head, and the head wins: the shot costs 120
    // instead of 30, pays the headshot gold and plays the second hurt movement.
    z->Hurt(bullet(onBody(*z, 170), 30)); // head: harm x weapon head factor x head defence
    EXPECT_DOUBLE_EQ(z->blood(), 270 - 120);
    EXPECT_DOUBLE_EQ(host.gold, 5);
    EXPECT_EQ(z->stateName(), "Hurt_action2");
    EXPECT_FALSE(z->isBeShoot(onBody(*z, 260))); // above the body polygon
    host.run(0.5);

    // Worth 100 x 2 x 2 = 400 against the 150 blood left, so it kills. A killing head shot pays
    // both rewards, 5 for the head and 40 for the death, which brings the gold to 50.
    z->Hurt(bullet(onBody(*z, 170), 100));
    EXPECT_EQ(z->stateName(), "Death_action2");
    EXPECT_EQ(host.kills, 1);
    EXPECT_DOUBLE_EQ(host.gold, 5 + 5 + 40);
    EXPECT_DOUBLE_EQ(host.experience, 9);
    EXPECT_FALSE(z->isBeShoot(onBody(*z, 50)));
    z->Hurt(bullet(onBody(*z, 50), 100)); // a dead monster takes nothing more
    EXPECT_EQ(host.kills, 1);
    ASSERT_TRUE(host.runUntil([&] { return !host.destroyed.empty(); }, 3));
}

TEST_F(ZombieTest, AMonsterCannotBeHitBeforeItsFirstFrameEvent) {
    auto z = spawn(kit.record, set, line);
    // At scale 1 the heights passed to onBody are also scene units, whatever scale the birth has
    // reached.
    z->armature()->setScale(1);
    // The expected message needs the debug level. The level is shared by the whole program, so it
    // is saved here and put back at the end to keep later tests unaffected.
    const LogLevel level = logLevel();
    setLogLevel(LogLevel::Debug);
    LogCapture log;
    EXPECT_FALSE(z->frame().has_value());
    EXPECT_FALSE(z->isBeShoot(onBody(*z, 100)));
    EXPECT_TRUE(log.contains("self.eventID is nil"));
    z->FrameEvent("1");
    EXPECT_TRUE(z->isBeShoot(onBody(*z, 100)));
    z->FrameEvent("Attack_end"); // a named event keeps the frame
    EXPECT_TRUE(z->isBeShoot(onBody(*z, 100)));
    z->FrameEvent("step"); // a stored name that is no number leaves no frame
    EXPECT_FALSE(z->isBeShoot(onBody(*z, 100)));
    setLogLevel(level);
}

TEST_F(ZombieTest, ASpawnOnItsAttackRowTakesTheAttackScale) {
    // Both path points lie on the attack row, so there is no vertical distance over which the
    // scale could grow. The monster must take the attack scale 1.0 straight away, and its position
    // must not become NaN from a division by that zero distance.
    SpawnSet level{0.3, {{1000, 500}, {1000, 500}}};
    auto z = spawn(kit.record, level, line, BirthType::Ground);
    host.run(1.5);
    EXPECT_TRUE(z->isBorn());
    EXPECT_FLOAT_EQ(z->armature()->scaleX(), 1.0f);
    EXPECT_FALSE(std::isnan(z->position().y));
}

TEST_F(ZombieTest, ASkyDropWithHeightZeroLandsAtOnceOnItsSpawnPoint) {
    auto zombie = spawn(kit.record, set, line, BirthType::Sky, 0.0);
    host.run(0.2); // a fall of length 0: held on its spawn point while it fades in
    EXPECT_FALSE(zombie->isBorn());
    EXPECT_FLOAT_EQ(zombie->armature()->position().y, 640);
    host.run(0.25);
    EXPECT_TRUE(zombie->isBorn());
}

TEST_F(ZombieTest, MissilesAlternateLaunchPointsScaledByDepth) {
    MonsterRecord rocket = kit.record;
    rocket.attackType = AttackKind::Missile;
    // One launch point on each side of the monster. The launches must take them in turn, which
    // shows in the direction going 1, -1, 1.
    kit.model().attack_point = {{100, 100}, {-100, 90}};
    auto z = spawn(rocket, set, line);
    host.runUntil([&] { return host.launches.size() >= 3; }, 12);
    ASSERT_GE(host.launches.size(), 3u);
    EXPECT_EQ(host.launches[0].direction, 1);
    EXPECT_EQ(host.launches[1].direction, -1);
    EXPECT_EQ(host.launches[2].direction, 1);
    EXPECT_TRUE(host.launches[0].missile);
}

TEST_F(ZombieTest, BlastsBurnsAndPausesFollowTheirOwnRules) {
    auto z = spawn(kit.record, set, line);
    host.runUntil([&] { return z->frame().has_value(); }, 2);
    HurtCall grenade;
    grenade.weapon = HurtWeapon::grenade(100);
    z->Hurt(grenade); // no factor on a blast
    EXPECT_DOUBLE_EQ(z->blood(), 200);

    // A tick takes 20 percent of the full 300, which is 60, however much blood is left: 200 falls
    // to 140 at once.
    z->OpenDebuff(); // the first tick at once: a fifth of the full blood
    EXPECT_DOUBLE_EQ(z->blood(), 140);
    z->pause();
    host.run(3); // a paused monster skips its ticks
    EXPECT_DOUBLE_EQ(z->blood(), 140);
    z->Continue();
    // Ticks that fell due during the pause are not made up. These 2.05 seconds bring just two, 140
    // to 80 to 20, and the next one takes more than is left and kills.
    host.run(2.05);
    EXPECT_DOUBLE_EQ(z->blood(), 20);
    host.run(1);
    EXPECT_EQ(z->stateName(), "Death_action1");
    EXPECT_EQ(host.kills, 1);
}

TEST_F(ZombieTest, ATeleporterWithoutAPayoutRatePaysNoGoldForDamage) {
    MonsterRecord porter = kit.record;
    porter.monsterType = MonsterKind::Teleporter;
    // With a rate of zero the payout must be skipped although goldMonsterDollar is positive. The
    // damage itself still counts: 300 - 100 = 200.
    porter.goldMonsterblood = 0;
    porter.goldMonsterDollar = 50;
    auto z = spawn(porter, set, line);
    host.runUntil([&] { return z->frame().has_value(); }, 2);
    z->Hurt(bullet(onBody(*z, 50), 100));
    EXPECT_DOUBLE_EQ(host.gold, 0);
    EXPECT_DOUBLE_EQ(z->blood(), 200);
}

// Reuses the whole ZombieTest fixture. The base part, with its host and kit, is complete before
// this constructor runs, so the kit's record and model can be copied and changed here.
struct BossTest : ZombieTest {
    BossTest() {
        boss = kit.record;
        boss.boss = BossKind::Retreating;
        boss.blood = 10000;
        boss.QTEHurt = 8;
        // Offers five places, at x -80, -40, 0, 40 and 80, for a phase of three rings. The name
        // must equal the frame event that starts the phase.
        RingRow row{"QTE1", 0.5, 3, {}};
        for (int i = 0; i < 5; ++i)
            row.places.push_back({{-80.0 + 40 * i, 100}, 45, 0.6});
        kit.model().QTE_point = {row};
    }
    /// Walks the boss to its attack position and stops its attack on the ring event.
    std::shared_ptr<Zombie> bossInRings() {
        auto z = spawn(boss, set, line);
        host.runUntil([&] { return z->movePath().empty() && !z->moving(); }, 10);
        // The test armature's attack carries no ring event, so the event is raised by hand. The
        // attack has to be started first, because the event interrupts it.
        z->Attack();
        z->FrameEvent("QTE1");
        return z;
    }
    MonsterRecord boss;
};

TEST_F(BossTest, ShootingEveryRingWinsThePhaseWithTheRingBlow) {
    auto z = bossInRings();
    ASSERT_TRUE(host.rings);
    ASSERT_EQ(z->rings().size(), 3u);
    // Bullets that miss every ring hit nothing; each ring takes one bullet.
    int hits = 0;
    // Three rings stand on some of the five places, so one bullet is aimed at each place in turn.
    // The loop has to stop as soon as the rings are gone: a further bullet would strike the body
    // and spoil the blood checked below.
    for (int i = 0; i < 5 && host.rings; ++i) {
        Point at = onBody(*z, 100);
        // The offsets are in shape units and need the monster's scale, just like the height in
        // onBody.
        at.x += (-80.0 + 40 * i) * z->scale();
        z->Hurt(bullet(at, 50));
        ++hits;
    }
    EXPECT_FALSE(host.rings);
    // Bullets that hit rings take no blood themselves. Winning deals a single blow of harm 50 x
    // QTEHurt 8 = 400, which leaves 9600.
    EXPECT_DOUBLE_EQ(z->blood(), 10000 - 50 * 8);
    EXPECT_EQ(z->stateName(), "Hurt_action1");
    EXPECT_EQ(z->movePath().size(), 2u); // backs off and comes again
}

TEST_F(BossTest, ARingThatRunsOutLosesThePhaseAndPausingHoldsTheField) {
    auto z = bossInRings();
    auto other = spawn(kit.record, set, line);
    // The second monster joined after the rings had started, so the phase is set again with it on
    // the field.
    host.setRingPhase(true);
    other->pause();
    other->Continue(); // a resume during the rings leaves the monsters held
    EXPECT_TRUE(other->instop);
    // No ring is shot, so the phase ends by running out of time. The boss then keeps all its blood
    // and the held monster is released.
    ASSERT_TRUE(host.runUntil([&] { return !host.rings; }, 6));
    EXPECT_DOUBLE_EQ(z->blood(), 10000);
    EXPECT_FALSE(other->instop);
}

TEST_F(BossTest, AGrenadeEndsTheRingsWithFivePerCentOfTheBlood) {
    auto z = bossInRings();
    HurtCall grenade;
    grenade.weapon = HurtWeapon::grenade(3000);
    z->Hurt(grenade);
    EXPECT_FALSE(host.rings);
    // The loss is 5 percent of 10000, which is 500. The grenade's own harm of 3000 is not applied.
    EXPECT_DOUBLE_EQ(z->blood(), 9500);
}

} // namespace
} // namespace dl

namespace dl {
namespace {

TEST_F(ZombieTest, AHelmetTakesTheShotsOnItUntilItBreaks) {
    MonsterRecord helmeted = kit.record;
    // Covers heights 150 to 210, so the shot at 170 lies within the helmet, the head and the body
    // at once.
    kit.tables.helmets["quad"] = {{{-40, 150}, {40, 150}, {40, 210}, {-40, 210}}};
    helmeted.headHea = &kit.tables.helmets["quad"];
    EntityProperties p;
    p.armatureFile = "test_monster";
    p.headmodelID = "monster2";
    p.headMaskLV = 1;
    p.headMaskblood = 100;
    auto z = host.make<Zombie>(EntityType::Zombie, p, burn);
    z->setInfo(set, line);
    z->borthAction();
    z->setTypeID(kit.add(helmeted));
    host.runUntil([&] { return z->frame().has_value(); }, 2);
    ASSERT_TRUE(z->helmetOn());
    z->Hurt(bullet(onBody(*z, 170), 30)); // on the helmet and in the head: the helmet takes it all
    // The head factors apply to the helmet as well: 100 - 120 = -20. The value is not cut off at
    // zero, and the 20 too much is not passed on to the head.
    EXPECT_DOUBLE_EQ(*z->helmetBlood(), 100 - 30 * 2 * 2);
    EXPECT_DOUBLE_EQ(z->blood(), 300);
    EXPECT_DOUBLE_EQ(host.gold, 0);
    auto piercing = bullet(onBody(*z, 170), 30);
    piercing.weapon.ShootingType = 1; // a penetrating bullet strips the helmet and goes on into the head
    z->Hurt(piercing);
    EXPECT_DOUBLE_EQ(*z->helmetBlood(), 0);
    EXPECT_DOUBLE_EQ(z->blood(), 300 - 30 * 2 * 2);
    // Only the second shot reached the head, so the headshot gold is paid once.
    EXPECT_DOUBLE_EQ(host.gold, 5);
}

TEST_F(ZombieTest, AShieldWidensTheBodyUntilTheFirstFinishedAttackWhileAHelmetStays) {
    // A quad left of the body outline: while worn, a shot there hits the monster and the quad takes it.
    kit.tables.helmets["beside"] = {{{-90, 0}, {-60, 0}, {-60, 100}, {-90, 100}}};
    // The same quad is worn at two levels. At level 4 it is dropped when an attack ends, at level
    // 1 it stays on.
    for (auto [level, staysAfterAttack] : {std::pair{4, false}, std::pair{1, true}}) {
        MonsterRecord worn = kit.record;
        worn.headHea = &kit.tables.helmets["beside"];
        EntityProperties p;
        p.armatureFile = "test_monster";
        p.headmodelID = "monster2";
        p.headMaskLV = level;
        p.headMaskblood = 1000;
        auto z = host.make<Zombie>(EntityType::Zombie, p, burn);
        z->setInfo(set, line);
        z->borthAction();
        z->setTypeID(kit.add(worn));
        host.runUntil([&] { return z->frame().has_value() && z->armature()->scaleX() > 0; }, 2);
        const double s = z->armature()->scaleX();
        // Aims at the middle of the quad, 75 left and 50 up, while the body outline ends 50 left
        // of the centre. A hit here is possible only through the worn piece.
        const Point beside{z->position().x - 75 * s, z->position().y + 50 * s};
        EXPECT_TRUE(z->isBeShoot(beside)) << level;
        z->Hurt(bullet(beside, 30));
        // A worn piece takes damage with the head factors even at this low point: 30 x 2 x 2 =
        // 120, so 880 is left.
        EXPECT_DOUBLE_EQ(*z->helmetBlood(), 1000 - 30 * 2 * 2) << level;
        EXPECT_DOUBLE_EQ(z->blood(), 300) << level;
        z->FrameEvent("Attack_end");
        EXPECT_EQ(z->helmetOn(), staysAfterAttack) << level;
        EXPECT_EQ(z->isBeShoot(beside), staysAfterAttack) << level;
    }
}

TEST_F(ZombieTest, TheCannonBossSitsSummonsLeapsAndFiresFireThenIce) {
    // Gives the armature the movement set this boss needs. Unlike the one in the kit,
    // Attack_action1 here has a callback event in its middle, on which its effect depends.
    test::addArmature(
        host.engine(), "test_monster",
        {movement("Walk_action", 24, true, {{0, "1"}}),
         movement("Attack_action", 12, false, {{0, "1"}, {6, "Attack_action_callback"}, {11, "Attack_end"}}),
         movement("sit", 12, true, {{0, "1"}}),
         movement("Attack_action1", 24, true, {{0, "1"}, {12, "Attack_action1_callback"}}),
         movement("Jump_action", 12, true, {{0, "1"}}),
         movement("Hurt_action1", 6, false, {{5, "Hurt_action1_end"}}),
         movement("Death_action1", 12, false, {{11, "Death_action1_end"}})});
    MonsterRecord cannon = kit.record;
    cannon.boss = BossKind::Cannon;
    cannon.blood = 5000;
    cannon.attackTime = 0.5;
    SpawnSet home{0.5, {{1000, 700}, {1000, 600}}};
    auto z = spawn(cannon, home, line);
    host.run(1);
    EXPECT_EQ(z->stateName(), "sit");
    HurtCall grenade;
    grenade.weapon = HurtWeapon::grenade(3000);
    z->Hurt(bullet(onBody(*z, 50), 10)); // sitting: hurt without a hurt state
    EXPECT_EQ(z->stateName(), "sit");
    host.run(2.5);
    EXPECT_EQ(z->stateName(), "Attack_action1");
    host.run(5);
    EXPECT_FALSE(host.birdsMade.empty());
    EXPECT_EQ(z->stateName(), "Jump_action");
    // Compared with the blood just before the grenade, because the bullet taken while sitting has
    // already cost some.
    const double before = z->blood();
    z->Hurt(grenade); // a leaping boss takes nothing
    EXPECT_DOUBLE_EQ(z->blood(), before);
    ASSERT_TRUE(host.runUntil([&] { return host.heroHarm.size() >= 1; }, 20));
    EXPECT_DOUBLE_EQ(host.iceSeconds, 0);                                    // fire first
    ASSERT_TRUE(host.runUntil([&] { return z->stateName() == "sit"; }, 10)); // home again after the attack
    ASSERT_TRUE(host.runUntil([&] { return host.iceSeconds > 0; }, 30));
    // The count of blows on the hero is still one, so the ice attack freezes without adding harm.
    EXPECT_EQ(host.heroHarm.size(), 1u); // then ice
}

} // namespace
} // namespace dl
