/*
 * Sums the time steps of a repeating scheduler entry; the destructor removes that entry, whose
 * callback points at this object.
 */
#include "core/GameClock.h"

#include "engine/Scheduler.h"

namespace dl {

GameClock::GameClock(Scheduler& scheduler) : scheduler_(scheduler) {
    timer_ = scheduler.schedule(kInterval, [this](double dt) { tick(dt); });
}

GameClock::~GameClock() {
    scheduler_.unschedule(timer_);
}

} // namespace dl
