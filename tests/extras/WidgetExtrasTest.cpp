/*
 * Exercises the extra widgets on a live scene: armature sequences, node effects, touch nodes,
 * stroked labels and page views. A shared fixture runs the scene and puts a tiny hand-written
 * armature into the cache, from which the sequences create theirs by name. Time comes from two
 * sources: frames() steps the engine, which drives actions, armatures and scrolling, while
 * Updata() hands a widget its own time directly.
 */
#include "engine/Engine.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/text/Label.h"
#include "extras/widgets/ArmatureSequences.h"
#include "extras/widgets/NodeEffects.h"
#include "extras/widgets/ScrollPageView.h"
#include "extras/widgets/TouchNodes.h"

#include <gtest/gtest.h>

namespace dl {
namespace {

// Six frames at 24 a second make each movement a quarter second long. "a" plays once and so can
// complete; "b" loops and never does, so only a clock can end it. The single bone has no displays,
// so no pictures are needed.
constexpr const char* kRig = R"({"name": "steps", "frameRate": 24, "bones": [
    {"name": "b", "parent": "", "x": 0, "y": 0, "displays": [], "display": -1}],
  "movements": {"a": {"duration": 6, "loop": false, "tracks": {}, "events": []},
                "b": {"duration": 6, "loop": true, "tracks": {}, "events": []}}})";

// The engine is declared before the scene, so it is built first and destroyed last, after the
// nodes that were made for it.
struct WidgetExtrasTest : ::testing::Test {
    Engine engine{DL_ASSETS_DIR, nullptr};
    std::shared_ptr<Node> scene = Node::create();
    WidgetExtrasTest() {
        engine.runScene(scene);
        engine.service<ArmatureCache>().add(parseArmature(kRig, "steps.ExportJson"));
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.step();
    }
};

TEST_F(WidgetExtrasTest, StepsEndOnCompletionOrOnTheirOwnClock) {
    auto a = TQStepsArmature::Create(engine, "steps");
    scene->addChild(a->node());
    a->setMovementEventCallFunc();
    // One step of each kind: "a" has no time of its own and ends when its movement completes,
    // while "b" loops and is given 0.5 s.
    a->play({{"a", false, 0, 0}, {"b", true, 0, 0.5}});
    EXPECT_EQ(a->controller().movementName(), "a");
    frames(20); // "a" completes after a quarter second
    EXPECT_EQ(a->index(), 2);
    EXPECT_EQ(a->controller().movementName(), "b");
    // 30 updates of 1/48 s make 0.625 s, enough to pass the 0.5 s of the last step. With no step
    // left the sequence stops and hides its node.
    for (int i = 0; i < 30; ++i)
        a->Updata(1.0 / 48);
    EXPECT_FALSE(a->getbrun());
    EXPECT_FALSE(a->node()->visible());
}

TEST_F(WidgetExtrasTest, ATimedArmatureCallsAtTheEnd) {
    auto a = TQTimeArmature::Create(engine, "steps");
    int ended = 0;
    a->play(0, 0.1, "b", [&] { ++ended; });
    a->Updata(0.06);
    a->Updata(0.06);
    // The updates add up to 0.12 s, already past the 0.1 s asked for, yet the end is not reported
    // before the next one. A caller must allow for that extra update.
    EXPECT_EQ(ended, 0);
    a->Updata(0.06);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(a->running());
}

TEST_F(WidgetExtrasTest, NamedActionsAndTheFlyer) {
    // An unknown name gives null rather than an empty action, so a caller has to check before
    // running it.
    EXPECT_EQ(effectAction_config::get_acction("nothing"), nullptr);
    auto node = Node::create();
    scene->addChild(node);
    node->runAction(effectAction_config::get_acction(effectAction_config::POP));
    frames(60);
    // The pop is a passing effect: the node must be back at its full size when it has finished.
    EXPECT_FLOAT_EQ(node->scaleX(), 1);

    int done = 0;
    // The same callback serves both ways: it runs once on arrival at the far point and once after
    // out() has brought the node back, hence the count of 2. Without a node no flyer is made.
    auto fly = FlyDispManager::createline(node, {0, 0}, {100, 50}, 0.2, 0.1, [&] { ++done; });
    ASSERT_TRUE(fly);
    fly->start();
    frames(20);
    EXPECT_EQ(node->position(), Vec2(100, 50));
    fly->out();
    frames(20);
    EXPECT_EQ(node->position(), Vec2(0, 0));
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(FlyDispManager::createline(nullptr, {0, 0}, {1, 1}, 1));
}

