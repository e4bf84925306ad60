#pragma once
// Shakes and recoil kicks of the map layers, kept as offsets on top of where dragging and zooming put
// them. Each frame a layer moves by the change of its total offset, so overlapping jolts, or a jolt during
// a zoom, never bring back a stale position. clear() takes every offset back out at once.
#include "core/Timer.h"
#include "platform/Geometry.h"

#include <functional>
#include <memory>
#include <vector>

namespace dl {

class Node;

class LayerJolts {
public:
    LayerJolts(Scheduler& scheduler, TimerRegistry& timers);

    void setLayers(std::vector<std::shared_ptr<Node>> layers) { layers_ = std::move(layers); }
    /// While this holds (a zoom moves the layers) new jolts are let go: they would fight the zoom.
    void setHeld(std::function<bool()> held) { held_ = std::move(held); }

    /// A damped shake: amplitudes, frames between flips, damping a flip in percent, frames in all.
    void shake(Vec2 offset, int frequency, double attenuation, int duration);
    /// A recoil kick of strength k: 5k px down in 0.01 s, back in 0.06k s (scheduled time).
    void kick(double k);
    /// Ends every jolt and takes its offset back out of the layers.
    void clear();
    bool idle() const { return shakes_.empty() && kicks_.empty(); }
    /// The offset applied now.
    Vec2 applied() const { return applied_; }

private:
    struct ShakeState {
        double dx, dy;
        int frequency;
        double attenuation;
        int duration;
        int frame = 0;
        bool done = false;
    };
    struct Kick {
        double k;
        double t = 0;
    };
    void update(double dt);
    void apply(Vec2 offset);

    std::vector<std::shared_ptr<Node>> layers_;
    std::function<bool()> held_;
    std::vector<ShakeState> shakes_;
    std::vector<Kick> kicks_;
    Vec2 applied_{0, 0};
    Timer timer_;
};

} // namespace dl
