/*
 * Connects the battle's controller and the on-screen widgets in both directions. create looks up
 * the nodes and wires touch, key and lesson handlers to the controller; show clears what the last
 * stage left, lays the display out by the stage's win mode and then starts the battle. From there
 * UpdateInfo redraws counters, bars and clock from each report and keeps values, such as the
 * out-of-ammunition sign, that the button handlers read. The tips, the revive offer and the lesson
 * commands pause the controller and leave the resume to a later press, answer or command.
 */
#include "screens/hud/DlgPlayUI.h"
#include "screens/hud/HudWidgets.h"

#include "battle/Battle.h"
#include "core/Audio.h"
#include "data/DataManager.h"
#include "data/WindowTable.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/input/KeyDispatcher.h"
#include "engine/widget/Lookup.h"
#include "engine/widget/Panel.h"
#include "engine/widget/Widget.h"
#include "engine/widget/WidgetValues.h"
#include "player/General.h"
#include "player/LogServerManager.h"
#include "player/PlayManager.h"
#include "player/PropManager.h"
#include "screens/stage/DlgWeaponGiftBag.h"
#include "ui/GameUIManager.h"
#include "ui/UIButton.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace dl {

using namespace hud;

/// The remaining time of a timed stage as minutes and padded seconds (75 reads 1:15).
std::string countdownText(int remaining) {
    // Minutes are not split into hours, so 3675 reads 61:15. UpdateInfo clamps the value to 0
    // first, which keeps minus signs out of the text.
    return fmt::format("{}:{:02}", remaining / 60, remaining % 60);
}

