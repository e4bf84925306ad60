/*
 * Steps an engine without a renderer and checks when nodes enter and exit, and when their actions
 * and updates run, stop or survive. Enter, exit and error events go into one shared log, so a test
 * can compare their exact order or show that nothing unexpected happened. The expected numbers
 * rest on 48 steps a second: a move of 48 units in one second covers one unit a step. Cases
 * include detaching, moving between parents, removal from inside a callback, throwing callbacks
 * and the end of an engine.
 */
#include "engine/Engine.h"
#include "engine/ErrorReporter.h"
#include "engine/action/Actions.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace dl {
namespace {

// The log is declared first and so destroyed last, because the error handler and the node
// callbacks write to it through this fixture.
struct LifetimeTest : ::testing::Test {
    std::vector<std::string> log;
    Engine engine{"", nullptr};
    // Held here as well as by the engine, so a test can still query the scene after another has
    // replaced it.
    std::shared_ptr<Node> scene = Node::create();

    void SetUp() override {
        engine.runScene(scene);
        // Reported errors join the same log, so a test that expects an exact or empty log also
        // proves that no error was raised.
        engine.errors().setHandler([this](const std::string& m) { log.push_back("error: " + m); });
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) {
            engine.step();
        }
    }
    std::shared_ptr<Node> named(const std::string& name) {
        auto node = Node::create();
        node->setName(name);
        // The name is captured by value, since the callback outlives the argument of this
        // function.
        node->onEnterCallback = [this, name] { log.push_back("enter " + name); };
        node->onExitCallback = [this, name] { log.push_back("exit " + name); };
        return node;
    }
};

TEST_F(LifetimeTest, DetachingStopsActionsBeneathAndSendsExitAtOnce) {
    auto parent = named("parent");
    auto child = named("child");
    parent->addChild(child);
    scene->addChild(parent);
    // The delay lasts nearly five steps, so after one step the call is still pending when the
    // parent is removed.
    child->runAction(act::sequence(act::delay(0.1), act::call([&] { log.push_back("late call"); })));
    parent->runAction(act::sequence(act::delay(0.1), act::call([&] { log.push_back("late call"); })));
    steps(1);
    parent->removeFromParent();
    // Both events travel from parent to child; exit is not sent in reverse order. The log is read
    // before any further step, so exit must be sent during the removal itself.
    EXPECT_EQ(log, (std::vector<std::string>{"enter parent", "enter child", "exit parent", "exit child"}));
    EXPECT_EQ(child->runningActionCount(), 0);
    // Twenty steps are well past the 0.1 s delay, so a surviving action would have logged its late
    // call by now.
    steps(20);
    EXPECT_EQ(log.size(), 4u);
    EXPECT_FALSE(child->running());
}

TEST_F(LifetimeTest, UpdatesRestWhileDetachedAndActionsMayStartBeforeAttaching) {
    auto node = Node::create();
    int updates = 0;
    node->setUpdate([&](double) { ++updates; });
    node->runAction(act::moveBy(1.0, {48, 0}));
    steps(5);
    EXPECT_EQ(updates, 0);
    // The action is held, not lost: its clock starts only once the node is attached, so the five
    // steps before count for nothing.
    EXPECT_EQ(node->position().x, 0);
    scene->addChild(node);
    steps(24);
    EXPECT_EQ(updates, 24);
    // 24 steps are half a second, half of the 48 unit move.
    EXPECT_NEAR(node->position().x, 24, 1e-3);
    node->removeFromParent();
    steps(5);
    scene->addChild(node);
    steps(2);
    // The update function outlives the detach and resumes: 24 calls before it and 2 after. Actions
    // do not, as the unchanged position shows.
    EXPECT_EQ(updates, 26);
    EXPECT_NEAR(node->position().x, 24, 1e-3); // the move ended with the detach
}

TEST_F(LifetimeTest, ALiveNodeChangesParentAndKeepsRunning) {
    auto a = Node::create(), b = Node::create(), mover = named("mover");
    scene->addChild(a);
    scene->addChild(b);
    a->addChild(mover);
    mover->runAction(act::moveBy(1.0, {48, 0}));
    steps(12);
    // Added to the new parent without being removed from the old one first; addChild itself takes
    // the node out of its former parent.
    b->addChild(mover);
    EXPECT_EQ(mover->parent(), b.get());
    EXPECT_TRUE(a->children().empty());
    steps(36);
    // 12 steps under the first parent and 36 under the second make the full second, so the move
    // was neither restarted nor paused.
    EXPECT_NEAR(mover->position().x, 48, 1e-3);
    EXPECT_EQ(log, (std::vector<std::string>{"enter mover"}));
}

