#pragma once
// The endless result: the seconds survived counted up, the best time kept, the run counted, the endless
// reward granted through the stage reward pop-up, the one-stage boosts switched off, and then one reveal for
// each endless milestone reached. Its button leaves the battle for the main menu. No experience, career or
// daily-task count changes here.
#include "core/Timer.h"
#include "platform/AudioDevice.h"
#include "ui/DlgEffectsbase.h"

#include <optional>
#include <string>
#include <vector>

namespace dl {

class Battle;
struct EndlessGoals;

/// The milestones a run reveals: the time thresholds newly passed by a new best (none while an unlimited-
/// bullets boost is held), then the no-reload boost once the runs reach their goal (none while it is held).
struct EndlessMilestones {
    struct Reveal {
        std::string path, name;
    };
    std::vector<Reveal> reveals;
    bool grantNoReload = false;
};
EndlessMilestones endlessMilestones(const EndlessGoals& goals, double best, double time, double unlimitedHeld,
                                    double noReloadHeld, double runs);

class DlgSettlementII final : public DlgEffectsbase {
public:
    DlgSettlementII(WindowServices& services, TimerRegistry& timers, Battle& battle);

    void create() override;
    void show() override;
    /// The stage run's record: books the run and starts the count-up.
    void Updata(const FieldSource& fields) override;

protected:
    void reset() override;

private:
    void Count();
    void afterCount();
    /// The reward pop-up has closed: the boosts are switched off and the milestone reveals begin.
    void rewardClosed();
    void setPropList();

    Battle& battle_;
    Timer time_;
    double best_ = 0, Time = 0, counted_ = 0, remaining_ = 0, step_ = 0.5;
    bool finished_ = false, newBest_ = false;
    std::vector<EndlessMilestones::Reveal> PropList;
    std::optional<SoundHandle> riseSound_;
};

} // namespace dl
