#pragma once
// The stage result: the outcome's title and ribbon, the grade stamp, the stage's statistics and experience
// counted up into the player's career totals, then the stage reward (a win) or the weapon pack offer (a
// loss), either followed by the level-up pop-up when the player levelled. Both buttons lead to the main menu
// and stay locked until the result is booked; leaving the screen leaves the battle.
#include "core/Timer.h"
#include "platform/AudioDevice.h"
#include "screens/stage/StageCountUp.h"
#include "ui/DlgEffectsbase.h"
#include "ui/TQArmatureAnimation.h"

#include <memory>
#include <optional>

namespace dl {

class Battle;
class UIButton;

class DlgSettlement final : public DlgEffectsbase {
public:
    DlgSettlement(WindowServices& services, TimerRegistry& timers, Battle& battle);

    void create() override;
    void show() override;
    /// The stage run's record: books the grade and starts the stamp and the count-up.
    void Updata(const FieldSource& fields) override;
    /// True once the count-up has been credited to the profile.
    bool booked() const { return booked_; }

protected:
    void reset() override;

private:
    void stamp();
    void onEmblem(const TQBatchArmature::Event& event);
    /// The grade has landed: shake, burst, an S's sparkle, and the sparks that wait for the statistics.
    void landed(bool s);
    /// The stamp is over: the statistics drop in and the sparks fly.
    void dropPanel();
    void startCount();
    void showCount();
    void credit();
    void handOff();
    /// The way out through a new weapon: the battle view goes, both windows hide and the profile is saved.
    void exitToArmoury();
    void leaveBattle();
    void lockButtons(bool locked);
    double number(const FieldSource& fields, std::string_view name) const;

    Battle& battle_;
    TimerRegistry& timers_;
    Timer timer_;
    std::shared_ptr<class Shake> shake_;
    std::shared_ptr<class ParticleSystem> sparkle_;
    std::shared_ptr<TQBatchArmature> emblem_;
    std::vector<std::pair<std::shared_ptr<class ParticleSystem>, double>> sparks_;
    std::optional<StageCountUp> count_;
    std::array<double, 5> stats_{};
    double experience_ = 0, gained_ = 0, percentage_ = 0;
    int level_ = 1, win_ = 2;
    std::string rank_ = "d";
    bool booked_ = false, left_ = false, counting_ = false, dropped_ = false;
    std::optional<SoundHandle> riseSound_;
};

} // namespace dl
