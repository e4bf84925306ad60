/*
 * Stages two reveal pop-ups on a shared base that owns the burst, the ring, the shake and the OK
 * button. A showing starts with begin, which blanks the texts and the button; a timed action then
 * moves the picture in from y -400 and calls burst. The prop window starts the ring at that same
 * moment, while the weapon window first lets movementDone step through the weapon's movements. The
 * ring's end event, or playRing itself when there is no ring, fades OK in, and ok runs the
 * continuation stored by show.
 */
#include "screens/stage/DlgWQPrompt.h"

#include "core/Shake.h"
#include "data/DataManager.h"
#include "data/WindowTable.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/scene/AssetCache.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/Widget.h"
#include "engine/widget/WidgetValues.h"
#include "ui/GameUIManager.h"
#include "ui/UIButton.h"

#include <fmt/format.h>

namespace dl {

namespace {

// Must equal the frame event raised by the ring's movement; under another name OK would stay
// transparent whenever the ring plays.
constexpr const char* kRingEnd = "js_qpsg-end";
// Frame 25 of movement 1 is held as a still while the weapon flies in; 4 is the highest movement
// number played.
constexpr int kStillFrame = 25, kLastMovement = 4;
constexpr float kStartY = -400, kGunTilt = 10;

// Loads the armature's file on first use and returns null when the art is absent, so callers test
// the result before using it.
std::shared_ptr<Armature> makeArmature(Engine& engine, const std::string& name) {
    auto& cache = engine.service<ArmatureCache>();
    const std::string file = ArmatureCache::defaultFile(name);
    if (!cache.isLoaded(name) && engine.assets().exists(file))
        cache.load(file);
    // Asked again because the load may have been skipped or may not have provided this name.
    return cache.isLoaded(name) ? cache.create(name) : nullptr;
}

} // namespace

RevealWindow::RevealWindow(WindowServices& services, int id, TimerRegistry& timers)
    : Dlgbase(services, id), timers_(timers) {
}

RevealWindow::~RevealWindow() {
    if (shake_)
        shake_->shakeStop();
}

// Returns the window to its state before create. The shake is stopped before its pointer is
// dropped, since afterwards nothing here could stop it.
void RevealWindow::reset() {
    setBackdropAlpha(150);
    if (shake_)
        shake_->shakeStop();
    shake_.reset();
    stage_ = nullptr;
    burst_ = ring_ = nullptr;
}

void RevealWindow::create() {
    Dlgbase::create();
    stage_ = seekNode("Image_53");
    burst_ = makeArmature(services_.engine, "js_cjtx_1");
    ring_ = makeArmature(services_.engine, "js_cjtx");
    if (burst_) {
        burst_->setVisible(false);
        // The child orders stack the art: burst at -1, the picture added by the subclass at 1, the
        // ring at 2 on top.
        stage_->addChild(burst_, -1);
    }
    if (ring_) {
        ring_->setVisible(false);
        stage_->addChild(ring_, 2);
        auto fadeInOk = [this] {
            for (const char* name : {"Button_go", "BitmapLabel_57"})
                if (auto node = seekNode(name))
                    node->runAction(act::fadeIn(1));
        };
        // The handler reacts only to the end event, so other frame events in the ring's movement
        // leave OK hidden.
        ring_->animation().setFrameEventCallFunc([fadeInOk](Bone*, const std::string& event, int, int) {
            if (event == kRingEnd)
                fadeInOk();
        });
    }
    if (auto button = seek<Widget>("Button_go"))
        UIButton::create(button, "Button_go", [this] { ok(); });
}

// Running actions are stopped before the opacity is zeroed; a fade left over from an earlier
// showing would otherwise carry on and bring the button or name back too soon.
void RevealWindow::begin(const std::string& name) {
    for (const char* n : {"Button_go", "BitmapLabel_57"})
        if (auto node = seekNode(n)) {
            node->stopAllActions();
            node->setOpacity(0);
        }
    if (auto label = seekNode("Label_GunName2")) {
        setWidgetText(*label, name);
        label->stopAllActions();
        label->setOpacity(0);
    }
    for (auto* armature : {burst_.get(), ring_.get()})
        if (armature)
            armature->setVisible(false);
    if (auto head = seekNode("Image_Head"))
        head->runAction(act::sequence(act::scaleTo(0.1, 1.5f), act::scaleTo(0.1, 1)));
}

void RevealWindow::burst() {
    if (auto label = seekNode("Label_GunName2"))
        label->runAction(act::fadeIn(1));
    // A second burst replaces shake_, so the earlier shake has to be stopped while it can still be
    // reached.
    if (shake_)
        shake_->shakeStop();
    if (auto card = seekNode("Panel_01")) {
        shake_ = Shake::shake(services_.engine.scheduler(), timers_, {{25, 25}, 1, 10, 100});
        shake_->shakeStart(card);
    }
    if (burst_) {
        burst_->setVisible(true);
        burst_->animation().play("hd");
    }
    playSound("sounds/guard_full.mp3");
}

void RevealWindow::playRing() {
    if (ring_) {
        ring_->setVisible(true);
        ring_->animation().play("js_qpsg");
        return;
    }
    // Without the ring's art there is no end event; OK must still come in.
    for (const char* name : {"Button_go", "BitmapLabel_57"})
        if (auto node = seekNode(name))
            node->runAction(act::fadeIn(1));
}

DlgWQPrompt::DlgWQPrompt(WindowServices& services, TimerRegistry& timers)
    : RevealWindow(services, WindowId::WeaponReveal, timers) {
    reset();
}

void DlgWQPrompt::reset() {
    RevealWindow::reset();
    gun_ = nullptr;
    // count_ is the number of the movement to play next, so the one now awaited is count_ - 1.
    count_ = 2;
    call_ = nullptr;
}

void DlgWQPrompt::create() {
    RevealWindow::create();
    gun_ = makeArmature(services_.engine, "weapons");
    if (!gun_)
        return;
    gun_->setRotation(kGunTilt);
    stage_->addChild(gun_, 1);
    // A presentation movement ends with its "-end" event, or at the latest when it completes.
    gun_->animation().setFrameEventCallFunc([this](Bone*, const std::string& event, int, int) {
        // Strips the four characters of the suffix: "X-2-end" becomes "X-2", the same text the
        // completion signal below reports. The size test rejects a bare "-end", which names no
        // movement.
        if (event.size() > 4 && event.ends_with("-end"))
            movementDone(event.substr(0, event.size() - 4));
    });
    gun_->animation().setMovementEventCallFunc(
        [this](Armature&, MovementEvent type, const std::string& movement) {
            if (type == MovementEvent::Complete)
                movementDone(movement);
        });
}

// Without window data nothing is shown. Without the weapon's art the flight and the movements are
// skipped, and burst and ring start at once so that OK can still appear.
void DlgWQPrompt::show() {
    const WeaponRevealData* data = dataAs<WeaponRevealData>();
    if (!data)
        return;
    Dlgbase::show();
    call_ = data->CallbuttonOK;
    const auto& guns = services_.data.getAllGunData();
    // An unknown weapon id falls back to weapon 1, which therefore has to exist in the table.
    name_ = guns.count(data->gunuse) ? guns.at(data->gunuse).name : guns.at(1).name;
    begin(name_);
    if (!gun_) {
        burst();
        playRing();
        return;
    }
    // Stops a flight still running from an earlier showing, whose final call would otherwise start
    // the burst a second time.
    gun_->stopAllActions();
    gun_->animation().play(name_ + "-1");
    gun_->animation().gotoAndPause(kStillFrame);
    gun_->setPosition({0, kStartY});
    gun_->setScale(1);
    // Waits 0.6, travels and doubles in size for 0.5, then snaps back to normal size in 0.1, so
    // the burst comes 1.2 after the start.
    gun_->runAction(act::sequence(act::delay(0.6),
                                  act::spawn(act::moveTo(0.5, {-25, 0}), act::scaleTo(0.5, 2)),
                                  act::scaleTo(0.1, 1), act::call([this] {
                                      burst();
                                      gun_->animation().setSpeedScale(1.5);
                                      // Set together with playing movement 2, because movementDone
                                      // accepts only count_ - 1; any other value would stall the
                                      // reveal here.
                                      count_ = 3;
                                      gun_->animation().play(name_ + "-2");
                                  })));
}

// Trace: count_ 3 accepts "-2", plays "-3" and becomes 4; "-3" plays "-4" and makes it 5; "-4"
// makes it 6 and starts the ring. A late second signal for "-4" is then compared with "-5" and
// ignored.
void DlgWQPrompt::movementDone(const std::string& movement) {
    // Each movement advances the reveal once, whichever of its two signals comes first.
    if (movement != fmt::format("{}-{}", name_, count_ - 1))
        return;
    if (count_ <= kLastMovement) {
        gun_->animation().play(fmt::format("{}-{}", name_, count_));
        ++count_;
        return;
    }
    ++count_;
    playRing();
}

// The continuation is taken out of call_ before it runs, so a second tap finds it empty and cannot
// run it twice. Unlike in the prop window, it runs while this window is still up.
void DlgWQPrompt::ok() {
    playSound("sounds/Button.mp3");
    auto call = call_;
    call_ = nullptr;
    if (call)
        call();
    services_.windows->hide_window(WindowId::WeaponReveal);
}

DlgPropPrompt::DlgPropPrompt(WindowServices& services, TimerRegistry& timers)
    : RevealWindow(services, WindowId::PropReveal, timers) {
    reset();
}

void DlgPropPrompt::reset() {
    RevealWindow::reset();
    picture_ = nullptr;
    call_ = nullptr;
}

void DlgPropPrompt::create() {
    RevealWindow::create();
    if (auto title = seekNode("Label_HeadTitle"))
        setWidgetText(*title, "获得新奖励");
    // A first picture to create the view with; show swaps in the one from the window data.
    picture_ = ImageView::create(services_.engine.assets(), "CUI/NewUI/Achievement/Achi_25.png");
    stage_->addChild(picture_, 1);
}

void DlgPropPrompt::show() {
    const PropRevealData* data = dataAs<PropRevealData>();
    if (!data)
        return;
    Dlgbase::show();
    call_ = data->CallOK;
    // picture_ is stored as a plain node, so the cast recovers the image interface needed to
    // change its picture.
    if (auto image = std::dynamic_pointer_cast<ImageView>(picture_))
        image->setPicture(services_.engine.assets(), data->path);
    begin(data->name);
    picture_->stopAllActions();
    picture_->setPosition({0, kStartY});
    picture_->setScale(1);
    // Lands after 0.3 + 0.25 + 0.1 = 0.65. There are no movements to wait for, so burst and ring
    // start together.
    picture_->runAction(act::sequence(act::delay(0.3),
                                      act::spawn(act::moveTo(0.25, {0, 0}), act::scaleTo(0.25, 2)),
                                      act::scaleTo(0.1, 1), act::call([this] {
                                          burst();
                                          playRing();
                                      })));
}

void DlgPropPrompt::ok() {
    playSound("sounds/Button.mp3");
    auto call = call_;
    // Cleared before the continuation runs: that call may reach show, which stores a new
    // continuation that a later clear would wipe out.
    call_ = nullptr;
    // The next reveal may show this window again, so it runs once the hide is complete.
    services_.windows->hide_window(WindowId::PropReveal);
    if (call)
        call();
}

} // namespace dl
