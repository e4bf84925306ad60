// The gift-bag card the game keeps for rows it does not ship: its items laid out from a row of our own, and
// the card's answers on a running game.
#include "app/Game.h"

#include "data/DataManager.h"
#include "data/WindowTable.h"
#include "engine/scene/Node.h"
#include "platform/SaveStore.h"
#include "player/PropManager.h"
#include "screens/rewards/DlgGiftBag.h"
#include "screens/rewards/RewardItems.h"
#include "ui/GameUIManager.h"
#include "ui/UIButton.h"

#include <gtest/gtest.h>

namespace dl {
namespace {

// A booted game with the gift-bag window added to its manager. `answers` collects what the card
// reports, in order: "1" for a confirmed offer, "0" for one refused or already taken.
struct GiftBag : ::testing::Test {
    MemoryStore store;
    FixedClock clock{1767225600};
    Game game{{.assets = DL_ASSETS_DIR, .store = store, .clock = clock}};
    std::vector<std::string> answers;

    GiftBag() {
        game.boot();
        game.ui().add(std::make_unique<DlgGiftBag>(game.ui().services()));
    }
    // Shows the card for `row`, or with the contents of `own` when given, then runs one second so
    // that it is up before a button is pressed.
    void offer(int row, std::optional<GiftBagRecord> own = {}) {
        game.ui().show_window(WindowId::GiftBag,
                              GiftBagData{row, [this](const std::string& r) { answers.push_back(r); }, own});
        for (int i = 0; i < 48; ++i)
            game.step();
    }
    Node& node(const char* name) { return *game.windowView(WindowId::GiftBag)->findByName(name); }
    // Calls the button's touch handler directly with the end of a touch; UIButton's handler runs
    // the click on that phase alone, without needing a beginning. The cast throws if the named
    // node is not a widget.
    void press(const char* name) {
        auto& button = dynamic_cast<Widget&>(node(name));
        button.onTouchEvent(button, TouchPhase::Ended);
    }
};

GiftBagRecord ownRow() {
    GiftBagRecord row;
    row.id = 7;
    row.getProp = {{Prop::Gold, 100, 0}, {Prop::Grenades, 3, 0}, {Prop::Diamonds, 7, 0}};
    // Despite its name, this lists the items that are shown: gold and diamonds appear on the card,
    // grenades do not.
    row.Ruleout = {Prop::Gold, Prop::Diamonds};
    // One point for each entry of getProp, matched by index, including the item that stays hidden.
    row.Point = {{-120, 40}, {0, 40}, {120, 40}};
    row.GunID = 6;
    return row;
}

TEST_F(GiftBag, ShowsOnlyTheListedItemsEachAtItsOwnPoint) {
    const GiftBagRecord row = ownRow();
    const auto shown = DlgGiftBag::layOut(row, game.data());
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].slot, 0);
    EXPECT_EQ(shown[0].text, "x100");
    // The slot is the index in getProp, not the place among the shown items. Diamonds are shown
    // second but keep slot 2 and its point {120, 40}, so the grenades' place stays empty.
    EXPECT_EQ(shown[1].slot, 2);
    EXPECT_EQ(shown[1].at, (Vec2{120, 40}));
    EXPECT_EQ(shown[1].picture, rewardItemPicture(game.data(), row.getProp[2]));
    EXPECT_EQ(DlgGiftBag::cardName(2), "Image_Background_sclb");
    EXPECT_EQ(DlgGiftBag::cardName(7), "Image_Background_xslb");
}

TEST_F(GiftBag, AnOwnRowStandsOnTheLastCardAndGrantsAllItsItems) {
    // The profile may already hold some of each, so the grants are checked as differences from
    // these amounts.
    const double gold = game.props().number("Label_Money"), grenades = game.props().number("Label_Grenades");
    offer(0, ownRow());
    Node& card = node("Image_Background_xslb");
    EXPECT_TRUE(card.visible());
    EXPECT_FALSE(node("Image_Background_czlb").visible());
    int shown = 0;
    for (const auto& child : card.children())
        shown += child->name() == "Image_Node" && child->visible() ? 1 : 0;
    EXPECT_EQ(shown, 2);
    press("Button_OK");
    // Shown or not, every item of the row is granted.
    EXPECT_EQ(game.props().number("Label_Money"), gold + 100);
    EXPECT_EQ(game.props().number("Label_Grenades"), grenades + 3);
    EXPECT_EQ(answers, (std::vector<std::string>{"1"}));
}

TEST_F(GiftBag, ConfirmGrantsOnceAndATakenRowAnswersNoAtOnce) {
    const double diamonds = game.props().number("Label_SpecialMoney");
    offer(1);
    EXPECT_TRUE(node("Image_Background_czlb").visible());
    press("Button_OK");
    // A second press on a confirmed card must neither grant again nor answer again: the gain stays
    // at 100 and there is still one answer.
    press("Button_OK");
    EXPECT_EQ(game.props().number("Label_SpecialMoney"), diamonds + 100);
    EXPECT_EQ(answers, (std::vector<std::string>{"1"}));
    EXPECT_FALSE(game.ui().isShown(WindowId::GiftBag));

    offer(3);
    press("Button_NO");
    EXPECT_EQ(answers.back(), "0");

    // Row 1 may be taken once; counted as taken, it answers at once.
    game.props().SaveProp_str("Table_GiftBag", makeList({1, 0, 0}));
    offer(1);
    // The "1" is from row 1, the first "0" from the refusal of row 3, and the last "0" came with
    // no button pressed.
    EXPECT_EQ(answers, (std::vector<std::string>{"1", "0", "0"}));
}

} // namespace
} // namespace dl
