/*
 * Checks the base class of the windows through a small subclass laid over the prompt box's layout:
 * binding fields to widgets, finding nodes, playing the show and hide animations, and destroying
 * the window. The fixture creates and shows that window up front, so each test starts with a live
 * view. The subclass opens up the bindings and the animations, and its cancel button destroys its
 * own window in the middle of a click. A last test walks the whole window table against the layout
 * files.
 */
#include "WindowFixture.h"

#include "data/WindowTable.h"
#include "engine/action/Actions.h"
#include "engine/widget/Button.h"
#include "engine/widget/LayoutLoader.h"
#include "engine/widget/WidgetValues.h"
#include "ui/UIButton.h"

namespace dl::test {
namespace {

// A window over the prompt box's layout whose cancel button destroys the window it sits in.
class SelfDestroying final : public Dlgbase {
public:
    explicit SelfDestroying(WindowServices& s) : Dlgbase(s, WindowId::PromptBox) {}
    // Both records sit in the window object, which the manager keeps when it destroys the view, so
    // they can be read afterwards and count on across a second creation.
    int clicks = 0;
    std::vector<TouchPhase> after;
    void create() override {
        // The base call comes first: it builds the view in which the button is then looked up.
        Dlgbase::create();
        UIButton::create(
            seek<Widget>("Button_Clear"), "Button_Clear",
            [this] {
                ++clicks;
                services_.windows->destroy_window(UI_ID());
            },
            false, [this](TouchPhase p) { after.push_back(p); });
    }
    // Pairs a field name with a text: for a label it is the prefix, "ProgressBar" marks a bar, and
    // a name without a widget is simply kept as a field.
    void bind(Attributes a) { Attribute = std::move(a); }
    void animate(ActionPtr show, ActionPtr hide) {
        show_action = std::move(show);
        hide_action = std::move(hide);
    }
};

struct DlgbaseTest : WindowFixture {
    SelfDestroying* window = nullptr;
    DlgbaseTest() {
        auto w = std::make_unique<SelfDestroying>(ui.services());
        window = w.get();
        ui.add(std::move(w));
        ui.show_window(WindowId::PromptBox);
    }
    Node& label(const char* name) const { return *window->seekNode(name); }
};

TEST_F(DlgbaseTest, BindsLabelsAndBarsByFieldName) {
    window->bind({{"BitmapLabel_Title", "LV."},
                  {"BitmapLabel_Num", ""},
                  {"ProgressBar_01", "ProgressBar"},
                  {"Table_Prop", ""}});
    Fields f;
    f.values = {{"BitmapLabel_Title", 7.0},
                {"BitmapLabel_Num", 1500.0},
                {"ProgressBar_01", 40.0},
                {"Table_Prop", std::string("copied")}};
    ui.Updata_window(WindowId::PromptBox, f);
    // The prefix "LV." and the value 7.0 give "LV.7"; boundNumber still hands back the bare 7.
    EXPECT_EQ(widgetText(label("BitmapLabel_Title")), "LV.7");
    EXPECT_EQ(widgetText(label("BitmapLabel_Num")), "1500") << "whole numbers print without decimals";
    EXPECT_EQ(window->boundNumber("BitmapLabel_Title"), 7);
    EXPECT_EQ(widgetPercent(label("ProgressBar_01")), 40);
    EXPECT_EQ(window->field("Table_Prop"), FieldValue(std::string("copied")));

    // A missing value leaves the display and forgets the cached widget and its number.
    f.values.erase("BitmapLabel_Title");
    ui.Updata_window(WindowId::PromptBox, f);
    EXPECT_EQ(widgetText(label("BitmapLabel_Title")), "LV.7");
    EXPECT_EQ(window->boundNumber("BitmapLabel_Title"), std::nullopt);
}

// A number looks for a tag and a text for a name, even when the text is all digits.
TEST_F(DlgbaseTest, SeeksByNameOrTagAndScopesToARoot) {
    EXPECT_EQ(window->seekNode("Missing"), nullptr);
    Node* weapon = window->seekNode("Image_Weapon").get();
    auto scoped = window->seekNode("Button_OK", weapon);
    ASSERT_NE(scoped, nullptr);
    EXPECT_EQ(scoped->parent(), weapon) << "the weapon panel's own OK, not the first in the layout";
    scoped->setTag(5);
    EXPECT_EQ(window->seekNode(5), scoped);
    EXPECT_EQ(window->seekNode("5"), nullptr) << "a text is a name";
}

TEST_F(DlgbaseTest, AButtonSurvivesTheClickThatDestroysItsWindow) {
    // This shared pointer keeps the button alive once the window has let go of its view, so that
    // its scale can still be read.
    auto button = window->seek<Button>("Button_Clear");
    // Made visible by hand, since nothing in this subclass opens a panel. The view created later
    // needs the same.
    window->widget()->findByName("Image_PromptGold")->setVisible(true);
    tap(*button);
    EXPECT_EQ(window->clicks, 1);
    // Both phases reach the listener, although the window is destroyed during the same touch.
    EXPECT_EQ(window->after, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}));
    EXPECT_EQ(window->getSTATE(), WindowState::Init);
    EXPECT_EQ(window->view(), nullptr);
    EXPECT_EQ(button->scaleX(), 1) << "the press zoom was undone before the click";

