#pragma once
// The stage loading screen, above every window: two shutters close over the screen with a battle tip and a
// percentage, the stage starts underneath by showing the heads-up display, a burst of bullet holes, then
// the shutters open and the stage's goal tip holds the battle until the player goes on.
#include "core/Timer.h"
#include "ui/Dlgbase.h"

#include <vector>

namespace dl {

class Random;
struct StageEntry;

/// The stage a checkpoint {stage number, stage-table id} plays: its table id and kind.
StageEntry stageEntryOf(const std::vector<double>& checkpoint);

class DlgSceneLoading final : public Dlgbase {
public:
    /// `dice` draws the battle tip shown.
    DlgSceneLoading(WindowServices& services, TimerRegistry& timers, Random& dice);

    void show() override;

protected:
    void reset() override;

private:
    void spin();
    void preload();
    void startBattle();
    void open();
    void handOver();

    Random& dice_;
    Timer timer_, holes_;
    int step_ = 0, steps_ = 0, hole_ = 0, tip_ = 0;
    std::vector<double> checkpoint_;
};

} // namespace dl
