#pragma once
// One ring target of a boss's ring phase: it appears on the boss, then closes at its own speed and calls back
// when it runs out, unless it is shot first. A stopped ring is gone; stopping it again does nothing.
#include "data/Types.h"
#include "engine/scene/Node.h"

#include <functional>
#include <memory>

namespace dl {

class Armature;
class Engine;
class Node;

class RingTarget {
public:
    RingTarget(Engine& engine, Armature& boss, double speed, std::function<void()> ranOut);
    ~RingTarget();
    RingTarget(const RingTarget&) = delete;
    RingTarget& operator=(const RingTarget&) = delete;

    void place(Point centre, double size, double scale);
    /// Whether a point in the boss's own space lies on the ring, `margin` units added to its radius.
    bool covers(Point local, double margin = 0) const;
    bool killed() const { return killed_; }
    void stop();
    void pause();
    void resume();
    /// The ring's frame events (its appearing and its countdown ending).
    void frameEvent(const std::string& name);

private:
    Vec2 bossOrigin_; // where the boss's feet lie among its children
    std::shared_ptr<Armature> armature_;
    std::function<void()> ranOut_;
    double speed_ = 1;
    Point centre_;
    double size_ = 0, scale_ = 0;
    bool placed_ = false;
    bool killed_ = false;
};

} // namespace dl
