/*
 * Builds widget trees from JSON text and checks what comes out: structure, lookups, generic value
 * access, cloning and error messages. One shared layout feeds the first two tests, which parse it
 * afresh and then reach its widgets through findWidget, which searches the whole subtree, and
 * childWidget, which stops at direct children. The last test feeds broken layouts to the same
 * parser and compares each LayoutError with the file name and widget path it must carry.
 */
#include "engine/widget/LayoutLoader.h"
#include "WidgetFixture.h"
#include "engine/Engine.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"
#include "engine/widget/CheckBox.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Lookup.h"
#include "engine/widget/Panel.h"
#include "engine/widget/WidgetValues.h"

#include <gtest/gtest.h>

namespace dl {
namespace {

// The two widgets named Button_OK are deliberate: one sits inside the card without a tag, the
// other directly under the root with tag 8 and disabled, so a lookup that picks the wrong one is
// noticed. The check box lies two levels below the card, inside Node_slot, to tell deep searches
// from direct ones. This is a raw string, so the \n in Label_info reaches the JSON parser as an
// escape and becomes a line break there.
constexpr const char* kWindow =
    R"({"root": {"type": "Panel", "name": "Panel_root", "width": 1136, "height": 640,
  "children": [
    {"type": "Image", "name": "Image_card", "picture": "CUI/panel.png", "x": 300, "y": 300, "tag": 7,
     "scale9": [8, 8, 8, 8], "width": 240, "height": 160, "children": [
       {"type": "Button", "name": "Button_OK", "x": 120, "y": 40, "normal": "CUI/btn.png",
        "disabled": "CUI/btn_off.png", "text": "确定", "font": "title", "zoom": 0.2},
       {"type": "Label", "name": "Label_info", "x": 120, "y": 120, "text": "第一行\n 第二行", "align": "center"},
       {"type": "Node", "name": "Node_slot", "children": [
         {"type": "CheckBox", "name": "CheckBox_sound", "box": "CUI/box.png", "check": "CUI/check.png",
          "selected": true}]}]},
    {"type": "Button", "name": "Button_OK", "x": 900, "y": 60, "normal": "CUI/btn.png", "tag": 8, "enabled": false},
    {"type": "ListView", "name": "ListView_items", "x": 700, "y": 200, "width": 200, "height": 300, "gap": 4,
     "children": [
       {"type": "BitmapLabel", "name": "BitmapLabel_gold", "font": "CUI/font/num.fnt", "text": "120"},
       {"type": "Image", "name": "Image_row", "picture": "CUI/bar.png"}]}]}})";

// Member order matters: the engine is built from the asset directory and the loader from the
// engine, so each must be declared after what it uses. Destruction then runs in reverse.
struct LayoutLoaderTest : ::testing::Test {
    test::WidgetAssets files;
    Engine engine{files.dir(), nullptr};
    LayoutLoader loader{engine};
};

TEST_F(LayoutLoaderTest, BuildsTheTreeAndFindsWidgetsByNameOrTag) {
    auto root = loader.parse(kWindow, "CUI/window.json");
    auto card = findWidget<ImageView>(*root, "Image_card");
    ASSERT_TRUE(card);
    EXPECT_EQ(card->contentSize(), (Size{240, 160}));
    // The comparison is between pointers, so name and tag must lead to the same object, not merely
    // to an equal one.
    EXPECT_EQ(findWidget<ImageView>(*root, 7), card);
    // Depth first: the card's button comes before the root's own; scoped lookups and direct children differ.
    auto inner = findWidget<Button>(*root, "Button_OK");
    EXPECT_EQ(inner->parent(), card.get());
    EXPECT_EQ(inner->titleText(), "确定");
    EXPECT_FLOAT_EQ(inner->pressZoom(), 0.2f);
    // The direct-child search never enters the card, so it skips the first Button_OK and reaches
    // the one with tag 8.
    EXPECT_EQ(childWidget<Button>(*root, "Button_OK"), findWidget<Button>(*root, 8));
    EXPECT_TRUE(inner->enabled());
    EXPECT_FALSE(findWidget<Button>(*root, 8)->enabled());
    // The check box is a grandchild of the card, so the direct search yields null while the deep
    // search on the next line finds it.
    EXPECT_EQ(childWidget(*card, "CheckBox_sound"), nullptr);
    EXPECT_TRUE(findWidget<CheckBox>(*card, "CheckBox_sound")->selected());
    EXPECT_EQ(findWidget<Label>(*root, "Button_OK"), nullptr); // wrong type

    auto label = findWidget<Label>(*root, "Label_info");
    EXPECT_EQ(label->lineCount(), 2);
    // The space after the line break must survive; lines are not trimmed.
    EXPECT_EQ(label->string(), "第一行\n 第二行");
    auto list = findWidget<ListView>(*root, "ListView_items");
    // Counts the entries from the layout's children, which the list keeps in an inner area rather
    // than directly beneath itself.
    EXPECT_EQ(list->items().size(), 2u);
    EXPECT_EQ(findWidget<BitmapLabel>(*root, "BitmapLabel_gold")->string(), "120");
    // Bound by name, whatever kind of widget shows the value.
    EXPECT_TRUE(setWidgetText(*findWidget(*root, "BitmapLabel_gold"), "75"));
    EXPECT_EQ(widgetText(*findWidget(*root, "BitmapLabel_gold")), "75");
    EXPECT_TRUE(setWidgetText(*inner, "好"));
    EXPECT_EQ(widgetText(*inner), "好");
    // An image shows neither text nor a percentage. The setter reports that by returning false and
    // the getter by an empty optional, so callers can bind by name without knowing the type.
    EXPECT_FALSE(setWidgetText(*card, "x"));
    EXPECT_EQ(widgetPercent(*card), std::nullopt);
    // The layout gives no anchors, so these are defaults: a panel hangs from its bottom left
    // corner, an image from its centre.
    EXPECT_EQ(root->anchor(), Vec2(0, 0));
    EXPECT_EQ(card->anchor(), Vec2(0.5f, 0.5f));
}

