#include "extras/Entity.h"
#include "engine/Engine.h"
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

namespace dl {
namespace {

struct EntityTest : ::testing::Test {
    Engine engine{DL_ASSETS_DIR, nullptr};
    std::shared_ptr<Node> scene = Node::create();
    EntityTest() { engine.runScene(scene); }
};

TEST_F(EntityTest, RegistryNumbersKnownTypesAndForgetsRemovedOnes) {
    EntityManager manager;
    manager.registerType("zombie", [] { return std::make_shared<Entity>(); });
    auto a = manager.create("zombie"), b = manager.create("zombie");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->id(), 1);
    EXPECT_EQ(b->id(), 2);
    EXPECT_EQ(b->type(), "zombie");
    EXPECT_FALSE(manager.create("dragon"));
    manager.setPlayer(a);
    manager.remove(1);
    EXPECT_FALSE(manager.find(1));
    EXPECT_FALSE(manager.player());
    EXPECT_EQ(manager.create("zombie")->id(), 3); // numbers are never reused
}

TEST_F(EntityTest, ModelKeepsBuiltSpeedsAndIgnoresUnknownActions) {
    Entity entity;
    entity.setParent(scene.get());
    entity.setModel(engine, "effect1");
    entity.enterWorld();
    Model& model = *entity.model();
    EXPECT_EQ(model.sprite().parent(), scene.get());
    model.play("playeffect");
    const int running = model.sprite().runningActionCount();
    model.play("no such action"); // the playing animation goes on
    EXPECT_EQ(model.sprite().runningActionCount(), running);
    model.setAnimationPlaySpeed(0.05);
    model.play("playeffect");
    EXPECT_DOUBLE_EQ(model.built("playeffect")->delay, 0.1); // built before the change
    EXPECT_EQ(&model.upEffectSlot(), &model.upEffectSlot());

    bool done = false;
    model.play("playeffect", true, [&] { done = true; });
    for (int i = 0; i < 200 && !done; ++i)
        engine.step();
    EXPECT_TRUE(done);

    entity.setPosition(5, 6);
    EXPECT_EQ(model.sprite().position(), Vec2(5, 6));
    model.destroy();
    model.setPosition(1, 1);
    model.play("playeffect");
    EXPECT_EQ(model.sprite().position(), Vec2(5, 6));
    EXPECT_EQ(model.sprite().parent(), nullptr);
    EXPECT_EQ(model.sprite().runningActionCount(), 0);
}

} // namespace
} // namespace dl
