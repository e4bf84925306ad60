#pragma once
// What the battle asks of the heads-up display. The display implements it; until one is attached the
// battle talks to this default, which shows nothing, declines every revive and ends every banner at once.
#include "battle/EntityHost.h"

#include <functional>
#include <memory>

namespace dl {

class Node;

class BattleDisplay {
public:
    virtual ~BattleDisplay() = default;

    /// Every frame: gold won, life 0-100, armour points, magazine, reserve, seconds, kills, grenades,
    /// medkits.
    struct Info {
        double gold = 0, life = 0, armour = 0;
        int magazine = 0, reserve = 0, seconds = 0, kills = 0, grenades = 0, medkits = 0;
    };
    virtual void UpdateInfo(const Info&) {}
    /// Headshots in the combo, its bonus in percent, the countdown 0-100.
    virtual void Combo(int, int, int) {}
    /// 0 the idle crosshair, 1 the target crosshair.
    virtual void ChangeAim(int) {}
    /// A pellet left: the crosshair pulses.
    virtual void AimEff() {}
    /// A new weapon is in hand: crosshair, weapon icon, shield bar.
    virtual void initAim() {}
    virtual void InitArmor() {}
    /// Shows or hides the reload and switch buttons for a temporary weapon of object kind `kind`.
    virtual void Button_Vasibel(bool, int) {}
    /// The vehicle boarded from the vehicle button was left: its cooldown starts.
    virtual void outVehiclefun() {}
    /// Starts the display's reload, which calls the controller's reload start now and its finish when the
    /// reload animation ends. Without a display both happen at once.
    virtual void startReload(std::function<void(bool)> changeBullet) {
        changeBullet(false);
        changeBullet(true);
    }
    /// Offers a revive; answers true when it was taken.
    virtual void Revive(std::function<void(bool)> answer) { answer(false); }
    /// The end banner of result 1 (won) or 2 (lost); `done` when it has run.
    virtual void SuccessShow(std::function<void()> done, int) { done(); }
    /// A wave warning.
    virtual void TestWaring() {}
    virtual void PlayInjuredEff() {}
    /// Flies a picked-up node to its counter by kind, then `done`.
    virtual void FlyProst(std::shared_ptr<Node>, int, std::function<void()> done) {
        if (done)
            done();
    }
    /// The "obtained" box of a pickup over the display; `confirmed` on its OK. The battle shows one at a
    /// time. False when there is no box: the pickup is then granted at once.
    virtual bool showObtained(const ObtainedPrompt&, std::function<void()>) { return false; }
    /// Freezes the fire button for some seconds.
    virtual void setBtn_Fire(double) {}
    /// The stage is over: the display goes.
    virtual void hide() {}
};

} // namespace dl

namespace dl {

/// The windows the battle opens on its way. Each answers false when there is no such window yet; the
/// battle then goes on as if it had been closed at once.
class BattleWindows {
public:
    virtual ~BattleWindows() = default;
    /// The new-monster card; it pauses the battle while it is up.
    virtual bool showIntroduction(int) { return false; }
    /// The prize wheel after an endless map change; `closed` when the player closes it.
    virtual bool showPrizeWheel(std::function<void()>) { return false; }
    /// The vehicle boarding screen; `boarded` when its doors open again.
    virtual bool showBoarding(std::function<void()>) { return false; }
};

} // namespace dl
