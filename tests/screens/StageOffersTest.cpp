/*
 * Shows the weapon pack and the revive offer in a real window manager and checks that each leads
 * the flow on exactly once, whatever the player presses. The fixture wires a property store and a
 * play manager into the shared services, then adds the windows built on them. Taps go through the
 * same touch path as in play, and the results are read from the callbacks and from the stored
 * properties.
 */
#include "../ui/WindowFixture.h"

#include "core/Timer.h"
#include "data/WindowTable.h"
#include "platform/SaveStore.h"
#include "player/PlayManager.h"
#include "player/PropManager.h"
#include "screens/stage/DlgWQPrompt.h"
#include "screens/stage/DlgWeaponGiftBag.h"

namespace dl::test {
namespace {

/// Outlives the windows, whose timers it records.
struct Timers {
    TimerRegistry timers;
};

// Bases are built from left to right and destroyed in reverse, so Timers has to stay in front of
// WindowFixture.
struct StageOffers : Timers, WindowFixture {
    MemoryStore store;
    PropManager props{data, store};
    // Members are built in order of declaration: init() runs on a finished props and before play
    // is made from it.
    bool opened = props.init();
    PlayManager play{data, props, ui, [] { return std::int64_t{0}; }};
    DlgWeaponGiftBag* pack = nullptr;
    DlgResurrectionGiftBag* revive = nullptr;
    int continued = 0;

    StageOffers() {
        // Both services are set before the first window is built from them.
        ui.services().props = &props;
        ui.services().play = &play;
        auto p = std::make_unique<DlgWeaponGiftBag>(ui.services());
        // The plain pointer is taken before ownership moves to the manager.
        pack = p.get();
        ui.add(std::move(p));
        auto r = std::make_unique<DlgResurrectionGiftBag>(ui.services());
        revive = r.get();
        ui.add(std::move(r));
        ui.add(std::make_unique<DlgWQPrompt>(ui.services(), timers));
    }
    void showPack() {
        ui.show_window(WindowId::WeaponOffer, WeaponOfferData{[this] { ++continued; }});
        seconds(1.5);
    }
    // The second tap follows two steps after the first, so a button that answered both would show
    // up as a count of 2.
    void doubleTap(Dlgbase& window, const char* button) {
        Node& b = *window.seekNode(button);
        tap(b);
        steps(2);
        tap(b);
        seconds(1);
    }
};

TEST_F(StageOffers, TheWeaponPackLeadsOnOnceWhetherTakenOrDeclined) {
    // Declined: the flow still goes on (to the level-up), and the same pack stays on offer.
    showPack();
    ASSERT_TRUE(ui.isShown(WindowId::WeaponOffer));
    doubleTap(*pack, "Button_Clear");
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(ui.isShown(WindowId::WeaponOffer));
    EXPECT_EQ(props.slot("Table_WeaponPrompt", 1), 0);
    // Taken: granted and flagged once, the gun revealed, the flow going on once.
    continued = 0;
    showPack();
    doubleTap(*pack, "Button_OK");
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(props.slot("Table_WeaponPrompt", 1), 1);
    EXPECT_EQ(props.slot("Table_Gunlevel", 4), 1);
    EXPECT_EQ(props.number("Label_Money"), 1500 + 5000);
    EXPECT_TRUE(ui.isShown(WindowId::WeaponReveal));
}

TEST_F(StageOffers, WithNothingToOfferTheFlowGoesOnAtOnce) {
    props.SaveProp_str("Table_Gunlevel", makeList({1, 0, 1, 1, 0, 1, 0, 1}));
    showPack();
    // The callback runs even though the window never opens; without it the flow would stop here.
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(pack->isBeShowing());
    EXPECT_FALSE(ui.isShown(WindowId::WeaponOffer)) << "a window that never came up is not listed as shown";
}

TEST_F(StageOffers, TheReviveAnswersOnceAShowing) {
    struct Case {
        const char* button;
        bool taken;
        double grenades;
    };
    for (const Case& c : {Case{"Button_OK", true, 5}, Case{"Button_Clear", false, 0}}) {
        // Each case starts from zero: taking the offer leaves 5, declining leaves 0.
        props.SaveProp_str("Label_Grenades", 0.0);
        // The callback holds a reference to this list, so the answer has to come before the round
        // ends.
        std::vector<std::pair<bool, std::vector<double>>> answers;
        ui.show_window(WindowId::ReviveOffer,
                       ReviveOfferData{[&answers](bool taken, const std::vector<double>& n) {
                           answers.emplace_back(taken, n);
                       }});
        seconds(1.5);
        doubleTap(*revive, c.button);
        // An assertion that stops the test, because the next lines read answers[0].
        ASSERT_EQ(answers.size(), 1u) << c.button;
        EXPECT_EQ(answers[0].first, c.taken);
        if (c.taken) {
            EXPECT_EQ(answers[0].second, (std::vector<double>{5, 5}));
        }
        EXPECT_EQ(props.number("Label_Grenades"), c.grenades) << c.button;
        EXPECT_FALSE(ui.isShown(WindowId::ReviveOffer));
    }
}

} // namespace
} // namespace dl::test