TEST_F(LifetimeTest, ANodeRemovedInsideItsOwnCallbacksIsSafe) {
    // The scene holds the only reference to each node; removing it inside its own callback must not free what
    // runs.
    auto byAction = Node::create();
    scene->addChild(byAction);
    // The callback takes a raw pointer. A shared one, stored in an action that the node owns,
    // would keep the node alive and defeat the test.
    byAction->runAction(act::sequence(act::call([raw = byAction.get()] { raw->removeFromParent(); }),
                                      act::call([&] { log.push_back("after removal"); })));
    auto byUpdate = Node::create();
    scene->addChild(byUpdate);
    byUpdate->setUpdate([&, raw = byUpdate.get()](double) { raw->removeFromParent(); });
    auto selfRemoving = Node::create();
    scene->addChild(selfRemoving);
    selfRemoving->runAction(act::sequence(act::delay(0.05), act::removeSelf()));
    std::weak_ptr<Node> watch = selfRemoving;
    // Dropping the local references before the first step leaves the scene as the sole owner, so
    // each removal releases the last reference from outside the running callback.
    byAction.reset();
    byUpdate.reset();
    selfRemoving.reset();
    steps(5);
    EXPECT_TRUE(scene->children().empty());
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(log, std::vector<std::string>{});
}

TEST_F(LifetimeTest, StopAllInsideACallbackAndRestarting) {
    auto node = Node::create();
    scene->addChild(node);
    int restarts = 0;
    node->runAction(act::moveBy(1.0, {100, 0}));
    // The callback fires around the fifth step, when the move has covered about 10 of its 100
    // units. It stops every action, including the sequence it belongs to, and then starts a new
    // one that must not be swept away.
    node->runAction(act::sequence(act::delay(0.1), act::call([&] {
                                      node->stopAllActions();
                                      ++restarts;
                                      node->runAction(act::delay(1.0));
                                  }),
                                  act::call([&] { log.push_back("stopped part ran"); })));
    steps(48);
    EXPECT_EQ(restarts, 1);
    // Only the new one second delay is left; begun around step five, it has not finished by step
    // 48.
    EXPECT_EQ(node->runningActionCount(), 1);
    EXPECT_LT(node->position().x, 20);
    EXPECT_TRUE(log.empty());
}

TEST_F(LifetimeTest, AThrowingCallbackIsReportedAndAbandoned) {
    auto node = Node::create();
    scene->addChild(node);
    int later = 0;
    node->runAction(
        act::sequence(act::call([] { throw std::runtime_error("bad data"); }), act::call([&] { ++later; })));
    // Lasts exactly one step, to show that a neighbouring action still completes when another one
    // throws.
    node->runAction(act::moveBy(1.0 / 48, {1, 0}));
    node->setUpdate([](double) { throw std::logic_error("assertion"); });
    steps(2);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(node->position().x, 1);
    ASSERT_EQ(log.size(), 3u); // the action once, the update twice
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](auto& m) { return m.find("bad data") != m.npos; }), 1);
    // The throwing sequence was dropped and the move has finished. The throwing update stays
    // installed instead, which is why it is reported at both steps.
    EXPECT_EQ(node->runningActionCount(), 0);
}

TEST_F(LifetimeTest, ActionPauseIsTheNodesOwnAndHiddenNodesRun) {
    auto parent = Node::create(), child = Node::create();
    parent->addChild(child);
    scene->addChild(parent);
    parent->runAction(act::moveBy(1.0, {48, 0}));
    child->runAction(act::moveBy(1.0, {48, 0}));
    parent->pauseActions();
    child->setVisible(false);
    steps(24);
    EXPECT_EQ(parent->position().x, 0);
    EXPECT_NEAR(child->position().x, 24, 1e-3);
    parent->resumeActions();
    steps(24);
    // Only the 24 steps after resuming count; the paused time is not caught up.
    EXPECT_NEAR(parent->position().x, 24, 1e-3);
}

TEST_F(LifetimeTest, ReplacingTheSceneSendsExitAndTheEngineDropsCleanly) {
    auto node = named("node");
    scene->addChild(node);
    node->runAction(act::forever(act::rotateBy(1, 90)));
    // The scene itself counts as a node.
    EXPECT_EQ(engine.nodeCount(), 2u);
    engine.runScene(Node::create());
    EXPECT_EQ(engine.nodeCount(), 1u);
    EXPECT_EQ(log, (std::vector<std::string>{"enter node", "exit node"}));
    EXPECT_FALSE(scene->running());
    // Created outside the block, so it outlives the second engine.
    auto kept = named("kept");
    {
        Engine other{"", nullptr};
        auto s = Node::create();
        other.runScene(s);
        s->addChild(kept);
        kept->runAction(act::delay(1));
    }
    // A dying engine calls no handlers, and leaves nothing pointing at it.
    EXPECT_EQ(log.back(), "enter kept");
    EXPECT_FALSE(kept->running());
    EXPECT_EQ(kept->runningActionCount(), 0);
    // ... and the node runs again in another engine.
    engine.scene()->addChild(kept);
    // The position is still 0, as only a delay ran in the other engine, so one step of this move
    // must give exactly 5.
    kept->runAction(act::moveBy(1.0 / 48, {5, 0}));
    steps(1);
    EXPECT_EQ(kept->position().x, 5);
}

} // namespace
} // namespace dl
