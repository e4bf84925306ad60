/*
 * Drives the purchase prompts of General over an in-memory store: a test sets a balance, opens a
 * prompt, presses the buttons of the recorded window and reads back balances, slots and the
 * answers given to the callback. The property manager and the window recorder are shared between
 * the fixture and General, so the effect of a press can be read through props at once. The later
 * tests open no prompt and check weapon offers, capped grants and the settlement of used boosts.
 */
#include "Fixtures.h"
#include "player/General.h"
#include "player/Offers.h"

#include <gtest/gtest.h>

using namespace dl;
using namespace dl::test;

namespace {

// Members are constructed in the order written: props takes store, and general takes props and
// windows, so moving one up would hand over an object that does not exist yet.
struct Prompts : ::testing::Test {
    MemoryStore store;
    PropManager props{tables(), store};
    RecordingWindows windows;
    General general{tables(), props, windows};
    std::vector<std::pair<Result, std::optional<double>>> answers;

    void SetUp() override { props.init(); }
    // The callback keeps the fixture's this pointer and must not run after the fixture is gone.
    // Each call appends one pair, so answers shows both how often and in what order a prompt
    // reported.
    PromptCallback record() {
        return [this](Result r, std::optional<double> amount) { answers.emplace_back(r, amount); };
    }
    void diamonds(double n) { props.SaveProp_str("Label_SpecialMoney", n); }
};

} // namespace

TEST_F(Prompts, AffordablePurchase) {
    diamonds(600);
    general.SetPrompt(131, record());
    ASSERT_EQ(windows.prompts.size(), 1u);
    EXPECT_EQ(windows.prompts[0].row.id, 131);
    // Cancel and OK are pressed on the same recorded prompt. The refusal leaves slot 1 at 0 and
    // reports no amount; the acceptance then takes 600 - 100 = 500 diamonds and reports the 5
    // units granted.
    windows.pressCancel();
    EXPECT_EQ(props.slot("Table_Prop", 1), 0);
    windows.pressOk();
    EXPECT_EQ(props.slot("Table_Prop", 1), 5);
    EXPECT_EQ(props.number("Label_SpecialMoney"), 100);
    EXPECT_EQ(answers, (decltype(answers){{Result::Refused, std::nullopt}, {Result::Done, 5}}));
}

TEST_F(Prompts, ShortPriceOpensTheRefillOfferFirst) {
    diamonds(10);
    general.SetPrompt(133, record());
    ASSERT_EQ(windows.prompts.size(), 1u);
    EXPECT_EQ(windows.prompts[0].row.id, 300);
    windows.pressCancel();
    EXPECT_EQ(props.number("Label_SpecialMoney"), 10);
    windows.pressOk();
    EXPECT_EQ(props.number("Label_SpecialMoney"), 280); // 10 + 300 - 30
    EXPECT_EQ(props.slot("Table_Prop", 3), 5);
    // The refusal carries the amount 5 here, whereas cancelling an affordable purchase reports
    // none.
    EXPECT_EQ(answers, (decltype(answers){{Result::Refused, 5}, {Result::Done, 5}}));
}

TEST_F(Prompts, RefillOfferOnlyReportsForGrenades) {
    diamonds(10);
    general.SetPromptExx(11, record());
    EXPECT_EQ(windows.prompts.back().row.id, 111);
    windows.pressOk();
    EXPECT_EQ(props.number("Label_Grenades"), 7); // 2 + the offer's 5, not row 11's as well
    EXPECT_EQ(props.number("Label_SpecialMoney"), 10);
    EXPECT_EQ(answers, (decltype(answers){{Result::Done, 5}}));
}

