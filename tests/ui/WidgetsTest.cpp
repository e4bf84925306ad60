/*
 * Exercises the smaller interface parts on a bare scene: the snapping list, children made from
 * data, radio buttons, armature widgets, the row of pictures and text, the floating notice, the
 * clock and the outline shader. Most cases build a part, let time pass and read positions, opacity
 * or callbacks. The clock and shader cases do without the window fixture and bring their own clock
 * or hidden window.
 */
#include "WindowFixture.h"

#include "core/Audio.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/CheckBox.h"
#include "engine/widget/ImageView.h"
#include "platform/AudioDevice.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Window.h"
#include "ui/FloatingNotice.h"
#include "ui/FontCollection.h"
#include "ui/RadioGroup.h"
#include "ui/TQArmatureAnimation.h"
#include "ui/TQObjectManager.h"
#include "ui/TQScrollView.h"
#include "ui/TQShader.h"
#include "ui/Timing.h"

namespace dl::test {
namespace {

using WidgetsTest = WindowFixture;

// Ten items of 100 in a view of 300: 700 to scroll.
std::shared_ptr<TQScrollViewVERTICAL> tenItems(Node& scene, double n = 10) {
    auto view = ScrollView::create({200, 300});
    scene.addChild(view);
    auto item = Node::create();
    // The item serves as the pattern for the rows and sets their height.
    item->setContentSize({200, 100});
    return TQScrollViewVERTICAL::Create(view, *item, n);
}

// With n = 3.5 only three whole items are made, but the content is 350 high. Items are placed by
// their middle, so the first sits at 350 - 50 = 300 and the third at 100.
TEST_F(WidgetsTest, AVerticalListStacksItsItemsFromTheTop) {
    auto list = tenItems(*scene, 3.5);
    EXPECT_EQ(list->getlistNode().size(), 3u);
    EXPECT_EQ(list->view().innerSize().height, 350);
    EXPECT_EQ(list->getlistNode()[0]->position(), Vec2(100, 300));
    EXPECT_EQ(list->getlistNode()[2]->position(), Vec2(100, 100));
    // Heights outside the scroll range are held to 0 and 100 percent.
    EXPECT_EQ(list->getHeightPercent(-10), 0);
    EXPECT_EQ(list->getHeightPercent(1000), 100);

    // A list that fits its view has nothing to scroll: every height is 0 %.
    auto fits = tenItems(*scene, 2);
    // The content never gets lower than the view: two items need 200, and the view's 300 is kept.
    EXPECT_EQ(fits->view().innerSize().height, 300);
    EXPECT_EQ(fits->getHeightPercent(50), 0);
}

// Going forward, a list more than a tenth past an item's top moves on to the next item. Going
// backward, it moves to the item before once more than 15 percent of that shows. With a top of
// 200, a scroll to 220 settles on 300, and one back to 180 on 100.
TEST_F(WidgetsTest, ReleasingAListSnapsToAWholeItem) {
    struct Case {
        double scrolled; // from the top of item 3, in item heights
        bool backward;
        double top; // the item top it settles on
    };
    const std::vector<Case> cases = {
        {0.05, false, 200}, {0.2, false, 300}, {0.1, false, 200},  // exactly a tenth springs back
        {-0.1, true, 200},  {-0.2, true, 100}, {-0.15, true, 200}, // exactly 15 % showing springs forward
        {-5, false, 0},                                            // above the top
    };
    for (const Case& c : cases) {
        auto list = tenItems(*scene);
        // The way to scroll is 700, so 0.2 of an item gives 220 / 700, about 31.4 percent.
        list->view().jumpToPercentVertical((200 + c.scrolled * 100) / 700 * 100);
        list->Move(c.backward);
        // getPercent gives the target as soon as Move is called, while getY follows the scroll and
        // is read after it has ended.
        EXPECT_NEAR(list->getPercent(), c.top / 700 * 100, 1e-9) << c.scrolled << (c.backward ? " back" : "");
        seconds(0.6);
        EXPECT_NEAR(list->getY(), c.top, 0.5) << c.scrolled;
    }
}

TEST_F(WidgetsTest, ChildrenFromDataAreMadeOnceAndRefreshed) {
    auto parent = Node::create();
    parent->setContentSize({200, 100});
    WidgetSpecs specs = {{"Sprite_Gold", "CUI/NewUI/Task/Diamonds.png", {}, 0.5, Point{10, -20}, {}, 3}};
    TQObjectManager::CreateObj_list(engine, specs, *parent);
    // Same name, new point: the second call has to move the existing sprite instead of adding one.
    // The point counts from the parent's middle, so {0, 0} puts it at (100, 50).
    specs[0].point = Point{0, 0};
    TQObjectManager::CreateObj_list(engine, specs, *parent);
    ASSERT_EQ(parent->children().size(), 1u);
    auto* sprite = dynamic_cast<Sprite*>(parent->children()[0].get());
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->position(), Vec2(100, 50));
    EXPECT_EQ(sprite->scaleX(), 0.5f);
    EXPECT_EQ(sprite->localZ(), 3);
}

TEST_F(WidgetsTest, RadioButtonsKeepOneSelected) {
    std::vector<std::shared_ptr<CheckBox>> boxes;
    for (int i = 0; i < 3; ++i) {
        auto box = CheckBox::create(engine.assets(), "CUI/kit/check_box.png", "CUI/kit/check_mark.png");
        box->setPosition(100.0f + 100 * i, 100);
        scene->addChild(box);
        boxes.push_back(box);
    }
    RadioGroup group(boxes);
    std::vector<int> reported;
    // Buttons are numbered from 1: 2 selects boxes[1] and is reported at once.
    group.Initer(2, [&](int i) { reported.push_back(i); });
    EXPECT_EQ(reported, std::vector<int>{2});
    EXPECT_TRUE(boxes[1]->selected());
    EXPECT_FALSE(boxes[0]->selected() || boxes[2]->selected());
    // 0 clears the selection and reports nothing, which is why the list below holds only 2, 3 and
    // 3.
    group.Initer(0, [&](int i) { reported.push_back(i); });
    EXPECT_FALSE(boxes[0]->selected() || boxes[1]->selected() || boxes[2]->selected());

    EXPECT_TRUE(group.RadioButtons([&](int i) { reported.push_back(i); }));
    tap(*boxes[2]);
    // A tap on the selected box would normally untick it; in a group it stays selected and is
    // reported again.
    tap(*boxes[2]);
    EXPECT_EQ(reported, (std::vector<int>{2, 3, 3}));
    EXPECT_TRUE(boxes[2]->selected());
    EXPECT_FALSE(boxes[0]->selected() || boxes[1]->selected());
    // A single box makes no group, and the call says so with false.
    EXPECT_FALSE(RadioGroup({boxes[0]}).RadioButtons());
}

// A rig with one bone and no pictures, enough to run movements. "shut" lasts 4 frames at 24 a
// second, about 0.17 seconds, with an event at frame 2; "open" loops and so never completes.
constexpr const char* kRig = R"({"name": "blink", "frameRate": 24, "bones": [
    {"name": "eye", "parent": "", "x": 0, "y": 0, "displays": [], "display": -1}],
  "movements": {"shut": {"duration": 4, "loop": false, "tracks": {}, "events": [{"frame": 2, "name": "frame"}]},
                "open": {"duration": 4, "loop": true, "tracks": {}, "events": []}}})";

