#pragma once
// A damped shake: moves a node back and forth about where it stood at the start, flipping and damping the
// offset every `frequency` frames, until the offset is 1 point or less on both axes or the frames run out.
// Then it calls its completion and puts the node back. A running shake keeps itself alive; a shake whose node
// is gone ends at once, reports it and still calls its completion.
#include "core/Timer.h"
#include "platform/Geometry.h"

#include <functional>
#include <memory>

namespace dl {

class Node;

class Shake : public std::enable_shared_from_this<Shake> {
public:
    struct Parameters {
        Vec2 offset;            ///< amplitudes in points
        int frequency = 1;      ///< frames between two changes of the offset
        double attenuation = 0; ///< damping per change, in percent
        int duration = 0;       ///< frames
    };

    /// A shake that has not started.
    static std::shared_ptr<Shake> shake(Scheduler& scheduler, TimerRegistry& timers, Parameters parameters,
                                        std::function<void()> done = {});

    /// Takes the node's position as base and starts the per-frame update.
    void shakeStart(const std::shared_ptr<Node>& node);
    /// Ends the shake: stops the timer, calls the completion, puts the node back.
    void shakeStop();

    bool running() const { return running_; }
    Vec2 offset() const { return Vec2{static_cast<float>(dx_), static_cast<float>(dy_)}; }
    int framesDone() const { return curFrame_; }

    Shake(Scheduler& scheduler, TimerRegistry& timers, Parameters parameters, std::function<void()> done);

private:
    void update();

    double dx_, dy_; ///< the offset, in doubles: the stop test compares it with 1
    int frequency_;
    double attenuation_;
    int duration_;
    int curFrame_ = 0;
    Vec2 base_;
    std::weak_ptr<Node> target_;
    std::function<void()> done_;
    bool running_ = false;
    std::unique_ptr<Timer> timer_;
    Scheduler& scheduler_;
    TimerRegistry& timers_;
};

} // namespace dl
