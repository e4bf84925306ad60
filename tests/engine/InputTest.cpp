/*
 * Checks which listeners hear a touch or key, in what order, and what happens when nodes or
 * listeners change in the middle of one. The fixture's box helper makes a node with a listener
 * that writes to a shared log, and most tests compare that whole log, so an extra or misplaced
 * event fails too. A listener claims a touch by returning true from onBegan, and from then on it
 * gets the touch's later events. Swallowing is separate: it keeps the touch from the listeners
 * that would be asked next.
 */
#include "engine/Engine.h"
#include "engine/input/KeyDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace dl {
namespace {

struct InputTest : ::testing::Test {
    std::vector<std::string> log;
    Engine engine{"", nullptr};
    std::shared_ptr<Node> scene = Node::create();
    // Refers to a part of the engine, so it must be declared after it.
    TouchDispatcher& touches = engine.touches();

    void SetUp() override { engine.runScene(scene); }

    /// A 100 x 100 box at the origin whose listener logs what it hears.
    std::shared_ptr<TouchListener> box(const std::string& name, std::shared_ptr<Node>& node, bool swallow,
                                       int z = 0, Node* parent = nullptr) {
        node = Node::create();
        node->setContentSize({100, 100});
        (parent ? *parent : *scene).addChild(node, z);
        auto listener = std::make_shared<TouchListener>();
        listener->swallow = swallow;
        // The callback takes a raw pointer, because a shared one would keep the node alive as long
        // as its listener and the test of a destroyed node could not work.
        Node* raw = node.get();
        listener->onBegan = [this, name, raw](const Touch& t) {
            // Logged before the hit test, so a "began" entry means the listener was asked, not
            // that it claimed the touch.
            log.push_back(name + " began");
            return raw->hitTest(t.location);
        };
        listener->onMoved = [this, name](const Touch&) { log.push_back(name + " moved"); };
        listener->onEnded = [this, name](const Touch&) { log.push_back(name + " ended"); };
        listener->onCancelled = [this, name](const Touch&) { log.push_back(name + " cancelled"); };
        touches.add(listener, node);
        return listener;
    }
};

TEST_F(InputTest, ReverseDrawOrderAndClaimingIsNotSwallowing) {
    std::shared_ptr<Node> back, middle, front;
    box("back", back, true, 0);
    box("middle", middle, false, 0);
    // Drawing runs back, front, middle, since z -1 puts front before its parent. Touches take the
    // reverse: middle, front, back.
    box("front", front, true, -1, middle.get()); // behind its parent: hears after it
    touches.began(1, {50, 50});
    EXPECT_EQ(touches.claimants(1), (std::vector<std::shared_ptr<Node>>{middle, front}));
    touches.ended(1, {50, 50});
    EXPECT_TRUE(touches.claimants(1).empty());
    // middle claims without swallowing, front (drawn before middle) claims and swallows, back never hears.
    EXPECT_EQ(log, (std::vector<std::string>{"middle began", "front began", "middle ended", "front ended"}));
}

TEST_F(InputTest, HiddenTakesNoTouchesButOpacityZeroDoes) {
    std::shared_ptr<Node> a, b, parent = Node::create();
    scene->addChild(parent);
    box("faded", a, false);
    a->setOpacity(0);
    box("hidden child", b, false, 0, parent.get());
    // Hiding the parent is enough to silence the child, whose own visible flag is untouched.
    parent->setVisible(false);
    touches.began(1, {10, 10});
    EXPECT_EQ(log, (std::vector<std::string>{"faded began"}));
}

TEST_F(InputTest, AClaimedTouchAlwaysGetsItsEnd) {
    struct Case {
        const char* what;
        void (*change)(Node&, TouchListener&);
    };
    const Case cases[] = {
        {"hidden", [](Node& n, TouchListener&) { n.setVisible(false); }},
        {"disabled", [](Node&, TouchListener& l) { l.enabled = false; }},
        {"detached", [](Node& n, TouchListener&) { n.removeFromParent(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        std::shared_ptr<Node> node;
        // The local pointers keep node and listener alive through the change, so even the detached
        // node can hear its end.
        auto listener = box("box", node, true);
        touches.began(1, {10, 10});
        c.change(*node, *listener);
        touches.moved(1, {20, 20});
        touches.ended(1, {20, 20});
        EXPECT_EQ(log, (std::vector<std::string>{"box began", "box moved", "box ended"}));
        // ... and takes no new touch in that state.
        touches.began(2, {10, 10});
        EXPECT_EQ(log.size(), 3u);
        // Clears the way for the next case, where a leftover swallowing box would disturb the log.
        // The detached case removes its node a second time here, which must do no harm.
        touches.remove(*listener);
        node->removeFromParent();
    }
}

TEST_F(InputTest, AScrollTakesTheTouchFromTheButtonUnderIt) {
    std::shared_ptr<Node> view, button;
    auto scroll = box("scroll", view, false);
    box("button", button, false, 0, view.get());
    touches.began(1, {10, 10});
    // The button lies above the scroll view and is asked first, but doesn't swallow, so both claim
    // the touch. The call spares the listener it is given and cancels the other one, which then
    // hears neither the move nor the end.
    touches.cancelOthers(1, *scroll);
    touches.moved(1, {10, 40});
    touches.ended(1, {10, 40});
    EXPECT_EQ(log, (std::vector<std::string>{"button began", "scroll began", "button cancelled",
                                             "scroll moved", "scroll ended"}));
}

TEST_F(InputTest, TheAllAtOnceListenerGetsOnlyWhatNothingSwallowed) {
    std::shared_ptr<Node> button;
    box("button", button, true);
    auto all = std::make_shared<MultiTouchListener>();
    all->onBegan = [&](const std::vector<Touch>& t) {
        log.push_back("all began " + std::to_string(t[0].id));
    };
    all->onEnded = [&](const std::vector<Touch>& t) {
        log.push_back("all ended " + std::to_string(t[0].id));
    };
    touches.addFixed(all);
    touches.began(1, {50, 50});   // on the button: swallowed
    touches.began(2, {500, 500}); // beside it
    touches.ended(2, {500, 500});
    touches.ended(1, {50, 50});
    // The second "button began" is touch 2 being offered and missing the box. It isn't claimed, so
    // it passes on to the listener for all touches, and the button hears no end for it.
    EXPECT_EQ(log, (std::vector<std::string>{"button began", "button began", "all began 2", "all ended 2",
                                             "button ended"}));
}

TEST_F(InputTest, FocusLossCancelsEveryTouchAndKey) {
    std::shared_ptr<Node> node;
    box("box", node, false);
    touches.began(1, {10, 10});
    touches.began(2, {20, 20});
    auto keys = std::make_shared<KeyListener>();
    keys->onPressed = [&](Key) { log.push_back("key down"); };
    keys->onReleased = [&](Key) { log.push_back("key up"); };
    engine.keys().add(keys);
    engine.keys().pressed(Key::Space);
    engine.keys().pressed(Key::Space); // held: no repeat
    touches.cancelAll();
    engine.keys().releaseAll();
    // Two touches give two cancels, while the key pressed twice without a release gives one "key
    // down" and one "key up".
    EXPECT_EQ(log, (std::vector<std::string>{"box began", "box began", "key down", "box cancelled",
                                             "box cancelled", "key up"}));
    EXPECT_EQ(touches.activeCount(), 0u);
}

TEST_F(InputTest, AListenerMayRemoveItsNodeAndItselfInsideItsCallback) {
    auto node = Node::create();
    node->setContentSize({100, 100});
    scene->addChild(node);
    auto listener = std::make_shared<TouchListener>();
    listener->onBegan = [](const Touch&) { return true; };
    std::weak_ptr<Node> watch = node;
    // Raw pointers again: a listener whose own callback held it by shared pointer could not be
    // freed.
    listener->onEnded = [&, raw = node.get(), l = listener.get()](const Touch&) {
        touches.remove(*l);
        raw->removeFromParent();
        // Runs after both removals, so the dispatcher has to keep the listener, and with it this
        // closure, alive until the callback returns.
        log.push_back("closed");
    };
    touches.add(listener, node);
    // With the local pointers dropped, dispatcher and scene are what keep the two alive, so the
    // removals in the callback really let them go.
    listener.reset();
    node.reset();
    touches.began(1, {10, 10});
    touches.ended(1, {10, 10});
    EXPECT_EQ(log, std::vector<std::string>{"closed"});
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(touches.listenerCount(), 0u);
}

TEST_F(InputTest, AListenerWhoseNodeIsDestroyedMidTouchHearsNoMore) {
    std::shared_ptr<Node> node;
    box("box", node, true);
    touches.began(1, {10, 10});
    node->removeFromParent();
    // Drops the last strong pointer and destroys the node. Unlike a node that is merely detached,
    // it gets neither the end nor a cancel.
    node.reset();
    touches.moved(1, {20, 20});
    touches.ended(1, {20, 20});
    EXPECT_EQ(log, std::vector<std::string>{"box began"});
}

TEST_F(InputTest, KeyListenersOfDetachedNodesRest) {
    auto node = Node::create();
    scene->addChild(node);
    auto keys = std::make_shared<KeyListener>();
    keys->onPressed = [&](Key k) { log.push_back(k == Key::Back ? "back" : "other"); };
    engine.keys().add(keys, node);
    engine.keys().pressed(Key::Back);
    // Without this release the second press would count as a held key and stay silent even if the
    // node were still attached.
    engine.keys().released(Key::Back);
    node->removeFromParent();
    engine.keys().pressed(Key::Back);
    EXPECT_EQ(log, std::vector<std::string>{"back"});
}

} // namespace
} // namespace dl
