/*
 * Flies birds and projectiles against the recording host and checks when they harm the player,
 * count as kills, freeze or disappear. Each fixture puts small armatures in the cache, and the
 * bird's also fills the monster tables; a helper then makes the entity and gives it its path. From
 * there the tests step the engine, change the host's aim, rings or tips between steps, and read
 * the recorded harm, kills and destroyed ids.
 */
#include "EntityFixture.h"

#include "battle/monster/Bird.h"
#include "battle/monster/Projectile.h"
#include "engine/armature/Armature.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dl {
namespace {

using test::movement;

struct BirdTest : ::testing::Test {
    BirdTest() {
        // The one-shot movements raise their end event on the last frame, 11 of 12 or 5 of 6,
        // which is how the bird can learn that an attack, a hurt or a death is over.
        test::addArmature(host.engine(), "test_bird",
                          {movement("Walk_action", 24, true, {{0, "1"}}),
                           movement("Attack_action", 12, false, {{11, "Attack_end"}}),
                           movement("Hurt_action1", 6, false, {{5, "Hurt_action1_end"}}),
                           movement("Death_action1", 12, false, {{11, "Death_action1_end"}}),
                           movement("Death_action2", 12, false, {{11, "Death_action2_end"}})});
        auto& tables = host.tables.monsters;
        ModelConfig& model = tables.models["bird"];
        model.id = "bird";
        model.model = "test_bird";
        model.collisionPoint = "bird_body";
        model.headshotArea = "bird_head";
        tables.bodies["bird_body"] = {{{-300, 0}, {-300, 400}, {300, 400}, {300, 0}}};
        tables.heads["bird_head"] = {{{0, 200}, 200}};
        MonsterRecord& record = tables.monsters[50000];
        record.id = 50000;
        // Points at the entry in the model table, so that entry must stay in place for as long as
        // the record is used.
        record.modelConfig = &model;
        record.monsterType = MonsterKind::Flying;
        record.blood = 300;
        record.speed = 4000;
        record.harm = 5;
    }
    // Record 50000 is already in the tables from the constructor. The birth point and attack line
    // are handed over before the type id is set.
    std::shared_ptr<Bird> fly(Point birth, AttackLine attack) {
        EntityProperties p;
        p.armatureFile = "test_bird";
        auto bird = host.make<Bird>(EntityType::Bird, p);
        bird->setInfo({0.05, {birth}}, attack);
        bird->setTypeID(50000);
        return bird;
    }
    test::RecordingHost host;
};

TEST_F(BirdTest, ADiveStraightDownNearTheCrosshairHurtsThePlayerAndCounts) {
    host.aim = {1000, 600};
    auto bird = fly({1000, 900}, {0.3, 0, {1000, 600}}); // birth x equals attack x
    ASSERT_TRUE(host.runUntil([&] { return bird->attackOver(); }, 20));
    // The dive harms the player by the record's 5, and a completed attack also counts as a kill.
    EXPECT_EQ(host.heroHarm, (std::vector<double>{5}));
    EXPECT_EQ(host.kills, 1);
    // The path from (1000, 900) to (1000, 600) has no width, so a slope taken as height over width
    // would divide by zero and could spoil the position.
    EXPECT_FALSE(std::isnan(bird->armature()->position().x));
    EXPECT_FLOAT_EQ(bird->armature()->position().x, 1000);
    EXPECT_TRUE(host.runUntil([&] { return !host.destroyed.empty(); }, 3));
}

TEST_F(BirdTest, ADiveFarFromTheCrosshairMissesAndIsReported) {
    // The dive ends at (1000, 600), some 894 away from this aim.
    host.aim = {200, 200};
    auto bird = fly({1100, 900}, {0.3, 0, {1000, 600}});
    ASSERT_TRUE(host.runUntil([&] { return !host.destroyed.empty(); }, 25));
    EXPECT_TRUE(host.heroHarm.empty());
    EXPECT_EQ(host.kills, 0);
    // A miss is reported with the type id, 50000, whereas host.destroyed holds registry ids.
    EXPECT_EQ(host.birdMisses, (std::vector<int>{50000}));
}

TEST_F(BirdTest, ShotsHurtItAlikeAndRingsProtectIt) {
    auto bird = fly({1000, 900}, {0.3, 0, {1000, 600}});
    host.run(0.1);
    HurtCall shot;
    shot.point = bird->position();
    // The bird is drawn scaled, so an offset of 10 in its own units has to be multiplied by its
    // scale to become a map distance.
    shot.point->y += 10 * bird->scale();
    shot.weapon.harm = 50;
    shot.weapon.Crit = -1;
    shot.weapon.headshotDamageValue = 2;
    shot.weapon.shuting_bullets = 1;
    ASSERT_TRUE(bird->isBeShoot(*shot.point));
    bird->Hurt(shot);
    // 50 times the headshot value of 2 takes 100 from 300. The host's combo and boost are 0 and
    // add nothing.
    EXPECT_DOUBLE_EQ(bird->blood(), 200);
    EXPECT_EQ(bird->stateName(), "Hurt_action1");
    // During the ring phase the same shot changes nothing, so the blood stays at 200.
    host.rings = true;
    bird->Hurt(shot);
    EXPECT_DOUBLE_EQ(bird->blood(), 200);
    host.rings = false;
    HurtCall grenade;
    grenade.weapon = HurtWeapon::grenade(3000);
    bird->Hurt(grenade);
    EXPECT_EQ(bird->stateName(), "Death_action1");
    EXPECT_EQ(host.kills, 1);
    bird->pause();
    bird->Continue(); // a shot-down bird stays held
    EXPECT_TRUE(bird->instop);
}

struct ProjectileTest : ::testing::Test {
    // These movements carry no events, so the landing times tested below do not come from the
    // armature.
    ProjectileTest() {
        test::addArmature(host.engine(), "dorvanex_monster16",
                          {movement("Walk_action", 24, true, {}), movement("Eff_Fire", 24, true, {}),
                           movement("Death_action1", 12, false, {})});
        test::addArmature(host.engine(), "dorvanex_monster15",
                          {movement("Walk_action", 24, true, {}), movement("Death_action1", 12, false, {})});
    }
    // The kind is used twice: it picks the entity type to register under, and it goes to the
    // constructor through make(). The start x is passed to setInfo once the position is set.
    std::shared_ptr<Projectile> launch(Projectile::Kind kind, Point at, int direction = 1) {
        EntityProperties properties;
        properties.direction = direction;
        auto p = host.make<Projectile>(
            kind == Projectile::Kind::Thrown ? EntityType::FlyWeapon : EntityType::Missile, properties, kind);
        p->setPosition(at);
        p->setInfo(at.x);
        return p;
    }
    test::RecordingHost host;
};

TEST_F(ProjectileTest, AThrownObjectLandsAfterFourAndAHalfSecondsUnlessShot) {
    auto thrown = launch(Projectile::Kind::Thrown, {900, 560});
    host.run(4.4);
    EXPECT_TRUE(host.heroHarm.empty());
    // The two waits make 211 and then 10 steps, so the landing at 4.5 s, step 216, falls inside
    // the second.
    host.run(0.2);
    EXPECT_EQ(host.heroHarm, (std::vector<double>{10}));

    auto shot = launch(Projectile::Kind::Rocket, {900, 560}, -1);
    host.run(1);
    ASSERT_TRUE(shot->isBeShoot(shot->position()));
    // An empty hurt call is enough to bring the rocket down. The harm list keeps its single entry
    // from the thrown object, while both entities end up destroyed.
    shot->Hurt({});
    host.run(1.5);
    EXPECT_EQ(host.heroHarm.size(), 1u);
    EXPECT_EQ(host.destroyed.size(), 2u);
}

TEST_F(ProjectileTest, TheTargetBarOfAProjectileStandsFullAndRingsKeepItFrozen) {
    auto rocket = launch(Projectile::Kind::Rocket, {900, 560}, -1);
    EXPECT_DOUBLE_EQ(rocket->barFraction(), 1.0);
    host.run(0.5);
    EXPECT_GT(rocket->scale(), 0); // mirrored, yet sized by its magnitude
    rocket->pause();
    host.rings = true;
    // Continue has no effect while the rings are up: three seconds pass without a landing. The
    // second call, after the phase, lets the flight go on from where it stopped, with the half
    // second already flown still counted.
    rocket->Continue();
    host.run(3);
    EXPECT_TRUE(host.heroHarm.empty());
    host.rings = false;
    rocket->Continue();
    host.run(2.1);
    EXPECT_EQ(host.heroHarm, (std::vector<double>{1}));
}

TEST_F(ProjectileTest, TheTipShowsOnlyUntilTheFirstProjectileEnds) {
    host.tips = true;
    auto a = launch(Projectile::Kind::Rocket, {900, 560});
    auto b = launch(Projectile::Kind::Rocket, {950, 560});
    EXPECT_TRUE(a->hasTip());
    EXPECT_TRUE(b->hasTip());
    // Ending one projectile clears the host's flag for later launches, but b, already in flight,
    // keeps the tip it was given.
    a->Hurt({});
    EXPECT_FALSE(host.tips);
    EXPECT_TRUE(b->hasTip());
}

} // namespace
} // namespace dl
