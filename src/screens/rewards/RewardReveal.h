#pragma once
// The celebration a reward window plays on its reveal panel: the picture flies up, swells and settles, the
// panel shakes, a burst and a halo play with a sound, and Continue fades in and wakes at the burst's end
// event. It grants nothing; the window sets the name and picture before `play` and decides what Continue
// does.
#include "platform/Geometry.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace dl {

class Armature;
class Engine;
class Node;
class Shake;
class TimerRegistry;

class RewardReveal {
public:
    struct Nodes {
        std::shared_ptr<Node> panel, head, name, hint, picture, button;
        /// Texts faded in with the name at the burst.
        std::vector<std::shared_ptr<Node>> extras;
    };
    struct Placement {
        Vec2 centre{568, 320}; ///< of the burst and the halo, in panel space
        Vec2 target{568, 320}; ///< where the picture flies to
    };

    RewardReveal(Engine& engine, TimerRegistry& timers) : engine_(engine), timers_(timers) {}

    /// Makes the halo and the burst, hidden, under the panel. Run once per window object.
    void create(Nodes nodes, Placement placement, std::function<void(const std::string&)> playSound);
    /// Starts one reveal; the panel is already visible. `atBurstEnd` runs when Continue begins to fade in.
    void play(std::function<void()> atBurstEnd = {});
    /// True from the burst's end until the next `play`: the Continue button may answer.
    bool finished() const { return finished_; }

    static constexpr const char* kBurstEnd = "js_qpsg-end";

private:
    Engine& engine_;
    TimerRegistry& timers_;
    Nodes nodes_;
    Placement placement_;
    std::function<void(const std::string&)> playSound_;
    std::shared_ptr<Armature> halo_, burst_;
    std::shared_ptr<Shake> shake_;
    std::function<void()> atBurstEnd_;
    bool finished_ = false;

    void burstStep();
    void burstEnded();
};

} // namespace dl