TEST_F(Prompts, PackOffers) {
    struct Case {
        Currency currency;
        double need;
        // The amount of the pack expected on screen, or empty when no pack is large enough. A need
        // of exactly 100000 still fits the 100000 pack, and one more moves up to 300000.
        std::optional<int> shown;
    } cases[] = {{Currency::Gold, 100000, 100000},
                 {Currency::Gold, 100001, 300000},
                 {Currency::Gold, 300001, std::nullopt},
                 {Currency::Diamonds, 20, 300},
                 {Currency::Diamonds, 501, std::nullopt}};
    for (const Case& c : cases) {
        windows.prompts.clear();
        general.SetPromptEx(c.currency, c.need, record());
        if (c.shown) {
            ASSERT_EQ(windows.prompts.size(), 1u);
            EXPECT_EQ(windows.prompts[0].row.id, *c.shown);
        } else {
            EXPECT_TRUE(windows.prompts.empty()) << c.need;
        }
    }
    // No button was pressed in the loop, and neither showing a pack nor finding none may call the
    // callback by itself.
    EXPECT_TRUE(answers.empty());
}

TEST_F(Prompts, GoldOfferWhateverTheBalance) {
    general.SetPrompt(1, record());
    windows.pressOk();
    // A fresh profile holds 1500 gold, to which the offer adds 20000.
    EXPECT_EQ(props.number("Label_Money"), 21500);
    EXPECT_EQ(answers, (decltype(answers){{Result::Done, 20000}}));
}

TEST_F(Prompts, WeaponOfferPassesOverTakenOffersAndOwnedGuns) {
    EXPECT_EQ(nextWeaponOffer(tables(), props)->id, 1);
    props.SavePropItem_Id({Prop::GunLevels, 1, 4}); // the AUG obtained elsewhere
    EXPECT_EQ(nextWeaponOffer(tables(), props)->id, 2);
    props.SaveProp_Id(67, 1, 2); // offer 2 taken
    EXPECT_EQ(nextWeaponOffer(tables(), props)->id, 3);
    // Offer 3 is not marked as taken here; owning what it grants is enough to leave nothing to
    // offer.
    props.AddProp_ALLList(tables().WeaponPrompt().at(3).getProp);
    EXPECT_EQ(nextWeaponOffer(tables(), props), nullptr);
    EXPECT_EQ(props.slot("GunInit_Tabel", 4), 8); // the class moved to the evolved gun
    EXPECT_EQ(shopTab(tables(), 1).size(), 6u);
    EXPECT_EQ(shopTab(tables(), 2).front()->id, 7);
}

TEST_F(Prompts, GiftBagGrantsAreCapped) {
    props.SavePropItem_Id({Prop::GunLevels, 4, 4}); // the AUG at the top already
    const GiftBagRecord& bag = tables().GiftBagConfig().at(2);
    props.AddProp_ALLList(bag.getProp);
    props.SavePropItem_Id_List(bag.InitProp);
    EXPECT_EQ(props.slot("Table_Gunlevel", 4), 4);
    EXPECT_EQ(props.slot("GunInit_Tabel", 2), 4);
    EXPECT_EQ(props.slot("Table_Gundeputy", 1), 4);
    // Buying a boost in the shop unlocks it whatever the level; twice keeps the unlock at 1.
    for (int i = 0; i < 2; ++i)
        props.AddProp_ALLList(tables().shopConfig().at(9).getProp);
    EXPECT_EQ(props.slot("Table_Prop", 3), 12); // 2 from the bag, then 5 and 5
    EXPECT_EQ(props.slot("Table_Propunlock", 3), 1);
}

TEST_F(Prompts, SettlementTakesOneOfEachUsedBoostFromDoubleDamageOn) {
    props.SaveProp_str("Table_PropUse", makeList({1, 1, 1, 0, 1, 0}));
    props.SaveProp_str("Table_Prop", makeList({2, 2, 2, 2, 0, 2}));
    // Slots 1 and 2 keep their switches and stock. From slot 3 on, a set switch is cleared and
    // costs one unit: slot 3 goes from 2 to 1 and slot 5 from 0 to -1, while slots 4 and 6 were
    // off and keep 2.
    general.SettlementProp();
    EXPECT_EQ(store.getText("Table_PropUse"), "1,1,0,0,0,0");
    EXPECT_EQ(store.getText("Table_Prop"), "2,2,1,2,-1,2"); // no floor
}
