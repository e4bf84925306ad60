#pragma once
// Named node actions (a jelly squash, blinks, pops) and a mover that flies a node between two points and
// back.
#include "engine/action/Actions.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace dl {

namespace effectAction_config {

constexpr std::string_view JELLY = "jelly", JELLY2 = "jelly2", BLINK = "blink", EXPOUTL = "expOutL",
                           EXPOUTR = "expOutR", POP = "pop";
/// A fresh action of that name; null (and a line printed) for a name it does not know.
ActionPtr get_acction(std::string_view name);
/// Sets the node's scale to `from` and gives the scale to `to` over `duration`, then `done`.
ActionPtr Scale1to1(Node* node, float from, float to, double duration, std::function<void()> done = {});

} // namespace effectAction_config

/// Flies a node from one point to another (with a back-out ease) and back, then calls `done`.
class FlyDispManager {
public:
    static std::optional<FlyDispManager> createline(const std::shared_ptr<Node>& node, Vec2 from, Vec2 to,
                                                    double duration, std::optional<double> delay = {},
                                                    std::function<void()> done = {});
    void start();
    /// Back from `to` to `from`, easing out.
    void out();
    /// The fly-in run backwards, after the delay.
    void reverse();

    static constexpr int kTag = 1;

private:
    ActionPtr finish() const;

    std::weak_ptr<Node> disp_;
    Vec2 from_{0, 0}, to_{0, 0};
    double duration_ = 0;
    std::optional<double> DelayTime;
    std::function<void()> callfun;
};

} // namespace dl
