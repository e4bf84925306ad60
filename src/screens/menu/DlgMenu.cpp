/*
 * Runs the main menu: the stage map, the row of buttons with their badges, the two bundle offers
 * and the countdown to the tank. create() records where each button sits in the layout, and the
 * reveal methods later use those positions as slots that buttons trade between. show() refreshes
 * the player's data and starts a chain, from BShowzp() through afterWheel() to afterMap(), in
 * which daily login and prize wheel windows may each hold up the next step. Once the map has
 * finished its upgrade, reveals() places the buttons and the mask is lifted. First-time flags kept
 * in the properties decide whether a button pops in or is simply there.
 */
#include "screens/menu/DlgMenu.h"

#include "screens/rewards/DlgBundleOffers.h"
#include "screens/rewards/RewardItems.h"

#include "core/Audio.h"
#include "data/DataManager.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/Lookup.h"
#include "engine/widget/ScrollView.h"
#include "engine/widget/Widget.h"
#include "engine/widget/WidgetValues.h"
#include "player/PlayManager.h"
#include "player/PropManager.h"
#include "player/Server.h"
#include "ui/GameUIManager.h"
#include "ui/UIButton.h"

#include <cmath>
#include <fmt/format.h>

namespace dl {

namespace {

constexpr const char* kButtonSound = "sounds/Button.mp3";
constexpr const char* kMusic = "sounds/mainbgSound.mp3";
constexpr double kMaskDelay = 0.5;
constexpr double kRevealWait = 0.5;
constexpr double kRevealGrow = 0.3;
constexpr double kPopUpWait = 0.2;
constexpr double kSlideWait = 0.01;
constexpr double kSlideTime = 0.2;
constexpr float kLabelGap = 74;
constexpr float kLabelGapLow = 87;

// The table row's buttons and the two offers, each keeping its layout position for the reveals.
constexpr const char* kButtons[] = {"btn_03", "btn_05", "btn_07",      "btn_09",     "btn_10",
                                    "btn_11", "btn_12", "Button_sclb", "Button_czlb"};

// Counts entries equal to exactly 1, so a list of 1, 0, 2, 1 gives 2.
int countOnes(const ProfileList& list) {
    int n = 0;
    for (double v : *list)
        n += v == 1 ? 1 : 0;
    return n;
}

} // namespace

DlgMenu::DlgMenu(WindowServices& services, const ScreenServices& screens)
    : DlgEffectsbase(services, WindowId::Menu), screens_(screens),
      countdown_(services.engine.scheduler(), screens.timers) {
    copyPixelFormat();
    reset();
}

void DlgMenu::reset() {
    DlgEffectsbase::reset();
    countdown_.stop();
    map_.reset();
    mask_.reset();
    timeLabel_.reset();
    timeBack_.reset();
    buttons_.clear();
    stored_.clear();
    fullScale_.clear();
}

// Hours are not wrapped at a day: 90061 seconds give "25:01:01". Division rounds down and the
// remainder is kept at zero or above, so -1 gives "-1:59:59" rather than a minus sign in every
// field.
std::string DlgMenu::countdownText(std::int64_t r) {
    const auto floorDiv = [](std::int64_t a, std::int64_t b) {
        return static_cast<std::int64_t>(std::floor(static_cast<double>(a) / static_cast<double>(b)));
    };
    const auto mod = [](std::int64_t a, std::int64_t b) { return ((a % b) + b) % b; };
    return fmt::format("{:02d}:{:02d}:{:02d}", floorDiv(r, 3600), mod(floorDiv(r, 60), 60), mod(r, 60));
}

// Counts down from the saved First_Time: 100 seconds after it, the result is kTankWait less 100.
// It goes to zero and then negative once the wait is over.
std::int64_t DlgMenu::tankRemaining(const PropManager& props, std::int64_t now) {
    return static_cast<std::int64_t>(kTankWait) -
           (now - static_cast<std::int64_t>(props.number("First_Time")));
}

Node* DlgMenu::button(const std::string& name) const {
    auto it = buttons_.find(name);
    return it == buttons_.end() ? nullptr : it->second.get();
}

void DlgMenu::create() {
    DlgEffectsbase::create();
    auto& bus = services_.bus;
    for (const char* name : kButtons) {
        auto node = seekNode(name);
        if (!node)
            continue;
        buttons_[name] = node;
        // Taken before anything moves. Other buttons are later placed at these positions, so
        // recording them again after a reveal would mix up the slots.
        stored_[name] = node->position();
        fullScale_[name] = node->scaleX();
    }
    // The row's buttons send their messages; the endless stage's first picks its stage (never visible).
    for (const std::string name : {"btn_03", "btn_05", "btn_07", "btn_09", "btn_11", "btn_12"})
        if (auto b = std::dynamic_pointer_cast<Widget>(buttons_[name]))
            UIButton::create(b, name, [this, &bus, name] {
                bus.send(fmt::format("3_{}", name), WindowId::Menu);
                playSound(kButtonSound);
            });
    // Indexing with a name the layout lacks adds an empty entry. The cast then yields null and the
    // button is skipped, and button() returns null for it as well.
    if (auto b = std::dynamic_pointer_cast<Widget>(buttons_["btn_10"]))
        UIButton::create(b, "btn_10", [this, &bus] {
            screens_.play.setCheckpoint(kEndlessStage);
            bus.send("3_btn_10", WindowId::Menu);
            playSound(kButtonSound);
        });

    mask_ = seekNode("Panel_Mask");
    Attribute.reset();
    auto view = seek<ScrollView>("ScrollView");
    auto marker = seekNode("Image_checkpoint");
    // show() uses the map without a check, so create() has to run first.
    map_ = std::make_unique<StageMap>(MapMarker::Services{services_.engine, *services_.props, screens_.now,
                                                          [this](const std::string& f) { playSound(f); }},
                                      view, marker, screens_.stages);
    createPurseParticles("Image_Money", "Image_SpecialMoney");

    if (auto b = seek<Widget>("Button_sclb"))
        UIButton::create(b, "Button_sclb", [this] {
            playSound(kButtonSound);
            services_.windows->show_window(WindowId::FirstBagOffer,
                                           OfferCalls{[this](const std::string& r) { onOffer(r); }, {}});
        });
    if (auto b = seek<Widget>("Button_czlb"))
        UIButton::create(b, "Button_czlb", [this] {
            playSound(kButtonSound);
            services_.windows->show_window(WindowId::ValueBagOffer,
                                           OfferCalls{[this](const std::string& r) { onOffer(r); }, {}});
        });
    if (auto b = seek<Widget>("Button_SetSystem"))
        UIButton::create(b, "Button_SetSystem", [this] {
            services_.windows->show_window(WindowId::Settings);
            playSound(kButtonSound);
        });
    if (auto b = seek<Widget>("Button_Buy"))
        UIButton::create(b, "Button_Buy", [this] {
            services_.windows->show_window(WindowId::Shop);
            playSound(kButtonSound);
        });
    timeLabel_ = seekNode("Label_Time");
    timeBack_ = seekNode("Image_22");
}

void DlgMenu::show() {
    DlgEffectsbase::show();
    auto& props = *services_.props;
    if (mask_)
        mask_->setVisible(true);
    setAchievementMedal();
    // Reaching the menu ends the first-run state. While this flag is raised, the loading window
    // goes straight to that stage instead of here.
    if (props.flag("bExperienceLevels"))
        props.SaveProp_str("bExperienceLevels", false);
    Attribute = Attributes{{"Label_Money", ""},      {"Label_SpecialMoney", ""},
                           {"Label_level", "LV."},   {"Temporary_Experience", std::string(kProgressBar)},
                           {"Table_Checkpoint", ""}, {"Temporary_Checkpoint", ""},
                           {"Table_Prop", ""},       {"Table_PropUse", ""}};
    screens_.play.init();
    services_.bus.send("PLAYupdate", WindowId::Menu, std::string());
    setcheckpoint();
    // Must be stamped before UpdataFun() below. With First_Time still 0 the whole clock value
    // would count as time waited.
    if (props.number("First_Time") == 0)
        props.SaveProp_str("First_Time", static_cast<double>(screens_.now()));
    // Covers only the value 1; UpdataFun() just below also hides both nodes when the time has run
    // out.
    const bool ready = props.number("Vehicle_Int") == 1;
    if (timeBack_)
        timeBack_->setVisible(!ready);
    if (timeLabel_)
        timeLabel_->setVisible(!ready);
    UpdataFun();
    if (services_.audio)
        services_.audio->playMusic(kMusic, true);
    setkuangqipao();
    auto& play = screens_.play;
    play.setUnlockGunTimes();
    play.setGunLessButtles();
    play.setLuckID();
    play.setTaskLevel();
    play.setDailyLogin();
    if (Audio* audio = services_.audio) {
        // Applied after playMusic(), so a player who has switched music off gets the track just
        // started paused again.
        audio->bSound = props.flag(Audio::kSoundSwitchKey);
        audio->bMusic = props.flag(Audio::kMusicSwitchKey);
        audio->bSound ? audio->resumeAllSounds() : audio->pauseAllSounds();
        audio->bMusic ? audio->resumeMusic() : audio->pauseMusic();
    }
}

void DlgMenu::Updata(const FieldSource& fields) {
    DlgEffectsbase::Updata(fields);
    setkuangqipao();
    setAvehicle();
    // Runs before setczlb() because both move the tank button and its label. With both offers
    // open, this call puts the tank in Button_czlb's slot and the next one moves it on to its own;
    // the other way round it would end up on top of the second offer.
    setsclb();
    setczlb();
    screens_.play.setDailyTask();
    setBadge("btn_09", countOnes(services_.props->list("Table_DailyTask")));
}

void DlgMenu::OnEnterOrExit(std::string_view event) {
    if (event == "exit")
        countdown_.stop();
}

void DlgMenu::setAchievementMedal() {
    auto medal = seek<ImageView>("Image_Medal");
    if (!medal)
        return;
    medal->setPicture(
        services_.engine.assets(),
        levelMedalPicture(services_.data, static_cast<int>(services_.props->number("Label_level"))));
}

void DlgMenu::setcheckpoint() {
    BShowzp();
    // Runs when a stage is picked on the map. Entering stage 1 with no grenades gives the player
    // one; a player who has some keeps the number.
    map_->InGame([this](int stage) {
        screens_.play.setCheckpoint(stage);
        if (stage == 1 && services_.props->number("Label_Grenades") == 0)
            services_.props->SaveProp_str("Label_Grenades", 1.0);
        playSound(kButtonSound);
    });
}

// The stage's slot has to be above 2; a value of 1 or 2 does not count as cleared.
bool DlgMenu::cleared(int stage) const {
    return slotOf(*services_.props->list("Table_CheckpointMode"), stage) > 2;
}

// Both flags are needed, so with bOpenGuide off no reveal is pending and the callers take their
// settled branch without an animation.
bool DlgMenu::pending(const char* flag) const {
    return services_.props->flag(flag) && services_.props->flag("bOpenGuide");
}

void DlgMenu::BShowzp() {
    if (cleared(12)) {
        // The rest of the chain is handed to the window as a callback. Until it is called, the map
        // upgrade and the reveals wait and the mask stays up.
        services_.windows->show_window(WindowId::DailyLogin, std::function<void()>([this] { afterWheel(); }));
        return;
    }
    afterWheel();
}

void DlgMenu::afterWheel() {
    auto& props = *services_.props;
    if (props.flag("bool_Showwjzp")) {
        // Lowered before the wheel opens, so showing the menu again does not bring it back unless
        // something raises the flag anew.
        props.SaveProp_str("bool_Showwjzp", false);
        services_.windows->show_window(WindowId::PrizeWheel, std::function<void()>([this] { afterMap(); }));
        screens_.play.setUnlockGunTimes();
        return;
    }
    screens_.play.setUnlockGunTimes();
    afterMap();
}

void DlgMenu::afterMap() {
    map_->UpgradeCheckpoint([this] {
        reveals();
        // The menu's delays share the layout root, so each is a plain action: none cancels another.
        auto hideMask = act::sequence(act::delay(kMaskDelay), act::call([this] {
                                          if (mask_)
                                              mask_->setVisible(false);
                                      }));
        widget()->runAction(hideMask);
        setBadges();
        guideEvent(2, 1, 3);
    });
}

// Each list is counted after the play call that goes with it, so keep those pairs in order.
void DlgMenu::setBadges() {
    auto& play = screens_.play;
    play.setAchievement();
    setBadge("btn_05", countOnes(services_.props->list("Table_Achievement")));
    play.setDailyTask();
    setBadge("btn_09", countOnes(services_.props->list("Table_DailyTask")));
    setBadge("btn_10", static_cast<int>(services_.props->number("Int_EndlessCheckpoint")));
}

void DlgMenu::setBadge(const std::string& name, int count) {
    Node* b = button(name);
    auto image = b ? childWidget(*b, "Image") : nullptr;
    if (!image)
        return;
    // A count of 0 hides the whole badge, though its label is still written.
    image->setVisible(count != 0);
    if (auto label = childWidget(*image, "BitmapLabel"))
        setWidgetText(*label, std::to_string(count));
}

void DlgMenu::setkuangqipao() {
    screens_.play.setGoldStoneTimes();
    setBadge("btn_12", static_cast<int>(services_.props->number("GoldStone_Enabled")));
}

// The order matters. BShowWeapon() puts btn_07 in btn_10's slot and BShowsd() may then move it on,
// while BShowsclb() moves the tank button before BShowczlb() settles where it ends up.
void DlgMenu::reveals() {
    BShowAvehicle1();
    for (auto [name, stage, flag] :
         {std::tuple{"btn_09", 2, "bool_FirstShowMrrw"}, std::tuple{"btn_05", 5, "bool_FirstShowcj"},
          std::tuple{"btn_12", 10, "bool_FirstShowjs"}}) {
        if (pending(flag))
            setopen(name, stage, flag);
        else if (Node* b = button(name))
            b->setVisible(true);
    }
    BShowWeapon();
    BShowsd();
    // Hidden on each pass, but its layout position remains in use as the first slot for btn_07 and
    // btn_03.
    if (Node* endless = button("btn_10"))
        endless->setVisible(false);
    if (pending("bool_FirstShowAvehicle"))
        BShowAvehicle();
    else
        setAvehicle();
    BShowsclb();
    BShowczlb();
}

// Pops a button in the first time its stage is found cleared. While the stage is uncleared the
// button is hidden and the flag stays raised, so a later visit tries again.
void DlgMenu::setopen(const std::string& name, int stage, const char* flag) {
    Node* b = button(name);
    if (!b)
        return;
    if (!cleared(stage)) {
        b->setVisible(false);
        return;
    }
    b->stopAllActions();
    b->setVisible(true);
    // Grows from nothing to the scale recorded in create(), which need not be 1.
    b->setScale(0);
    b->runAction(
        act::sequence(act::delay(kRevealWait), act::scaleTo(kRevealGrow, fullScale(name)), act::call([this] {
                          for (int module : {3, 4, 6, 8})
                              guideEvent(module, 1);
                      })));
    // Saved as the animation starts, not when it ends, so leaving the menu halfway does not replay
    // it.
    services_.props->SaveProp_str(flag, false);
}

void DlgMenu::BShowAvehicle1() {
    if (!pending("bool_TwoShowAvehicle") || !cleared(7))
        return;
    // Run on the window's root rather than on a button, so a later place() or slide() cannot
    // cancel the pop-up.
    widget()->runAction(act::sequence(
        act::delay(kPopUpWait), act::call([this] { services_.windows->show_window(WindowId::TankUnlock); })));
    services_.props->SaveProp_str("bool_TwoShowAvehicle", false);
}

float DlgMenu::fullScale(const std::string& name) const {
    auto it = fullScale_.find(name);
    return it == fullScale_.end() ? 1.0f : it->second;
}

// A move stops whatever the button was doing, a pop-in included, so it also puts the button at full size:
// a pop-in cut short must not leave a button too small to see or touch.
void DlgMenu::place(const std::string& name, Vec2 at) const {
    if (Node* b = button(name)) {
        b->stopAllActions();
        b->setScale(fullScale(name));
        b->setPosition(at);
    }
}

void DlgMenu::slide(const std::string& name, Vec2 from, Vec2 to, std::function<void()> done) const {
    // The countdown label is not among the recorded buttons, so it is looked up separately and
    // fullScale() gives it 1.
    Node* b = name == "Label_Time" ? timeLabel_.get() : button(name);
    if (!b)
        return;
    b->stopAllActions();
    b->setScale(fullScale(name));
    b->setPosition(from);
    b->runAction(
        act::sequence(act::delay(kSlideWait), act::moveTo(kSlideTime, to), act::call(std::move(done))));
}

void DlgMenu::BShowWeapon() {
    // Placed before setopen(), because place() stops the button's actions and would cancel a
    // pop-in already started.
    place("btn_07", stored_["btn_10"]);
    if (pending("bool_FirstShowWq"))
        setopen("btn_07", 4, "bool_FirstShowWq");
    else if (Node* b = button("btn_07"))
        b->setVisible(true);
}

// Shares two slots between btn_07 and btn_03. Once btn_03 has been revealed it holds the first and
// btn_07 the second; until stage 6 is cleared, btn_03 is hidden and btn_07 keeps the first.
void DlgMenu::BShowsd() {
    const Vec2 slotA = stored_["btn_10"], slotB = stored_["btn_03"];
    if (!pending("bool_FirstShowsd")) {
        place("btn_03", slotA);
        if (Node* b = button("btn_03"))
            b->setVisible(true);
        place("btn_07", slotB);
        return;
    }
    place("btn_03", slotA);
    if (!cleared(6)) {
        if (Node* b = button("btn_03"))
            b->setVisible(false);
        return;
    }
    // btn_03 pops in only when the slide has finished, so the two buttons never overlap in the
    // first slot.
    slide("btn_07", slotA, slotB, [this] { setopen("btn_03", 6, "bool_FirstShowsd"); });
}

void DlgMenu::BShowAvehicle() {
    if (!pending("bool_FirstShowAvehicle")) {
        setAvehicle();
        return;
    }
    // The button is hidden while the unlock window introduces the tank; a later setAvehicle()
    // decides again whether it shows.
    if (Node* b = button("btn_11"))
        b->setVisible(false);
    widget()->runAction(act::sequence(
        act::delay(kPopUpWait), act::call([this] { services_.windows->show_window(WindowId::TankUnlock); })));
    services_.props->SaveProp_str("bool_FirstShowAvehicle", false);
    map_->view().scrollToPercentBoth({0, 0}, 0.8, true);
}

void DlgMenu::setAvehicle() {
    // A value of 2 means the tank is owned, the same value the battle display requires before it
    // offers boarding.
    if (Node* b = button("btn_11"))
        b->setVisible(services_.props->number("Vehicle_Int") != 2);
}

void DlgMenu::setVehicleBtn() {
    for (Node* n : {button("btn_11"), timeBack_.get(), timeLabel_.get()})
        if (n)
            n->setVisible(false);
}

void DlgMenu::BShowsclb() {
    const Vec2 p1 = stored_["Button_sclb"];
    // The tank button starts in the first offer's slot, with its countdown 74 below. Whichever
    // offer becomes visible later moves it along.
    place("btn_11", p1);
    if (timeLabel_)
        timeLabel_->setPosition(p1 - Vec2{0, kLabelGap});
    if (!pending("bool_FirstShowsclb")) {
        setsclb();
        return;
    }
    setopen("Button_sclb", 8, "bool_FirstShowsclb");
}

void DlgMenu::onOffer(const std::string& result) {
    // Repeats the init and PLAYupdate pair from show(), so the menu's figures follow a successful
    // offer. Other results only play the sound.
    if (result == "1") {
        screens_.play.init();
        services_.bus.send("PLAYupdate", WindowId::Menu, std::string());
    }
    playSound(kButtonSound);
}

void DlgMenu::setsclb() {
    auto& props = *services_.props;
    Node* offer = button("Button_sclb");
    if (!offer)
        return;
    // The offer stands only while bool_Receivesclb is raised and its first reveal is over.
    // Otherwise it is hidden and the tank button is left where it is.
    if (props.flag("bool_Receivesclb") && !props.flag("bool_FirstShowsclb")) {
        place("Button_sclb", stored_["Button_sclb"]);
        offer->setVisible(true);
        place("btn_11", stored_["Button_czlb"]);
        if (timeLabel_)
            timeLabel_->setPosition(stored_["Button_czlb"] - Vec2{0, kLabelGap});
    } else {
        offer->setVisible(false);
    }
}

void DlgMenu::BShowczlb() {
    if (!pending("bool_FirstShowczlb")) {
        setczlb();
        return;
    }
    if (!cleared(8)) {
        // The flag is not lowered here, so the reveal is still due after stage 8.
        if (Node* b = button("Button_czlb"))
            b->setVisible(false);
        return;
    }
    const Vec2 p2 = stored_["Button_czlb"], p3 = stored_["btn_11"];
    // The bundle tells the menu as it closes, whichever button closed it.
    services_.windows->show_window(WindowId::FirstBagOffer, OfferCalls{{}, [this] { guideEvent(7, 1); }});
    // The tank button leaves the second offer's slot for its own, and the offer pops in only after
    // that. The label makes the same move in parallel, its distance below the button going from 87
    // to 74.
    slide("btn_11", p2, p3, [this] { setopen("Button_czlb", 8, "bool_FirstShowczlb"); });
    slide("Label_Time", p2 - Vec2{0, kLabelGapLow}, p3 - Vec2{0, kLabelGap});
}

void DlgMenu::setczlb() {
    auto& props = *services_.props;
    Node* offer = button("Button_czlb");
    // While the first reveal is still due, the offer stays hidden and nothing is moved.
    if (!offer || props.flag("bool_FirstShowczlb")) {
        if (offer && props.flag("bool_FirstShowczlb"))
            offer->setVisible(false);
        return;
    }
    // With the first offer gone, the row closes up: this offer takes Button_sclb's slot and the
    // tank button takes Button_czlb's. Otherwise both keep their own places.
    const bool taken = !props.flag("bool_Receivesclb");
    const Vec2 at = taken ? stored_["Button_sclb"] : stored_["Button_czlb"];
    const Vec2 tank = taken ? stored_["Button_czlb"] : stored_["btn_11"];
    place("Button_czlb", at);
    offer->setVisible(true);
    place("btn_11", tank);
    if (timeLabel_)
        timeLabel_->setPosition(tank - Vec2{0, kLabelGapLow});
}

void DlgMenu::UpdataFun() {
    if (countdown_.isIdle())
        countdown_.start(0, [this](double) { tickCountdown(); });
    // Called directly as well, so the label is right without waiting for the timer. If the wait is
    // already over, this call also stops the timer just started.
    tickCountdown();
}

void DlgMenu::tickCountdown() {
    auto& props = *services_.props;
    const auto remaining = tankRemaining(props, screens_.now());
    if (timeLabel_)
        setWidgetText(*timeLabel_, countdownText(remaining));
    if (remaining <= 0) {
        // Only 0 is raised to 1, so a tank already owned, at 2, is not set back when the time runs
        // out.
        if (props.number("Vehicle_Int") == 0)
            props.SaveProp_str("Vehicle_Int", 1.0);
        if (timeBack_)
            timeBack_->setVisible(false);
        if (timeLabel_)
            timeLabel_->setVisible(false);
        countdown_.stop();
    }
}

} // namespace dl
