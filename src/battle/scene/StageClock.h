#pragma once
// The one-second stage tick: warnings, the waves and tips of the current segment, phase changes (with or
// without a new map; the endless stage keeps adding phases), the win by kills, time or bosses, and the loss
// at life 0. Also the last kill's slow motion and the hand-over of the verdict, which waits for any
// transition to play out and then holds until a revive. Whole seconds of running battle only: a pause
// discards the part of a second that had run.
#include "core/Timer.h"
#include "data/StageTables.h"

#include <deque>
#include <optional>
#include <vector>

namespace dl {

class Engine;
class GameFireSence;
class GameSenceManager;

class StageClock {
public:
    static constexpr double kSlowMotionScale = 0.4;

    StageClock(GameFireSence& scene, Engine& engine, TimerRegistry& timers);

    void setController(GameSenceManager& controller) { controller_ = &controller; }

    /// Copies the lists of a stage the clock consumes and resets the clock.
    void begin(int stage, int kind, const StageRecord& record);
    /// Starts the tick unless it runs: the first one a second from now.
    void startTicking();

    /// One tick.
    void gameUpdata();
    void senceChange();
    void TimeChange();
    void pushForever();
    /// The last kill's slow motion, zoomed on a map point; `scale` is the target's horizontal scale.
    void SlowMotion(Point at, double scale);
    void setFubenHP(double hp) { fubenHp = hp; }
    /// Ends the stage with 1 (won) or 2 (lost): pauses, then hands over once no transition runs.
    void gameResult(int result);
    void gamePuse();
    /// Restarts the tick, except while a verdict stands.
    void gameContinue();
    /// Leaves: stops the tick and every transition, poll and hand-over still under way.
    void gameOut();
    /// Life back to 100; the verdict is lifted and play goes on.
    void revive();

    int fubenID = 0;
    int fuben_Type = 1;
    double fubenHp = 100;
    int m_fubenTime = 0;
    int m_fubenTime_befor = 0;
    bool SlowMotion_ing = false;

    const StageRecord* stage() const { return record_; }
    bool ticking() const { return !tick_.isIdle(); }
    /// The verdict given and not lifted by a revive: 1 won, 2 lost.
    std::optional<int> verdict() const { return verdict_; }
    const std::deque<StageSegment>& segments() const { return segments_; }
    const std::deque<int>& nextTargets() const { return nextTarget_; }
    const std::deque<int>& nextMaps() const { return nextMap_; }

private:
    void switchSegment();
    int kills() const;

    GameFireSence& scene_;
    GameSenceManager* controller_ = nullptr;
    Engine& engine_;
    const StageRecord* record_ = nullptr;
    std::deque<StageSegment> segments_;
    std::deque<int> nextTarget_, nextMap_;
    std::deque<std::vector<Introduction>> tips_;
    std::optional<int> verdict_;
    Timer tick_, poll_;
};

} // namespace dl