TEST_F(LayoutLoaderTest, ClonesAreDeepAndIndependent) {
    auto root = loader.parse(kWindow, "CUI/window.json");
    auto card = findWidget<ImageView>(*root, "Image_card");
    auto copy = std::dynamic_pointer_cast<ImageView>(card->clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->contentSize(), card->contentSize());
    auto button = findWidget<Button>(*copy, "Button_OK");
    ASSERT_TRUE(button);
    // Different pointers show that the child was cloned too, not shared between both cards.
    EXPECT_NE(button, findWidget<Button>(*card, "Button_OK"));
    EXPECT_EQ(button->titleText(), "确定");
    // Changing the copy and then reading the original catches a clone that still shares its title
    // with the source.
    button->setTitleText("取消");
    EXPECT_EQ(findWidget<Button>(*card, "Button_OK")->titleText(), "确定");
    EXPECT_TRUE(findWidget<CheckBox>(*copy, "CheckBox_sound")->selected());

    auto list = std::dynamic_pointer_cast<ListView>(findWidget<ListView>(*root, "ListView_items")->clone());
    ASSERT_EQ(list->items().size(), 2u);
    // The cloned items must hang in the clone's own inner area; a parent pointer left on the
    // source list would fail here.
    EXPECT_EQ(list->items()[0]->parent(), list->inner().get());
    EXPECT_EQ(list->children().size(), 1u); // one inner area, not two
    // One letter for each digit of "120", so the clone has laid out its text as well as copied it.
    EXPECT_EQ(std::dynamic_pointer_cast<BitmapLabel>(list->items()[0])->letterCount(), 3u);
}

// Fixes how a widget is named in errors: by its path of names from the root, or by type and index
// when it has no name, as in P/Knob[0]. An entry that is not even an object has only its index, as
// in P[0].
TEST_F(LayoutLoaderTest, BadLayoutsNameTheFileAndTheWidget) {
    struct Case {
        const char* json;
        // A fragment that must occur somewhere in the message. Several cases stop after the path
        // or the field, leaving the rest of the wording free to change.
        const char* message;
    };
    const Case cases[] = {
        {R"({"root": {"type": "Panel", "name": "P", "children": [)", "CUI/bad.json: not valid JSON"},
        {R"({"widgets": []})", "CUI/bad.json: expected {\"root\": widget}"},
        {R"({"root": {"type": "Panel", "name": "P", "children": [{"type": "Knob"}]}})",
         "CUI/bad.json: P/Knob[0]: type: unknown widget type 'Knob'"},
        {R"({"root": {"type": "Panel", "name": "P", "children": [{"name": "Button_a", "x": 3}]}})",
         "CUI/bad.json: P/Button_a: type: missing"},
        {R"({"root": {"type": "Panel", "name": "P", "children": [{"type": "Node", "name": "N", "x": "left"}]}})",
         "CUI/bad.json: P/N: x: expected a number"},
        {R"({"root": {"type": "Panel", "name": "P", "children": [{"type": "Image", "name": "I",
              "picture": "CUI/nothing.png"}]}})",
         "CUI/bad.json: P/I: "},
        {R"({"root": {"type": "Label", "name": "L", "font": "nonesuch"}})",
         "CUI/bad.json: L: font: no font style"},
        {R"({"root": {"type": "Label", "name": "L", "touch": true}})",
         "CUI/bad.json: L: touch: only widgets"},
        {R"({"root": {"type": "Panel", "name": "P", "fill": [1, 2]}})",
         "CUI/bad.json: P: fill: expected a colour"},
        {R"({"root": {"type": "Panel", "name": "P", "backdrop": "x"}})",
         "CUI/bad.json: P: backdrop: not a field"},
        {R"({"root": {"type": "ScrollView", "name": "S", "direction": "up"}})",
         "CUI/bad.json: S: direction:"},
        {R"({"root": {"type": "Panel", "name": "P", "children": {"type": "Node"}}})",
         "P: children: expected a list"},
        {R"({"root": {"type": "Panel", "name": "P", "children": [7]}})", "P[0]: expected a widget object"},
        {R"({"root": {"type": "BitmapLabel", "name": "B", "font": "CUI/font/none.fnt"}})",
         "CUI/bad.json: B: bitmap font CUI/font/none.fnt"},
        {R"({"root": {"type": "Button", "name": "B"}})", "CUI/bad.json: B: normal:"},
    };
    for (const Case& c : cases) {
        try {
            // The text comes from the case itself; the second argument supplies the file name
            // expected in the messages.
            loader.parse(c.json, "CUI/bad.json");
            // Records a failure without leaving the loop, so the remaining cases still run. An
            // exception of another type is not caught here and ends the test.
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const LayoutError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    // Reading from disk reports a missing file with the same exception type as a bad layout, so
    // one catch covers both.
    EXPECT_THROW(loader.load("CUI/missing.json"), LayoutError);
}

} // namespace
} // namespace dl
