/*
 * Opens the one prompt box with different data and checks which panel, pictures, texts and
 * callbacks result. The fixture's price() builds a gold prompt whose callbacks write their tag
 * into calls, open() shows it and waits a second, and in() finds a node inside one panel. A press
 * first plays the button's shrink and only then runs the callback, so the tests let time pass
 * before they read calls.
 */
#include "WindowFixture.h"

#include "data/WindowTable.h"
#include "engine/widget/Button.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/WidgetValues.h"
#include "ui/DlgPromptBox.h"

namespace dl::test {
namespace {

struct DlgPromptBoxTest : WindowFixture {
    DlgPromptBox* box = nullptr;
    std::vector<std::string> calls;
    DlgPromptBoxTest() {
        auto w = std::make_unique<DlgPromptBox>(ui.services());
        box = w.get();
        ui.add(std::move(w));
    }
    // The tag tells apart the callbacks of prompts shown one after the other: price("a") records
    // "a ok" or "a no".
    PromptData price(std::string tag) {
        PromptData d;
        d.modes = PromptPanel::PromptGold;
        d.Title = std::string("手雷不足");
        d.BitmapLabel_pay = "25";
        d.CallbuttonOK = [this, tag] { calls.push_back(tag + " ok"); };
        d.CallbuttonNo = [this, tag] { calls.push_back(tag + " no"); };
        return d;
    }
    // The search starts at the panel because panels share node names such as Button_OK; a search
    // from the window's root could find another panel's button.
    Node& in(PromptPanel p, const char* name) { return *box->seekNode(name, box->panel(p)); }
    void open(PromptData d) {
        ui.show_window(WindowId::PromptBox, std::move(d));
        seconds(1);
    }
};

// The second press comes three steps into the first one's shrink and takes its place: OK and then
// Clear gives just "a no", and a double OK gives one "a ok", not two.
TEST_F(DlgPromptBoxTest, OnlyTheLastPressOfAShrinkRuns) {
    struct Case {
        const char* first;
        const char* second;
        std::string expected;
    };
    for (const Case& c :
         {Case{"Button_OK", "Button_OK", "a ok"}, Case{"Button_OK", "Button_Clear", "a no"}}) {
        calls.clear();
        open(price("a"));
        EXPECT_EQ(box->mode(), 1);
        tap(in(PromptPanel::PromptGold, c.first));
        steps(3);
        tap(in(PromptPanel::PromptGold, c.second));
        seconds(0.5);
        EXPECT_EQ(calls, std::vector<std::string>{c.expected}) << c.first << " then " << c.second;
        EXPECT_FALSE(ui.isShown(WindowId::PromptBox));
        // Mode 0 means that no panel is open; the gold panel is mode 1.
        EXPECT_EQ(box->mode(), 0);
    }
}

TEST_F(DlgPromptBoxTest, ANewPromptReplacesTheOldOneAndItsCallbacks) {
    open(price("old"));
    auto next = price("new");
    next.Title = std::string("钻石不足");
    next.BitmapLabel_pay = "";
    next.Image_pay = ""; // keeps the layout's icon
    // The box is still open here, so the new data lands on a window already on show, and the old
    // callbacks must go with the old data.
    open(std::move(next));
    EXPECT_EQ(widgetText(in(PromptPanel::PromptGold, "BitmapLabel_Title")), "钻石不足");
    auto& icon = dynamic_cast<ImageView&>(in(PromptPanel::PromptGold, "Image_pay"));
    EXPECT_EQ(icon.picture().name(), "CUI/NewUI/Task/Diamonds.png");
    EXPECT_FALSE(in(PromptPanel::PromptGold, "Image_price").visible()) << "no price, no price tag";
    tap(in(PromptPanel::PromptGold, "Button_OK"));
    seconds(0.5);
    EXPECT_EQ(calls, std::vector<std::string>{"new ok"});
}

TEST_F(DlgPromptBoxTest, TheObtainedPanelPrefersAPictureAndKeepsUnknownTitles) {
    PromptData d;
    d.modes = PromptPanel::Avehicle;
    // A number with no title picture of its own, so the title has to keep what the layout gave it.
    d.Title = 4;
    d.Name = "医疗包";
    // With both a picture and an animation given, the picture is shown and the animation's node
    // stays hidden.
    d.Image_Prot = PromptData::Picture{{10, -5}, 0.5f, "NewUI/PromptBox/yiliaobao"};
    d.Image_Anima = PromptData::Animation{{0, 0}, 1, "", "weapons", "M4-4"};
    // Created ahead of showing, so that the layout's own title can be read before the data is
    // applied.
    ui.create_window(WindowId::PromptBox);
    auto& title = dynamic_cast<ImageView&>(in(PromptPanel::Avehicle, "Image_Title"));
    const std::string layoutTitle = title.picture().name();
    open(std::move(d));
    EXPECT_TRUE(box->panel(PromptPanel::Avehicle)->visible());
    EXPECT_FALSE(box->panel(PromptPanel::PromptGold)->visible());
    EXPECT_EQ(title.picture().name(), layoutTitle);
    Node& frame = in(PromptPanel::Avehicle, "Image_Tank");
    Node& picture = *box->seekNode("Image", &frame);
    EXPECT_TRUE(picture.visible());
    EXPECT_FALSE(box->seekNode("Image_AnimationWeapon", &frame)->visible());
    // The data's offset counts from the middle of the frame: 10 to the right and 5 down.
    EXPECT_EQ(picture.position(),
              Vec2(frame.contentSize().width / 2 + 10, frame.contentSize().height / 2 - 5));
    EXPECT_EQ(widgetText(*box->panel(PromptPanel::Avehicle)->childByName("BitmapLabel")), "医疗包");
    // One second has passed in open(); the button is opaque only after the further 1.6 seconds
    // below.
    EXPECT_EQ(in(PromptPanel::Avehicle, "Button_OK").opacity(), 0) << "clear until the panel has settled";
    seconds(1.6);
    EXPECT_EQ(in(PromptPanel::Avehicle, "Button_OK").opacity(), 255);
}

TEST_F(DlgPromptBoxTest, WeaponBarsFillToTheStatsOfTheGunsLevel) {
    const WeaponRecord& gun = data.getGunData(4);
    PromptData d;
    d.modes = PromptPanel::Weapon;
    d.Name = gun.name;
    d.WqID = gun.id;
    open(std::move(d));
    // The bars take time to fill, so they are read well after the opening.
    seconds(3);
    Node& stats = in(PromptPanel::Weapon, "Image_109");
    // Bars are numbered from 1 and the stats in a row from 0, hence i - 1.
    for (int i = 1; i <= 4; ++i) {
        Node& holder = *box->seekNode("Image_ProgressBar_" + std::to_string(i), &stats);
        EXPECT_EQ(widgetPercent(*box->seekNode("ProgressBar_01", &holder)), gun.updateProportion[0][i - 1])
            << "level 0 shows the first row, stat " << i;
        EXPECT_FALSE(box->seekNode("ProgressBar_02", &holder)->visible());
    }
}

} // namespace
} // namespace dl::test