TEST_F(WidgetExtrasTest, ATouchNodeShrinksWhilePressedInsideAndTakesOnlyTouchesOnIt) {
    AbstractNode button;
    button.view = Node::create();
    button.view->setContentSize({100, 40});
    button.view->setPosition(200, 200);
    scene->addChild(button.view);
    button.registerScriptTapHandler(engine);
    std::vector<std::string> heard;
    button.setTouchBeganFun([&](AbstractNode&, Vec2) { heard.push_back("began"); });
    button.setTouchEndedFun([&](AbstractNode&, Vec2) { heard.push_back("ended"); });
    button.setTouchCancelFun([&](AbstractNode&, Vec2) { heard.push_back("cancelled"); });

    // The end of a touch that was not taken must not reach the button either, so nothing at all is
    // heard.
    engine.touches().began(1, {400, 400}); // outside: not taken
    engine.touches().ended(1, {400, 400});
    EXPECT_TRUE(heard.empty());

    engine.touches().began(1, {210, 205});
    EXPECT_FLOAT_EQ(button.view->scaleX(), 0.9f);
    // Leaving the button restores its size but does not give up the touch: moving back inside
    // shrinks it again, and lifting there counts as "ended", not "cancelled".
    engine.touches().moved(1, {400, 400});
    EXPECT_FLOAT_EQ(button.view->scaleX(), 1);
    engine.touches().moved(1, {205, 200});
    EXPECT_FLOAT_EQ(button.view->scaleX(), 0.9f) << "back inside, pressed again";
    engine.touches().ended(1, {205, 200});
    EXPECT_EQ(heard, (std::vector<std::string>{"began", "ended"}));
    EXPECT_FLOAT_EQ(button.view->scaleX(), 1);
}

TEST_F(WidgetExtrasTest, AStrokedLabelKeepsItsTextAndStroke) {
    auto label = ExtLabelTTF::create(engine, "得分", "fonts/wqy-microhei.ttc", 24, 2, {255, 220, 120, 255});
    EXPECT_EQ(label->string(), "得分");
    label->setString("分数");
    EXPECT_EQ(label->string(), "分数");
    // Greying works by giving the node a shader, and undoing it clears the shader to null. The
    // last call passes no node at all and must simply do nothing.
    GrayNode gray(engine);
    gray.Normal_to_Gray(label.get());
    EXPECT_NE(label->shader(), nullptr);
    gray.Gray_to_Normal(label.get());
    EXPECT_EQ(label->shader(), nullptr);
    gray.Normal_to_Gray(nullptr);
}

TEST_F(WidgetExtrasTest, APageViewFollowsItsScrollAndAFittingOneReadsZero) {
    // Builds a list of n items, each 100 high, in a view 300 high. Updata() runs once before
    // anything is read or scrolled. Ten items overflow the view; two take up 200 and fit.
    auto make = [&](double n) {
        auto view = ScrollView::create({200, 300});
        scene->addChild(view);
        auto item = Node::create();
        item->setContentSize({200, 100});
        auto list = TQScrollPageView::Create(view, *item, n);
        list->Updata(engine);
        return list;
    };
    auto list = make(10);
    EXPECT_DOUBLE_EQ(list->itemPercent(2), 18.26);
    EXPECT_DOUBLE_EQ(list->itemPercent(10), 100);
    list->view().scrollToPercentVertical(50, 0.2);
    frames(20);
    // The percentage is read back from the view after the scroll has run, not from the value asked
    // for, so a small tolerance is allowed.
    EXPECT_NEAR(list->getPercent(), 50, 0.5);

    auto fits = make(2);
    // The same request as above, but with no distance to scroll: the percentage must be exactly 0,
    // not the 50 asked for.
    fits->view().scrollToPercentVertical(50, 0.2);
    frames(20);
    EXPECT_EQ(fits->getPercent(), 0) << "nothing to scroll";
}

} // namespace
} // namespace dl
