#include "core/Timer.h"

#include "platform/Log.h"

#include <stdexcept>

namespace dl {

void TimerRegistry::printRunning() const {
    logInfo("running timers:");
    for (const auto& [timer, record] : running_) {
        logInfo(" \t{}", timer);
        logInfo(" \t{}:{}", record.file, record.line);
        logInfo(" \t----------------------");
    }
}

Timer::Timer(Scheduler& scheduler, TimerRegistry& registry) : scheduler_(scheduler), registry_(registry) {
}

Timer::~Timer() {
    // The scheduler entry notices the timer is gone and ends itself on its next call; the scheduler may be
    // going away too, so it is not touched here.
    registry_.running_.erase(state_.get());
}

void Timer::start(double interval, Callback callback, std::source_location where) {
    if (!isIdle())
        throw std::logic_error("timer: started while it runs");
    if (!callback)
        throw std::logic_error("timer: started without a callback");
    auto id = std::make_shared<TimerId>(0);
    std::weak_ptr<State> state = state_;
    Scheduler* scheduler = &scheduler_;
    *id = scheduler_.schedule(interval, [state, id, scheduler, callback = std::move(callback)](double dt) {
        auto live = state.lock();
        if (!live || live->id != *id) {
            scheduler->unschedule(*id);
            return;
        }
        callback(dt);
    });
    state_->id = *id;
    registry_.running_[state_.get()] = {where.file_name(), where.line()};
}

void Timer::stop() {
    if (isIdle())
        return;
    scheduler_.unschedule(state_->id);
    state_->id = 0;
    registry_.running_.erase(state_.get());
}

} // namespace dl
