#include "engine/widget/ScrollView.h"
#include "WidgetFixture.h"
#include "engine/Engine.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/widget/Button.h"
#include "engine/widget/ListView.h"

#include <gtest/gtest.h>

namespace dl {
namespace {

struct ScrollViewTest : test::WidgetScene { // A 200 x 300 view at (100, 100) over an inner area 1000 high.
    std::shared_ptr<ScrollView> scroll = ScrollView::create({200, 300});

    void SetUp() override {
        WidgetScene::SetUp();
        scroll->setPosition(100, 100);
        scroll->setInnerSize({200, 1000});
        scroll->jumpToTop();
        scene->addChild(scroll);
    }
};

TEST_F(ScrollViewTest, RangePercentAndResizingKeepTheTop) {
    EXPECT_FLOAT_EQ(scroll->innerPosition().y, 300 - 1000); // top shows
    EXPECT_DOUBLE_EQ(scroll->percentVertical(), 0);
    scroll->jumpToBottom();
    EXPECT_FLOAT_EQ(scroll->innerPosition().y, 0);
    EXPECT_DOUBLE_EQ(scroll->percentVertical(), 100);
    scroll->jumpToPercentVertical(50);
    EXPECT_FLOAT_EQ(scroll->innerPosition().y, -350);

    // 350 scrolled down from the top; growing the inner area keeps that much scrolled down.
    scroll->setInnerSize({200, 1400});
    EXPECT_FLOAT_EQ(scroll->innerPosition().y, 300 - 1400 + 350);
    scroll->setContentSize({200, 400}); // so does resizing the view
    EXPECT_FLOAT_EQ(scroll->innerPosition().y, 400 - 1400 + 350);

    // Never smaller than the view; with nothing to scroll every percent is 0 and no jump moves it.
    scroll->setInnerSize({50, 100});
    EXPECT_EQ(scroll->innerSize(), (Size{200, 400}));
    scroll->jumpToPercentVertical(70);
    EXPECT_FLOAT_EQ(scroll->innerPosition().y, 0);
    EXPECT_DOUBLE_EQ(scroll->percentVertical(), 0);
    EXPECT_DOUBLE_EQ(scroll->percentHorizontal(), 0);

    // Sideways, percent 0 is the left end.
    auto row = ScrollView::create({200, 100}, ScrollView::Direction::Horizontal);
    row->setInnerSize({600, 100});
    EXPECT_FLOAT_EQ(row->innerPosition().x, 0);
    row->jumpToPercentHorizontal(25);
    EXPECT_FLOAT_EQ(row->innerPosition().x, -100);
    EXPECT_DOUBLE_EQ(row->percentHorizontal(), 25);

    auto map = ScrollView::create({200, 100}, ScrollView::Direction::Both);
    map->setInnerSize({1200, 600});
    map->jumpToPercentBoth({50, 20});
    EXPECT_EQ(map->innerPosition(), Vec2(-500, -500 + 100));
    EXPECT_NEAR(map->percentHorizontal(), 50, 1e-4);
    EXPECT_NEAR(map->percentVertical(), 20, 1e-4);
}

TEST_F(ScrollViewTest, ScrollingFromAHandlerDoesNotReEnter) {
    int events = 0;
    scroll->onScroll = [&](ScrollView& s, ScrollView::Event e) {
        ++events;
        if (e == ScrollView::Event::Scrolling) {
            s.scrollToPercentVertical(0, 0.5); // holds the view at the top, as a snapping list does
            s.jumpToPercentVertical(10);
        }
    };
    scroll->jumpToPercentVertical(40);
    EXPECT_EQ(events, 1);
    steps(48);
    EXPECT_NEAR(scroll->percentVertical(), 10, 1e-6);
    // A timed scroll arrives where it was sent.
    scroll->onScroll = nullptr;
    scroll->scrollToPercentVertical(80, 0.5);
    steps(12);
    EXPECT_GT(scroll->percentVertical(), 10);
    EXPECT_LT(scroll->percentVertical(), 80);
    steps(20);
    EXPECT_NEAR(scroll->percentVertical(), 80, 1e-4);
}

TEST_F(ScrollViewTest, ADragOnAChildButtonScrollsAndCancelsItsClick) {
    auto button = Button::create(engine.assets(), "CUI/btn.png");
    button->setPosition(100, 1000 - 40); // near the top of the inner area: at (200, 360) on screen
    scroll->inner()->addChild(button);
    std::vector<TouchPhase> phases;
    int clicks = 0;
    button->onTouchEvent = [&](Widget& w, TouchPhase p) {
        phases.push_back(p);
        if (p == TouchPhase::Cancelled) {
            EXPECT_FLOAT_EQ(static_cast<Button&>(w).faceScale(), 1.0f);
        }
    };
    button->onClick = [&](Button&) { ++clicks; };

    touches.began(1, {200, 360});
    touches.moved(1, {200, 365}); // under the drag threshold: still the button's
    EXPECT_FALSE(scroll->moving());
    touches.moved(1, {200, 375}); // a drag now, though the finger is still on the button
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Moved,
                                               TouchPhase::Cancelled}));
    EXPECT_FLOAT_EQ(button->faceScale(), 1.0f);            // no longer pressed
    EXPECT_FLOAT_EQ(scroll->innerPosition().y, -700 + 10); // the move that made it a drag moved the list
    touches.moved(1, {200, 450});
    touches.ended(1, {200, 450});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(phases.size(), 4u);
    EXPECT_FLOAT_EQ(scroll->innerPosition().y, -700 + 85);

    // A plain tap still clicks.
    steps(96);
    scroll->jumpToTop();
    touches.began(2, {200, button->toWorld({50, 20}).y});
    touches.ended(2, {200, button->toWorld({50, 20}).y});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, ClippedChildrenTakeNoTouchesOutsideTheView) {
    auto button = Button::create(engine.assets(), "CUI/btn.png");
    button->setPosition(100, 20); // the bottom of the inner area: far below the view while the top shows
    scroll->inner()->addChild(button);
    int clicks = 0;
    button->onClick = [&](Button&) { ++clicks; };
    const Vec2 at = button->toWorld({50, 20});
    touches.began(1, at);
    touches.ended(1, at);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollViewTest, AFlickGlidesOnAndAPullPastTheEdgeBouncesBack) {
    std::vector<ScrollView::Event> events;
    scroll->onScroll = [&](ScrollView&, ScrollView::Event e) {
        if (e != ScrollView::Event::Scrolling) {
            events.push_back(e);
        }
    };
    scroll->jumpToPercentVertical(50);
    touches.began(1, {200, 200});
    for (int i = 1; i <= 4; ++i) {
        touches.moved(1, {200, 200.0f + 30 * i});
        engine.step();
    }
    touches.ended(1, {200, 320});
    const float released = scroll->innerPosition().y;
    steps(10);
    EXPECT_GT(scroll->innerPosition().y, released + 20); // still going up after the finger left
    steps(200);
    EXPECT_FALSE(scroll->moving());

    // Pulled down past the top, it comes back to the top and says so.
    events.clear();
    scroll->jumpToTop();
    touches.began(2, {200, 300});
    touches.moved(2, {200, 250});
    touches.moved(2, {200, 150});
    EXPECT_LT(scroll->innerPosition().y, -700);
    steps(5);
    touches.ended(2, {200, 150});
    steps(48);
    EXPECT_FLOAT_EQ(scroll->innerPosition().y, -700);
    EXPECT_NE(std::find(events.begin(), events.end(), ScrollView::Event::BounceTop), events.end());

    // Without bounce the edge holds.
    scroll->setBounces(false);
    touches.began(3, {200, 300});
    touches.moved(3, {200, 150});
    EXPECT_FLOAT_EQ(scroll->innerPosition().y, -700);
    touches.ended(3, {200, 150});
}

TEST_F(ScrollViewTest, ListLaysItsItemsOutWithAGap) {
    auto list = ListView::create({200, 300}, ScrollView::Direction::Vertical, 10);
    scene->addChild(list);
    for (int i = 0; i < 5; ++i) {
        auto item = Node::create();
        item->setContentSize({180, 100});
        item->setAnchor({0.5f, 0.5f});
        list->pushBackItem(item);
    }
    EXPECT_FLOAT_EQ(list->innerSize().height, 5 * 100 + 4 * 10);
    EXPECT_FLOAT_EQ(list->item(0)->position().y, 540 - 50); // from the top down
    EXPECT_FLOAT_EQ(list->item(1)->position().y, 540 - 160);
    EXPECT_FLOAT_EQ(list->item(4)->position().x, 100);
    EXPECT_DOUBLE_EQ(list->percentVertical(), 0);
    list->removeItem(0);
    EXPECT_FLOAT_EQ(list->innerSize().height, 4 * 100 + 3 * 10);
    EXPECT_FLOAT_EQ(list->item(0)->position().y, 430 - 50);
    list->removeAllItems();
    EXPECT_EQ(list->innerSize(), list->contentSize());
}

} // namespace
} // namespace dl
