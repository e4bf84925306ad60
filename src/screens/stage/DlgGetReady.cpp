/*
 * Runs the loadout window, where the player picks guns for two slots, switches boosts on and buys
 * supplies before a stage. `create` clones the gun buttons and boost cells and wires the taps, and
 * `show` draws them from the profile. The lists in the prop manager are the shared state: handlers
 * change them, save them and then redraw from them. A gun choice runs from `chooseFamily` through
 * `ChangeGun`, with a detour to `unlockGun` when the gun isn't owned. Purchases beyond the balance
 * wait for the answer of a prompt.
 */
#include "screens/stage/DlgGetReady.h"

#include "data/DataManager.h"
#include "data/WindowTable.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/scene/AssetCache.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/Widget.h"
#include "engine/widget/WidgetValues.h"
#include "player/General.h"
#include "player/PlayManager.h"
#include "player/PropManager.h"
#include "player/Server.h"
#include "screens/armoury/DlgWeapon.h"
#include "screens/stage/LoadoutBoosts.h"
#include "ui/GameUIManager.h"
#include "ui/UIButton.h"

#include <fmt/format.h>

namespace dl {

namespace {

constexpr const char* kButtonSound = "sounds/Button.mp3";
constexpr const char* kGold = "Label_Money";
constexpr const char* kDiamonds = "Label_SpecialMoney";
constexpr const char* kGunPictures = "CUI/NewUI/Weapon/";
// Indexed by weapon class minus 1; `familyWord` checks the range 1 to 4 first.
constexpr const char* kFamilyWords[] = {"手枪", "机枪", "穿甲枪", "大杀器"};
// The gun list's resting places: at the origin when open, 668 higher when put away.
constexpr Vec2 kListIn{0, 0}, kListOut{0, 668};
constexpr double kSlide = 0.1;
// The boosts are item records 5 to 10 and prompt rows 131 to 136.
constexpr int kFirstBoostPrompt = 131;
constexpr float kCellSpacing = 112;
constexpr int kGrenadeRow = 11, kMedkitRow = 12;
constexpr const char* kGlint = "jstx_ansg";
constexpr const char* kSlotGlow = "wqdg1";
// The slot glow is a pool of light under the gun's picture, kept inside the slot's frame.
constexpr Vec2 kSlotGlowOffset{0, -6};
constexpr float kSlotGlowScale = 0.72f;

// The name a boost cell's glow is registered and looked up under, such as "cell3" for boost 3.
// `initArmate` and `SetScrollView` must both build it here, or the glow isn't found.
std::string cellGlow(int boost) {
    return fmt::format("cell{}", boost);
}

const char* familyWord(const WeaponRecord& gun) {
    const int family = gun.weaponClass();
    return family >= 1 && family <= 4 ? kFamilyWords[family - 1] : "";
}

} // namespace

DlgGetReady::DlgGetReady(WindowServices& services, TimerRegistry& timers)
    : DlgEffectsbase(services, WindowId::Loadout), glint_(services.engine.scheduler(), timers) {
    reset();
}

DlgGetReady::~DlgGetReady() = default;

// Returns to slot 1 with no family or gun chosen and forgets the cloned nodes. The glint timer is
// stopped first, as its callback looks up an animation of the window.
void DlgGetReady::reset() {
    DlgEffectsbase::reset();
    setBackdropAlpha(255);
    glint_.stop();
    chosenSlot_ = 1;
    ChoseGunID = gunid = 0;
    unlockGold = 0;
    repairing_ = false;
    familyButtons_ = {};
    cells_ = {};
    panel02_ = panel03_ = panel04_ = nullptr;
}

// Reading the profile.
std::vector<double>& DlgGetReady::slots() const {
    // A live reference into the profile: writing to it changes the carried guns at once, and
    // `SaveProp_str` has to follow to save them. The length has a meaning too: a second entry
    // exists once slot 2 is bought, and 0 in it means no gun yet.
    return *services_.props->list("Table_Gundeputy");
}

// Level 0 stands for a gun that isn't owned; `setButton`, `ChangeGun` and `unlockGun` rely on it.
int DlgGetReady::gunLevel(int gun) const {
    return slotInt(*services_.props->list("Table_Gunlevel"), gun);
}

// Slots are stored as doubles, so they are compared as whole numbers.
bool DlgGetReady::carried(int gun) const {
    for (double s : slots())
        if (static_cast<int>(s) == gun)
            return true;
    return false;
}

// Called after a change to the profile: the play manager is set up again first, then the message
// asks for the window's fields to be updated.
void DlgGetReady::refresh() {
    services_.play->init();
    services_.bus.send("PLAYupdate", WindowId::Loadout, std::string());
}

// Subtracts without looking at the balance. `unlockGun` and `buySecondSlot` get here only when the
// balance covers the price or the prompt has answered `Done`.
void DlgGetReady::pay(const char* key, double price) {
    services_.props->SaveProp_str(key, services_.props->number(key) - price);
    refresh();
}

// The order matters for the glows: `initScrollView` fills `cells_`, and `initArmate` hangs a glow
// on each cell's button, so with the two swapped no boost would have one.
void DlgGetReady::create() {
    DlgEffectsbase::create();
    panel02_ = seekNode("Panel_02");
    panel03_ = seekNode("Panel_03");
    panel04_ = seekNode("Panel_04");
    if (auto name2 = seekNode("GunName2"))
        name2->setVisible(false);
    if (auto price = seekNode("Label_MoneySp"))
        setWidgetText(*price, displayText(kSecondSlotPrice));
    initScrollView();
    initGunList();
    createPurseParticles("Image_Gold", "Image_Diamonds");
    initArmate();
    wireButtons();
}

void DlgGetReady::wireButtons() {
    // A button the layout lacks is passed over, so the rest still get their handlers.
    auto wire = [this](const char* name, std::function<void()> click) {
        if (auto b = seek<Widget>(name))
            UIButton::create(b, name, std::move(click));
    };
    // The window-table buttons send their message first, then do their own part.
    auto table = [this, wire](const char* name, std::function<void()> after) {
        const std::string message = fmt::format("{}_{}", WindowId::Loadout, name);
        // Message and follow-up are captured by value, as the click comes after `wireButtons` has
        // returned.
        wire(name, [this, message, after] {
            services_.bus.send(message, WindowId::Loadout);
            after();
        });
    };
    table("btn_01", [this] {
        // The boosts in use are handed over as a list built at this press, so toggles made up to
        // now count.
        services_.play->setAttribute("Table_PropUse", makeList(*services_.props->list("Table_PropUse")));
        guideEvent(1, 3, 5);
        playSound("sounds/ReadyStrat.mp3");
    });
    table("btn_02", [this] { playSound("sounds/PartnerSlide.mp3"); });
    table("btn_03", [this] { playSound(kButtonSound); });
    table("btn_04", [this] { playSound(kButtonSound); });

    wire("Button_GunView1", [this] {
        playSound(kButtonSound);
        chosenSlot_ = 1;
        slideList(true);
    });
    wire("Button_GunView2", [this] {
        playSound(kButtonSound);
        // The slot is chosen before it is known to be owned. With fewer than two entries the
        // purchase panel opens in place of the gun list.
        chosenSlot_ = 2;
        if (slots().size() < 2)
            panel03_->setVisible(true);
        else
            slideList(true);
    });
    // The list's close button slides it out on every touch on it, not only on a release: a finger that
    // lands on it or moves over it already closes the list.
    if (auto close = panel02_ ? seek<Widget>("Button", panel02_.get()) : nullptr) {
        close->setTouchEnabled(true);
        close->onTouchEvent = [this](Widget&, TouchPhase phase) {
            // A cancelled touch is the one phase that leaves the list open.
            if (phase == TouchPhase::Cancelled)
                return;
            slideList(false);
            playSound(kButtonSound);
        };
    }
    wire("Button_OK03", [this] { buySecondSlot(); });
    wire("Button_Clear03", [this] {
        playSound(kButtonSound);
        panel03_->setVisible(false);
    });
    wire("Button_OK04", [this] { unlockGun(); });
    wire("Button_Clear04", [this] {
        playSound(kButtonSound);
        panel04_->setVisible(false);
    });
    wire("Button_Update", [this] { upgradeShield(); });
    wire("Button_Repair", [this] { repairShield(); });
    wire("Button_Use_Gun", [this] { useShieldGun(); });
    wire("Button_Update_Gun", [this] {
        playSound(kButtonSound);
        // The armoury opens on the gun in slot 1, or on gun 1 when nothing is carried.
        const int gun = slots().empty() ? 1 : static_cast<int>(slots()[0]);
        services_.windows->show_window(WindowId::Armoury, ArmouryData{gun});
    });
    // The same word serves twice, as the widget to rewrite and as the profile key to read the new
    // count from.
    wire("Btn_Boom", [this] { buyConsumable(kGrenadeRow, "Label_Grenades", "Label_Grenades"); });
    wire("Btn_MedicalBox", [this] { buyConsumable(kMedkitRow, "Label_Charge", "Label_Charge"); });
}

void DlgGetReady::initArmate() {
    createAnimation({{"slot1", "Button_GunView1", "js_cjtx", kSlotGlow, kSlotGlowScale, kSlotGlowOffset},
                     {"slot2", "Button_GunView2", "js_cjtx", kSlotGlow, kSlotGlowScale, kSlotGlowOffset},
                     {"start", "btn_01", "js_cjtx", kGlint}});
    // Hidden at first; `setGunView` and `SetGun2` turn it on once slot 2 holds a gun.
    if (Armature* glow = animation("slot2"))
        glow->setVisible(false);
    // The cell glows start hidden as well, and `SetScrollView` shows those of the boosts that
    // should glow. A cell that was never cloned is null and gets none.
    for (int i = 1; i <= LoadoutBoosts::kCount; ++i) {
        const auto& cell = cells_[static_cast<size_t>(i - 1)];
        auto button = cell ? seekNode("Button_Item", cell.get()) : nullptr;
        if (Armature* glow =
                button ? createAnimation(*button, {cellGlow(i), "", "js_cjtx", "ui_ef_2"}) : nullptr)
            glow->setVisible(false);
    }
}

// Redraws everything from the profile, since levels, guns and counts may have changed since the
// last showing. `Attribute` is set before the update message goes out, so the answer finds the
// labels to fill.
void DlgGetReady::show() {
    DlgEffectsbase::show();
    const DataManager& data = services_.data;
    PropManager& props = *services_.props;
    if (auto medal = seek<ImageView>("Image_Honor")) {
        const auto& levels = data.getAllPlaylevel();
        // Looked up with `find`, so a level outside the table falls back to the first medal, as
        // does a level that names none.
        const auto it = levels.find(static_cast<int>(props.number("Label_level")));
        const std::string name = it != levels.end() && !it->second.AchievementName.empty()
                                     ? it->second.AchievementName
                                     : "Achi_1.png";
        medal->setPicture(services_.engine.assets(), "CUI/NewUI/Achievement/" + name);
    }
    Attribute = Attributes{{"Label_Money", ""},    {"Label_SpecialMoney", ""},
                           {"Label_level", "LV."}, {"Label_Grenades", "X"},
                           {"Label_Charge", "X"},  {"Temporary_Experience", std::string(kProgressBar)}};
    services_.bus.send("PLAYupdate", WindowId::Loadout, std::string());
    initArmor();
    for (int f = 1; f <= 4; ++f)
        setButton(f);
    setGunView();
    // True equips owned boosts on opening. Redraws after a tap pass false, or a boost the player
    // has just switched off could come straight back on.
    SetScrollView(true);
    guideEvent(1, 3, 4);
    guideEvent(2, 1, 5);
    // Showing the window again while the timer runs must not start it a second time.
    if (glint_.isIdle())
        glint_.start(3, [this](double) {
            if (Armature* glint = animation("start"))
                glint->animation().play(kGlint);
        });
}

// Leaving the scene stops the timer, so the glint isn't played for a window that is no longer on
// screen.
void DlgGetReady::OnEnterOrExit(std::string_view event) {
    if (event == "exit")
        glint_.stop();
}

// Weapon slots and the gun list.
void DlgGetReady::initGunList() {
    auto frame = seekNode("Image_ButtonFrame");
    auto tpl = seekNode("Button_01");
    if (!frame || !tpl)
        return;
    // Four equal columns with a button centred in each: a frame 800 wide gives w = 200 and centres
    // at 100, 300, 500 and 700.
    const float w = frame->contentSize().width / 4;
    for (int i = 1; i <= 4; ++i) {
        auto button = tpl->clone();
        button->setVisible(true);
        button->setPosition({w / 2 + static_cast<float>(i - 1) * w, frame->contentSize().height / 2});
        frame->addChild(button);
        familyButtons_[static_cast<size_t>(i - 1)] = button;
        if (auto widget = std::dynamic_pointer_cast<Widget>(button))
            UIButton::create(widget, "Button_01", [this, i] { chooseFamily(i); });
    }
    // The template goes only after the clones are made from it.
    tpl->removeFromParent();
}

// Draws one family's button from the gun `GunInit_Tabel` names for it, with the lock shown while
// that gun's level is 0. `family` must be 1 to 4, as it indexes the button array.
void DlgGetReady::setButton(int family) {
    const auto& button = familyButtons_[static_cast<size_t>(family - 1)];
    if (!button)
        return;
    const int g = slotInt(*services_.props->list("GunInit_Tabel"), family);
    const WeaponRecord& gun = services_.data.getGunData(g);
    if (auto picture = seek<ImageView>("Image_GunShow1", button.get()))
        picture->setPicture(services_.engine.assets(), kGunPictures + gun.name + ".png");
    if (auto name = seekNode("Gun1_Name", button.get()))
        setWidgetText(*name, fmt::format("{}-{}", familyWord(gun), gun.name));
    if (auto lock = seekNode("Image_GunLock", button.get()))
        lock->setVisible(gunLevel(g) == 0);
}

// Changes the picture and name alone; the slot list is the caller's to write.
void DlgGetReady::SetGun(int gun) {
    const WeaponRecord& r = services_.data.getGunData(gun);
    if (auto picture = seek<ImageView>("Image_Gun1"))
        picture->setPicture(services_.engine.assets(), kGunPictures + r.name + ".png");
    if (auto name = seekNode("GunName1"))
        setWidgetText(*name, r.name);
}

// Unlike slot 1, slot 2 can be empty and its nodes hidden, so picture, name and glow are also
// switched on here.
void DlgGetReady::SetGun2(int gun) {
    const WeaponRecord& r = services_.data.getGunData(gun);
    if (auto picture = seek<ImageView>("Image_Gun2")) {
        picture->setPicture(services_.engine.assets(), kGunPictures + r.name + ".png");
        picture->setVisible(true);
    }
    if (auto name = seekNode("GunName2")) {
        setWidgetText(*name, r.name);
        name->setVisible(true);
    }
    if (Armature* glow = animation("slot2"))
        glow->setVisible(true);
}

// Slot 2 has three looks. A list like {3} means it isn't bought: lock shown, no gun. {3, 0} means
// bought but empty: neither lock nor gun. {3, 7} shows gun 7 with its glow.
void DlgGetReady::setGunView() {
    const auto& s = slots();
    if (!s.empty())
        SetGun(static_cast<int>(s[0]));
    // Each boost cell has a lock of the same name: slot 2's is found within its button.
    auto slot2 = seekNode("Button_GunView2");
    auto lock = slot2 ? seekNode("Image_Lock", slot2.get()) : nullptr;
    if (Armature* glow = animation("slot2"))
        glow->setVisible(s.size() >= 2 && s[1] > 0);
    if (s.size() < 2) {
        if (lock)
            lock->setVisible(true);
        for (const char* name : {"Image_Gun2", "GunName2"})
            if (auto node = seekNode(name))
                node->setVisible(false);
        return;
    }
    if (lock)
        lock->setVisible(false);
    if (s[1] > 0) {
        SetGun2(static_cast<int>(s[1]));
        return;
    }
    for (const char* name : {"Image_Gun2", "GunName2"})
        if (auto node = seekNode(name))
            node->setVisible(false);
}

void DlgGetReady::setButtonPanel03() {
    setGunView();
}

void DlgGetReady::slideList(bool in) {
    if (!panel02_)
        return;
    // A slide still under way is dropped, so the latest call decides where the list ends up.
    panel02_->stopAllActions();
    panel02_->runAction(act::moveTo(kSlide, in ? kListIn : kListOut));
}

// Here `ChoseGunID` holds the family and `gunid` the gun found for it. Both, with the price and
// the unlock panel's texts, are set before `ChangeGun`, which may open that panel straight away.
void DlgGetReady::chooseFamily(int family) {
    playSound(kButtonSound);
    ChoseGunID = family;
    for (int i = 1; i <= 4; ++i)
        if (const auto& button = familyButtons_[static_cast<size_t>(i - 1)])
            if (auto frame = seekNode("Image_FrameChose", button.get()))
                frame->setVisible(i == family);
    gunid = slotInt(*services_.props->list("GunInit_Tabel"), family);
    const WeaponRecord& gun = services_.data.getGunData(gunid);
    unlockGold = gun.unlockGold;
    if (auto tip = seekNode("Label_Tip04"))
        setWidgetText(*tip, fmt::format("立即解锁{}-{}", familyWord(gun), gun.name));
    if (auto money = seekNode("Label_Money04"))
        setWidgetText(*money, displayText(unlockGold));
    ChangeGun();
}

// Puts the chosen gun into the chosen slot. A gun that isn't owned opens the unlock panel instead,
// and `unlockGun` calls back here once it is paid for, so the player's choice is completed without
// a second tap.
void DlgGetReady::ChangeGun() {
    if (gunLevel(gunid) == 0) {
        panel04_->setVisible(true);
        return;
    }
    auto& s = slots();
    // A gun already in the other slot stays there alone: it is neither swapped nor doubled.
    if (chosenSlot_ == 1) {
        // With {3, 7} carried, choosing 7 for slot 1 leaves the list as it is, while choosing 5
        // makes it {5, 7}. Slot 1 is written by index, so the list must already have its first
        // entry.
        if (s.size() < 2 || static_cast<int>(s[1]) != gunid) {
            s[0] = gunid;
            services_.props->SaveProp_str("Table_Gundeputy", services_.props->list("Table_Gundeputy"));
            SetGun(gunid);
        }
    } else if (s.size() >= 2 && static_cast<int>(s[0]) != gunid) {
        s[1] = gunid;
        services_.props->SaveProp_str("Table_Gundeputy", services_.props->list("Table_Gundeputy"));
        SetGun2(gunid);
    }
    setButton(ChoseGunID);
    // What the slots carry decides the shield's buttons.
    initArmor();
    slideList(false);
}

void DlgGetReady::unlockGun() {
    // A second tap while the first is still being answered finds the gun owned and charges nothing.
    if (gunLevel(gunid) > 0) {
        panel04_->setVisible(false);
        return;
    }
    // Shared by the direct purchase and the prompt's answer. It tests ownership again because an
    // answer can come after the gun has been unlocked, and it reads `gunid` and `unlockGold` when
    // it runs, not when the prompt opens.
    auto complete = [this] {
        if (gunLevel(gunid) > 0)
            return;
        pay(kDiamonds, unlockGold);
        auto& levels = *services_.props->list("Table_Gunlevel");
        // Guns count from 1 and the list may be shorter than the highest of them: unlocking gun 9
        // in a list of 6 grows it to 9, the new entries at 0, and then sets index 8 to 1.
        if (levels.size() < static_cast<size_t>(gunid))
            levels.resize(static_cast<size_t>(gunid), 0);
        levels[static_cast<size_t>(gunid - 1)] = 1;
        services_.props->SaveProp_str("Table_Gunlevel", services_.props->list("Table_Gunlevel"));
        services_.play->setUnlockGunTimes();
        panel04_->setVisible(false);
        ChangeGun();
    };
    // A balance equal to the price is enough and skips the prompt.
    if (services_.props->number(kDiamonds) < unlockGold) {
        services_.general->SetPromptEx(Currency::Diamonds, unlockGold,
                                       [complete](Result result, std::optional<double>) {
                                           if (result == Result::Done)
                                               complete();
                                       });
        return;
    }
    complete();
    playSound(kButtonSound);
}

void DlgGetReady::buySecondSlot() {
    auto complete = [this] {
        // The slot is bought once, however often the button is pressed.
        if (slots().size() >= 2) {
            panel03_->setVisible(false);
            return;
        }
        pay(kDiamonds, kSecondSlotPrice);
        panel03_->setVisible(false);
        // The 0 marks the slot as owned but empty. It is saved before the redraw, which takes the
        // lock away, and then the list slides in so a gun can be picked for slot 2.
        slots().push_back(0);
        services_.props->SaveProp_str("Table_Gundeputy", services_.props->list("Table_Gundeputy"));
        setButtonPanel03();
        chosenSlot_ = 2;
        slideList(true);
    };
    if (services_.props->number(kDiamonds) < kSecondSlotPrice) {
        // The pack's answer, whatever it is, sounds the button; only a purchase goes on.
        services_.general->SetPromptEx(Currency::Diamonds, kSecondSlotPrice,
                                       [this, complete](Result result, std::optional<double>) {
                                           playSound(kButtonSound);
                                           if (result == Result::Done)
                                               complete();
                                       });
        return;
    }
    playSound(kButtonSound);
    complete();
}

// Boosts, grenades and medkits.
void DlgGetReady::initScrollView() {
    auto tpl = seekNode("Panel_01", seekNode("ScrollView").get());
    if (!tpl)
        return;
    auto parent = tpl->parent();
    for (int i = 1; i <= LoadoutBoosts::kCount; ++i) {
        auto cell = tpl->clone();
        cell->setVisible(true);
        // Cells stand 112 apart after a margin of 6, so the third is at 112 * 2 + 6 = 230.
        cell->setPosition({kCellSpacing * static_cast<float>(i - 1) + 6, 0});
        parent->addChild(cell);
        cells_[static_cast<size_t>(i - 1)] = cell;
        const ItemRecord& item = services_.data.getItemData(kFirstBoostItem + i - 1);
        if (auto icon = seek<ImageView>("Image_Item", cell.get()))
            icon->setPicture(services_.engine.assets(), "CUI/NewUI/Ready/" + item.iconPng);
        if (auto name = seekNode("Label_Description", cell.get()))
            setWidgetText(*name, item.itemName);
        if (auto button = seek<Widget>("Button_Item", cell.get()))
            UIButton::create(button, "Button_Item", [this, i] { touchBoost(i); });
    }
    tpl->removeFromParent();
}

// Works out each boost's look from the stock, use and unlock lists and draws lock, tick, count and
// glow. The stock and use lists are saved at the end in either mode, which is how the boosts
// equipped by `equipOwned` reach the profile.
void DlgGetReady::SetScrollView(bool equip) {
    PropManager& props = *services_.props;
    LoadoutBoosts boosts(*props.list("Table_Prop"), *props.list("Table_PropUse"),
                         *props.list("Table_Propunlock"));
    if (equip)
        boosts.equipOwned();
    for (int i = 1; i <= LoadoutBoosts::kCount; ++i) {
        const auto& cell = cells_[static_cast<size_t>(i - 1)];
        if (!cell)
            continue;
        const auto look = boosts.cell(i, services_.data.getItemData(kFirstBoostItem + i - 1).unLockLevel);
        if (auto lock = seekNode("Image_Lock", cell.get()))
            lock->setVisible(look.locked);
        if (auto tick = seekNode("Image_Equip", cell.get()))
            tick->setVisible(look.equipped);
        if (auto count = seekNode("Label_Num", cell.get()))
            setWidgetText(*count, look.count);
        if (Armature* glow = animation(cellGlow(i))) {
            // A glow already on keeps its beat; one coming on starts afresh.
            if (look.glowing && !glow->visible())
                glow->animation().play("ui_ef_2");
            glow->setVisible(look.glowing);
        }
    }
    props.SaveProp_str("Table_Prop", makeList(boosts.stockList()));
    props.SaveProp_str("Table_PropUse", makeList(boosts.useList()));
}

// A boost that `wantsPurchase` reports opens its prompt; any other is toggled at once. Boost 1
// also arms the unlimited bullets on both paths.
void DlgGetReady::touchBoost(int boost) {
    playSound(kButtonSound);
    PropManager& props = *services_.props;
    LoadoutBoosts boosts(*props.list("Table_Prop"), *props.list("Table_PropUse"),
                         *props.list("Table_Propunlock"));
    if (boosts.wantsPurchase(boost)) {
        // Prompt rows run alongside the boosts: boost 3 asks with row 131 + 3 - 1 = 133.
        services_.general->SetPrompt(kFirstBoostPrompt + boost - 1,
                                     [this, boost](Result result, std::optional<double>) {
                                         if (result != Result::Done)
                                             return;
                                         // The lists are read again, as the profile may have
                                         // changed while the prompt was open.
                                         PropManager& p = *services_.props;
                                         LoadoutBoosts bought(*p.list("Table_Prop"), *p.list("Table_PropUse"),
                                                              *p.list("Table_Propunlock"));
                                         // An answer that comes twice finds the boost already on.
                                         if (bought.on(boost))
                                             return;
                                         bought.equipBought(boost);
                                         if (boost == 1)
                                             p.armUnlimitedBullets();
                                         p.SaveProp_str("Table_Prop", makeList(bought.stockList()));
                                         p.SaveProp_str("Table_PropUse", makeList(bought.useList()));
                                         SetScrollView(false);
                                         refresh();
                                     });
        return;
    }
    if (boost == 1)
        props.armUnlimitedBullets();
    boosts.toggle(boost);
    // Saved before the redraw: `SetScrollView` reads the lists back from the profile and would
    // otherwise draw the state before the tap.
    props.SaveProp_str("Table_Prop", makeList(boosts.stockList()));
    props.SaveProp_str("Table_PropUse", makeList(boosts.useList()));
    SetScrollView(false);
    refresh();
}

// Books nothing itself. Once the prompt answers `Done`, the count is read back from the profile
// and written as, say, "X5"; any other answer leaves the label alone.
void DlgGetReady::buyConsumable(int row, const char* label, const char* key) {
    playSound(kButtonSound);
    services_.general->SetPromptExx(row, [this, label, key](Result result, std::optional<double>) {
        if (result != Result::Done)
            return;
        if (auto node = seekNode(label))
            setWidgetText(*node, fmt::format("X{}", displayText(services_.props->number(key))));
        refresh();
    });
}

} // namespace dl
