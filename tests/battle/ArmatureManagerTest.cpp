/*
 * Checks the entity registry and the frame-by-frame movement of its entities on a real engine,
 * with a bare test entity in place of a monster. Battlefield joins engine, context and registry
 * and adds one map layer. The tests spawn through the registry, give orders to the walkers and
 * step the engine by hand, so movement happens only inside frames(). Ids, positions and draw order
 * are then compared with worked-out numbers.
 */
#include "battle/ArmatureManager.h"
#include "battle/MobileArmature.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "platform/Random.h"

#include <gtest/gtest.h>

namespace dl {
namespace {

// The destroyed counter goes up each time the teardown hook runs, which is how a test sees that
// repeated destroy calls act once.
struct Walker : MobileArmature {
    void onEnterWorld() override {
        setNode(Node::create());
        if (parent())
            parent()->addChild(node());
        MobileArmature::onEnterWorld();
        setBlood(10);
    }
    void onDestroy() override {
        ++destroyed;
        MobileArmature::onDestroy();
    }
    int destroyed = 0;
};

// Members are built in the order declared: the context takes the engine, timers and both random
// sources, and the registry takes the context, so these lines cannot be reordered freely.
struct Battlefield {
    Engine engine{DL_ASSETS_DIR, nullptr};
    TimerRegistry timers;
    Random rules{1}, decoration{2};
    BattleContext context{engine, timers, rules, decoration};
    ArmatureManager registry{context};
    std::shared_ptr<Node> layer = Node::create();

    Battlefield() {
        engine.runScene(Node::create());
        engine.scene()->addChild(layer);
        registry.registerType(EntityType::Zombie, [] { return std::make_shared<Walker>(); });
    }
    std::shared_ptr<Walker> spawn(Point at) {
        auto id = registry.create(EntityType::Zombie, {.parent = layer});
        auto walker = registry.find<Walker>(*id);
        walker->setPosition(at);
        return walker;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.step();
    }
};

TEST(ArmatureManagerTest, IdsStartAgainAfterDestroyAllAndDestroyActsOnce) {
    Battlefield b;
    EXPECT_FALSE(b.registry.create(EntityType::Bird, {}).has_value()); // no such type here
    auto first = b.spawn({0, 0});
    // The refused Bird used up id 1, so the first entity gets 2.
    EXPECT_EQ(first->id(), 2);
    EXPECT_FALSE(b.registry.createById(2, EntityType::Zombie, {}).has_value());
    b.registry.destroy(2);
    b.registry.destroy(2);
    first->destroy();
    EXPECT_EQ(first->destroyed, 1);
    EXPECT_EQ(first->node(), nullptr);
    EXPECT_EQ(b.layer->children().size(), 0u);
    b.spawn({0, 0});
    b.registry.destroyAll();
    EXPECT_EQ(b.registry.size(), 0u);
    // destroyAll also resets the id counter, so numbering begins at 1 again.
    EXPECT_EQ(b.spawn({0, 0})->id(), 1);
}

TEST(ArmatureManagerTest, DriverStepsPerFrameAndStopsShortOrOnTarget) {
    struct Case {
        double speed;
        int framesMoving;
        double endX;
    };
    // 2 px a frame: 48 steps, then 4 px short it halts; 10 px a frame lands on the target.
    for (Case c : {Case{120, 48, 96}, Case{600, 10, 100}}) {
        Battlefield b;
        auto walker = b.spawn({0, 500});
        walker->setSpeed(c.speed);
        walker->move({100, 500});
        b.frames(c.framesMoving);
        EXPECT_NEAR(walker->position().x, c.endX, 1e-9) << c.speed;
        // Arrival is noticed one step late: the walker already stands at its end, yet counts as
        // moving until the next frame.
        EXPECT_TRUE(walker->driver()->moving());
        b.frames(1);
        EXPECT_FALSE(walker->driver()->moving()) << c.speed;
        EXPECT_EQ(walker->state(), EntityState::Stand);
        EXPECT_NEAR(walker->position().x, c.endX, 1e-9);
        // Draw order follows the feet: 1024 - 500 = 524.
        EXPECT_EQ(walker->node()->localZ(), 524);
    }
}

TEST(ArmatureManagerTest, StoppedEntityHoldsAndAStateSetWhileMovingLastsOneStep) {
    Battlefield b;
    auto walker = b.spawn({0, 300});
    walker->setSpeed(120);
    walker->move({100, 300});
    walker->pause();
    b.frames(10);
    // A pause keeps the move order: no distance is covered now, and the first frame after resume
    // covers the usual 2 px.
    EXPECT_EQ(walker->position().x, 0);
    walker->resume();
    b.frames(1);
    EXPECT_NEAR(walker->position().x, 2, 1e-9);
    walker->setState(EntityState::Attack);
    b.frames(1);
    EXPECT_EQ(walker->state(), EntityState::Walk);
}

TEST(ArmatureManagerTest, WalkSurvivesDestroyingAndCreatingEntities) {
    Battlefield b;
    for (int i = 0; i < 4; ++i)
        b.spawn({double(i), 0});
    int visited = 0;
    // The loop runs over a snapshot, so entity 3 is still visited after its removal and the new
    // one, id 5, is not. That gives four visits, and 4 - 1 + 1 = 4 entities remain.
    for (auto& entity : b.registry.snapshot()) {
        ++visited;
        if (entity->id() == 2) {
            b.registry.destroy(3);
            b.spawn({9, 9});
        }
    }
    EXPECT_EQ(visited, 4);
    EXPECT_EQ(b.registry.size(), 4u);
    EXPECT_EQ(b.registry.lastId(), 5);
}

} // namespace
} // namespace dl
