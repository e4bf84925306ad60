#pragma once
// The heads-up display: the battle's counters, its fire, reload, buying, grenade, medkit and pause buttons,
// the goal tip that holds a stage paused until the player goes on, the wave warning and the end banner.
// Showing it starts the stage of its window data; the battle drives it through the display interface every
// frame.
#include "battle/BattleDisplay.h"
#include "core/Timer.h"
#include "platform/AudioDevice.h"
#include "ui/Dlgbase.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace dl {

class Battle;
class Label;
class LogServerManager;
class UIButton;
class Widget;
enum class StageKind;

/// The remaining time of a timed stage as minutes and padded seconds (75 reads 1:15).
std::string countdownText(int remaining);
/// The elapsed time of the endless stage as hours, minutes and seconds.
std::string elapsedText(int seconds);

/// What the display is shown with: the stage-table id and its kind.
struct StageEntry {
    int config = 0;
    StageKind kind;
};

class DlgPlayUI final : public Dlgbase, public BattleDisplay {
public:
    /// `eventLog` receives the display's player events (goal tip, supplies used, stage won or lost); null
    /// where no event log is kept.
    DlgPlayUI(WindowServices& services, Battle& battle, TimerRegistry& timers,
              LogServerManager* eventLog = nullptr);
    ~DlgPlayUI() override;

    void create() override;
    /// Sets the display up for the stage of its `StageEntry` and enters the battle.
    void show() override;

    /// The goal tip of a normal or bonus stage, and the endless one: the battle waits paused behind them.
    void showTip();
    void showEndlessTip();
    /// Holds the battle while the loading screen opens over it.
    void pauseBattle();
    /// The player has left the game's window: the pause window opens as the pause button would, unless the
    /// stage is decided, the battle is already held, or another window is over the display.
    void pauseWhileAway();
    /// Shows or hides both crosshair pictures.
    void setGunAim(bool visible);
    /// Shows or hides the grenade, medkit, reload and fire buttons together.
    void setButtonVisibled(bool visible);

    // BattleDisplay
    void UpdateInfo(const Info& info) override;
    void Combo(int headshots, int bonus, int countdown) override;
    void InitArmor() override;
    void outVehiclefun() override;
    void Button_Vasibel(bool visible, int kind) override;
    /// The vehicle button as the profile has it: hidden without the tank, disabled without its ammunition.
    void initTakeVehicle();
    void initAim() override;
    void ChangeAim(int state) override;
    void AimEff() override;
    void PlayInjuredEff() override;
    /// Flies a collected item from the field into its counter; the callback runs on arrival.
    void FlyProst(std::shared_ptr<Node> node, int kind, std::function<void()> done) override;
    /// The battle's reload runs the reload action; the weapon is reloaded through the battle itself.
    void startReload(std::function<void(bool)> changeBullet) override;
    void Revive(std::function<void(bool)> answer) override;
    void SuccessShow(std::function<void()> done, int result) override;
    void TestWaring() override;
    /// Shows the pickup in the prompt box; the box's OK confirms it.
    bool showObtained(const ObtainedPrompt& prompt, std::function<void()> confirmed) override;
    void hide() override;

