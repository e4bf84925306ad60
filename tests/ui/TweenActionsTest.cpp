/*
 * Runs the tween helpers on bare nodes in stepped time and checks the values before, during and
 * after each tween, along with the callback at its end. Starting a tween on a node stops the one
 * already running there, whose callback is then dropped.
 */
#include "WindowFixture.h"

#include "engine/scene/TileGrid.h"
#include "ui/TweenActions.h"

namespace dl::test {
namespace {

using TweenActionsTest = WindowFixture;

TEST_F(TweenActionsTest, FadesWaitHalfASecondUnlessToldOtherwise) {
    struct Case {
        const char* what;
        std::function<void(Node&, std::function<void()>)> start;
        // Seconds before the fade starts, and seconds the fade itself takes.
        double wait, fade;
        std::uint8_t from, to;
    };
    const std::vector<Case> cases = {
        {"fade in, default wait", [](Node& n, auto done) { TweenActions::FadeIn(n, 1, done); }, 0.5, 1, 0,
         255},
        {"fade out, default wait", [](Node& n, auto done) { TweenActions::FadeOut(&n, 2, done); }, 0.5, 2,
         255, 0},
        {"fade out after 1 s", [](Node& n, auto done) { TweenActions::FadeOut(&n, 2, done, 1); }, 1, 2, 255,
         0},
    };
    for (const Case& c : cases) {
        auto node = Node::create();
        scene->addChild(node);
        int done = 0;
        c.start(*node, [&] { ++done; });
        // Samples just before and just after the wait ends. With the default 0.5 that is at 0.45
        // and 0.55 seconds, and a one-second fade is then read at 1.55.
        seconds(c.wait - 0.05);
        EXPECT_EQ(node->opacity(), c.from) << c.what;
        seconds(0.1);
        EXPECT_NE(node->opacity(), c.from) << c.what << ": fading once the wait is over";
        seconds(c.fade);
        EXPECT_EQ(node->opacity(), c.to) << c.what;
        EXPECT_EQ(done, 1) << c.what;
    }
    TweenActions::FadeOut(nullptr, 1, [] { ADD_FAILURE() << "no node, no callback"; });
}

TEST_F(TweenActionsTest, ANewTweenCancelsTheRunningOneAndItsCallback) {
    auto node = Node::create();
    scene->addChild(node);
    node->setScale(0);
    TweenActions::ScaleToSpringback1(*node, 0.15, 1, [] { ADD_FAILURE() << "cancelled"; });
    // The spring-back is still running here, or its callback would already have failed the test.
    seconds(0.6);
    EXPECT_GT(node->scaleX(), 0);
    int shrunk = 0;
    TweenActions::ScaleTo(
        *node, 0.15, 0, [&] { ++shrunk; }, 0.01);
    seconds(0.3);
    EXPECT_EQ(shrunk, 1);
    EXPECT_EQ(node->scaleX(), 0);
    // Nothing of the cancelled tween is left behind on the node.
    EXPECT_EQ(node->runningActionCount(), 0);
}

TEST_F(TweenActionsTest, SpringBackOvershootsThenSettles) {
    auto node = Node::create();
    scene->addChild(node);
    node->setScale(0);
    // The low starts above any scale the tween reaches, so the first sample replaces it.
    float peak = 0, low = 2;
    bool done = false;
    TweenActions::ScaleToSpringback1(*node, 0.15, 1, [&] { done = true; });
    // The limit of 60 steps ends the loop even if the callback never comes.
    for (int i = 0; i < 60 && !done; ++i) {
        steps(1);
        peak = std::max(peak, node->scaleX());
        // The low counts only once the peak has passed 1.4; otherwise the growth from 0 would be
        // taken for the dip.
        if (peak > 1.4f)
            low = std::min(low, node->scaleX());
    }
    EXPECT_TRUE(done);
    // Sampled once a frame: the turning points lie within a frame of 1.5 and 0.8.
    EXPECT_NEAR(peak, 1.5f, 0.07f);
    EXPECT_NEAR(low, 0.8f, 0.07f);
    EXPECT_EQ(node->scaleX(), 1);
}

TEST_F(TweenActionsTest, ShuffleTilesBreaksThePictureApartThenRemovesItself) {
    int done = 0;
    auto grid = TweenActions::ShuffleTiles(engine.assets(), 2, "CUI/NewUI/Menu/Warzone_001.png", {568, 320},
                                           [&] { ++done; });
    scene->addChild(grid);
    EXPECT_EQ(grid->position(), (Vec2{568, 320}));
    // Read at 0.9, 2.0 and 3.2 seconds: still whole, partly broken up and faded, and gone.
    seconds(0.9);
    EXPECT_EQ(grid->progress(), 0);
    EXPECT_EQ(grid->opacity(), 255);
    seconds(1.1);
    EXPECT_GT(grid->progress(), 0);
    EXPECT_LT(grid->opacity(), 255);
    EXPECT_EQ(grid->order().size(), 150u * 150u);
    seconds(1.2);
    // The shared pointer keeps the grid readable after it has left the scene.
    EXPECT_EQ(grid->parent(), nullptr);
    EXPECT_EQ(done, 1);
}

} // namespace
} // namespace dl::test