namespace dl::test {
namespace {

TEST_F(DlgPromptBoxTest, ButtonsZoomWhilePressedOnEveryPrompt) {
    // The second round opens the same box again: a zoom set up twice on one button would not give
    // 1.1 any more.
    for (int prompt = 0; prompt < 2; ++prompt) {
        open(price("p"));
        Node& ok = in(PromptPanel::PromptGold, "Button_OK");
        // The button's middle in world coordinates, which is what the touch calls take.
        const Vec2 at = ok.toWorld({ok.contentSize().width / 2, ok.contentSize().height / 2});
        engine.touches().began(1, at);
        EXPECT_NEAR(ok.scaleX(), 1.1f, 1e-5) << "prompt " << prompt;
        // The finger leaves the button before it lifts, so the zoom is undone and no click
        // follows.
        engine.touches().moved(1, {0, 0});
        engine.touches().ended(1, {0, 0});
        EXPECT_EQ(ok.scaleX(), 1) << "prompt " << prompt;
    }
    EXPECT_TRUE(calls.empty()) << "released off the button";
}

} // namespace
} // namespace dl::test

namespace dl::test {
namespace {

TEST_F(DlgPromptBoxTest, EveryPromptRowShowsItsPictures) {
    for (const auto& [id, row] : data.PromptConfig()) {
        // Each row goes into the box while the one before is still on show, so a picture or text
        // left over from the last row would fail here.
        open(PromptData::fromPurchase({row, {}, {}}));
        auto& picture = dynamic_cast<ImageView&>(in(PromptPanel::PromptGold, "Image_png"));
        EXPECT_EQ(picture.picture().name(), row.PngPath) << "prompt " << id;
        EXPECT_EQ(widgetText(in(PromptPanel::PromptGold, "BitmapLabel_Num")), row.Label_Num)
            << "prompt " << id;
    }
}

} // namespace
} // namespace dl::test

namespace dl::test {
namespace {

// The first callback shows the box again while that same box is closing. The new prompt has to
// win: if the close went on after the callback, it would take the second prompt away.
TEST_F(DlgPromptBoxTest, ACallbackThatAsksAgainKeepsTheBoxOpen) {
    auto first = price("first");
    // Replaces the callback that price() had set; the No callback stays.
    first.CallbuttonOK = [this] {
        calls.push_back("first ok");
        ui.show_window(WindowId::PromptBox, price("second"));
    };
    open(std::move(first));
    tap(in(PromptPanel::PromptGold, "Button_OK"));
    seconds(1);
    EXPECT_TRUE(ui.isShown(WindowId::PromptBox));
    EXPECT_EQ(box->mode(), 1);
    tap(in(PromptPanel::PromptGold, "Button_Clear"));
    seconds(0.5);
    EXPECT_EQ(calls, (std::vector<std::string>{"first ok", "second no"}));
    EXPECT_FALSE(ui.isShown(WindowId::PromptBox));
}

} // namespace
} // namespace dl::test
