// The display's vehicle button: boarding the owned tank with its whole ammunition stock, leaving it, and the
// cooldown after leaving, which freezes while the battle is paused.
#include "battle/Battle.h"
#include "data/DataManager.h"
#include "engine/widget/Widget.h"
#include "engine/widget/WidgetValues.h"
#include "player/PropManager.h"
#include "screens/hud/DlgPlayUI.h"
#include "ui/UIButton.h"

#include <fmt/format.h>

namespace dl {

namespace {

constexpr const char* kBoard = "搭乘载具";
constexpr const char* kLeave = "脱离载具";
constexpr const char* kNoAmmunition = "弹药不足";
constexpr int kTankOwned = 2;
constexpr int kPickedUpWeapon = 14;
constexpr int kLoginDaysForBetterTank = 7;

std::string waiting(int seconds) {
    return fmt::format("等待{}秒", seconds);
}

} // namespace

void DlgPlayUI::makeVehicleButton() {
    auto button = seek<Widget>("Button_TakeVehicle");
    if (!button)
        return;
    vehicle_ = UIButton::create(button, "Button_TakeVehicle", [this] { vehicleAction(); });
}

void DlgPlayUI::setVehicleCaption(const std::string& text) {
    if (auto caption = seekNode("Lable_Vehicle"))
        setWidgetText(*caption, text);
}

void DlgPlayUI::initTakeVehicle() {
    auto button = seek<Widget>("Button_TakeVehicle");
    if (!button)
        return;
    // Full opacity comes back first, because an earlier call may have dimmed the button to 180 for
    // lack of ammunition.
    button->setOpacity(255);
    const PropManager& props = *services_.props;
    if (props.number("Vehicle_Int") != kTankOwned) {
        button->setVisible(false);
        return;
    }
    button->setVisible(true);
    if (props.number("Vehicle_Buttles") > 0) {
        setVehicleCaption(kBoard);
        button->setEnabled(true);
        return;
    }
    button->setOpacity(180);
    setVehicleCaption(kNoAmmunition);
    button->setEnabled(false);
}

// Reads vehicle config 1 whichever kind was boarded, drops any fraction, and gives 0 when useCD is
// absent.
int DlgPlayUI::vehicleCooldown() const {
    return static_cast<int>(services_.data.getAvehicleConfig(1).useCD.value_or(0));
}

void DlgPlayUI::vehicleAction() {
    WeaponRack& rack = battle_.controller().weapons();
    // A press during a weapon exchange is dropped, not queued.
    if (rack.isExchanging)
        return;
    const PropManager& props = *services_.props;
    // Read before Out_Avehicle(), so the cooldown below rests on the stock at the moment of the
    // press.
    const double stock = props.number("Vehicle_Buttles");
    if (!rack.bAvehiclebtn) {
        // Six login days give kind 1, seven or more give kind 2.
        const int kind = props.number("DailyLoginDays") >= kLoginDaysForBetterTank ? 2 : 1;
        rack.Create_Avehicle(kind, static_cast<int>(stock));
        setVehicleCaption(kLeave);
        rack.bAvehiclebtn = true;
        return;
    }
    rack.Out_Avehicle();
    rack.bAvehiclebtn = false;
    releaseVehicle(stock > 0);
}

// Lowers the rack's flag and runs the same cooldown as a press, but does not call Out_Avehicle()
// itself.
void DlgPlayUI::outVehiclefun() {
    battle_.controller().weapons().bAvehiclebtn = false;
    releaseVehicle(services_.props->number("Vehicle_Buttles") > 0);
}

void DlgPlayUI::releaseVehicle(bool hadStock) {
    // Has to run first: with stock left it enables the button and writes the boarding caption, and
    // the next lines override both for the wait.
    initTakeVehicle();
    if (auto button = seek<Widget>("Button_TakeVehicle"))
        button->setEnabled(false);
    const int cooldown = vehicleCooldown();
    setVehicleCaption(waiting(cooldown));
    // A countdown already running is kept rather than restarted. With no stock none starts, so the
    // button stays disabled.
    if (!hadStock || !vehicleTimer_.isIdle())
        return;
    // The lambda holds a pointer to one counter that it lowers from tick to tick. With a cooldown
    // of 3 the ticks show 3, 2 and 1, and the third also ends the wait; with 0 the first tick ends
    // it.
    auto remaining = std::make_shared<int>(cooldown);
    vehicleTimer_.start(1, [this, remaining](double) {
        // Pauses, prompts and pop-ups freeze the cooldown.
        if (battle_.controller().isPaues)
            return;
        setVehicleCaption(waiting(*remaining));
        if (*remaining > 0)
            --*remaining;
        if (*remaining > 0)
            return;
        vehicleTimer_.stop();
        setVehicleCaption(kBoard);
        if (auto button = seek<Widget>("Button_TakeVehicle"))
            button->setEnabled(true);
    });
}

void DlgPlayUI::Button_Vasibel(bool visible, int kind) {
    if (kind == kPickedUpWeapon)
        return;
    initTakeVehicle();
    if (auto reload = seekNode("Button_ReloadBullet"))
        reload->setVisible(visible);
    // Only hiding is passed on to the change button; a call with true leaves it as it is.
    if (!visible)
        if (auto change = seekNode("Button_ChangeGun"))
            change->setVisible(false);
}

} // namespace dl
