/*
 * Moves a node by a shrinking offset from its starting position, one update per frame. shakeStart
 * records the base and starts a timer whose callback owns the shake; update counts frames and
 * changes the offset; shakeStop drops the timer and with it that ownership. The node is held
 * weakly, so a shake does not keep it alive.
 */
#include "core/Shake.h"

#include "engine/scene/Node.h"
#include "platform/Log.h"

#include <cmath>

namespace dl {

std::shared_ptr<Shake> Shake::shake(Scheduler& scheduler, TimerRegistry& timers, Parameters parameters,
                                    std::function<void()> done) {
    return std::make_shared<Shake>(scheduler, timers, parameters, std::move(done));
}

Shake::Shake(Scheduler& scheduler, TimerRegistry& timers, Parameters parameters, std::function<void()> done)
    : dx_(parameters.offset.x), dy_(parameters.offset.y), frequency_(parameters.frequency),
      attenuation_(parameters.attenuation / 100), duration_(parameters.duration),
      done_(done ? std::move(done) : [] {}), scheduler_(scheduler), timers_(timers) {
}

void Shake::shakeStart(const std::shared_ptr<Node>& node) {
    running_ = true;
    target_ = node;
    base_ = node ? node->position() : Vec2{0, 0};
    if (!timer_) {
        timer_ = std::make_unique<Timer>(scheduler_, timers_);
        // The timer's callback holds the shake, so a shake nobody keeps runs to its end.
        timer_->start(0, [self = shared_from_this()](double) { self->update(); });
    }
}

void Shake::shakeStop() {
    running_ = false;
    auto keep = shared_from_this(); // dropping the timer may drop the last other owner
    if (timer_) {
        timer_->stop();
        timer_.reset();
    }
    // The completion runs while the node is still displaced; a position it sets on the node is
    // overwritten by the base below.
    done_();
    if (auto node = target_.lock())
        node->setPosition(base_);
}

void Shake::update() {
    auto node = target_.lock();
    if (!node) {
        logWarning("shake: its node is gone; the shake ends");
        shakeStop();
        return;
    }
    // Tested before the modulo below, which a frequency of 0 would break. A duration of 5 gives
    // five moves, and the sixth update stops.
    if (frequency_ == 0 || attenuation_ == 0 || (std::abs(dx_) <= 1 && std::abs(dy_) <= 1) ||
        duration_ <= 0) {
        shakeStop();
        return;
    }
    --duration_;
    ++curFrame_;
    // With a frequency of 3 the offset changes on frames 1, 4 and 7. Since frame 1 already changes
    // it, an offset of 10 damped by 20 percent first shows as -8, then 6.4.
    if ((curFrame_ - 1) % frequency_ == 0) {
        dx_ = -dx_ * (1 - attenuation_);
        dy_ = -dy_ * (1 - attenuation_);
    }
    if (running_)
        node->setPosition(base_ + offset());
}

} // namespace dl
