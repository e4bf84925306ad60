/*
 * Keeps timers and calls those that are due once a frame. tick() walks a snapshot of the list,
 * while timers made by callbacks wait in a second list and join at the end of the tick. Ending a
 * timer during a tick only marks it dead, and the lists are swept afterwards. Callbacks run
 * through the error reporter's guard, so one that throws does not keep the others from their turn.
 */
#include "engine/Scheduler.h"

#include "engine/ErrorReporter.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace dl {
namespace {
// Lets a timer fire on the frame where summed frame times fall a rounding error short of its due
// time.
constexpr double kTimeEpsilon = 1e-9;
} // namespace

struct Scheduler::Timer {
    TimerId id = 0;
    Callback fn;
    double interval = 0;
    double due = 0; ///< time to the next call, counted from the last
    double elapsed = 0;
    double sinceLast = 0;
    int repeat = TimerOptions::kForever;
    int calls = 0;
    bool scaled = true;
    // Tells a timer that never had an owner from one whose owner is gone; the weak pointer locks
    // to null in both cases.
    bool hasOwner = false;
    std::weak_ptr<Node> owner;
    bool dead = false;
};

Scheduler::Scheduler(const ErrorReporter& errors) : errors_(errors) {
}

TimerId Scheduler::schedule(double interval, Callback fn, TimerOptions options) {
    auto timer = std::make_shared<Timer>();
    timer->id = nextId_++;
    timer->fn = std::move(fn);
    timer->interval = std::max(0.0, interval);
    timer->due = std::max(0.0, options.delay.value_or(interval));
    timer->repeat = options.repeat;
    timer->scaled = options.scaled;
    timer->hasOwner = options.owner != nullptr;
    timer->owner = options.owner;
    (ticking_ ? added_ : timers_).push_back(timer);
    return timer->id;
}

TimerId Scheduler::once(double delay, std::function<void()> fn, TimerOptions options) {
    // Whatever repeat and delay the caller put in the options is overwritten; scaled and owner are
    // kept.
    options.repeat = 1;
    options.delay = delay;
    return schedule(
        delay, [fn = std::move(fn)](double) { fn(); }, std::move(options));
}

TimerId Scheduler::everyFrame(Callback fn, TimerOptions options) {
    return schedule(0, std::move(fn), std::move(options));
}

bool Scheduler::unschedule(TimerId id) {
    for (auto* list : {&timers_, &added_}) {
        for (auto& timer : *list) {
            if (timer->id == id && !timer->dead) {
                timer->dead = true;
                if (!ticking_) {
                    // Erasing invalidates the iterators of both loops, which is fine only because
                    // the method returns right after.
                    std::erase_if(*list, [](const auto& t) { return t->dead; });
                }
                return true;
            }
        }
    }
    return false;
}

void Scheduler::unscheduleAll() {
    for (auto* list : {&timers_, &added_}) {
        for (auto& timer : *list) {
            timer->dead = true;
        }
        if (!ticking_) {
            list->clear();
        }
    }
}

bool Scheduler::scheduled(TimerId id) const {
    for (const auto* list : {&timers_, &added_}) {
        for (const auto& timer : *list) {
            if (timer->id == id) {
                return !timer->dead;
            }
        }
    }
    return false;
}

std::size_t Scheduler::count() const {
    auto live = [](const auto& list) {
        return std::count_if(list.begin(), list.end(), [](const auto& t) { return !t->dead; });
    };
    return static_cast<std::size_t>(live(timers_) + live(added_));
}

void Scheduler::tick(double dt, double scale) {
    ticking_ = true;
    // A snapshot: callbacks may add and end timers, their own included.
    const auto timers = timers_;
    for (const auto& timer : timers) {
        // An earlier callback in this same tick may have ended the timer, and the snapshot still
        // holds it.
        if (timer->dead) {
            continue;
        }
        std::shared_ptr<Node> owner;
        if (timer->hasOwner) {
            owner = timer->owner.lock();
            if (!owner) {
                timer->dead = true;
                continue;
            }
            // Neither counter grows while the owner rests, so the timer resumes with the time it
            // had left.
            if (!owner->running()) {
                continue;
            }
        }
        const double step = timer->scaled ? dt * scale : dt;
        timer->elapsed += step;
        timer->sinceLast += step;
        if (timer->elapsed + kTimeEpsilon < timer->due) {
            continue;
        }
        // Keeps the remainder: at 48 frames a second a 0.05 s timer fires on the third frame at
        // 0.0625, and the 0.0125 left over makes the next call come after two frames.
        timer->elapsed -= timer->due;
        timer->due = timer->interval;
        // At most one call a frame: what is left over beyond a whole interval is dropped, not owed.
        if (timer->interval <= 0) {
            timer->elapsed = 0;
        } else if (timer->elapsed >= timer->interval) {
            // With an interval of 0.01 and a first step of 0.025, 0.015 is left here and becomes
            // 0.005.
            timer->elapsed = std::fmod(timer->elapsed, timer->interval);
        }
        const double since = timer->sinceLast;
        timer->sinceLast = 0;
        // Marked before the call, so scheduled() is already false inside the last callback.
        if (timer->repeat != TimerOptions::kForever && ++timer->calls >= timer->repeat) {
            timer->dead = true;
        }
        auto fn = timer->fn;
        errors_.guard("timer", [&] { fn(since); });
    }
    ticking_ = false;
    std::erase_if(timers_, [](const auto& t) { return t->dead; });
    for (auto& timer : added_) {
        // A timer made and ended within the same tick never reaches the main list.
        if (!timer->dead) {
            timers_.push_back(std::move(timer));
        }
    }
    added_.clear();
}

} // namespace dl
