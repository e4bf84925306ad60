#include "GuideFixture.h"

#include "core/Mask.h"
#include "data/WindowTable.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "engine/widget/Widget.h"

namespace dl::test {
namespace {

struct Overlay : GuideFixture {
    Overlay() { withWindows(); }

    /// A window on show holding one pressable control: its layout's own, brought on screen as the game
    /// would at that moment, or one made at `at` where the layout has none.
    std::shared_ptr<Widget> control(int window, const std::string& name, Vec2 at) {
        ui.show_window(window);
        Dlgbase* shown = ui.find_window(window);
        if (auto own = std::dynamic_pointer_cast<Widget>(shown->seekNode(name, shown->view()))) {
            for (Node* n = own.get(); n && n != shown->view(); n = n->parent())
                n->setVisible(true);
            own->setEnabled(true);
            return own;
        }
        auto w = std::make_shared<Widget>();
        w->setName(name);
        w->setContentSize({80, 60});
        w->setAnchor({0.5f, 0.5f});
        w->setPosition(at);
        w->setTouchEnabled(true);
        ui.find_window(window)->view()->addChild(w);
        return w;
    }
};

TEST_F(Overlay, ShowsAboveTheWindowsWithTheSpotlightOverItsTarget) {
    control(WindowId::Hud, "Button_GoOn", {570, 300});
    ASSERT_TRUE(guide.handleEvent(1, 1, std::nullopt, false));
    engine.step();
    ASSERT_TRUE(overlay() && overlay()->isBeShowing());
    EXPECT_EQ(overlay()->view()->localZ(), 100);
    ASSERT_TRUE(overlay()->hasSpotlight());
    EXPECT_TRUE(overlay()->spotlight()->inHole({570, 300}));
    EXPECT_FALSE(overlay()->spotlight()->inHole({100, 600}));
}

// Every way a control can become unreachable takes the spotlight away, so nothing swallows the touches.
struct Spoil {
    const char* what;
    std::function<void(Overlay&, Widget&)> apply;
};
struct Unreachable : Overlay, ::testing::WithParamInterface<Spoil> {};

TEST_P(Unreachable, TakesTheSpotlightAway) {
    auto fire = control(WindowId::Hud, "Button_Fire", {1043, 96});
    ASSERT_TRUE(guide.handleEvent(1, 1, std::nullopt, false));
    guide.loadStep(3);
    engine.step();
    ASSERT_TRUE(overlay()->hasSpotlight());
    GetParam().apply(*this, *fire);
    engine.step();
    EXPECT_FALSE(overlay()->hasSpotlight());
}

INSTANTIATE_TEST_SUITE_P(
    Overlay, Unreachable,
    ::testing::Values(Spoil{"hidden", [](Overlay&, Widget& w) { w.setVisible(false); }},
                      Spoil{"disabled", [](Overlay&, Widget& w) { w.setEnabled(false); }},
                      Spoil{"covered", [](Overlay& f, Widget&) { f.ui.show_window(WindowId::StageResult); }},
                      Spoil{"closed", [](Overlay& f, Widget&) { f.ui.hide_window(WindowId::Hud); }}),
    [](const auto& info) { return std::string(info.param.what); });

// A hint without a spotlight goes with the window it points into, and stays while only its control is busy
// (the reload button is disabled while a reload turns).
TEST_F(Overlay, AHintWithoutASpotlightGoesWithTheWindowItPointsInto) {
    auto reload = control(WindowId::Hud, "Button_ReloadBullet", {1070, 290});
    progress(1, 0, 2);
    ASSERT_TRUE(guide.handleEvent(1, 2, std::nullopt, false));
    ASSERT_TRUE(guide.handleEvent(1, 2, 2, false));
    engine.step();
    ASSERT_FALSE(overlay()->hasSpotlight());
    reload->setEnabled(false);
    engine.step();
    EXPECT_TRUE(overlay()->hintBounds());
    EXPECT_TRUE(overlay()->pointsAt());
    ui.show_window(WindowId::StageResult);
    engine.step();
    EXPECT_FALSE(overlay()->hintBounds());
    EXPECT_FALSE(overlay()->pointsAt());
}

// Covering is by what is drawn above, not by the order of showing: the menu shows the prize wheel from its
// own show, so it is listed after the wheel while the wheel is drawn over it.
TEST_F(Overlay, AWindowListedLaterButDrawnBeneathDoesNotCover) {
    control(WindowId::PrizeWheel, "Button_Start", {911, 177});
    GuideTarget start;
    start.window = WindowId::PrizeWheel;
    start.widget = "Button_Start";
    ui.show_window(WindowId::Menu);
    ui.find_window(WindowId::Menu)->view()->setLocalZ(40);
    EXPECT_TRUE(guideTargetReachable(ui, start));
    ui.find_window(WindowId::Menu)->view()->setLocalZ(60);
    EXPECT_FALSE(guideTargetReachable(ui, start));
}

TEST_F(Overlay, AnUpgradeLessonWithNothingToUpgradeFinishes) {
    stageMode(4, 3);
    stageMode(5, 2);
    control(WindowId::Armoury, "Button_Upgrade", {964, 238});
    // The armoury hides its upgrade button once the gun is at its top level.
    Dlgbase* armoury = ui.find_window(WindowId::Armoury);
    armoury->seekNode("Button_Upgrade", armoury->view())->setVisible(false);
    ASSERT_TRUE(guide.handleEvent(5, 1, std::nullopt, false));
    ASSERT_TRUE(guide.handleEvent(5, 1, 2, false));
    engine.step();
    EXPECT_FALSE(overlay()->isBeShowing());
    EXPECT_EQ(stored(5), std::make_pair(0.0, 2.0));
}

TEST_F(Overlay, TheStageMarkerSpotlightGivesWayToTheTankPopUp) {
    progress(1, 2, 3); // restarted at the marker step
    control(WindowId::Menu, "ScrollView", {200, 423});
    ui.show_window(WindowId::TankUnlock);
    ASSERT_TRUE(guide.handleEvent(1, 3, std::nullopt, false));
    engine.step();
    EXPECT_EQ(overlay()->curStep(), 2);
    EXPECT_FALSE(overlay()->hasSpotlight());
}

TEST_F(Overlay, EveryHintStaysWholeOnScreen) {
    for (const auto& [id, script] : guide.scripts()) {
        ui.show_window(GuideManager::kOverlay, &static_cast<const StepScript&>(script));
        for (int step = 1; step <= std::max(1, script.totalSteps); ++step) {
            overlay()->resetStep();
            overlay()->loadData(step);
            if (auto box = overlay()->hintBounds()) {
                SCOPED_TRACE(testing::Message() << "script " << id << " step " << step);
                EXPECT_GE(box->x, 8);
                EXPECT_GE(box->y, 8);
                EXPECT_LE(box->x + box->width, 1136 - 8);
                EXPECT_LE(box->y + box->height, 640 - 8);
            }
        }
    }
}

// A hint never hides the control that its spotlight lights, wherever that window's layout places it.
TEST_F(Overlay, NoHintCoversTheControlItLights) {
    for (const auto& [id, script] : guide.scripts())
        for (const GuideElement& e : script.steps) {
            if (e.gtype != "maskRect" || !e.target)
                continue;
            SCOPED_TRACE(testing::Message() << "script " << id << " step " << e.step);
            ui.show_window(GuideManager::kOverlay, &static_cast<const StepScript&>(script));
            overlay()->resetStep();
            overlay()->loadData(e.step);
            const auto hint = overlay()->hintBounds();
            if (!hint)
                continue;
            ui.show_window(e.target->window);
            Dlgbase* window = ui.find_window(e.target->window);
            auto widget = window->seekNode(e.target->widget, window->view());
            ASSERT_TRUE(widget);
            const Rect box = widget->boundingBox();
            const Vec2 a = widget->parent()->toWorld({box.x, box.y});
            const Vec2 b = widget->parent()->toWorld({box.x + box.width, box.y + box.height});
            // A control larger than the screen's middle (the stage map) is lit by its hole, not covered.
            if (std::abs(b.x - a.x) > 568)
                continue;
            const bool apart = hint->x >= std::max(a.x, b.x) || hint->x + hint->width <= std::min(a.x, b.x) ||
                               hint->y >= std::max(a.y, b.y) || hint->y + hint->height <= std::min(a.y, b.y);
            EXPECT_TRUE(apart) << e.target->window << "/" << e.target->widget;
            ui.hide_window(e.target->window);
        }
}

// Each spotlight of the shipped scripts names the control it waits for, and the hole lies over it wherever
// the target window's layout places that control; a pointing hand that names one points within 100 of it.
TEST_F(Overlay, EverySpotlightHoldsItsTargetWidget) {
    for (const auto& [id, script] : guide.scripts())
        for (const GuideElement& e : script.steps) {
            if (e.gtype != "maskRect" && !(e.gtype == "anim" && e.target))
                continue;
            SCOPED_TRACE(testing::Message() << "script " << id << " step " << e.step);
            const bool swipeArea = id == 1 && e.step == 2; // the battlefield itself, advanced by its picture
            ASSERT_TRUE(e.target || swipeArea);
            if (!e.target)
                continue;
            for (const GuideTarget* t = &*e.target; t; t = t->orElse.get()) {
                ui.show_window(t->window);
                Dlgbase* window = ui.find_window(t->window);
                auto widget = window->seekNode(t->widget, window->view());
                ASSERT_TRUE(widget) << t->window << "/" << t->widget;
                const Rect box = widget->boundingBox();
                const Vec2 centre =
                    widget->parent()->toWorld({box.x + box.width / 2, box.y + box.height / 2});
                const float r = static_cast<float>(e.r.value_or(100));
                // A control larger than the hole (the stage map) holds the hole instead.
                const Vec2 corner = widget->parent()->toWorld({box.x, box.y});
                const Rect world{corner.x, corner.y, box.width, box.height};
                EXPECT_TRUE(glm::distance(centre, e.points.back()) <= r || world.contains(e.points.back()))
                    << t->window << "/" << t->widget;
                ui.hide_window(t->window);
            }
        }
}

// A script made for one test, shown as the guide manager would show it.
struct OwnScript : Overlay {
    StepScript script;
    void play(std::string_view json) {
        script = parseStepScript(json);
        ui.show_window(GuideManager::kOverlay, static_cast<const StepScript*>(&script));
        overlay()->resetStep();
        overlay()->loadData(1);
    }
};

// A hint box is half as wide again as its words (300 at least), however wide the label may wrap, and the
// words stand in its middle.
TEST_F(OwnScript, AHintBoxFitsItsWords) {
    for (const char* words : {"点击这里", "挖金矿能获得大量金币"}) {
        SCOPED_TRACE(words);
        overlay() ? overlay()->resetStep() : void();
        play(std::string(R"({"id":92,"totalSteps":1,"steps":[{"step":1,"gtype":"text",
            "filePath":"CUI/NewUI/Guide/kuang_2.png","points":[{"x":100,"y":100}],"text":")") +
             words + R"("}]})");
        const auto box = overlay()->hintBounds();
        const BitmapLabel* label = overlay()->hintLabel();
        ASSERT_TRUE(box && label);
        EXPECT_FLOAT_EQ(box->width, std::max(300.f, 1.5f * label->textWidth()));
        const float wordsLeft = label->position().x - label->contentSize().width / 2;
        EXPECT_NEAR(wordsLeft + label->textWidth() / 2, box->x + box->width / 2, 1);
    }
}

