#pragma once
// A timer: one repeating scheduler entry with start, stop and an idle test. Starting a running timer, or
// starting one without a callback, is a programming error and throws. Every running timer is listed in its
// registry with the place it was started from. Dropping a running timer ends it: its callback never runs
// again. The registry must outlive its timers.
#include "engine/Scheduler.h"

#include <map>
#include <memory>
#include <source_location>
#include <string>

namespace dl {

class Timer;

/// The running timers of one game, with where each was started.
class TimerRegistry {
public:
    struct Record {
        std::string file;
        unsigned line = 0;
    };
    std::size_t size() const { return running_.size(); }
    const std::map<const void*, Record>& running() const { return running_; }
    /// Logs "running timers:" and three lines for each.
    void printRunning() const;

private:
    friend class Timer;
    std::map<const void*, Record> running_;
};

class Timer {
public:
    using Callback = Scheduler::Callback;

    Timer(Scheduler& scheduler, TimerRegistry& registry);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    /// Calls `callback` every `interval` seconds of game time (0: every frame) with the time since its last
    /// call.
    void start(double interval, Callback callback,
               std::source_location where = std::source_location::current());
    /// Ends the timer; nothing when it is idle. Safe inside its own callback.
    void stop();
    bool isIdle() const { return state_->id == 0; }

private:
    struct State {
        TimerId id = 0;
    };
    Scheduler& scheduler_;
    TimerRegistry& registry_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

} // namespace dl
