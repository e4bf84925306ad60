/*
 * Runs actions on nodes of a live scene, one engine step at a time, and checks where the nodes end
 * up. A step is 1/48 of a second at normal time scale, so durations turn into exact step counts:
 * 0.5 is 24 steps. Covered are single actions, the wrappers that chain, repeat, reverse or speed
 * them up, and sprite animation. The easing curves are checked last, as plain functions without an
 * engine.
 */
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace dl {
namespace {

// Made anew for each test. The node hangs under the running scene, so that stepping the engine
// advances its actions. The engine is declared first and is therefore destroyed after the handles
// to both nodes.
struct ActionTest : ::testing::Test {
    Engine engine{"", nullptr};
    std::shared_ptr<Node> scene = Node::create();
    std::shared_ptr<Node> node = Node::create();

    void SetUp() override {
        engine.runScene(scene);
        scene->addChild(node);
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) {
            engine.step();
        }
    }
};

TEST_F(ActionTest, EachActionEndsWhereItSays) {
    struct Case {
        // The action is built by a function, so each case gets a new one for its own new node.
        std::string name;
        std::function<ActionPtr()> make;
        std::function<void(const Node&)> check;
    };
    const std::vector<Case> cases = {
        {"moveTo",
         [] {
             return act::moveTo(0.5, {30, -40});
         },
         [](const Node& n) { EXPECT_EQ(n.position(), Vec2(30, -40)); }},
        {"jumpTo lands",
         [] {
             return act::jumpTo(0.5, {30, 0}, 100, 3);
         },
         [](const Node& n) { EXPECT_EQ(n.position(), Vec2(30, 0)); }},
        {"bezierTo",
         [] {
             return act::bezierTo(0.5, {0, 100}, {50, 100}, {50, 0});
         },
         [](const Node& n) { EXPECT_EQ(n.position(), Vec2(50, 0)); }},
        {"scaleTo", [] { return act::scaleTo(0.5, 2, -1); },
         [](const Node& n) {
             EXPECT_EQ(n.scaleX(), 2);
             EXPECT_EQ(n.scaleY(), -1);
         }},
        {"rotateTo goes the short way", [] { return act::rotateTo(0.5, 350); },
         [](const Node& n) { EXPECT_FLOAT_EQ(n.rotation(), 350); }},
        {"fadeOut", [] { return act::fadeOut(0.5); }, [](const Node& n) { EXPECT_EQ(n.opacity(), 0); }},
        {"tintTo",
         [] {
             return act::tintTo(0.5, {10, 20, 30});
         },
         [](const Node& n) {
             EXPECT_EQ(n.color(), (Color3{10, 20, 30}));
         }},
        {"blink restores visibility", [] { return act::blink(0.5, 5); },
         [](const Node& n) { EXPECT_TRUE(n.visible()); }},
        {"eased overshoot ends on target",
         [] {
             return act::ease(Ease::OutElastic, act::moveTo(0.5, {10, 10}));
         },
         [](const Node& n) { EXPECT_EQ(n.position(), Vec2(10, 10)); }},
        {"place and hide",
         [] {
             return act::sequence(act::place({7, 8}), act::hide());
         },
         [](const Node& n) {
             EXPECT_EQ(n.position(), Vec2(7, 8));
             EXPECT_FALSE(n.visible());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto target = Node::create();
        scene->addChild(target);
        target->runAction(c.make());
        // Exactly the 0.5 seconds of the timed cases. Most ends are compared without tolerance and
        // no action may still be running, so the last step must both land on the target and remove
        // the action.
        steps(24);
        c.check(*target);
        EXPECT_EQ(target->runningActionCount(), 0);
    }
}

TEST_F(ActionTest, AReversedMoveRunsFromItsEndBackToTheStart) {
    node->setPosition(100, 0);
    // Although the node stands at 100, the first step shows it near 200. OutBack is almost flat at
    // its end, which keeps x above 195 one step into the way back.
    node->runAction(act::reversed(act::ease(Ease::OutBack, act::moveTo(1, {200, 0}))));
    engine.step();
    EXPECT_GT(node->position().x, 195); // starts at the far end
    steps(47);
    EXPECT_EQ(node->position(), Vec2(100, 0));
}

TEST_F(ActionTest, RotateToTakesTheShortWayRound) {
    node->setRotation(10);
    node->runAction(act::rotateTo(1, 350));
    // The long way, up through 180, would pass 180 at this moment instead of 0.
    steps(24);
    EXPECT_NEAR(node->rotation(), 0, 1e-3); // halfway from 10 down to -10
}

TEST_F(ActionTest, RelativeMovesAddToChangesFromOutside) {
    // A recoil (relative) while the player drags the same node each frame: both must show.
    node->runAction(act::moveBy(1.0, {0, -20}));
    node->runAction(act::jumpBy(1.0, {10, 0}, 30));
    // The outside pushes add 48 and the jump adds 10, giving x = 58; an action that wrote absolute
    // positions would wipe the pushes out. The jump's height is back at 0 by the end, which leaves
    // only the -20 of the move in y.
    for (int i = 0; i < 48; ++i) {
        node->setPosition(node->position() + Vec2{1, 0});
        engine.step();
    }
    EXPECT_NEAR(node->position().x, 48 + 10, 1e-3);
    EXPECT_NEAR(node->position().y, -20, 1e-3);
}

TEST_F(ActionTest, SequencesHandOnLeftoverTimeAndRepeatsCount) {
    std::vector<std::uint64_t> calls;
    auto mark = [&] { calls.push_back(engine.frame()); };
    node->runAction(act::sequence(act::delay(0.25), act::call(mark), act::delay(0.25), act::call(mark)));
    auto other = Node::create();
    scene->addChild(other);
    other->runAction(act::repeat(act::sequence(act::delay(0.5), act::call(mark)), 2));
    steps(60);
    // The first sequence calls at frames 12 and 24, the repeated one at 24 and 48. A call takes no
    // time, so the delay after it starts in the same frame; a frame lost there would shift the
    // later numbers.
    EXPECT_EQ(calls, (std::vector<std::uint64_t>{12, 24, 24, 48}));
    int forever = 0;
    other->runAction(act::forever(act::call([&] { ++forever; })));
    steps(3);
    EXPECT_EQ(forever, 3); // an instant part runs once a frame, not endlessly
}

TEST_F(ActionTest, SpawnRunsPartsTogetherAndTheTimeScaleStretchesActions) {
    engine.setTimeScale(0.5);
    bool done = false;
    node->runAction(act::sequence(act::spawn(act::moveTo(1, {48, 0}), act::scaleTo(0.5, 2)),
                                  act::call([&] { done = true; })));
    // At half scale 48 steps are only 0.5 seconds of action time. The scaling is finished and the
    // move halfway, so the spawn as a whole is not done and the call has to wait for its longest
    // part.
    steps(48);
    EXPECT_NEAR(node->position().x, 24, 1e-3);
    EXPECT_EQ(node->scaleX(), 2);
    EXPECT_FALSE(done);
    steps(48);
    EXPECT_TRUE(done);
}

TEST_F(ActionTest, SpeedAndTagsAndClones) {
    auto fast = act::speed(act::moveBy(1, {48, 0}), 2);
    fast->setTag(7);
    node->runAction(fast);
    node->runAction(act::delay(5));
    // 12 steps are 0.25 seconds, doubled to 0.5 by the speed: half of 48.
    steps(12);
    EXPECT_NEAR(node->position().x, 24, 1e-3);
    // The node runs the very object it was given, not a copy.
    EXPECT_EQ(node->actionByTag(7), fast);
    node->stopActionsByTag(7);
    // The untagged delay is what remains.
    EXPECT_EQ(node->runningActionCount(), 1);
    // A clone runs on its own.
    auto copy = Node::create();
    scene->addChild(copy);
    // The original was stopped halfway, yet its clone covers the full 48, so a clone starts from
    // the beginning. The node keeps the position it was stopped at.
    copy->runAction(fast->clone());
    steps(24);
    EXPECT_NEAR(copy->position().x, 48, 1e-3);
    EXPECT_NEAR(node->position().x, 24, 1e-3);
}

TEST_F(ActionTest, FrameAnimationsStepThroughTheirFramesOnSprites) {
    std::shared_ptr<Texture> none;
    auto frame = [&](float x) { return Animate::Frame{none, Picture{"", {x, 0, 10, 10}, {0, 0}, {10, 10}}}; };
    auto sprite = std::make_shared<Sprite>();
    scene->addChild(sprite);
    // Each frame lasts 12 steps, and the samples fall at steps 6, 18, 30 and 42, away from the
    // changes. Only the rectangle's x tells the frames apart, so no texture is needed.
    sprite->runAction(act::animate({frame(0), frame(10), frame(10), frame(30)}, 0.25));
    std::vector<float> shown;
    steps(6); // a quarter into each frame's share, then a frame's share on
    for (int i = 0; i < 4; ++i) {
        shown.push_back(sprite->frame().rect.x);
        steps(12);
    }
    EXPECT_EQ(shown, (std::vector<float>{0, 10, 10, 30}));
    // The animation is over after 48 steps, and the last frame stays on the sprite.
    EXPECT_EQ(sprite->frame().rect.x, 30);
    EXPECT_EQ(sprite->runningActionCount(), 0);
    // A plain node has no frame to show. The refusal comes when the action is started, and nothing
    // may be left running on the node.
    EXPECT_THROW(node->runAction(act::animate({frame(0)}, 0.1)), std::logic_error);
    EXPECT_EQ(node->runningActionCount(), 0);
}

TEST(Easing, EveryCurveRunsFromZeroToOne) {
    for (const char* name :
         {"linear",       "inSine",   "outSine",   "inOutSine",   "inQuad",    "outQuad",
          "inOutQuad",    "inCubic",  "outCubic",  "inOutCubic",  "inExpo",    "outExpo",
          "inOutExpo",    "inBack",   "outBack",   "inOutBack",   "inElastic", "outElastic",
          "inOutElastic", "inBounce", "outBounce", "inOutBounce", "step"}) {
        SCOPED_TRACE(name);
        const auto ease = easeFromName(name);
        ASSERT_TRUE(ease.has_value());
        // Starting at 0 and ending at 1 is what lets an eased action begin at its start and finish
        // on its target, whatever the curve does between.
        EXPECT_NEAR(applyEase(*ease, 0), 0, 1e-9);
        EXPECT_NEAR(applyEase(*ease, 1), 1, 1e-9);
    }
    EXPECT_FALSE(easeFromName("wobble").has_value());
    // The Back curves leave the range from 0 to 1 on purpose, so results must not be clamped.
    EXPECT_GT(applyEase(Ease::OutBack, 0.8), 1.0);
    EXPECT_LT(applyEase(Ease::InBack, 0.2), 0.0);
    EXPECT_NEAR(applyEase(Ease::InOutSine, 0.5), 0.5, 1e-9);
    EXPECT_LT(applyEase(Ease::InExpo, 0.5), 0.05);
    EXPECT_GT(applyEase(Ease::OutExpo, 0.5), 0.95);
}

} // namespace
} // namespace dl