TEST_F(OwnScript, PicturesAndArmaturesWalkTheirPaths) {
    play(R"({"id":90,"totalSteps":1,"steps":[
        {"step":1,"gtype":"pic2","filePath":"CUI/NewUI/Guide/movehand.png","speed":100,"repeatTimes":1,
         "points":[{"x":100,"y":100},{"x":200,"y":100}]},
        {"step":1,"gtype":"anim","filePath":"CUI/Armature/js_cjtx.ExportJson","createName":"js_cjtx",
         "actionName":"an_n","repeatTimes":0,"speed":0,"anchorPoint":{"x":0.5,"y":0.5},
         "points":[{"x":300,"y":300},{"x":450,"y":300},{"x":300,"y":300}]}]})");
    const Sprite* finger = overlay()->finger();
    const Node* pointer = overlay()->animation();
    ASSERT_TRUE(finger && pointer && finger->visible() && pointer->visible());
    seconds(0.5);
    EXPECT_NEAR(finger->position().x, 150, 3);
    EXPECT_NEAR(pointer->position().x, 375, 3); // no speed given: 150 px a second
    seconds(0.6);
    // The finger lifts back to its first point at the end of its one pass and stays there.
    EXPECT_EQ(finger->position(), Vec2(100, 100));
    seconds(1.5);
    EXPECT_EQ(finger->position(), Vec2(100, 100));
    // Without end: two seconds a pass, so 2.6 s in it is 0.6 s into its second.
    EXPECT_NEAR(pointer->position().x, 390, 3);
}

