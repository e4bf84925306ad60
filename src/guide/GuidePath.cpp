/*
 * Builds a node's walk as one tagged action: a placement on the first point, an optional callback,
 * then a timed move for each leg, repeated as often as the element asks.
 */
#include "guide/GuidePath.h"

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"
#include "platform/Log.h"

#include <cmath>

namespace dl {

namespace {

constexpr double kDefaultSpeed = 150;
/// Marks a node's walk, so that a new element stops only the walk and leaves other actions alone.
constexpr int kPathTag = 0x6775;

} // namespace

double guidePathSpeed(const GuideElement& e) {
    if (e.speed && *e.speed > 0)
        return *e.speed;
    logDebug("[新手] 配表速度数据不正确，已使用默认速度150");
    return kDefaultSpeed;
}

void stopGuidePath(Node& node) {
    node.stopActionsByTag(kPathTag);
}

void walkGuidePath(Node& node, const GuideElement& e, bool backToStart, const std::function<void()>& onPass) {
    // Stopping comes first, so an element without points still ends the walk before it.
    stopGuidePath(node);
    if (e.points.empty())
        return;
    node.setPosition(e.points.front());
    if (e.points.size() < 2)
        return;
    const double speed = guidePathSpeed(e);
    std::vector<ActionPtr> pass;
    pass.push_back(act::place(e.points.front()));
    if (onPass)
        pass.push_back(act::call(onPass));
    for (std::size_t i = 1; i < e.points.size(); ++i) {
        const Vec2 from = e.points[i - 1], to = e.points[i];
        const double length = std::hypot(to.x - from.x, to.y - from.y);
        // A leg from (0, 0) to (300, 400) is 500 px long and takes 500 / 150 = 3.33 s at the
        // default speed.
        pass.push_back(act::moveTo(length / speed, to));
    }
    if (backToStart)
        pass.push_back(act::place(e.points.front()));
    // A missing count gives one pass; 0 or less repeats for ever.
    const int passes = static_cast<int>(e.repeatTimes.value_or(1));
    ActionPtr walk =
        passes <= 0 ? act::forever(act::sequence(pass)) : act::repeat(act::sequence(pass), passes);
    walk->setTag(kPathTag);
    node.runAction(walk);
}

} // namespace dl
