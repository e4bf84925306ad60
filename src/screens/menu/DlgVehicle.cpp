/*
 * Shows one of two faces of the tank pop-up, chosen in show by the profile number Vehicle_Int: at
 * 1 the unlock button, otherwise the confirm with the time. At 0 a timer also refreshes the time
 * label through DlgMenu's static helpers. unlock moves the number from 1 to 2, which is what keeps
 * the grant from repeating. Both buttons tell the menu window to update itself, if it exists, and
 * both end in close, unlock only after its prompt is confirmed.
 */
#include "screens/menu/DlgVehicle.h"

#include "data/DataManager.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/scene/AssetCache.h"
#include "engine/widget/Widget.h"
#include "engine/widget/WidgetValues.h"
#include "player/PropManager.h"
#include "player/Server.h"
#include "screens/menu/DlgMenu.h"
#include "ui/GameUIManager.h"
#include "ui/PromptData.h"
#include "ui/UIButton.h"

namespace dl {

namespace {
constexpr const char* kButtonSound = "sounds/Button.mp3";
// Seconds for the flight in and for the flight out.
constexpr double kPop = 0.3;
constexpr int kTank = 1;
// Must match the name under which the second armature file is loaded in create, since both the
// loaded check and the creation ask for it.
constexpr const char* kGlow = "js_cjtx_1";
constexpr float kGlowScale = 0.95f;
constexpr Vec2 kGlowOffset{-10, -13};
} // namespace

DlgVehicle::DlgVehicle(WindowServices& services, const ScreenServices& screens)
    : Dlgbase(services, WindowId::TankUnlock), screens_(screens),
      countdown_(services.engine.scheduler(), screens.timers) {
    reset();
}

// The timer stops before the nodes are dropped, because tick writes to time_ without a check.
void DlgVehicle::reset() {
    setBackdropAlpha(100);
    countdown_.stop();
    panel_ = confirm_ = unlock_ = info_ = time_ = nullptr;
    glow_.reset();
}

void DlgVehicle::create() {
    auto& cache = services_.engine.service<ArmatureCache>();
    // A file that doesn't exist is skipped; the isLoaded test below then leaves the pop-up without
    // a glow.
    for (const char* file : {"CUI/Armature/js_cjtx.ExportJson", "CUI/Armature/js_cjtx_1.ExportJson"})
        if (services_.engine.assets().exists(file))
            cache.load(file);
    Dlgbase::create();
    panel_ = seekNode("Panel");
    confirm_ = seekNode("Button_Comfire");
    unlock_ = seekNode("Button_UnLock");
    info_ = seekNode("Label_info");
    time_ = seekNode("Label_Time");
    UIButton::create(std::dynamic_pointer_cast<Widget>(confirm_), "Button_Comfire", [this] { confirm(); });
    UIButton::create(std::dynamic_pointer_cast<Widget>(unlock_), "Button_UnLock", [this] { unlock(); });
    // A slow turning glow behind the tank; the tank is drawn in front of it.
    auto tank = seekNode("Image_Vehicle");
    if (tank && cache.isLoaded(kGlow)) {
        glow_ = cache.create(kGlow);
        glow_->setScale(kGlowScale);
        glow_->setPosition(tank->position() + kGlowOffset);
        panel_->addChild(glow_);
        tank->setLocalZ(1);
        glow_->animation().play("zaiju_1");
    }
}

void DlgVehicle::show() {
    Dlgbase::show();
    panel_->stopAllActions();
    panel_->setScale(0.01f);
    panel_->setPosition({1100, 400});
    panel_->setOpacity(0);
    // Opacity stays 0 during the move and growth and is set to 180 once they end.
    panel_->runAction(act::sequence(act::spawn(act::moveTo(kPop, {0, 0}), act::scaleTo(kPop, 1)),
                                    act::call([this] { panel_->setOpacity(180); })));
    auto& props = *services_.props;
    // The idle check keeps a repeated show from starting the timer again. The direct tick fills
    // the label at once; it comes after start so that, if the wait is already over, it can stop
    // the timer.
    if (props.number("Vehicle_Int") == 0 && countdown_.isIdle()) {
        countdown_.start(0, [this](double) { tick(); });
        tick();
    }
    const bool ready = props.number("Vehicle_Int") == 1;
    unlock_->setVisible(ready);
    confirm_->setVisible(!ready);
    time_->setVisible(!ready);
    info_->setVisible(!ready);
    guideEvent(1, 3);
}

// Leaving the scene stops the ticking, and the idle timer can then be started by the next show.
void DlgVehicle::OnEnterOrExit(std::string_view event) {
    if (event == "exit")
        countdown_.stop();
}

// With 3661 seconds left the label reads "01:01:01". At zero or below the label goes and the timer
// stops itself. The buttons aren't touched here; show sets them.
void DlgVehicle::tick() {
    const auto remaining = DlgMenu::tankRemaining(*services_.props, screens_.now());
    setWidgetText(*time_, DlgMenu::countdownText(remaining));
    if (remaining <= 0) {
        time_->setVisible(false);
        countdown_.stop();
    }
}

// The window data may be absent, or hold an empty function, so both are checked. The call runs
// before the hide is requested.
void DlgVehicle::close() {
    if (const auto* call = dataAs<CallOK>(); call && *call)
        (*call)();
    panel_->stopAllActions();
    panel_->runAction(act::spawn(act::moveTo(kPop, {1000, 460}), act::scaleTo(kPop, 0.1f)));
    services_.windows->hide_window(WindowId::TankUnlock);
}

void DlgVehicle::confirm() {
    panel_->setOpacity(0);
    close();
    playSound(kButtonSound);
    // The flag is saved before the menu is called, so whatever the menu reads from the profile is
    // already current.
    services_.props->SaveProp_str("bool_FirstShowAvehicle", false);
    if (auto* menu = dynamic_cast<DlgMenu*>(services_.windows->find_window(WindowId::Menu)))
        menu->BShowAvehicle();
    guideEvent(1, 3, 2);
}

void DlgVehicle::unlock() {
    playSound(kButtonSound);
    auto& props = *services_.props;
    // Only a value of 1 grants anything. It becomes 2 before the rounds are added, so a second
    // press adds none, though the prompt still appears. With 5 rounds held and an initial value of
    // 20, the profile ends at 25.
    if (props.number("Vehicle_Int") == 1) {
        props.SaveProp_str("Vehicle_Int", 2.0);
        if (auto* menu = dynamic_cast<DlgMenu*>(services_.windows->find_window(WindowId::Menu)))
            menu->setVehicleBtn();
        props.SaveProp_str("bool_TwoShowAvehicle", false);
        props.SaveProp_str("Vehicle_Buttles", props.number("Vehicle_Buttles") +
                                                  services_.data.getAvehicleConfig(kTank).bulletInitialValue);
        // Sent after the saves, so a listener that reads the profile finds the new round count.
        services_.bus.send("PLAYupdate", WindowId::Menu, std::string());
    }
    PromptData prompt;
    prompt.modes = PromptPanel::Avehicle;
    prompt.Title = 1;
    prompt.Name = "坦克";
    // The picture is optional: without the pickup, its model or the part named Sprite_Tank, the
    // prompt goes out with no image set.
    if (auto pickup = screens_.objects.objects.find(kTankPickup); pickup != screens_.objects.objects.end())
        if (const PartEntry* part =
                pickup->second.model ? pickup->second.model->find("Sprite_Tank") : nullptr)
            prompt.Image_Prot =
                PromptData::Picture{{static_cast<float>(part->point.x), static_cast<float>(part->point.y)},
                                    static_cast<float>(part->scale),
                                    part->image};
    // The pop-up stays open behind the prompt until its OK is pressed.
    prompt.CallbuttonOK = [this] { close(); };
    services_.windows->show_window(WindowId::PromptBox, prompt);
    guideEvent(1, 3, 2);
}

} // namespace dl
