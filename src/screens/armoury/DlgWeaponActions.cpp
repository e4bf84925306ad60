/*
 * Carries out the player's actions on the selected gun by changing profile lists in place, saving
 * them and calling the redraws. Purchases share one pattern: when the balance covers the price the
 * action goes ahead, otherwise general_ makes an offer and the action runs in its callback only on
 * Result::Done. An upgrade spans two steps, as raiseLevel() sets bgunUpdata_ and starts the
 * animation, and onGunFrameEvent() clears it when the new level's event arrives. The length of
 * Table_Gundeputy tells whether the second slot is open, and 0 in it means an empty slot.
 */
#include "screens/armoury/DlgWeapon.h"

#include "data/DataManager.h"
#include "engine/Engine.h"
#include "engine/armature/Armature.h"
#include "engine/scene/AssetCache.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/Widget.h"
#include "player/General.h"
#include "player/PlayManager.h"
#include "player/PropManager.h"
#include "ui/UIButton.h"

#include <fmt/format.h>

namespace dl {

namespace {

constexpr const char* kButtonSound = "sounds/Button.mp3";
constexpr const char* kWeaponSound = "sounds/WeaponButton.mp3";
constexpr const char* kGold = "Label_Money";
constexpr const char* kDiamonds = "Label_SpecialMoney";
// A position counted from 1, so the daily counter raised is the one at index 2.
constexpr int kUpgradeCounter = 3;
constexpr double kStarterGold = 12000;

} // namespace

// Connects each button to its action. A button the layout lacks is passed over.
void DlgWeapon::wireActions() {
    auto wire = [this](const char* name, std::function<void()> click) {
        if (auto b = seek<Widget>(name))
            UIButton::create(b, name, std::move(click));
    };
    wire("Button_UnlockGuns", [this] { unlock(); });
    wire("Button_Upgrade", [this] { upgrade(); });
    wire("Button_Evolution", [this] { evolve(); });
    wire("Button_BuyBullet", [this] { buyBullets(); });
    wire("Button_Use", [this] {
        playSound(kWeaponSound);
        panel02_->setVisible(true);
        setPanel_02();
    });
    wire("Button_UnUse", [this] { unequip(); });
    // Closing the reveal is what equips the gun: unlocking and evolving do not touch the slots
    // themselves.
    wire("Button_go", [this] {
        playSound(kButtonSound);
        panel01_->setVisible(false);
        putInSlot1(gun());
        redrawAll();
    });
    wire("Button_Cancel", [this] {
        playSound(kButtonSound);
        panel02_->setVisible(false);
    });
    wire("Button_Change", [this] { changeSlot1(); });
    wire("Button_ChangeGun2", [this] { changeSlot2(); });
    wire("Button_Unclok", [this] {
        playSound(kButtonSound);
        panel03_->setVisible(true);
    });
    wire("Button_Clear", [this] {
        playSound(kButtonSound);
        panel03_->setVisible(false);
    });
    wire("Button_OK", [this] { buySecondSlot(); });
}

// The same figure is both threshold and gift: 5000 becomes 17000, while 12000 or more stays as it
// is.
void DlgWeapon::AddMomey() {
    if (services_.props->number(kGold) < kStarterGold)
        services_.props->SaveProp_str(kGold, services_.props->number(kGold) + kStarterGold);
}

// The currency depends on the player's level: gold once the gun's unlock level is reached,
// diamonds before that. A balance exactly equal to the price is enough.
void DlgWeapon::unlock() {
    const WeaponRecord& r = record(gun());
    const bool byGold = r.unlockLevel <= services_.props->number("Label_level");
    const char* key = byGold ? kGold : kDiamonds;
    const double price = byGold ? r.unlockDollar : r.unlockGold;
    if (services_.props->number(key) < price) {
        // The callback takes copies of the key and price, so what it charges is the amount that
        // was offered.
        general_.SetPromptEx(byGold ? Currency::Gold : Currency::Diamonds, price,
                             [this, key, price](Result result, std::optional<double>) {
                                 if (result != Result::Done)
                                     return;
                                 pay(key, price);
                                 completeUnlock();
                             });
        return;
    }
    pay(key, price);
    completeUnlock();
}

// Sets the flags before setButton(), which reads them, and writes the level before the rows are
// redrawn, so that the lock disappears.
void DlgWeapon::completeUnlock() {
    playSound(kWeaponSound);
    bUnlock_ = true;
    blevelMax_ = false;
    auto& levels = *services_.props->list("Table_Gunlevel");
    const auto at = static_cast<std::size_t>(gun()) - 1;
    // Only a locked gun is raised to 1; a level already gained is kept.
    if (levels[at] == 0)
        levels[at] = 1;
    setButton();
    setScrollView();
    setPanel_01();
    saveList("Table_Gunlevel");
    screens_.play.setUnlockGunTimes();
}

// Evolving is blocked from the press until the upgrade's animation ends, when onGunFrameEvent()
// enables the button again.
void DlgWeapon::upgrade() {
    auto evolution = seek<Widget>("Button_Evolution");
    evolution->setEnabled(false);
    // Read before raiseLevel(), because upgradePrice() depends on the present level. Asked
    // afterwards, it would give the price of the following step.
    const double price = upgradePrice();
    if (services_.props->number(kGold) < price) {
        general_.SetPromptEx(Currency::Gold, price,
                             [this, price, evolution](Result result, std::optional<double>) {
                                 // Gold is paid only for a level gained; a press that raised nothing leaves
                                 // evolving usable.
                                 if (result == Result::Done && raiseLevel(true))
                                     pay(kGold, price);
                                 else
                                     evolution->setEnabled(true);
                             });
        return;
    }
    if (raiseLevel(false))
        pay(kGold, price);
    guideUpgradeEvents();
}

// Level 1 uses the first price, level 2 the second and level 3 or above the third. A locked gun is
// treated as level 1, and a price missing from the record counts as 0.
double DlgWeapon::upgradePrice() const {
    const WeaponRecord& r = record(gun());
    const std::size_t at = static_cast<std::size_t>(std::clamp(level(gun()), 1, 3)) - 1;
    return at < r.updateDollarArray.size() ? r.updateDollarArray[at] : 0;
}

// Raises the level, saves it and starts the animation, leaving payment to the caller. It returns
// false and changes nothing in the profile when the gun is complete or an upgrade is still
// playing, so quick repeated presses cannot gain several levels.
bool DlgWeapon::raiseLevel(bool throughOffer) {
    playSound(kWeaponSound);
    const int g = gun();
    const WeaponRecord& r = record(g);
    const int l = level(g);
    if (l - 1 >= r.levelMax || bgunUpdata_)
        return false;
    playSound("sounds/Weaponshengji1.mp3");
    // Must be set before setGunView(), which would otherwise freeze the gun at its still frame and
    // keep the level event from coming.
    bgunUpdata_ = true;
    upgradeViaOffer_ = throughOffer;
    auto& levels = *services_.props->list("Table_Gunlevel");
    levels[static_cast<std::size_t>(g) - 1] = l + 1;
    // Runs after the new level is written, since the star to animate is chosen from it.
    setGunlevel(true);
    saveList("Table_Gunlevel");
    setGunView();
    setScrollView();
    restartBars();
    setButton();
    // With levelMax 3 this becomes true on reaching level 4. The buttons are drawn again because
    // the flag replaces upgrading with evolving or the finished sign.
    if (level(g) - 1 == r.levelMax) {
        blevelMax_ = true;
        setButton();
    }
    auto& counters = *services_.props->list("Table_DailyTaskNum");
    counters[kUpgradeCounter - 1] += 1;
    saveList("Table_DailyTaskNum");
    return true;
}

void DlgWeapon::guideUpgradeEvents() {
    // The gun-upgrade guide hears every upgrade press that gold covered.
    guideEvent(5, 1, 3);
    guideEvent(5, 1, 5);
}

// Ends the upgrade when the event carries the level just reached, such as "level3" after going
// from 2 to 3. The movement's completion, hooked up in create(), sends the same name, and
// whichever comes second finds bgunUpdata_ cleared and does nothing.
void DlgWeapon::onGunFrameEvent(const std::string& event) {
    if (event == "bounce") {
        playSound("sounds/Weaponshengji2.mp3");
        return;
    }
    if (!bgunUpdata_ || event != fmt::format("level{}", level(gun())))
        return;
    // Holds the gun on the frame where the event occurred.
    gunView_->animation().gotoAndPause(static_cast<int>(gunView_->animation().currentFrame()));
    bgunUpdata_ = false;
    guideEvent(5, 1, upgradeViaOffer_ ? 3 : 4);
    seek<Widget>("Button_Evolution")->setEnabled(true);
}

// The two paths pay at different times: after an offer the price is taken first and
// completeEvolve() gets false, while a direct purchase passes true and is charged at the end.
void DlgWeapon::evolve() {
    playSound(kButtonSound);
    const double price = record(gun()).evolvePrice();
    if (services_.props->number(kDiamonds) < price) {
        general_.SetPromptEx(Currency::Diamonds, price, [this, price](Result result, std::optional<double>) {
            if (result != Result::Done)
                return;
            pay(kDiamonds, price);
            completeEvolve(false);
        });
        return;
    }
    completeEvolve(true);
}

// Replaces the family's gun by the next number and starts it at level 1. For gun 3, the family's
// entry becomes 4 and index 3 of the level list becomes 1. The slots keep the old gun until the
// reveal's button is pressed.
void DlgWeapon::completeEvolve(bool payDirect) {
    // Price and successor are taken before the list is changed, because from then on gun() names
    // the evolved gun.
    const double price = record(gun()).evolvePrice();
    const int evolved = gun() + 1;
    auto& current = *services_.props->list("GunInit_Tabel");
    current[static_cast<std::size_t>(gunuse_) - 1] = evolved;
    auto& levels = *services_.props->list("Table_Gunlevel");
    levels[static_cast<std::size_t>(evolved) - 1] = 1;
    saveList("GunInit_Tabel");
    saveList("Table_Gunlevel");
    // The evolved gun starts over, so the flag is cleared before redrawAll() reaches setButton().
    blevelMax_ = false;
    setPanel_01();
    redrawAll();
    setGunlevel(false);
    restartBars();
    if (payDirect)
        pay(kDiamonds, price);
}

void DlgWeapon::buyBullets() {
    const double price = record(gun()).bulletPackDollar;
    // Shared by both paths. The offer's callback holds its own copy, since this local is gone by
    // the time the callback may run.
    auto add = [this] {
        playSound(kWeaponSound);
        auto& rounds = *services_.props->list("Table_GunbulletNum");
        rounds[static_cast<std::size_t>(gun()) - 1] += kRoundsPerPurchase;
        saveList("Table_GunbulletNum");
        setGunView();
    };
    if (services_.props->number(kGold) < price) {
        general_.SetPromptEx(Currency::Gold, price, [this, price, add](Result result, std::optional<double>) {
            if (result != Result::Done)
                return;
            pay(kGold, price);
            add();
        });
        return;
    }
    add();
    pay(kGold, price);
}

// Removes the shown gun but never empties the first slot: without a second gun it does nothing.
// From {3, 5}, removing 3 gives {5, 0} and removing 5 gives {3, 0}.
void DlgWeapon::unequip() {
    playSound(kWeaponSound);
    auto& slots = *services_.props->list("Table_Gundeputy");
    if (slots.size() < 2 || slots[1] == 0)
        return;
    if (static_cast<int>(slots[0]) == gun()) {
        slots[0] = slots[1];
        slots[1] = 0;
    } else {
        // setButton() shows the button only for an equipped gun, so one that is not in the first
        // slot is in the second.
        slots[1] = 0;
    }
    saveList("Table_Gundeputy");
    redrawAll();
}

// Fills the slot panel, and also opens the second slot free of charge for a player who has reached
// kSecondSlotFreeLevel, saving that at once. The lock and the purchase button appear only while
// the list still has one entry.
void DlgWeapon::setPanel_02() {
    auto& props = *services_.props;
    auto& slots = *props.list("Table_Gundeputy");
    auto& assets = services_.engine.assets();
    auto picture = [&](int g) { return fmt::format("CUI/NewUI/Weapon/{}.png", record(g).name); };
    seek<ImageView>("Image_Gun1")->setPicture(assets, picture(static_cast<int>(slots[0])));
    auto second = seek<ImageView>("Image_Gun2");
    second->setVisible(false);
    if (slots.size() == 1 && props.number("Label_level") >= kSecondSlotFreeLevel) {
        slots.push_back(0);
        saveList("Table_Gundeputy");
    }
    const bool two = slots.size() > 1;
    if (two && slots[1] != 0) {
        second->setPicture(assets, picture(static_cast<int>(slots[1])));
        second->setVisible(true);
    }
    seekNode("Panel_Lock")->setVisible(!two);
    seekNode("Button_Unclok")->setVisible(!two);
    seekNode("Button_ChangeGun2")->setVisible(two);
}

void DlgWeapon::changeSlot1() {
    playSound(kButtonSound);
    panel02_->setVisible(false);
    putInSlot1(gun());
    redrawAll();
}

void DlgWeapon::changeSlot2() {
    playSound(kButtonSound);
    panel02_->setVisible(false);
    auto& slots = *services_.props->list("Table_Gundeputy");
    // The panel closes in any case, but nothing changes when the second slot is closed or the gun
    // already stands in a slot, so one gun cannot fill both.
    if (slots.size() < 2 || equipped(gun()))
        return;
    slots[1] = gun();
    saveList("Table_Gundeputy");
    redrawAll();
}

void DlgWeapon::buySecondSlot() {
    playSound(kButtonSound);
    if (services_.props->number(kDiamonds) < kSecondSlotPrice) {
        general_.SetPromptEx(Currency::Diamonds, kSecondSlotPrice,
                             [this](Result result, std::optional<double>) {
                                 if (result != Result::Done)
                                     return;
                                 pay(kDiamonds, kSecondSlotPrice);
                                 openSecondSlot();
                             });
        return;
    }
    pay(kDiamonds, kSecondSlotPrice);
    openSecondSlot();
}

// Opens the slot by making the list two entries long, which is the mark setPanel_02() and
// changeSlot2() look for.
void DlgWeapon::openSecondSlot() {
    auto& slots = *services_.props->list("Table_Gundeputy");
    const int g = gun();
    slots.resize(2);
    // The shown gun moves straight into the new slot unless it is already in the first. With {3},
    // buying while gun 5 is shown gives {3, 5}, and while gun 3 is shown {3, 0}.
    slots[1] = static_cast<int>(slots[0]) == g ? 0 : g;
    saveList("Table_Gundeputy");
    setPanel_02();
    panel03_->setVisible(false);
    redrawAll();
    panel02_->setVisible(false);
}

} // namespace dl
