#pragma once
// What the screens reach beyond every window's services: the stage run, the timer registry their timers list
// themselves in, the normal stage records the map is drawn from, the scene-object records (the tank pop-up
// shows the tank pickup's picture), the wall clock and the way out of the game.
// The guide is reached as every window reaches it, through its window services.
#include "data/SceneObjectTables.h"
#include "data/StageTables.h"

#include <cstdint>
#include <functional>

namespace dl {

class PlayManager;
class Random;
class SdkMgr;
class LogServerManager;
class TimerRegistry;

struct ScreenServices {
    PlayManager& play;
    TimerRegistry& timers;
    const StageTable<StageRecord>& stages;
    const SceneObjectTables& objects;
    /// Whole seconds since the epoch.
    std::function<std::int64_t()> now;
    /// Stops the main loop (and ends the process on a desktop).
    std::function<void()> quit;
    /// The phone side; null on a desktop.
    SdkMgr* phone = nullptr;
    /// The event log; null where it is not kept.
    LogServerManager* eventLog = nullptr;
    /// The game's rule dice (draws that decide what the player gets); null in tests that draw nothing.
    Random* rules = nullptr;
};

} // namespace dl
