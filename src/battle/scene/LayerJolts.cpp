/*
 * Sums the running shakes and kicks into one offset a frame and moves the layers by how much that
 * sum changed. shake() and kick() queue a jolt and wake the shared timer if it is idle; update()
 * advances the queues, drops what has finished and stops the timer once nothing is left to take
 * back. clear() ends this early by applying a zero offset.
 */
#include "battle/scene/LayerJolts.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace dl {

LayerJolts::LayerJolts(Scheduler& scheduler, TimerRegistry& timers) : timer_(scheduler, timers) {
}

void LayerJolts::shake(Vec2 offset, int frequency, double attenuation, int duration) {
    if (held_ && held_())
        return;
    shakes_.push_back({offset.x, offset.y, frequency, attenuation, duration});
    if (timer_.isIdle())
        timer_.start(0, [this](double dt) { update(dt); });
    // A step of zero time shows the shake at once. Frame 0 already flips, so 10 px with 20 percent
    // damping starts at -8 and swings to 6.4 at the next flip.
    update(0);
}

void LayerJolts::kick(double k) {
    if (held_ && held_())
        return;
    kicks_.push_back({std::min(k, 3.0)});
    if (timer_.isIdle())
        timer_.start(0, [this](double dt) { update(dt); });
}

void LayerJolts::clear() {
    shakes_.clear();
    kicks_.clear();
    apply({0, 0});
    timer_.stop();
}

void LayerJolts::update(double dt) {
    Vec2 total{0, 0};
    for (auto& s : shakes_) {
        // The zero test on the frequency must stay ahead of the modulo below, which divides by it.
        if (s.frequency == 0 || s.attenuation == 0 || (std::abs(s.dx) <= 1 && std::abs(s.dy) <= 1) ||
            s.frame >= s.duration) {
            s.done = true;
            continue;
        }
        if (s.frame % s.frequency == 0) {
            s.dx = -s.dx * (1 - s.attenuation / 100);
            s.dy = -s.dy * (1 - s.attenuation / 100);
        }
        ++s.frame;
        total += Vec2{static_cast<float>(s.dx), static_cast<float>(s.dy)};
    }
    for (auto& kick : kicks_) {
        kick.t += dt;
        const double down = 0.01, back = 0.06 * kick.k, depth = 5 * kick.k;
        double y = 0;
        if (kick.t < down)
            y = -depth * kick.t / down;
        else if (kick.t < down + back)
            y = -depth * (1 - (kick.t - down) / back);
        else
            kick.t = -1; // done
        total.y += static_cast<float>(y);
    }
    std::erase_if(shakes_, [](const ShakeState& s) { return s.done; });
    std::erase_if(kicks_, [](const Kick& k) { return k.t < 0; });
    apply(total);
    if (idle() && applied_ == Vec2{0, 0})
        timer_.stop();
}

void LayerJolts::apply(Vec2 offset) {
    const Vec2 change = offset - applied_;
    applied_ = offset;
    if (change == Vec2{0, 0})
        return;
    for (auto& layer : layers_)
        if (layer)
            layer->setPosition(layer->position() + change);
}

} // namespace dl
