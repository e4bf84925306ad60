/*
 * Puts barrels, pickups, supply boxes, trucks and trains through a recording host and checks what
 * that host was asked for: gold, grenades, prompts, fire patches, monsters. ItemKit fills the
 * host's tables with models and records, so a test writes the record first, makes the item second
 * and then lets time pass with run or runUntil. Boxes, trucks and trains are given their path
 * before their type id, and so are made without the kit's make(). One test works on the prompt
 * queue alone, with no host.
 */
#include "EntityFixture.h"

#include "battle/item/ObtainedQueue.h"
#include "battle/item/OilBarrel.h"
#include "battle/item/Supplies.h"

#include <gtest/gtest.h>

namespace dl {
namespace {

using test::movement;

/// Scene-object records with their part models and polygons, and the item armatures they play.
struct ItemKit {
    explicit ItemKit(test::RecordingHost& host) : host(host), objects(host.tables.objects) {
        test::addArmature(host.engine(), "dropItem",
                          {movement("Walk_action", 24, true, {{0, "2"}}),
                           movement("Death_action1", 12, false, {{11, "remove"}})});
        test::addArmature(host.engine(), "xh_zhunxing",
                          {movement("yt_1", 12, false, {}), movement("yt_2", 24, true, {}),
                           movement("che1_1", 24, true, {}), movement("che1_2", 6, false, {}),
                           movement("c1", 24, true, {}), movement("c2", 6, false, {}),
                           movement("che_baozha", 12, false, {})});
        test::addArmature(host.engine(), "dorvanex_train",
                          {movement("head", 24, true, {}), movement("box_1", 24, true, {}),
                           movement("box_2", 24, true, {}), movement("box_3", 24, true, {}),
                           movement("bad", 6, false, {})});
        objects.polygons["square"] = {{{-100, -100}, {100, -100}, {100, 100}, {-100, 100}},
                                      {{-100, -100}, {100, -100}, {100, 100}, {-100, 100}}};
        body.kind = PartEntry::Kind::Body;
        body.armature = "dropItem";
        body.movement = "Walk_action";
        body.death = "Death_action1";
    }
    // Starts from the shared body and lays the given parts over it, so a part called
    // Animation_MustBe in the list would replace that body. A second call with the same name adds
    // to the model already there.
    PartModel& model(const std::string& name, std::vector<std::pair<std::string, PartEntry>> parts) {
        PartModel& m = objects.models[name];
        m.name = name;
        m.parts["Animation_MustBe"] = body;
        for (auto& [part, entry] : parts)
            m.parts[part] = entry;
        return m;
    }
    static PartEntry armaturePart(std::string armature, std::string movement, Point at = {},
                                  double scale = 1) {
        PartEntry e;
        e.kind = PartEntry::Kind::Armature;
        e.armature = std::move(armature);
        e.movement = std::move(movement);
        e.point = at;
        e.scale = scale;
        return e;
    }
    static PartEntry spritePart(Point at = {}) {
        PartEntry e;
        e.kind = PartEntry::Kind::Sprite;
        e.image = "none";
        e.point = at;
        return e;
    }
    // Keeps the addresses of m and of the square, not copies, so pass the reference that model()
    // returned; a local PartModel would leave the record pointing at a dead object.
    SceneObjectRecord& record(int id, ObjectKind kind, double blood, const PartModel& m) {
        SceneObjectRecord& r = objects.objects[id];
        r.id = id;
        r.kind = kind;
        r.blood = blood;
        r.model = &m;
        r.collisionPoint = &objects.polygons["square"];
        r.headshotArea = &objects.polygons["square"];
        return r;
    }
    // Needs record() to have run for this id, since the kind handed to Time_Live is read from
    // there. Position and scale are set before setTypeID, so they are in place when the item takes
    // up its record.
    template <typename T> std::shared_ptr<T> make(EntityType type, int id, Point at, double scale = 1) {
        EntityProperties p;
        p.animation = "dropItem";
        auto item = host.make<T>(type, p);
        item->setPosition(at);
        item->node()->setScale(static_cast<float>(scale));
        item->setTypeID(id);
        item->Time_Live(objects.objects[id].kind);
        return item;
    }

