/*
 * Builds scale and move actions for nodes and runs flights between two points. The functions in
 * effectAction_config only return an action, which the caller has to run. FlyDispManager runs its
 * own: createline() records the flight, then start(), out() and reverse() each queue a move that
 * closes with finish(). The node is held weakly, so a flight asked for after the node is gone does
 * nothing, and its callback is not made.
 */
#include "extras/widgets/NodeEffects.h"

#include "engine/scene/Node.h"
#include "platform/Log.h"

namespace dl {

namespace effectAction_config {

ActionPtr get_acction(std::string_view name) {
    // Scales are absolute, so whatever its scale before, the node ends at 1: here 0.8, 1.3, then 1
    // within 0.2 seconds.
    if (name == JELLY)
        return act::sequence(act::scaleTo(0.1, 0.8f), act::scaleTo(0.05, 1.3f), act::scaleTo(0.05, 1));
    if (name == JELLY2)
        return act::sequence(act::scaleTo(0.1, 1.4f, 0.6f), act::scaleTo(0.05, 0.8f, 1.2f),
                             act::scaleTo(0.05, 1, 1));
    if (name == BLINK)
        return act::blink(1, 5);
    if (name == EXPOUTL || name == EXPOUTR)
        return act::ease(Ease::OutExpo, act::moveTo(1, {400, 100}));
    // The 0.001 second step takes the node to nothing almost at once, so that the growth to 1.3
    // starts from zero.
    if (name == POP)
        return act::sequence(act::scaleTo(0.001, 0), act::scaleTo(1, 1.3f), act::scaleTo(0.05, 1));
    logWarning("can't find action: {}", name);
    return nullptr;
}

ActionPtr Scale1to1(Node* node, float from, float to, double duration, std::function<void()> done) {
    if (!node)
        return nullptr;
    // Takes effect immediately, even if the returned action is never run.
    node->setScale(from);
    if (!done)
        return act::scaleTo(duration, to);
    return act::sequence(act::scaleTo(duration, to), act::call(std::move(done)));
}

} // namespace effectAction_config

std::optional<FlyDispManager> FlyDispManager::createline(const std::shared_ptr<Node>& node, Vec2 from,
                                                         Vec2 to, double duration,
                                                         std::optional<double> delay,
                                                         std::function<void()> done) {
    if (!node)
        return std::nullopt;
    // The node jumps to the starting point here, before start() is called.
    node->setPosition(from);
    FlyDispManager fly;
    fly.disp_ = node;
    fly.from_ = from;
    fly.to_ = to;
    fly.duration_ = duration;
    fly.DelayTime = delay;
    fly.callfun = std::move(done);
    return fly;
}

ActionPtr FlyDispManager::finish() const {
    // Captures the node and callback instead of this, so the manager may be moved or destroyed
    // during the flight.
    std::weak_ptr<Node> weak = disp_;
    return act::call([weak, done = callfun] {
        // Stopping the tagged actions can destroy the sequence that owns this lambda, so the
        // callback is first copied to a local. It is called after the stop, which therefore cannot
        // cut off a new flight that the callback starts.
        auto callback = done;
        if (auto n = weak.lock())
            n->stopActionsByTag(kTag);
        if (callback)
            callback();
    });
}

namespace {

void runTagged(Node& node, std::vector<ActionPtr> steps) {
    auto action = act::sequence(std::move(steps));
    // The tag goes on the whole sequence, which is what finish() stops by tag.
    action->setTag(FlyDispManager::kTag);
    node.runAction(action);
}

} // namespace

void FlyDispManager::start() {
    auto node = disp_.lock();
    if (!node)
        return;
    std::vector<ActionPtr> steps;
    // With a delay of 0.5 and a duration of 1, the callback comes after 1.5 seconds.
    if (DelayTime)
        steps.push_back(act::delay(*DelayTime));
    steps.push_back(act::ease(Ease::OutBack, act::moveTo(duration_, to_)));
    steps.push_back(finish());
    runTagged(*node, std::move(steps));
}

// Ignores DelayTime and leaves at once from wherever the node is.
void FlyDispManager::out() {
    auto node = disp_.lock();
    if (!node)
        return;
    runTagged(*node, {act::ease(Ease::OutExpo, act::moveTo(duration_, from_)), finish()});
}

void FlyDispManager::reverse() {
    auto node = disp_.lock();
    if (!node)
        return;
    std::vector<ActionPtr> steps;
    if (DelayTime) {
        logDebug("FlyDispManager:reverse1");
        steps.push_back(act::delay(*DelayTime));
    } else {
        logDebug("FlyDispManager:reverse2");
    }
    // The fly-in backwards: from the target to the start, the back-out curve mirrored.
    steps.push_back(act::ease(Ease::InBack, act::moveTo(duration_, from_)));
    steps.push_back(finish());
    runTagged(*node, std::move(steps));
}

} // namespace dl
