#pragma once
// The stage loading screen, above every window: two shutters close over the screen with a battle tip and a
// percentage, the stage starts underneath by showing the heads-up display, a burst of bullet holes, then
// the shutters open and the stage's goal tip holds the battle until the player goes on.
#include "core/Timer.h"
#include "ui/Dlgbase.h"

#include <memory>
#include <string>
#include <vector>

namespace dl {

class ProgressSprite;
class Random;
class Shake;
struct StageEntry;

/// One file the loading screen reads ahead of the battle.
struct PreloadEntry {
    enum class Kind { Armature, Image, Sound };
    std::string file;
    Kind kind;
};
/// What a stage reads ahead, one file a tick: the first-run stage's short list, or every stage's list with
/// the two bosses' armatures last on a boss stage.
std::vector<PreloadEntry> preloadList(bool firstRun, bool boss);

/// The stage a checkpoint {stage number, stage-table id} plays: its table id and kind.
StageEntry stageEntryOf(const std::vector<double>& checkpoint);

class DlgSceneLoading final : public Dlgbase {
public:
    DlgSceneLoading(WindowServices& services, TimerRegistry& timers, Random& random);
    ~DlgSceneLoading() override;

    void show() override;

protected:
    void reset() override;

private:
    void spin();
    void preload();
    void load(const PreloadEntry& entry);
    void startBattle();
    void open();
    void handOver();

    TimerRegistry& timers_;
    Random& random_;
    Timer timer_, holes_;
    int step_ = 0, hole_ = 0;
    std::vector<PreloadEntry> list_;
    std::vector<double> checkpoint_;
    std::shared_ptr<ProgressSprite> ring_;
    std::shared_ptr<Shake> shake_;
};

} // namespace dl
