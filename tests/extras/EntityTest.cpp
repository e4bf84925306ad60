/*
 * Runs the entity registry and its models in an engine without a renderer. Types are registered
 * with a factory, create() numbers each new entity and runs the caller's setup on it, and lookups,
 * circle queries and updates then go through the registry. A model hangs its sprite under the node
 * given to the registry and follows the position and animation speed set on its entity.
 */
#include "extras/Entity.h"
#include "engine/Engine.h"
#include "engine/scene/Sprite.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace dl {
namespace {

// The scene runs before a test body starts, so sprites placed under it are live and step()
// advances their actions.
struct EntityTest : ::testing::Test {
    Engine engine{DL_ASSETS_DIR, nullptr};
    std::shared_ptr<Node> scene = Node::create();
    EntityTest() { engine.runScene(scene); }
};

TEST_F(EntityTest, RegistryNumbersKnownTypesAndKeepsTheFirstAsPlayer) {
    EntityManager manager;
    manager.registerType("zombie", [] { return std::make_shared<Entity>(); });
    auto a = manager.create("zombie", [](Entity& e) { e.setPosition(10, 0); });
    auto b = manager.create("zombie");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->id(), 1);
    EXPECT_EQ(b->id(), 2);
    EXPECT_EQ(b->type(), "zombie");
    EXPECT_TRUE(b->inWorld());
    EXPECT_EQ(a->position().x, 10) << "set up before it enters the world";
    EXPECT_EQ(manager.player(), a) << "the first one made";
    EXPECT_FALSE(manager.create("dragon"));

    LogCapture log;
    manager.remove(9);
    EXPECT_TRUE(log.contains("1:9"));
    EXPECT_FALSE(log.contains("2:9")) << "not registered: nothing else";
    manager.remove(1);
    EXPECT_FALSE(manager.find(1));
    EXPECT_FALSE(a->inWorld());
    EXPECT_EQ(manager.player(), a) << "stays the player until another is set";
    EXPECT_FALSE(manager.createById(2, "zombie")) << "taken";
    EXPECT_TRUE(manager.createById(5, "zombie"));
    // Two entities came from create() before, yet this one is 4: number 3 was spent in between
    // without an entity, and createById(5) did not move the counter past 5.
    EXPECT_EQ(manager.create("zombie")->id(), 4); // numbers go on from the last one handed out
    EXPECT_FALSE(manager.create("zombie")) << "5 is taken, and used up";
    manager.removeAll();
    EXPECT_TRUE(manager.entities().empty());
    // removeAll() empties the registry but keeps the counter; init() below starts it at 1 again.
    EXPECT_EQ(manager.create("zombie")->id(), 6);
    manager.init();
    EXPECT_EQ(manager.create("zombie")->id(), 1);
}

TEST_F(EntityTest, CircleTargetsLeaveOutThePlayerAndTheRimAndOnlyMonstersStep) {
    struct Monster final : Entity {
        int steps = 0;
        void update() override { ++steps; }
    };
    EntityManager manager;
    manager.registerType("Player", [] { return std::make_shared<Entity>(); });
    manager.registerType("Monster", [] { return std::make_shared<Monster>(); });
    // The same C++ class as Monster under another type name, so the check at the end shows that
    // update() goes by the registered name.
    manager.registerType("Item", [] { return std::make_shared<Monster>(); });
    auto at = [](double x, double y) { return [x, y](Entity& e) { e.setPosition(x, y); }; };
    manager.create("Player", at(0, 0));
    const int inside = manager.create("Monster", at(3, 0))->id();
    manager.create("Monster", at(5, 0)); // on the rim
    const int item = manager.create("Item", at(0, 1))->id();
    auto found = manager.targetsInCircle(0, 0, 5);
    // Sorted so that the comparison does not depend on the order in which the ids are found.
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<int>{inside, item}));
    manager.update();
    EXPECT_EQ(static_cast<Monster&>(*manager.find(inside)).steps, 1);
    EXPECT_EQ(static_cast<Monster&>(*manager.find(item)).steps, 0) << "not a monster by type";
}

TEST_F(EntityTest, ModelKeepsBuiltSpeedsAndIgnoresUnknownActions) {
    EntityManager manager(scene.get());
    manager.registerType("Monster", [] { return std::make_shared<Entity>(); });
    auto made = manager.create("Monster", [&](Entity& e) { e.setModel(engine, "effect1"); });
    Entity& entity = *made;
    Model& model = *entity.model();
    EXPECT_EQ(model.sprite().parent(), scene.get()) << "on the registry's model layer";
    entity.playAnimation("playeffect");
    const int running = model.sprite().runningActionCount();
    EXPECT_GT(running, 0);
    entity.playAnimation("no such action"); // the playing animation goes on
    EXPECT_EQ(model.sprite().runningActionCount(), running);
    entity.setAnimationPlaySpeed(0.05);
    model.play("playeffect");
    EXPECT_DOUBLE_EQ(model.built("playeffect")->delay, 0.1); // built before the change
    EXPECT_EQ(&model.upEffectSlot(), &model.upEffectSlot());

    bool done = false;
    model.play("playeffect", true, [&] { done = true; });
    // The callback comes out of the engine's steps. The cap of 200 ends the loop if it never
    // comes, and the check below then fails instead of the test hanging.
    for (int i = 0; i < 200 && !done; ++i)
        engine.step();
    EXPECT_TRUE(done);

    entity.setPosition(5, 6);
    EXPECT_EQ(model.sprite().position(), Vec2(5, 6));
    // The model object outlives destroy(), but moving and playing it now do nothing: the sprite
    // stays at (5, 6), without a parent or actions.
    model.destroy();
    model.setPosition(1, 1);
    model.play("playeffect");
    EXPECT_EQ(model.sprite().position(), Vec2(5, 6));
    EXPECT_EQ(model.sprite().parent(), nullptr);
    EXPECT_EQ(model.sprite().runningActionCount(), 0);

    // The reference model belongs to the first model, so from here on the new one is reached
    // through entity.model().
    entity.setModel(engine, "effect1"); // the next model takes the speed set on the entity
    entity.playAnimation("playeffect");
    EXPECT_DOUBLE_EQ(entity.model()->built("playeffect")->delay, 0.05);
    EXPECT_EQ(entity.model()->sprite().parent(), scene.get());
}

} // namespace
} // namespace dl