    test::RecordingHost& host;
    SceneObjectTables& objects;
    PartEntry body;
};

HurtCall bulletAt(Point at, double harm, int pellets = 1) {
    HurtCall hurt;
    hurt.point = at;
    hurt.weapon.harm = harm;
    hurt.weapon.shuting_bullets = pellets;
    return hurt;
}

// Leaves both point and areaPoint unset. A barrel or a truck takes such a hurt all the same, but a
// train, which has to find the car under a point, ignores it.
HurtCall grenade() {
    HurtCall hurt;
    hurt.weapon = HurtWeapon::grenade(3000);
    return hurt;
}

// host comes before kit because the kit's constructor registers armatures with it and keeps
// references into it; members are built in this order and destroyed in reverse.
struct ItemTest : ::testing::Test {
    test::RecordingHost host;
    ItemKit kit{host};
};

// All the barrels get the same three patches, so the cause of death decides and not the setup: a
// bullet or a neighbour's blast leaves no fire, while a grenade leaves all three patches and
// counts one barrel blast.
TEST_F(ItemTest, ABulletBlastsABarrelAndItsNeighbourWithoutPatchesAGrenadeLeavesThem) {
    auto& model =
        kit.model("mode_OilBarrel", {{"Animation_Explode", ItemKit::armaturePart("xh_zhunxing", "yt_1")},
                                     {"Sprite_OilBarrel", ItemKit::spritePart()}});
    auto& record = kit.record(90007, ObjectKind::OilBarrel, 1, model);
    record.Attack = BarrelBlast{1000, 400, 90};
    std::vector<FirePatch> fire{{1, {900, 500}}, {1, {950, 500}}, {1, {1000, 500}}};
    auto first = kit.make<OilBarrel>(EntityType::OilBarrel, 90007, {1000, 500}, 0.5);
    auto second = kit.make<OilBarrel>(EntityType::OilBarrel, 90007, {1150, 520}, 0.5);
    first->CallfirePoint(fire);
    second->CallfirePoint(fire);
    host.run(0.1);

    first->Hurt(bulletAt({1000, 500}, 10));
    ASSERT_TRUE(host.runUntil([&] { return second->blood() <= 0; }, 3)); // the blast sets off the neighbour
    host.run(3);
    EXPECT_TRUE(host.patches.empty());
    EXPECT_EQ(host.barrelBlasts, 0);
    ASSERT_FALSE(host.areas.empty());
    // 400 * 0.5 = 200 wide and 90 * 0.5 = 45 high.
    EXPECT_DOUBLE_EQ(host.areas[0].w, 200); // the record's box at the barrel's scale
    EXPECT_DOUBLE_EQ(host.areas[0].h, 45);

    // Stands 600 to the left, and the first two have had three seconds to finish, so the patches
    // and the blast counted below come from this barrel alone.
    auto third = kit.make<OilBarrel>(EntityType::OilBarrel, 90007, {400, 500}, 0.5);
    third->CallfirePoint(fire);
    host.run(0.1);
    third->Hurt(grenade());
    ASSERT_TRUE(host.runUntil([&] { return !host.patches.empty(); }, 3));
    EXPECT_EQ(host.patches.size(), 3u);
    EXPECT_EQ(host.barrelBlasts, 1);
}

TEST_F(ItemTest, ABarrelWithADelayComesBackOnceWithItsBlood) {
    auto& model =
        kit.model("mode_OilBarrel", {{"Animation_Explode", ItemKit::armaturePart("xh_zhunxing", "yt_1")}});
    kit.record(90007, ObjectKind::OilBarrel, 1, model).Attack = BarrelBlast{1000, 400, 90};
    // Resurrection takes the address, so placed has to stay alive as long as the barrel may come
    // back. One delay in the list is good for one return.
    PlacedObject placed;
    placed.time = {2};
    auto barrel = kit.make<OilBarrel>(EntityType::OilBarrel, 90007, {1000, 500});
    barrel->Resurrection(&placed);
    host.run(0.1);
    barrel->Hurt(bulletAt({1000, 500}, 10));
    EXPECT_TRUE(barrel->exploding());
    // Blood could be back while instop still holds, so the wait asks for both before the barrel is
    // aimed at again.
    ASSERT_TRUE(host.runUntil([&] { return barrel->blood() > 0 && !barrel->instop; }, 8));
    EXPECT_TRUE(barrel->isBeShoot({1000, 500}));
    EXPECT_EQ(placed.time.size(), 1u);       // the map's list stays whole
    barrel->Hurt(bulletAt({1000, 500}, 10)); // its last delay is used: this death is final
    ASSERT_TRUE(host.runUntil([&] { return barrel->destroyed(); }, 5));
}

TEST_F(ItemTest, APickupCollectsItselfOnItsThirdFreeSecondWithoutAPrompt) {
    auto& model = kit.model("mode_Grenades", {{"Sprite_Grenades", ItemKit::spritePart()}});
    auto& record = kit.record(90011, ObjectKind::GrenadePickup, 1, model);
    record.deathRrewardDollar = 3;
    host.firstPromptDue = true;
    auto pickup = kit.make<SceneItem>(EntityType::SceneItems, 90011, {800, 500});
    // The free time adds up across the pause: 1.05 seconds before it and 2.1 after it make 3.15,
    // just past the third second. Had the 5 paused seconds counted, the grenades would have been
    // granted before Continue.
    host.run(1.05);
    pickup->pause();
    host.run(5); // a paused pickup does not age
    EXPECT_DOUBLE_EQ(host.grenades, 0);
    pickup->Continue();
    host.run(2.1);
    EXPECT_DOUBLE_EQ(host.grenades, 3);
    // Collecting itself shows nothing to the player, so the first-time prompt stays due.
    EXPECT_TRUE(host.prompts.empty());
    EXPECT_TRUE(host.firstPromptDue);
}

TEST_F(ItemTest, AShotPickupPromptsOnceAndGrantsOnConfirmation) {
    auto& model = kit.model("mode_Grenades", {{"Sprite_Grenades", ItemKit::spritePart()}});
    kit.record(90011, ObjectKind::GrenadePickup, 1, model).deathRrewardDollar = 5;
    host.firstPromptDue = true;
    auto pickup = kit.make<SceneItem>(EntityType::SceneItems, 90011, {800, 500});
    host.run(0.1);
    ASSERT_TRUE(pickup->isBeShoot({800, 500}));
    // The shot only opens the prompt and pauses the battle. The five grenades wait in the callback
    // kept as prompts[0].second; calling it stands for the player's confirmation, which both
    // grants them and resumes the battle.
    pickup->Hurt(bulletAt({800, 500}, 1));
    ASSERT_EQ(host.prompts.size(), 1u);
    EXPECT_EQ(host.prompts[0].first.name, "手雷");
    EXPECT_EQ(host.battlePauses, 1);
    EXPECT_FALSE(host.firstPromptDue);
    EXPECT_DOUBLE_EQ(host.grenades, 0);
    host.prompts[0].second();
    EXPECT_DOUBLE_EQ(host.grenades, 5);
    EXPECT_EQ(host.battleResumes, 1);
}

TEST(ObtainedQueue, ASecondPromptWaitsForTheFirstAndBothAreGranted) {
    std::vector<std::function<void()>> shown;
    ObtainedQueue queue(
        [&](const ObtainedPrompt&, std::function<void()> ok) { shown.push_back(std::move(ok)); });
    // The grants add 1 and 10 so that the sum tells them apart: 11 means each ran once, while a
    // repeated first grant would make it 12.
    int granted = 0;
    queue.push({}, [&] { granted += 1; });
    queue.push({}, [&] { granted += 10; });
    ASSERT_EQ(shown.size(), 1u);
    // waiting() leaves out the prompt on show, so two pushes give one shown and one waiting.
    EXPECT_EQ(queue.waiting(), 1u);
    shown[0]();
    shown[0](); // a second press of the same box grants nothing more
    ASSERT_EQ(shown.size(), 2u);
    shown[1]();
    EXPECT_EQ(granted, 11);
    EXPECT_FALSE(queue.showing());
}

// The base is built first, so host and kit are ready here. depth and path are members so that a
// test can alter them before it makes its vehicle, as the truck test does with the drop range.
struct SupplyTest : ItemTest {
    SupplyTest() {
        depth.far = {0, 0.1, {0, 500}};
        depth.near = {0, 1.8, {0, 10}};
        path = {{{1000, 600}, 100, 1, 10}, {{900, 600}, 100, 1, 10}, {{800, 600}, 4000, 1, 10}};
    }
    /// A gold box of `blood` drifting at `speed` along the path.
    std::shared_ptr<SupplyBox> box(double blood, double speed) {
        auto& model = kit.model("mode_SuppliesGold", {{"Sprite_Box", ItemKit::spritePart()},
                                                      {"Sprite_Parachute", ItemKit::spritePart()}});
        auto& record = kit.record(90101, ObjectKind::SupplyBox, blood, model);
        // parameter chooses what a broken box yields and deathRrewardDollar how much of it: here
        // 500 gold.
        record.parameter = static_cast<int>(YieldKind::Gold);
        record.deathRrewardDollar = 500;
        record.Speed = speed;
        EntityProperties p;
        p.animation = "dropItem";
        auto made = host.make<SupplyBox>(EntityType::Supplies, p);
        made->setSupplyPath(path, depth);
        made->setTypeID(90101);
        return made;
    }
    SupplyDepth depth;
    std::vector<FlightWaypoint> path;
};

TEST_F(SupplyTest, AnUnshotBoxLeavesAtTheEndOfItsPathGivingNothing) {
    auto box = this->box(100, 40);
    // A box that leaves also ends with its blood at zero, so blood alone does not show a kill; the
    // gold and box counters tell leaving from breaking.
    ASSERT_TRUE(host.runUntil([&] { return box->blood() <= 0; }, 60));
    EXPECT_DOUBLE_EQ(host.gold, 0);
    EXPECT_EQ(host.boxes, 0);
}

TEST_F(SupplyTest, APointOnCrateAndParachuteBreaksTheCrateAndPays) {
    auto box = this->box(10, 1);
    host.run(0.2);
    // The crate hangs 100 above its ground point and the parachute 160 above the crate: their squares
    // overlap.
    const double k = box->scale();
    // Each square reaches 100 from its centre, so at full scale the crate covers heights 0 to 200
    // and the parachute, centred at 100 + 160 = 260, covers 160 to 360. 180 lies in both, and the
    // crate has to win. The factor k brings the height to the box's present scale.
    const Point overlap{box->position().x, box->position().y + 180 * k};
    ASSERT_TRUE(box->isBeShoot(overlap));
    EXPECT_EQ(box->lastHit(), BoxHit::Crate);
    box->Hurt(bulletAt(overlap, 10));
    EXPECT_DOUBLE_EQ(host.gold, 500);
    EXPECT_EQ(host.boxes, 1);
    // The coins come out of the crate where it hangs, not from its ground point.
    const Point crate{box->position().x, box->position().y + box->part("Sprite_Box")->position().y * k};
    int coins = 0;
    // Coins are told from the layer's other children by their local Z of 1000. The count matters:
    // with no coin found, the loop would check nothing and still pass.
    for (const auto& child : host.layer->children())
        if (child->localZ() == 1000) {
            ++coins;
            EXPECT_NEAR(child->position().y, crate.y, 1e-3);
        }
    EXPECT_GE(coins, 5);
}

TEST_F(SupplyTest, ShootingTheParachuteDropsTheCrateUnharmed) {
    auto box = this->box(10, 1);
    host.run(0.2);
    const double k = box->scale();
    // 340 is inside the parachute's 160 to 360 and above the crate's top edge at 200, so the
    // parachute alone is hit.
    const Point canopy{box->position().x, box->position().y + 340 * k};
    ASSERT_TRUE(box->isBeShoot(canopy));
    box->Hurt(bulletAt(canopy, 10));
    EXPECT_TRUE(box->fallen());
    // The harm of 10 would have used up the crate's whole blood of 10.
    EXPECT_DOUBLE_EQ(box->blood(), 10);
    const Point before = box->position();
    host.run(2);
    EXPECT_EQ(box->position(), before); // a dropped crate no longer travels
}

TEST_F(SupplyTest, ATruckDrivesLeftMirroredRollsOnEveryHitAndCountsItsDestruction) {
    auto& model = kit.model("mode_SuppliesCarGold",
                            {{"Animation_ACar", ItemKit::armaturePart("xh_zhunxing", "che1_1", {}, 1.8)},
                             {"T_Animation_k_3", ItemKit::armaturePart("xh_zhunxing", "c1", {}, 1.8)},
                             {"Animation_Close", ItemKit::armaturePart("xh_zhunxing", "che_baozha")}});
    PartEntry car;
    car.kind = PartEntry::Kind::Value;
    car.value = "1";
    model.parts["INT_CarID"] = car;
    auto& record = kit.record(90201, ObjectKind::SupplyTruck, 30, model);
    record.Speed = 100;
    // With a probability of 100 and a single row whose threshold is 100, each hit pays 20 gold
    // whatever is drawn, which makes the totals exact: 20 after one hit, 40 after two.
    record.dropItemProbability = 100;
    record.dropItemId = {{100, YieldKind::Gold, 20, {}}};
    // The truck does carry a monster to release, so the empty list at the end is owed to the drop
    // range and not to a record without monsters.
    record.parameter = static_cast<int>(YieldKind::Monsters);
    record.deathRrewardMonsters = {10001};
    depth.SuppliesCarDropZombie = std::array<Point, 2>{Point{0, 0}, Point{100, 0}}; // far from the road
    EntityProperties p;
    p.animation = "dropItem";
    auto truck = host.make<SupplyTruck>(EntityType::SuppliesCar, p);
    truck->setTruckPath({{1138, 476}, {500, 450}}, depth);
    truck->setTypeID(90201);
    host.run(0.5);
    EXPECT_TRUE(truck->mirrored());
    EXPECT_LT(truck->position().x, 1138);
    truck->Hurt(bulletAt(truck->position(), 10));
    EXPECT_DOUBLE_EQ(host.gold, 20);
    truck->Hurt(grenade()); // the destroying hurt rolls too
    EXPECT_DOUBLE_EQ(host.gold, 40);
    EXPECT_EQ(host.trucks, 1);
    EXPECT_TRUE(host.monstersMade.empty()); // outside its drop range it releases nobody
    // The truck is already destroyed; one more hurt must not count it a second time.
    truck->Hurt(grenade());
    EXPECT_EQ(host.trucks, 1);
}

TEST_F(ItemTest, TheTrainUnloadsAtIntactCarsAndSlowsAsCarsBreak) {
    // The train plays its own armature, so the shared body is copied and changed. The model is
    // filled in directly because kit.model() would install the dropItem body.
    PartEntry trainBody = kit.body;
    trainBody.armature = "dorvanex_train";
    PartModel& model = kit.objects.models["mode_SuppliesTrain"];
    model.parts["Animation_MustBe"] = trainBody;
    auto& record = kit.record(90301, ObjectKind::SupplyTrain, 100, model);
    record.Speed = 6;
    record.num = 5;
    record.deathRrewardMonsters = {10001, 10002};
    EntityProperties p;
    p.animation = "dorvanex_train";
    auto train = host.make<SupplyTrain>(EntityType::SuppliesTrain, p);
    train->setTrainTrack({1, {0, 545}, {1000, 535}, {2048, 545}});
    train->setTypeID(90301);
    EXPECT_EQ(train->position(), (Point{1000, 535})); // the area tests use the stop point

    // Break the second car before it reaches the stop point.
    host.runUntil([&] { return train->bodyX() > 600; }, 10);
    // The cars trail to the left of bodyX: 80 passes the first one, and 40 more lands inside the
    // second, index 1 in carBlood().
    const Point secondCar{train->bodyX() - 80 - 40, 545 + 20};
    ASSERT_TRUE(train->isBeShoot(secondCar));
    train->Hurt(bulletAt(secondCar, 100));
    EXPECT_DOUBLE_EQ(train->carBlood()[1], 0);
    // One of five cars lost: 1 * (1 - 1/5) = 0.8.
    EXPECT_DOUBLE_EQ(train->speedFactor(), 0.8);

    ASSERT_TRUE(host.runUntil([&] { return train->destroyed(); }, 60));
    EXPECT_EQ(host.monstersMade.size(), 4u * 2u); // four intact cars, two monsters each
}

TEST_F(ItemTest, ATankShellBreaksEveryCar) {
    PartEntry trainBody = kit.body;
    trainBody.armature = "dorvanex_train";
    PartModel& model = kit.objects.models["mode_SuppliesTrain"];
    model.parts["Animation_MustBe"] = trainBody;
    auto& record = kit.record(90301, ObjectKind::SupplyTrain, 1000, model);
    record.Speed = 6;
    record.num = 3;
    EntityProperties p;
    p.animation = "dorvanex_train";
    auto train = host.make<SupplyTrain>(EntityType::SuppliesTrain, p);
    train->setTrainTrack({1, {300, 545}, {1000, 535}, {2048, 545}});
    train->setTypeID(90301);
    HurtCall shell;
    // A shell sets areaPoint and leaves point unset. Its harm of 10 is small beside a blood of
    // 1000, so the emptied cars show that the harm figure is not what breaks them.
    shell.areaPoint = Point{train->bodyX() - 40, 565};
    shell.weapon.harm = 10;
    shell.weapon.shuting_bullets = 0;
    shell.weapon.name = "TANK1";
    train->Hurt(shell);
    for (double b : train->carBlood())
        EXPECT_DOUBLE_EQ(b, 0);
    // Three losses one after another would give 2/3, 4/9 and then 8/27, about 0.296, but the
    // factor stops at one car's share, 1/3.
    EXPECT_DOUBLE_EQ(train->speedFactor(), 1.0 / 3);
    train->Hurt(grenade()); // neither a point nor an area point: nothing
    EXPECT_DOUBLE_EQ(train->speedFactor(), 1.0 / 3);
}

} // namespace
} // namespace dl