    // Created anew, the window works again.
    ui.show_window(WindowId::PromptBox);
    window->widget()->findByName("Image_PromptGold")->setVisible(true);
    tap(*window->seek<Button>("Button_Clear"));
    EXPECT_EQ(window->clicks, 2);
}

TEST_F(DlgbaseTest, ShowAndHideAnimationsPlayAndTheHideEndsWithIts) {
    // The fixture has already shown the window; it is hidden first so that the next show plays the
    // new animation.
    ui.hide_window(WindowId::PromptBox);
    window->animate(act::fadeIn(0.25), act::fadeOut(0.5));
    // Starts clear, so that reaching 255 proves that the fade-in ran.
    window->view()->setOpacity(0);
    ui.show_window(WindowId::PromptBox);
    seconds(0.3);
    EXPECT_EQ(window->view()->opacity(), 255);

    int hidden = 0;
    window->onhide([&] { ++hidden; });
    EXPECT_EQ(hidden, 0) << "the hide ends when its animation has played";
    EXPECT_TRUE(window->isBeShowing());
    // At 0.3 of the 0.5 seconds the fade is under way; the next 0.3 carry it past its end.
    seconds(0.3);
    EXPECT_LT(window->view()->opacity(), 255);
    seconds(0.3);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(window->isBeShowing());
    EXPECT_EQ(window->getSTATE(), WindowState::Hide);
    EXPECT_EQ(window->view()->parent(), nullptr);

    // A second hide while the first plays cuts the first short: only its own callback runs.
    ui.show_window(WindowId::PromptBox);
    int first = 0, second = 0;
    window->onhide([&] { ++first; });
    // The second hide starts at 0.2 seconds and needs 0.5 of its own, which the 0.6 below cover.
    seconds(0.2);
    window->onhide([&] { ++second; });
    seconds(0.6);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(DlgbaseTest, DistroyReturnsTheWindowToItsFirstState) {
    window->bind({{"BitmapLabel_Title", ""}});
    // The 3 is the window's data, which destroying has to drop.
    ui.show_window(WindowId::PromptBox, 3);
    ui.destroy_window(WindowId::PromptBox);
    EXPECT_EQ(window->getSTATE(), WindowState::Init);
    EXPECT_FALSE(window->getdata().has_value());
    EXPECT_EQ(window->name(), "PromptBox") << "the row's fields are read again";
    EXPECT_EQ(window->widget(), nullptr);
    EXPECT_EQ(layer->children().size(), 0u);
    window->onhide([] { ADD_FAILURE() << "no view, no callback"; });
}

// Every window has its layout, and a click on a button the window table names becomes a bus message only when
// that layout holds a widget of the name: one renamed in the layout would go dead without a word.
TEST_F(WindowFixture, EveryWindowHasItsLayoutWithItsMessageButtons) {
    for (const auto& [id, row] : data.getAllUIData()) {
        const std::string file = std::string(Dlgbase::kLayoutFolder) + row.jsonfile;
        // Stops at a missing file, since the next line would load it.
        ASSERT_TRUE(engine.assets().exists(file)) << file;
        auto layout = LayoutLoader(engine).load(file);
        // The cast gives null both for a name that is missing and for a node that is no widget, so
        // one check covers the two.
        for (const std::string& button : row.btns)
            EXPECT_NE(std::dynamic_pointer_cast<Widget>(layout->findByName(button)), nullptr)
                << "window " << id << ": " << button;
    }
}

} // namespace
} // namespace dl::test
