/*
 * Plays the tank boarding screen as a chain in which each step starts the next when it ends. show
 * puts the parts in their starting state and shuts the doors; behind them the gears, glow, stat
 * bars and shake start. The end of the glow animation brings in the progress box, a timer counts
 * it up to 100, and then the box fades and the doors open. Last, the callback taken from the
 * window's data runs and the window is hidden. n_, timer_ and outcall_ carry the state between
 * steps, so show and reset must put them back.
 */
#include "screens/armoury/DlgAvehicle.h"

#include "core/Shake.h"
#include "data/DataManager.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/scene/AssetCache.h"
#include "engine/widget/Lookup.h"
#include "engine/widget/ProgressBar.h"
#include "engine/widget/WidgetValues.h"
#include "player/PropManager.h"
#include "ui/GameUIManager.h"
#include "ui/GunStatBars.h"

namespace dl {

namespace {

constexpr double kDoorTime = 0.5;
constexpr double kCountTick = 0.01;
constexpr int kCountEnd = 100;
// The left door travels 600 and the right 568 in the same kDoorTime, so they arrive together.
// Closing and opening rely on this by hanging the next step on the left door alone.
constexpr Vec2 kLeftOpen{-600, 0}, kLeftShut{0, 0}, kRightOpen{1136, 0}, kRightShut{568, 0};
constexpr int kTank = 1;

ActionPtr door(Vec2 to) {
    return act::ease(Ease::InExpo, act::moveTo(kDoorTime, to));
}

} // namespace

DlgAvehicle::DlgAvehicle(WindowServices& services, const ScreenServices& screens)
    : DlgEffectsbase(services, WindowId::Boarding), screens_(screens),
      timer_(services.engine.scheduler(), screens.timers) {
    // Within a constructor this runs this class's own reset, giving a new window the same state as
    // a reset one.
    reset();
}

DlgAvehicle::~DlgAvehicle() = default;

void DlgAvehicle::reset() {
    DlgEffectsbase::reset();
    setBackdropAlpha(50);
    // Stopped before the pointers below are cleared, because its tick writes through label_ and
    // bar_.
    timer_.stop();
    outcall_ = nullptr;
    panel_ = label_ = box_ = bar_ = left_ = right_ = nullptr;
    glow_.reset();
    bars_.reset();
    shake_.reset();
    n_ = 0;
}

const char* DlgAvehicle::boardingText(int n) {
    if (n < 20)
        return "正在搭乘载具 ...";
    if (n >= 80)
        return "正在搭乘载具 .";
    // Dots grow by one every ten counts: 20 gives one, 30 two, 40 three, 50 one again. Below 20
    // the text holds at three dots, and from 80 at one.
    switch ((n / 10) % 3) {
    case 2:
        return "正在搭乘载具 .";
    case 0:
        return "正在搭乘载具 ..";
    default:
        return "正在搭乘载具 ...";
    }
}

void DlgAvehicle::create() {
    auto& cache = services_.engine.service<ArmatureCache>();
    // Loaded ahead of the animations and the glow, which are created from js_cjtx further down; a
    // file that does not exist is skipped.
    for (const char* file : {"CUI/Armature/js_cjtx.ExportJson", "CUI/Armature/js_cjtx_1.ExportJson"})
        if (services_.engine.assets().exists(file))
            cache.load(file);
    DlgEffectsbase::create();
    panel_ = seekNode("Panel");
    label_ = seekNode("BitmapLabel_font");
    box_ = seekNode("Image_ProgressBar");
    bar_ = seekNode("ProgressBar");
    left_ = seekNode("Panel_Lift");
    right_ = seekNode("Panel_Right");
    createAnimation({{"gearL", "Image_GearL", "js_cjtx", "zjjmdh1", 1, {50, 0}},
                     {"gearR", "Image_GearR", "js_cjtx", "zjjmdh2", 1, {-50, 0}}});
    glow_ = cache.create("js_cjtx");
    glow_->setPosition({570, 320});
    panel_->addChild(glow_, 20);
    // Set once here and used by every later showing. Only Complete moves the chain on, so the glow
    // must play to its end for the progress box to appear.
    glow_->animation().setMovementEventCallFunc([this](Armature&, MovementEvent type, const std::string&) {
        if (type == MovementEvent::Complete)
            setActionsProgressBar();
    });

    std::array<GunStatBars::Pair, 4> pairs;
    // Panels are numbered from 1 and pairs from 0, so i = 0 fills pair 0 from Panel_ProgressBar1.
    // The panel and its Image_27 are dereferenced, so the layout must have both.
    for (int i = 0; i < 4; ++i) {
        auto row = findWidget(*seekNode("Panel_ProgressBar" + std::to_string(i + 1)), "Image_27");
        pairs[static_cast<std::size_t>(i)] = {findWidget<ProgressBar>(*row, "ProgressBar_qian"),
                                              findWidget<ProgressBar>(*row, "ProgressBar_hou")};
    }
    bars_ = std::make_unique<GunStatBars>(services_.engine.service<ParticleFactory>(), pairs, nullptr, false);
}

void DlgAvehicle::show() {
    DlgEffectsbase::show();
    // The pointer form of any_cast gives null for data of another type instead of throwing;
    // outcall_ is then empty.
    const auto* data = std::any_cast<BoardingData>(&getdata());
    outcall_ = data ? data->Outcall : nullptr;
    n_ = 0;
    box_->setVisible(false);
    box_->setOpacity(0);
    // Must match the scaleBy factor in setActionsProgressBar: 0.1 times 10 brings the box to full
    // size.
    box_->setScale(0.1f);
    setWidgetPercent(*bar_, 0);
    left_->setPosition(kLeftOpen);
    right_->setPosition(kRightOpen);
    for (const char* key : {"gearL", "gearR"})
        if (Armature* gear = animation(key))
            gear->animation().stop();
    glow_->setVisible(false);
    setCloseActionsdoor();
}

void DlgAvehicle::setCloseActionsdoor() {
    // Ends a door move left over from an earlier showing, which would otherwise compete with the
    // new one.
    right_->stopAllActions();
    right_->runAction(door(kRightShut));
    left_->stopAllActions();
    left_->runAction(act::sequence(
        door(kLeftShut), act::call([this] {
            // Puts both doors exactly in place, since the right one has no callback of its own.
            left_->stopAllActions();
            right_->stopAllActions();
            left_->setPosition(kLeftShut);
            right_->setPosition(kRightShut);
            if (Armature* gear = animation("gearL"))
                gear->animation().play("zjjmdh1");
            if (Armature* gear = animation("gearR"))
                gear->animation().play("zjjmdh2");
            glow_->setVisible(true);
            glow_->animation().play("zjjmhh1");
            updateGunListDate();
            shake_ = Shake::shake(services_.engine.scheduler(), screens_.timers, {{20, 20}, 1, 20, 10});
            shake_->shakeStart(panel_);
            playSound("sounds/tank_UI.mp3");
        })));
}

void DlgAvehicle::updateGunListDate() {
    // The tank's level is slot kTank of the gun level list; barRows turns it into the current and
    // next values that the bars show.
    const int level = slotInt(*services_.props->list("Table_Gunlevel"), kTank);
    const auto [current, next] = services_.data.getAvehicleConfig(kTank).barRows(level);
    bars_->run(current, next);
}

void DlgAvehicle::setActionsProgressBar() {
    box_->setVisible(true);
    // The spawn lasts as long as its longer part, so the callback comes after the 0.4 second fade,
    // not the 0.2 second scaling.
    box_->runAction(act::sequence(act::spawn(act::fadeIn(0.4), act::scaleBy(0.2, 10)), act::call([this] {
                                      box_->setOpacity(255);
                                      box_->setScale(1);
                                      // Keeps a repeated glow completion from starting the count
                                      // again while it is running.
                                      if (timer_.isIdle())
                                          timer_.start(kCountTick, [this](double) { setProgressBar(); });
                                  })));
}

void DlgAvehicle::setProgressBar() {
    // Shows 0 to 100, which takes 101 ticks; the next tick finds n_ at 101 and closes the box.
    if (n_ <= kCountEnd) {
        setWidgetText(*label_, boardingText(n_));
        setWidgetPercent(*bar_, n_);
        ++n_;
        return;
    }
    // Stopped before the fade, or further ticks would start this closing sequence again.
    timer_.stop();
    box_->runAction(act::sequence(act::spawn(act::fadeOut(0.4), act::scaleTo(0.2, 0.01f)), act::call([this] {
                                      box_->stopAllActions();
                                      box_->setVisible(false);
                                      setOpenActionsdoor();
                                  })));
}

void DlgAvehicle::setOpenActionsdoor() {
    right_->runAction(door(kRightOpen));
    left_->runAction(act::sequence(door(kLeftOpen), act::call([this] {
                                       left_->stopAllActions();
                                       right_->stopAllActions();
                                       // With no callback the chain ends here: the doors stand
                                       // open and the window is not hidden.
                                       if (!outcall_)
                                           return;
                                       // Taken, so that this showing goes on to the battle once.
                                       auto outcall = std::move(outcall_);
                                       // A move alone need not leave the member empty, so it is
                                       // cleared explicitly.
                                       outcall_ = nullptr;
                                       // Runs from the local, so it stays valid even if the call
                                       // resets or shows this window again.
                                       outcall();
                                       services_.windows->hide_window(WindowId::Boarding);
                                       playSound("sounds/tankMove.mp3");
                                   })));
}

} // namespace dl