/// The elapsed time of the endless stage as hours, minutes and seconds.
std::string elapsedText(int seconds) {
    // The second field drops whole hours: 3725 seconds give 1 hour, 62 % 60 = 2 minutes and 5
    // seconds, shown as 01:02:05.
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

DlgPlayUI::DlgPlayUI(WindowServices& services, Battle& battle, TimerRegistry& timers,
                     LogServerManager* eventLog)
    : Dlgbase(services, WindowId::Hud), battle_(battle), eventLog_(eventLog),
      goldTimer_(services.engine.scheduler(), timers), hintTimer_(services.engine.scheduler(), timers),
      vehicleTimer_(services.engine.scheduler(), timers) {
    reset();
    battle_.controller().setDisplay(this);
}

// The key handlers capture this display, so the listener has to leave the dispatcher before the
// display dies. keys_ is null if create never ran.
DlgPlayUI::~DlgPlayUI() {
    if (keys_)
        services_.engine.keys().remove(*keys_);
}

// Runs from the constructor too, before any widget has been looked up. An empty optional means no
// count is known yet, while buttlelessSign_ starts at 1, meaning there are rounds to fire. bguide_
// and skeletonSign_ are deliberately outside this list, as they outlast a stage.
void DlgPlayUI::reset() {
    setBackdropAlpha(0);
    goldTimer_.stop();
    hintTimer_.stop();
    vehicleTimer_.stop();
    stopLowLifeSound();
    FuID.reset();
    time_ = killEnemyTotalNum_ = stageNumber_ = 0;
    timeWarning_ = runActionSign_ = false;
    goldShown_ = goldTarget_ = 0;
    enemyNum_.reset();
    buttleNum_.reset();
    buttleTotalNum_.reset();
    boom_.reset();
    medical_.reset();
    buttlelessSign_ = 1;
    ComboNum = 0;
    blinking_ = reloading_ = stageOver_ = false;
    grenadeHint_ = medkitHint_ = {};
    flyingLayer_ = nullptr;
}

std::shared_ptr<Node> DlgPlayUI::need(std::string_view name) const {
    return seekNode(name);
}

void DlgPlayUI::create() {
    Dlgbase::create();
    labelGold_ = need("Label_GoldNum");
    barLife_ = need("ProgressBar_Life");
    barArmor_ = need("Int_Armor_Value");
    imageArmor_ = need("Image_Armor");
    imageLife_ = need("Image_Life");
    frameLife_ = need("Image_FrameLife");
    labelBullets_ = need("Label_BulletNum");
    labelTime_ = need("Label_Time");
    imageTime_ = need("Image_Time");
    imageSkeleton_ = need("Image_Skeleton");
    labelKills_ = seekNode("Label_ZombelNum", imageSkeleton_.get());
    labelBoss_ = seekNode("Label_Boss", imageSkeleton_.get());
    labelBoom_ = need("Label_BoomNum");
    labelMedical_ = need("Label_MedicalBoxNum");
    frameMoney_ = need("Image_FrameMoney");
    labelSubGold_ = need("Label_SubGold");
    buttleLess_ = need("Image_ButtleLess");
    warning_ = need("Image_Warning");
    panelBanner_ = need("Panel_01");
    panelTip_ = need("Panel_02");
    panelEndless_ = need("Panel_03");
    headInfo_ = need("Image_HeadInfo");
    comboPanel_ = need("Panel_Com");
    comboNum_ = need("Label_ComboNum");
    comboPower_ = need("Label_FirePowerNum");
    comboBar_ = need("ProgressBar_Combo");
    changeGun_ = need("Button_ChangeGun");
    stop_ = need("Button_Stop");
    buttle_ = need("Button_Buttle");
    defeatRibbon_ = need("Image_Lose");
    defeatLabel_ = need("TestLabel_0");
    if (defeatLabel_)
        defeatText_ = widgetText(*defeatLabel_).value_or("");
    frameTime_ = need("Image_FrameTime");
    frameKill_ = need("Image_FrameKill");
    setShown(need("Image_ReloadBullet"), false);
    // Without cascading, fading one of these pictures would leave the nodes inside it at full
    // opacity.
    for (const auto& faded : {buttleLess_, warning_, defeatRibbon_})
        if (faded)
            faded->setCascadesOpacity(true);
    if (auto button = need("Button_GoOn"))
        button->setCascadesOpacity(true);
    makeButtons();
    makeEffects();
    makeVehicleButton();
    // Lets a lesson hold and release the battle by command under this window's id. An empty
    // parameter list or an unknown command is ignored. The gold top-up is a flat 1000 for anyone
    // below 1000, so 999 gets it and 1000 does not.
    if (services_.guideMethod)
        services_.guideMethod(UI_ID(), "setControl", [this](const std::vector<std::string>& para) {
            if (para.empty())
                return;
            if (para.front() == "gamePuse") {
                // A lesson that stops the battle makes sure the player can afford what it teaches.
                if (services_.props && services_.props->number("Label_Money") < 1000)
                    services_.props->AddProp(Prop::Gold, 1000, 0);
                battle_.controller().gamePuse();
            } else if (para.front() == "gameContinue") {
                battle_.controller().gameContinue();
            }
        });
}

void DlgPlayUI::makeButtons() {
    auto widget = [this](std::string_view name) { return seek<Widget>(name); };
    auto& controller = battle_.controller();
    // The click handler is empty because firing lasts as long as the press: the touch handler
    // starts it on Began and ends it later. The handler reads fire_ when a touch arrives, by which
    // time the assignment here is done.
    fire_ = UIButton::create(
        widget("Button_Fire"), "Button_Fire", [] {}, true,
        [this, &controller](TouchPhase phase) {
            Node& button = fire_->btn();
            if (phase == TouchPhase::Began) {
                button.setScale(kFireScale * kPressedScale);
                controller.weapons().HeroFire(true);
                guideEvent(1, 1, 4);
                // UpdateInfo sets the sign to 0 when both clip and reserve are empty. The press
                // still reaches the weapon; the player is shown why nothing is fired, with the
                // pointing hand added up to kLastHandStage.
                if (buttlelessSign_ == 0) {
                    flash(buttleLess_, 2);
                    if (stageNumber_ <= kLastHandStage)
                        playHand();
                }
            } else if (phase != TouchPhase::Moved) {
                // Any phase other than Began and Moved releases the trigger, so the gun stops
                // however the touch ends. Moved is left out because a sliding finger is still
                // holding the button.
                button.setScale(kFireScale);
                controller.weapons().HeroFire(false);
            }
        });
    reload_ = UIButton::create(widget("Button_ReloadBullet"), "Button_ReloadBullet", [this] { reload(); });
    buy_ = UIButton::create(widget("Button_Buttle"), "Button_Buttle", [this] { buyAmmunition(); });
    boomBtn_ = UIButton::create(widget("Button_Boom"), "Button_Boom", [this] { throwGrenade(); });
    medicalBtn_ =
        UIButton::create(widget("Button_MedicalBox"), "Button_MedicalBox", [this] { takeMedkit(); });
    change_ = UIButton::create(widget("Button_ChangeGun"), "Button_ChangeGun", [this, &controller] {
        controller.weapons().change_hero();
        playSound("sounds/FightSelec.mp3");
    });
    // The pause button grows and sounds as the finger lands, and opens the pause screen as it lifts. Once the
    // stage is decided the banner and the result follow; a pause would hold them up.
    auto stop = widget("Button_Stop");
    // The layout's own scale is remembered so that press and release work relative to it; 1 stands
    // in when the layout has no such button.
    const float stopScale = stop ? stop->scaleX() : 1;
    pause_ = UIButton::create(
        stop, "Button_Stop",
        [this] {
            // Tested again on the lift, since the stage can be decided while the finger is still
            // down.
            if (!decided() && services_.windows)
                services_.windows->show_window(WindowId::Pause);
        },
        true,
        [this, stopScale](TouchPhase phase) {
            if (phase == TouchPhase::Began) {
                pause_->btn().setScale(stopScale * kPressedScale);
                if (!decided())
                    playSound(std::string(kButtonSound));
            } else if (phase != TouchPhase::Moved) {
                pause_->btn().setScale(stopScale);
            }
        });
    // This press ends the pause that showTip began. The log entry is written for fubenID 0 alone,
    // and where an event log is kept.
    goOn_ = UIButton::create(widget("Button_GoOn"), "Button_GoOn", [this, &controller] {
        playSound(std::string(kButtonSound));
        controller.gameContinue();
        setShown(panelTip_, false);
        guideEvent(1, 1, 2);
        if (eventLog_ && controller.fubenID == 0)
            eventLog_->addSlotLog(LogSlot::FirstGoalTip, 1);
    });
    sure_ = UIButton::create(widget("Button_Sure"), "Button_Sure", [this, &controller] {
        playSound(std::string(kButtonSound));
        setShown(panelEndless_, false);
        controller.gameContinue();
    });

    // On a desktop a key fires while held, as the fire button does: the keys the battle takes for firing
    // (space, the right mouse button) and every key it takes for nothing else. The fire button shows it.
    if (keys_)
        services_.engine.keys().remove(*keys_);
    // With the earlier listener removed, a repeated create leaves one listener, and a key press is
    // handled once.
    keys_ = std::make_shared<KeyListener>();
    // These keys have to call HeroFire here. Space and the right mouse button do not, because the
    // battle fires on them itself; for those two the handlers just scale the button and report the
    // lesson event.
    auto ownFire = [](Key key) { return key == Key::Other || key == Key::Left || key == Key::Right; };
    auto fires = [ownFire](Key key) { return ownFire(key) || key == Key::Space || key == Key::MouseRight; };
    keys_->onPressed = [this, &controller, ownFire, fires](Key key) {
        if (!fires(key))
            return;
        fire_->btn().setScale(kFireScale * kPressedScale);
        if (ownFire(key))
            controller.weapons().HeroFire(true);
        guideEvent(1, 1, 4);
    };
    keys_->onReleased = [this, &controller, ownFire, fires](Key key) {
        if (!fires(key))
            return;
        fire_->btn().setScale(kFireScale);
        if (ownFire(key))
            controller.weapons().HeroFire(false);
    };
    // shared_from_this needs a view already owned by a shared_ptr, so makeButtons can run only
    // after the window is built.
    services_.engine.keys().add(keys_, view()->shared_from_this());
}

// Without a StageEntry the window appears but nothing is set up and no battle starts. Otherwise
// everything a former stage may have changed is put back before battle_.start, because the battle
// reports through this display once it runs.
void DlgPlayUI::show() {
    Dlgbase::show();
    const StageEntry* entry = dataAs<StageEntry>();
    if (!entry)
        return;
    // A count-up still running would go on adding towards the last stage's gold, so the timer
    // stops before the figures go to 0.
    goldTimer_.stop();
    goldShown_ = goldTarget_ = 0;
    setText(labelGold_, "0");
    // Set to 0 rather than left empty: UpdateInfo treats an empty count as a rise and would flash
    // the counter on a first report with no kills.
    enemyNum_ = 0;
    buttlelessSign_ = 1;
    stageOver_ = false;
    // A reload the last stage left turning ends with it.
    reloading_ = false;
    if (reloadFx_) {
        reloadFx_->animation().stop();
        reloadFx_->setVisible(false);
    }
    if (reload_)
        reload_->btn().setEnabled(true);
    // An empty checkpoint counts as stage 0, which also hides the pause button further down.
    const auto& checkpoint = services_.play->Temporary_Checkpoint();
    stageNumber_ = checkpoint.empty() ? 0 : static_cast<int>(checkpoint[0]);
    setInterface(entry->config);
    // UpdateInfo compares this with 3 to choose between the elapsed clock and the countdown, so it
    // must be set before the battle starts.
    FuID = static_cast<int>(entry->kind);
    InitArmor();
    // The profile's counts fill the labels until the first UpdateInfo replaces them with the
    // battle's own.
    boom_ = static_cast<int>(services_.props->number("Label_Grenades"));
    medical_ = static_cast<int>(services_.props->number("Label_Charge"));
    setText(labelBoom_, std::to_string(*boom_));
    setText(labelMedical_, std::to_string(*medical_));
    setShown(panelBanner_, false);
    setShown(counterFx_, false);
    setShown(panelTip_, false);
    setShown(panelEndless_, false);
    // The last-seconds pulse repeats forever and may be stopped at any point of its swing, so
    // scale and colour are restored by hand.
    if (labelTime_) {
        labelTime_->stopAllActions();
        labelTime_->setScale(1);
        labelTime_->setColor(kWhite);
    }
    if (imageTime_) {
        imageTime_->stopAllActions();
        // 0.5 is this picture's resting scale, the same value its pulse in UpdateInfo returns to.
        imageTime_->setScale(0.5f);
    }
    runActionSign_ = false;
    setBlink(false);
    stopHand();
    lowLife_.reset();
    setShown(stop_, stageNumber_ != 0);
    // A cooldown left running by the last stage would write over this stage's button.
    vehicleTimer_.stop();
    initTakeVehicle();
    const ProfileList& deputy = services_.props->list("Table_Gundeputy");
    // Swapping needs exactly two slots, both filled: {3, 7} shows the button, {3, 0} or a single
    // entry hides it.
    setShown(changeGun_, deputy && deputy->size() == 2 && (*deputy)[0] > 0 && (*deputy)[1] > 0);
    if (services_.audio)
        services_.audio->playMusic("sounds/mainfightSound.mp3", true);

    battle_.start(entry->config, entry->kind);
    // The idle test keeps a second show without a hide between from restarting a timer that
    // already ticks.
    if (hintTimer_.isIdle())
        hintTimer_.start(kHintInterval, [this](double) { hintTick(); });
}

// Chooses by stage table first and by win mode second, so an endless or bonus stage ignores its
// record's win mode. A missing record outside those two tables falls through to the survival
// layout with a time of 0. For example, a normal kill stage with a win value of 30 hides the
// clock, shows the skull plate and starts its label at 0/30.
void DlgPlayUI::setInterface(int config) {
    const StageTableKind kind = stageTableOf(config);
    const StageRecord* record = battle_.tables().stages.find(config);
    // The mode's name and the plate behind it on the goal tip; a kill stage of another kind keeps both.
    std::string mode, plate, goal = record ? record->raidInfo1 : std::string();
    bool timed = true, kills = false, boss = false;
    timeWarning_ = false;
    // A boss stage shows the skull as a kill-count stage does but leaves the kill flash as it was.
    if (kind == StageTableKind::Endless) {
        // The clock stays visible because timed keeps its default, but it counts upwards, so
        // neither a time limit nor the last-seconds warning is set.
        mode = "无尽模式";
        plate = "Endless";
        skeletonSign_ = false;
    } else if (kind == StageTableKind::Bonus) {
        mode = "奖励模式";
        plate = "Gold";
        skeletonSign_ = false;
        time_ = record ? record->winModeValue : 0;
        timeWarning_ = true;
    } else if (record && record->winMode == WinMode::Kills) {
        if (record->raidType == RaidType::Normal) {
            mode = "歼灭模式";
            plate = "Annihilation";
        }
        // time_ keeps its former value here. That does no harm, as the clock is hidden and
        // timeWarning_ stays false, so a stale limit cannot start the warning.
        timed = false;
        kills = true;
        skeletonSign_ = true;
        killEnemyTotalNum_ = record->winModeValue;
    } else if (record && record->winMode == WinMode::Bosses) {
        mode = "BOSS战";
        plate = "Boss";
        timed = false;
        boss = true;
    } else {
        mode = "生存模式";
        plate = "Countdown";
        time_ = record ? record->winModeValue : 0;
        timeWarning_ = true;
        skeletonSign_ = false;
    }
    setShown(imageTime_, timed);
    setShown(labelTime_, timed);
    setShown(frameTime_, timed);
    setShown(frameKill_, kills || boss);
    setShown(imageSkeleton_, kills || boss);
    setShown(labelKills_, kills);
    setShown(labelBoss_, boss);
    if (!plate.empty()) {
        setText(need("Label_Model"), mode);
        if (auto panel = std::dynamic_pointer_cast<Panel>(need("Image_Model")))
            panel->setBackground(services_.engine.assets(),
                                 fmt::format("CUI/NewUI/Fight/tips/{}.png", plate));
    }
    setText(need("Lable_Info"), goal);
    if (kills)
        setText(labelKills_, fmt::format("0/{}", killEnemyTotalNum_));
}

// Holds the battle at once, while the tip's animation goes on. The head picture pops from 0.5 to
// 1.3 and back to 1 in 0.2 seconds, rests 0.5 seconds, and the button then fades in for 0.2, so it
// accepts a press after about 0.9 seconds.
void DlgPlayUI::showTip() {
    if (!panelTip_)
        return;
    setShown(panelTip_, true);
    Widget& button = goOn_->btn();
    button.setVisible(true);
    // Disabled as well as transparent, because a button with opacity 0 could otherwise still be
    // pressed.
    button.setEnabled(false);
    button.setOpacity(0);
    headInfo_->setVisible(true);
    headInfo_->setScale(0.5f);
    headInfo_->runAction(
        act::sequence(act::scaleTo(0.15, 1.3f), act::scaleTo(0.05, 1.f), act::delay(0.5), act::call([this] {
                          Widget& b = goOn_->btn();
                          b.runAction(act::sequence(act::fadeIn(0.2), act::call([this, &b] {
                                                        b.setEnabled(true);
                                                        guideEvent(1, 1);
                                                    })));
                      })));
    battle_.controller().gamePuse();
}

void DlgPlayUI::pauseBattle() {
    battle_.controller().gamePuse();
}

void DlgPlayUI::showEndlessTip() {
    if (!panelEndless_)
        return;
    // The next unlimited-rounds reward: one flag a gun, guns paired by family; 0 when all four are earned.
    static constexpr std::array<std::pair<const char*, const char*>, 4> kRewards = {{
        {"无限子弹(手枪)", "所有手枪子弹无限"},
        {"无限子弹(机枪)", "所有机枪子弹无限"},
        {"无限子弹(穿甲枪)", "所有穿甲枪子弹无限"},
        {"无限子弹(大杀器)", "所有大杀器子弹无限"},
    }};
    // The loop stops at the first family whose flag is 0, reading slots 1, 3, 5 and 7. With slot 1
    // set and slot 3 at 0, next becomes 2 and the second reward is shown. A missing list counts as
    // nothing earned and gives 1.
    const ProfileList& unlimited = services_.props->list("GunUnlimitedBullet");
    int next = 0;
    for (int family = 1; family <= 4 && next == 0; ++family)
        if (!unlimited || slotInt(*unlimited, 2 * family - 1) == 0)
            next = family;
    // With everything earned, 0 is mapped to 4, so the last reward stays on display with its
    // finish mark instead of indexing before the array.
    const auto& [reward, info] = kRewards[static_cast<size_t>((next == 0 ? 4 : next) - 1)];
    setText(need("Lable_info_03_1"), reward);
    setText(need("Label_Item1_Info"), info);
    const EndlessGoals& goals = services_.data.endlessGoals();
    // Takes goal numbers from 1 and gives 0 for one the table does not hold, so a short table
    // cannot be read past its end.
    auto goal = [&goals](int k) {
        return k >= 1 && k <= static_cast<int>(goals.playTime.size())
                   ? goals.playTime[static_cast<size_t>(k - 1)]
                   : 0.0;
    };
    const bool allTimes = next == 0;
    // Once all rewards are earned the fourth goal stands on both sides of the slash, so the line
    // reads as complete whatever the recorded best time is.
    const double best = allTimes ? goal(4) : services_.props->number("Label_MaxHistoryTime");
    setText(need("Label_Time03"),
            fmt::format("{}/{}", displayText(best), displayText(goal(allTimes ? 4 : next))));
    setShown(need("Image_Finish03_1"), allTimes);
    const ProfileList& boosts = services_.props->list("Table_Prop");
    // The boost in slot 2 marks the second goal as reached; the run count is then shown equal to
    // its target rather than taken from the profile.
    const bool noReload = boosts && slotInt(*boosts, 2) > 0;
    const double runs = noReload ? goals.playTimes : services_.props->number("int_Endless_Times");
    setText(need("Label_Times03"), fmt::format("{}/{}", displayText(runs), displayText(goals.playTimes)));
    setShown(need("Image_Finish03_2"), noReload);
    setShown(panelEndless_, true);
    battle_.controller().gamePuse();
}

// Redraws the display from one report of the battle, and does nothing while the window is not
// built. Besides drawing, it writes the Infinite flag into the controller's properties and
// refreshes the counts that other handlers consult.
void DlgPlayUI::UpdateInfo(const Info& info) {
    if (!view())
        return;
    // The ammunition lesson starts the first time the clip runs low, with a gun that can be sold magazines
    // (the lesson holds the battle until the player buys); the grenade lesson goes on when the clock reads
    // half a minute.
    if (info.magazine < kLowClip && !bguide_ && sellsMagazines()) {
        // Set before the event goes out, since the following reports still show a low clip and
        // would ask for the lesson again.
        bguide_ = true;
        guideEvent(1, 2);
    }
    if (info.seconds == kGrenadeLessonSecond)
        guideEvent(1, 3, 8);
    // Gold counts up only when a coin reaches the counter; here the coins are the kills' own.
    if (info.gold > 0 && info.gold > goldShown_) {
        // The target can rise while the timer runs; the running count simply goes on further at
        // its old pace.
        goldTarget_ = info.gold;
        if (goldTimer_.isIdle()) {
            // The step time spreads the missing amount over half a second: 10 gold give a tick
            // every 0.05 seconds. std::min stops a fractional target from being overshot, so 2.5
            // is reached as 1, 2, 2.5.
            goldTimer_.start(0.5 / (info.gold - goldShown_), [this](double) {
                goldShown_ = std::min(goldShown_ + 1, goldTarget_);
                setText(labelGold_, displayText(goldShown_));
                if (goldShown_ >= goldTarget_)
                    goldTimer_.stop();
            });
        }
    }
    setPercent(barLife_, info.life);

    // The level is raised to at least 1 for the lookup, so a player without armour still gets a
    // table row. A maximum of 0 would divide by zero and shows an empty bar instead; 30 of 120
    // gives 25 percent.
    const double armourMax =
        services_.data
            .getArmorConfigsData(std::max(1, static_cast<int>(services_.props->number("Label_Armor"))))
            .armorValue;
    setPercent(barArmor_, armourMax > 0 ? info.armour / armourMax * 100 : 0);

    // A reference, so setting Infinite changes the battle's own property and not a copy for the
    // label. A tank gets 0 whatever the profile says, and with no weapon in hand the flag stays as
    // it was.
    auto& prop = battle_.controller().getProp();
    if (Hero* weapon = battle_.controller().get_hero()) {
        if (weapon->isTank()) {
            prop.Infinite = 0;
        } else {
            const ProfileList& unlimited = services_.props->list("GunUnlimitedBullet");
            prop.Infinite = unlimited && slotInt(*unlimited, weapon->ID) != 0 ? 1 : 0;
        }
    }
    setText(labelBullets_, fmt::format("{} /{}", info.magazine,
                                       prop.Infinite == 1 ? std::string("∞") : std::to_string(info.reserve)));
    buttleNum_ = info.magazine;
    buttleTotalNum_ = info.reserve;
    // Both counts must be 0: an empty clip with 42 rounds in reserve still gives 1, because a
    // reload can help.
    buttlelessSign_ = info.magazine == 0 && info.reserve == 0 ? 0 : 1;

    if (FuID == 3) {
        setText(labelTime_, elapsedText(info.seconds));
    } else {
        // Reports may run past the limit, so the difference stops at 0. With a limit of 60, second
        // 51 leaves 9 and starts the warning below.
        const int remaining = std::max(0, time_ - info.seconds);
        setText(labelTime_, countdownText(remaining));
        // The clock shows 9 for many reports in a row; runActionSign_ lets the first of them start
        // the pulse, so endless actions do not pile up on the nodes. show clears it for the next
        // stage.
        if (remaining == 9 && timeWarning_ && !runActionSign_ && labelTime_ && imageTime_) {
            runActionSign_ = true;
            playEffect(counterFx_, "zd_01");
            labelTime_->runAction(
                act::forever(act::sequence(act::spawn(act::tintTo(0, kRed), act::scaleTo(0.5, 1.3f)),
                                           act::spawn(act::tintTo(0, kWhite), act::scaleTo(0.5, 1.f)))));
            imageTime_->runAction(
                act::forever(act::sequence(act::scaleTo(0.5, 0.6f), act::scaleTo(0.5, 0.5f))));
        }
        if (remaining == 0 && labelTime_ && imageTime_) {
            labelTime_->stopAllActions();
            imageTime_->stopAllActions();
        }
    }
    // Flashes when the total grows, not once per kill: going from 2 to 5 in one report plays the
    // effect once. The count is stored even when skeletonSign_ keeps the effect off.
    if (!enemyNum_ || info.kills > *enemyNum_) {
        enemyNum_ = info.kills;
        if (skeletonSign_)
            playEffect(counterFx_, "zd_02");
    }
    setText(labelKills_, fmt::format("{}/{}", info.kills, killEnemyTotalNum_));
    boom_ = info.grenades;
    medical_ = info.medkits;
    setText(labelBoom_, std::to_string(info.grenades));
    setText(labelMedical_, std::to_string(info.medkits));
}

void DlgPlayUI::InitArmor() {
    if (!imageArmor_ || !imageLife_)
        return;
    Hero* weapon = battle_.controller().get_hero();
    // The weapon in hand decides whether the armour picture shows; with none it is hidden.
    const bool shield = weapon && weapon->Armorview();
    imageArmor_->setVisible(shield);
}

void DlgPlayUI::pauseWhileAway() {
    if (!view() || !services_.windows || decided() || battle_.controller().isPaues)
        return;
    // The emptiness test must come first, as back() on an empty container is undefined. Requiring
    // the display on top keeps the pause window from covering another one.
    const auto& shown = services_.windows->shownStack();
    if (!shown.empty() && shown.back() == WindowId::Hud)
        services_.windows->show_window(WindowId::Pause);
}

// Any one of three signs is enough: the display's own end flag, the controller's finish flag, or a
// verdict on the scene's clock.
bool DlgPlayUI::decided() const {
    auto& battle = const_cast<Battle&>(battle_);
    return stageOver_ || battle.controller().isFinish || battle.scene().clock().verdict().has_value();
}

void DlgPlayUI::Revive(std::function<void(bool)> answer) {
    auto& controller = battle_.controller();
    controller.gamePuse();
    // The offer is answered after this method has returned, so the callback holds its own copy of
    // answer and fetches the controller again instead of capturing the local reference.
    services_.windows->show_window(
        WindowId::ReviveOffer, ReviveOfferData{[this, answer](bool taken, const std::vector<double>& counts) {
            auto& c = battle_.controller();
            // Resumes before looking at the choice, so a refusal does not leave the battle held.
            c.gameContinue();
            if (!taken) {
                answer(false);
                return;
            }
            // The pack's grenades reach the battle with one more, which is thrown at once.
            if (counts.size() >= 2) {
                c.combat().setAddboom(static_cast<int>(counts[0]) + 1);
                c.combat().setAddCharge(static_cast<int>(counts[1]));
            }
            // Must follow the stock change, which provides the grenade thrown here: counts of {3,
            // 2} hand over 4 grenades and 2 medkits. The throw also happens when fewer than two
            // counts arrive, and the caller hears of the revival after it.
            c.combat().boom();
            answer(true);
        }});
}

// The sound and the hint timer do not end with the window by themselves, so both are stopped
// first; the next show finds the timer idle and starts it again.
void DlgPlayUI::hide() {
    stopLowLifeSound();
    hintTimer_.stop();
    if (services_.windows)
        services_.windows->hide_window(WindowId::Hud);
}

// Repeats the two stops of hide for a window that leaves by another route. Events other than exit
// are ignored here.
void DlgPlayUI::OnEnterOrExit(std::string_view event) {
    if (event == "exit") {
        stopLowLifeSound();
        hintTimer_.stop();
        // Items still in flight go with the display; their arrivals never run.
        if (flyingLayer_)
            flyingLayer_->removeAllChildren();
    }
}

} // namespace dl