TEST_F(WidgetsTest, ArmatureWidgetsTrackTheirModeAndForwardEvents) {
    // The rig has to be in the cache before an armature can be created by its name.
    engine.service<ArmatureCache>().add(parseArmature(kRig, "blink.ExportJson"));
    auto a = TQArmatureAnimation::Create(engine, "blink");
    EXPECT_EQ(a->getmode(), std::nullopt);
    a->IniterEx({}, {});
    EXPECT_EQ(a->getmode(), "stop");
    // The name only picks the movement; the mode "play" on the next line starts it.
    a->setName("open");
    a->setmode("play");
    EXPECT_EQ(a->controller().movementName(), "open");
    a->gotoAndPause(1);
    EXPECT_EQ(a->getmode(), "stop");

    auto batch = TQBatchArmature::Create(engine);
    scene->addChild(batch);
    std::vector<TQBatchArmature::Event> heard;
    batch->setCall([&](const TQBatchArmature::Event& e) { heard.push_back(e); });
    const std::vector<TQBatchArmature::Group> groups = {{{"first", "blink", "shut", true}},
                                                        {{"second", "blink", "open", false}}};
    batch->TQRegistered(groups);
    // Registering the same keys again adds nothing.
    batch->TQRegistered(groups);
    EXPECT_EQ(batch->children().size(), 2u) << "one armature a key";
    batch->init();
    batch->PlayAnimation();
    // Long enough for "shut" to end, so the start, the frame event and the completion have all
    // been heard.
    seconds(0.5);
    EXPECT_TRUE(batch->armature("first")->node()->visible());
    EXPECT_FALSE(batch->armature("second")->node()->visible());
    EXPECT_EQ(heard, (std::vector<TQBatchArmature::Event>{MovementEvent::Start, std::string("frame"),
                                                          MovementEvent::Complete}));
    batch->setindex(3);
    batch->PlayAnimation(); // past the last group: nothing
}

