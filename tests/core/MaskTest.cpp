/*
 * Checks a screen mask that swallows touches everywhere except in its hole. Spotlight puts a
 * touch-counting control beneath the mask, so each tap shows whether it passed through to the
 * control or ended on the mask. The hole comes from a stencil or from one of the draw methods, and
 * inHole answers for a single point.
 */
#include "core/Mask.h"

#include "engine/Engine.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Node.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

namespace dl {
namespace {

/// A scene with a control under the whole screen that counts the touches reaching it, and a mask above it.
struct Spotlight {
    explicit Spotlight(std::shared_ptr<Node> stencil = nullptr) {
        engine.runScene(Node::create());
        auto control = Node::create();
        below->onBegan = [this](const Touch&) {
            ++reached;
            return true;
        };
        engine.scene()->addChild(control);
        engine.touches().add(below, control);
        mask = Mask::create(engine.touches(), nullptr, std::move(stencil));
        engine.scene()->addChild(mask->clip());
    }
    void tap(float x, float y) {
        engine.touches().began(1, {x, y});
        engine.touches().ended(1, {x, y});
    }
    // Declared before the engine so that messages from the whole setup are captured. The mask
    // comes last and is therefore destroyed first, while the engine's touch dispatcher still
    // exists.
    LogCapture log;
    Engine engine{".", nullptr};
    std::shared_ptr<TouchListener> below = std::make_shared<TouchListener>();
    int reached = 0;
    std::unique_ptr<Mask> mask;
};

TEST(MaskTest, TheDefaultHoleLetsTouchesThroughAndTheCallbackFiresOnce) {
    Spotlight s;
    int fired = 0;
    s.mask->setOnTouchEndFun([&] { ++fired; });
    EXPECT_TRUE(s.log.contains("已绑定遮罩层触摸事件"));
    s.tap(320, 578);
    EXPECT_EQ(s.reached, 1);
    EXPECT_EQ(fired, 0) << "a touch inside the hole never reaches the mask's end";
    s.tap(100, 578);
    EXPECT_EQ(s.reached, 1);
    EXPECT_EQ(fired, 1);
    // The callback is used up by the first tap outside the hole, but the mask goes on blocking
    // touches after that.
    s.tap(100, 578);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(s.reached, 1) << "still swallowed";
}

TEST(MaskTest, AnEmptyStencilSwallowsEverythingUntilDestroyed) {
    // Nothing has been drawn in this stencil, so there is no hole and even the middle of the
    // default one is blocked.
    Spotlight s(DrawNode::create());
    int fired = 0;
    s.mask->setOnTouchEndFun([&] { ++fired; });
    // An empty function removes the callback; a tap that ends on the mask must then call nothing.
    s.mask->setOnTouchEndFun({});
    s.tap(320, 578);
    EXPECT_EQ(s.reached, 0);
    EXPECT_EQ(fired, 0);
    s.mask->destroy();
    EXPECT_EQ(s.mask->clip()->parent(), nullptr);
    s.tap(320, 578);
    s.tap(10, 10);
    EXPECT_EQ(s.reached, 2);
}

TEST(MaskTest, HoleShapesFollowTheEvenOddRule) {
    Spotlight s;
    s.mask->drawPolygon();
    EXPECT_TRUE(s.mask->inHole({950, 150}));
    EXPECT_TRUE(s.mask->inHole({950, 240}));
    EXPECT_FALSE(s.mask->inHole({905, 240}));
    // A concave outline: the notch is outside.
    s.mask->drawPolygon({{0, 0}, {100, 0}, {100, 100}, {50, 50}, {0, 100}});
    EXPECT_TRUE(s.mask->inHole({50, 25}));
    EXPECT_FALSE(s.mask->inHole({50, 75}));
    // Each draw replaces the hole before it. The 10 limits y and the 40 limits x: 15 sideways and
    // 9 up is inside, 12 up is outside.
    s.mask->drawRect({500, 300}, 10, 40);
    EXPECT_TRUE(s.mask->inHole({515, 309}));
    EXPECT_FALSE(s.mask->inHole({500, 312}));
    EXPECT_EQ(s.mask->drawCircle({0, 0}, 50)->empty(), false);
    EXPECT_EQ(s.mask->points().size(), 200u);
}

} // namespace
} // namespace dl

namespace dl {
namespace {

TEST(MaskTest, AMaskDroppedAfterItsEngineHarmsNothing) {
    auto engine = std::make_unique<Engine>(".", nullptr);
    engine->runScene(Node::create());
    auto mask = Mask::create(engine->touches());
    engine->scene()->addChild(mask->clip());
    // The mask keeps a connection to the touch dispatcher, which dies here with the engine.
    // Dropping the mask afterwards must not reach for it.
    engine.reset();
    mask.reset();
    SUCCEED();
}

} // namespace
} // namespace dl