// The second armature holds guide events back until its exit movement has played, then lets the last one go;
// between events it shows its follow-up text from its own point.
TEST_F(OwnScript, EventsWaitForTheSecondArmaturesExitMovement) {
    play(R"({"id":91,"totalSteps":1,"steps":[
        {"step":1,"gtype":"anim2","filePath":"CUI/Armature/js_cjtx.ExportJson","createName":"js_cjtx",
         "actionName":"an_n","outName":"tu_biao","points":[{"x":500,"y":300}],"anchorPoint":{"x":0.5,"y":0.5},
         "Text":{"filePath":"CUI/NewUI/Guide/kuang_2.png","text":"点击这里","points":[{"x":-200,"y":-250}]}}]})");
    ASSERT_TRUE(overlay()->animation2() && overlay()->animation2()->visible());
    EXPECT_FALSE(overlay()->hintBounds());
    seconds(1.5);
    ASSERT_TRUE(overlay()->hintBounds());
    EXPECT_EQ(overlay()->hintBounds()->x, 300);
    EXPECT_EQ(overlay()->hintBounds()->y, 50);

    std::vector<int> ran;
    overlay()->setAnimation2Data([&] { ran.push_back(1); });
    overlay()->setAnimation2Data([&] { ran.push_back(2); });
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(overlay()->eventWaiting());
    seconds(1);
    EXPECT_EQ(ran, std::vector<int>{2});
    EXPECT_FALSE(overlay()->eventWaiting());

    // Hiding takes the armature away; a waiting event is not lost with it.
    overlay()->setAnimation2Data([&] { ran.push_back(3); });
    ui.hide_window(GuideManager::kOverlay);
    EXPECT_FALSE(overlay()->animation2());
    seconds(0.1);
    EXPECT_EQ(ran, (std::vector<int>{2, 3}));
    overlay()->setAnimation2Data([&] { ran.push_back(4); });
    EXPECT_EQ(ran, (std::vector<int>{2, 3, 4}));
}

} // namespace
} // namespace dl::test
