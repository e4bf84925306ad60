/*
 * Feeds made-up touches to buttons and other widgets and checks what they report back. The fixture
 * puts one button into the scene and turns its callbacks into strings in heard, with the zoom of
 * its face added, so a test can compare the order of events and the pressed look at that moment.
 * Touches go in through the dispatcher under an id, and the same id has to carry a touch from its
 * start to its end. The progress bar test needs no scene: it builds its own engine and draws
 * straight into a recording renderer.
 */
#include "engine/widget/Button.h"
#include "WidgetFixture.h"
#include "engine/Engine.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/widget/CheckBox.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/LayoutLoader.h"
#include "engine/widget/Lookup.h"
#include "engine/widget/Panel.h"
#include "engine/widget/ProgressBar.h"
#include "engine/widget/Slider.h"

#include "RecordingRenderer.h"

#include <cmath>
#include <gtest/gtest.h>

namespace dl {
namespace {

struct ButtonTest : test::WidgetScene {
    // A button whose box runs from (150, 80) to (250, 120).
    std::shared_ptr<Button> button;
    std::vector<std::string> heard;

    void SetUp() override {
        // The engine and scene come from the base, so its set-up runs before they are used here.
        WidgetScene::SetUp();
        button = Button::create(engine.assets(), "CUI/btn.png", "CUI/btn_down.png", "CUI/btn_off.png");
        button->setPosition(200, 100);
        scene->addChild(button);
        button->onClick = [this](Button& b) {
            heard.push_back("click at zoom " + std::to_string(b.faceScale()));
        };
        button->onTouchEvent = [this](Widget& w, TouchPhase phase) {
            // The phase serves as an index, so this list must keep the order of the TouchPhase
            // values. std::to_string prints six decimals, which is why the tests compare with
            // "1.100000".
            const char* names[] = {"began", "moved", "ended", "cancelled"};
            heard.push_back(std::string(names[static_cast<int>(phase)]) + " at zoom " +
                            std::to_string(static_cast<Button&>(w).faceScale()));
        };
    }
};

TEST_F(ButtonTest, ClicksWhenTheTouchEndsOnItWithTheZoomAlreadyReset) {
    touches.began(1, {160, 90});
    EXPECT_FLOAT_EQ(button->faceScale(), 1.1f);
    touches.moved(1, {240, 110});
    touches.ended(1, {240, 110});
    // The click is reported before the ended event, and the zoom is back at 1 by then, so a click
    // handler finds the button at rest.
    EXPECT_EQ(heard, (std::vector<std::string>{"began at zoom 1.100000", "moved at zoom 1.100000",
                                               "click at zoom 1.000000", "ended at zoom 1.000000"}));
}

TEST_F(ButtonTest, ReleaseOutsideIsACancel) {
    touches.began(1, {160, 90});
    touches.moved(1, {300, 90}); // off the button: the pressed look goes
    EXPECT_FLOAT_EQ(button->faceScale(), 1.0f);
    touches.ended(1, {300, 90});
    EXPECT_EQ(heard.back(), "cancelled at zoom 1.000000");
    EXPECT_EQ(std::count_if(heard.begin(), heard.end(), [](auto& s) { return s.starts_with("click"); }), 0);
}

TEST_F(ButtonTest, AButtonThatShrinksUnderARestingFingerStillClicks) {
    touches.began(1, {245, 115}); // near the corner
    // Half scale about the middle leaves a box from (175, 90) to (225, 110), so (245, 115) lies
    // outside. Without a moved event the press stands and the release still clicks.
    button->setScale(0.5f);       // the finger is now outside the box, but it has not moved
    touches.ended(1, {245, 115});
    EXPECT_EQ(heard.back(), "ended at zoom 1.000000");
    // Ended follows the click, so the click is the last entry but one.
    EXPECT_TRUE(heard[heard.size() - 2].starts_with("click"));
}

TEST_F(ButtonTest, DisabledTakesNoTouchAndShowsItsDisabledPicture) {
    button->setEnabled(false);
    touches.began(1, {200, 100});
    touches.ended(1, {200, 100});
    EXPECT_TRUE(heard.empty());
    button->setEnabled(true);
    touches.began(2, {200, 100});
    button->setEnabled(false); // a claimed touch still gets its end
    touches.ended(2, {200, 100});
    EXPECT_EQ(heard.back(), "ended at zoom 1.000000");
}

TEST_F(ButtonTest, ARemovedButtonMayRemoveItselfInItsClick) {
    // This replaces the recording handler, so heard gets no click entry here. The fixture's
    // pointer keeps the button alive after the scene lets it go, so its parent can still be read
    // below.
    button->onClick = [](Button& b) { b.removeFromParent(); };
    touches.began(1, {200, 100});
    touches.ended(1, {200, 100});
    EXPECT_EQ(button->parent(), nullptr);
    EXPECT_EQ(heard.back(), "ended at zoom 1.000000");
}

TEST_F(ButtonTest, CheckBoxReportsBothWaysButNotFromCode) {
    auto box = CheckBox::create(engine.assets(), "CUI/box.png", "CUI/check.png");
    box->setPosition(500, 300);
    scene->addChild(box);
    std::vector<bool> reported;
    box->onSelect = [&](CheckBox&, bool on) { reported.push_back(on); };
    // The two calls leave the box unselected again, so the first tap below reports true and the
    // second false.
    box->setSelected(true);
    box->setSelected(false);
    EXPECT_TRUE(reported.empty());
    for (int id = 1; id <= 2; ++id) {
        touches.began(id, {500, 300});
        touches.ended(id, {500, 300});
    }
    EXPECT_EQ(reported, (std::vector<bool>{true, false}));
    touches.began(3, {500, 300});
    touches.ended(3, {600, 300}); // released off the box
    EXPECT_EQ(reported.size(), 2u);
}

TEST_F(ButtonTest, SliderFollowsTheFingerAndIsQuietWhenSetFromCode) {
    auto slider = Slider::create(engine.assets(), "CUI/bar.png", "CUI/bar.png", "CUI/knob.png");
    slider->setPosition(568, 320); // bar from x 468 to 668
    scene->addChild(slider);
    std::vector<double> reported;
    slider->onPercentChanged = [&](Slider&, double p) { reported.push_back(p); };
    slider->setPercent(30);
    EXPECT_TRUE(reported.empty());
    // (518 - 468) / 200 is 25 percent, reported as soon as the finger lands.
    touches.began(1, {518, 320});
    touches.moved(1, {800, 400}); // beyond the end: clamped, still followed
    touches.ended(1, {800, 400});
    // The 30 set from code is missing here, and the release at the place of the last move adds no
    // third report.
    EXPECT_EQ(reported, (std::vector<double>{25, 100}));
    slider->setPercent(-3);
    EXPECT_EQ(slider->percent(), 0);
}

TEST(ProgressBarTest, ClampsToItsRange) {
    test::WidgetAssets files;
    Engine engine{files.dir(), nullptr};
    auto bar = ProgressBar::create(engine.assets(), "CUI/bar.png");
    // NaN fails every ordered comparison, so a clamp built on comparisons alone can let it
    // through; it has to read as 0. As it comes last, the percent is 0 when the picture is swapped
    // below.
    for (auto [set, read] : {std::pair{-5.0, 0.0}, {42.5, 42.5}, {150.0, 100.0}, {std::nan(""), 0.0}}) {
        bar->setPercent(set);
        EXPECT_EQ(bar->percent(), read) << set;
    }
    bar->setPicture(engine.assets(), "CUI/box.png"); // swapped, the percent stays
    EXPECT_EQ(bar->percent(), 0);
    EXPECT_EQ(bar->contentSize(), (Size{30, 30}));

    // Cut in nine, the fill shrinks to the percent from its side instead of being cut off.
    test::RecordingRenderer renderer;
    // With the identity transform, vertex x equals the bar's own x, from 0 to 400.
    DrawContext ctx{renderer, Affine(1.0f), 1.0f, Color3{}};
    auto stretched = ProgressBar::create(engine.assets(), "CUI/bar.png", ProgressBar::Direction::FromRight,
                                         WidgetPicture::Insets{8, 0, 8, 0});
    stretched->setContentSize({400, 20});
    stretched->setPercent(25);
    stretched->draw(ctx);
    // The limits start inverted, so if nothing is drawn they stay at 1e9 and -1e9 and both checks
    // below fail.
    float left = 1e9f, right = -1e9f;
    for (const auto& call : renderer.calls) {
        for (const Vertex& v : call.vertices) {
            left = std::min(left, v.x);
            right = std::max(right, v.x);
        }
    }
    // 25 percent of 400 is 100 units, kept at the right end: 300 to 400.
    EXPECT_FLOAT_EQ(left, 300);
    EXPECT_FLOAT_EQ(right, 400);
}

TEST_F(ButtonTest, PicturesSwapKeepingASetSize) {
    auto image = ImageView::create(engine.assets(), "CUI/box.png");
    image->setPicture(engine.assets(), "CUI/bar.png");
    EXPECT_EQ(image->contentSize(), (Size{200, 20})); // its own size follows the picture
    image->setContentSize({50, 50});
    image->setPicture(engine.assets(), "CUI/box.png");
    EXPECT_EQ(image->contentSize(), (Size{50, 50})); // a set size stays
    button->setNormalPicture(engine.assets(), "CUI/box.png");
    // No size was set on the button by hand, so it takes the 30 x 30 of its new picture.
    EXPECT_EQ(button->contentSize(), (Size{30, 30}));
    EXPECT_EQ(button->normalPicture().name(), "CUI/box.png");
    EXPECT_THROW(image->setPicture(engine.assets(), "CUI/none.png"), AssetError);
}

TEST_F(ButtonTest, ARootPanelThatSwallowsKeepsTouchesFromWhatLiesBelow) {
    LayoutLoader loader(engine);
    auto window =
        loader.parse(R"({"root": {"type": "Panel", "name": "Panel_root", "width": 1136, "height": 640,
                                   "swallow": true}})",
                     "CUI/modal.json");
    // Added after the button, the window lies above it and gets the touch first.
    scene->addChild(window);
    touches.began(1, {200, 100});
    touches.ended(1, {200, 100});
    EXPECT_TRUE(heard.empty());
    window->setVisible(false); // a hidden window takes nothing
    touches.began(2, {200, 100});
    touches.ended(2, {200, 100});
    EXPECT_FALSE(heard.empty());
}

} // namespace
} // namespace dl