    /// The reload action, as the reload button runs it.
    void reload();
    /// The price of ten magazines of the weapon in hand.
    double ammunitionPrice() const;
    /// Whether the weapon in hand takes magazines bought in the battle (a vehicle or a picked-up gun does
    /// not).
    bool sellsMagazines() const;
    /// Kind of the stage being played (1 normal, 2 bonus, 3 endless); absent before the first stage.
    std::optional<int> FuID;

protected:
    void reset() override;
    void OnEnterOrExit(std::string_view event) override;

private:
    void makeButtons();
    void makeVehicleButton();
    void vehicleAction();
    /// After leaving the tank: the button waits out the cooldown, which runs only when there was stock.
    void releaseVehicle(bool hadStock);
    void setVehicleCaption(const std::string& text);
    int vehicleCooldown() const;
    void setInterface(int config);
    /// The reload dial and the weapon's reload, which ends with the dial's movement.
    void runReload();
    void finishReload();
    void buyAmmunition();
    void throwGrenade();
    void takeMedkit();
    void showSpentGold(double amount);
    /// The pointing hand on the ammunition button, for a player who fires dry in the early stages.
    void playHand();
    void stopHand();
    /// Green crosses rise at three places across the field as a medkit heals.
    void showHealing();
    void flash(const std::shared_ptr<Node>& node, int times);
    /// A button's hints: one while life calls for it, one while its count is 0; each plays for ten ticks.
    struct Hint {
        bool lowSign = true, lowSign2 = true, emptySign = false, emptySign2 = false;
        int lowTime = 0, emptyTime = 0;
        std::shared_ptr<class Armature> fx;
    };
    void hintTick();
    static void playHint(Hint& hint, bool on);
    static void lifeHint(Hint& hint, bool trigger);
    static void lifeHintTimeout(Hint& hint);
    static void emptyHint(Hint& hint, std::optional<int> count);
    void setBlink(bool on);
    void stopLowLifeSound();
    bool decided() const;
    std::shared_ptr<Node> need(std::string_view name) const;
    /// The display's own armatures, built hidden with the window.
    void makeEffects();
    /// Shows `fx` and plays `movement` from its first frame.
    static void playEffect(const std::shared_ptr<class Armature>& fx, std::string_view movement);
    void playVictory(std::function<void()> finish);
    void logVictory();
    void typeDefeat(std::function<void()> finish);
    int typedTextLength() const;

    Battle& battle_;
    LogServerManager* eventLog_;
    Timer goldTimer_, hintTimer_, vehicleTimer_;

    int time_ = 0, killEnemyTotalNum_ = 0, stageNumber_ = 0;
    bool timeWarning_ = false, runActionSign_ = false;
    /// The low-clip lesson has been asked for; once for as long as the display lives, not once a stage.
    bool bguide_ = false;
    double goldShown_ = 0, goldTarget_ = 0;
    std::optional<int> enemyNum_, buttleNum_, buttleTotalNum_, boom_, medical_;
    int buttlelessSign_ = 1;
    /// The combo count last shown; 0 when none.
    int ComboNum = 0;
    bool blinking_ = false, reloading_ = false, stageOver_ = false;
    std::optional<SoundHandle> lowLife_;
    Hint grenadeHint_, medkitHint_;

    std::shared_ptr<Node> labelGold_, barLife_, barArmor_, imageArmor_, imageLife_, frameLife_, labelBullets_,
        labelTime_, imageTime_, labelKills_, imageSkeleton_, labelBoss_, labelBoom_, labelMedical_, buttle_,
        frameMoney_, labelSubGold_, buttleLess_, warning_, panelBanner_, panelTip_, panelEndless_, headInfo_,
        comboPanel_, comboNum_, comboPower_, comboBar_, changeGun_, stop_, frameTime_, frameKill_;
    std::shared_ptr<Node> flyingLayer_;
    std::shared_ptr<class Armature> hand_, victory_, counterFx_, goldFx_, shakeFx_, reloadFx_;
    std::shared_ptr<Node> defeatRibbon_, defeatLabel_;
    /// The defeat text as the layout has it; the label is emptied while its characters are typed in.
    std::string defeatText_;
    /// Whether a new kill flashes the counter; kept from the last stage by a boss stage.
    bool skeletonSign_ = false;
    std::map<std::string, float, std::less<>> popScale_;
    std::shared_ptr<struct KeyListener> keys_;
    std::shared_ptr<UIButton> vehicle_;
    std::shared_ptr<UIButton> fire_, reload_, buy_, boomBtn_, medicalBtn_, change_, goOn_, sure_, pause_;
};

} // namespace dl