TEST_F(WidgetsTest, ARowOfPiecesCentresAndStretchesItsBackdrop) {
    auto row = FontCollection::Create(engine);
    scene->addChild(row);
    using Kind = FontCollection::Kind;
    const FontCollection::Piece diamond{Kind::Image, "CUI/NewUI/Task/Diamonds.png", 1, ""};
    row->setString({diamond});
    EXPECT_EQ(row->rowWidth(), 48);
    // Pieces are placed by their left edge and the row is centred on zero: a width of 48 starts at
    // -24.
    EXPECT_EQ(row->pieces()[0]->position(), Vec2(-24, 0));
    EXPECT_EQ(row->middle().scaleX(), 1) << "narrower than the backdrop: left as it is";

    row->setString({diamond, {Kind::Label, "", 22, "x3"}, diamond});
    ASSERT_EQ(row->pieces().size(), 3u) << "the first row is gone";
    const float w = row->rowWidth();
    // Two pictures of 48 make 96, and the text adds the rest.
    EXPECT_GT(w, 96);
    EXPECT_EQ(row->pieces()[0]->position().x, -w / 2);
    EXPECT_EQ(row->pieces()[2]->position().x, w / 2 - 48);
    // The backdrop's middle part is 80 wide and is stretched only when the row is wider than that.
    EXPECT_FLOAT_EQ(row->middle().scaleX(), w / 80);
    EXPECT_EQ(row->middle().position(), Vec2(0, 15));
    int visited = 0;
    row->runActionChild([&](Node&) { ++visited; });
    EXPECT_EQ(visited, 6);
    row->Destroy();
    EXPECT_EQ(row->parent(), nullptr);
}

TEST_F(WidgetsTest, AFloatingNoticeRisesFadesAndGoes) {
    AudioDevice device(DL_ASSETS_DIR);
    Audio audio(device, 2);
    // Set up before the notice, because the log is where the sound's start can be seen.
    LogCapture log;
    EXPECT_EQ(SetPromptkuang(engine, &audio, *scene, std::nullopt), nullptr);
    EXPECT_FALSE(log.contains("Tips.mp3")) << "no pieces, no notice and no sound";

    using Kind = FontCollection::Kind;
    auto row = SetPromptkuang(engine, &audio, *scene, {{{Kind::Label, "", 22, "金币不足"}}});
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(log.contains("audio.playSound() - filename: sounds/Tips.mp3, isLoop: false"));
    EXPECT_EQ(row->parent(), scene.get());
    EXPECT_EQ(row->localZ(), 10);
    Node& piece = *row->pieces()[0];
    EXPECT_EQ(piece.opacity(), 0);
    // The notice is followed at 2.1, 4.1 and 5.2 seconds: fully visible in place, then rising and
    // fading, then removed 80 above its start.
    seconds(2.1);
    EXPECT_EQ(piece.opacity(), 255);
    EXPECT_EQ(row->position(), Vec2(568, 320));
    seconds(2);
    EXPECT_LT(piece.opacity(), 255);
    EXPECT_GT(row->position().y, 320);
    seconds(1.1);
    EXPECT_EQ(row->parent(), nullptr);
    EXPECT_EQ(row->position(), Vec2(568, 400));
}

TEST(TimingTest, ReadsTheWallClockWhenAsked) {
    // The half second shows that getTime drops the fraction.
    FixedClock clock(1767225600.5); // 2026-01-01 00:00:00 UTC
    Timing timing(clock);
    const long long first = timing.getTime();
    EXPECT_EQ(first, 1767225600);
    clock.advance(1);
    // The time field holds the last reading; getTime is what renews it.
    EXPECT_EQ(timing.time, first) << "not refreshed until asked";
    EXPECT_EQ(timing.getTime(), first + 1);
    EXPECT_EQ(timing.getPastTime(first), 1);
}

TEST(OutlineShaderTest, CompilesWithItsUniforms) {
    // Compiling a shader takes a real renderer, so a hidden window supplies one.
    Window window{{.title = "test", .width = 64, .height = 64, .hidden = true}};
    Engine engine{DL_ASSETS_DIR, &window.renderer()};
    auto state = TQShader::Create_OutLine(engine);
    EXPECT_NE(state->program, nullptr);
    auto sprite = Sprite::create(engine.assets(), "CUI/NewUI/Task/Diamonds.png");
    TQShader::setOutLine_Sprite(*sprite, state);
    // The value is set through the sprite yet turns up in state, because the sprite draws with
    // that same state.
    TQShader::setUniformFloat(*sprite, "GlowExpand", 0.1f);
    std::vector<std::string> names;
    for (const auto& [name, value] : state->uniforms)
        names.push_back(name);
    // The uniforms keep the order in which they were first set, so GlowExpand comes last.
    EXPECT_EQ(names, (std::vector<std::string>{"GlowColor", "GlowRange", "TextureSize", "GlowExpand"}));
}

} // namespace
} // namespace dl::test
