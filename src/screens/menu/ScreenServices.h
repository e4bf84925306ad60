#pragma once
// What the screens reach beyond every window's services: the stage run, the timer registry their timers list
// themselves in, the normal stage records the map is drawn from, the wall clock, the way out of the game and
// the guide they report what the player did to.
#include "data/StageTables.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace dl {

class PlayManager;
class Random;
class SdkMgr;
class LogServerManager;
class GuideManager;
class TimerRegistry;

struct ScreenServices {
    /// Tells the guide, when there is one.
    void guideEvent(int module, std::optional<int> id = {}, std::optional<int> step = {}) const;

    PlayManager& play;
    TimerRegistry& timers;
    const StageTable<StageRecord>& stages;
    /// Whole seconds since the epoch.
    std::function<std::int64_t()> now;
    /// Stops the main loop (and ends the process on a desktop).
    std::function<void()> quit;
    /// The phone side; null on a desktop.
    SdkMgr* phone = nullptr;
    /// The event log; null where it is not kept.
    LogServerManager* eventLog = nullptr;
    /// The new-player guide the screens report to; null where there is none.
    GuideManager* guide = nullptr;
    /// The game's rule dice (draws that decide what the player gets); null in tests that draw nothing.
    Random* rules = nullptr;
};

} // namespace dl
