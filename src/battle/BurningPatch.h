#pragma once
// A burning patch on the map, left by an exploding oil barrel: it hurts what stands in it at intervals and
// goes out after its lifetime. The controller keeps the live ones to pause, resume and clear them.
#include "data/Types.h"

#include <functional>
#include <memory>

namespace dl {

class BattleEntity;
class Node;

class BurningPatch {
public:
    virtual ~BurningPatch() = default;
    /// Starts burning at a map point for `lifetime` seconds under `parent`; `removal` when it goes out.
    virtual void start(std::shared_ptr<Node> parent, double lifetime, Point at, double scale,
                       std::function<void()> removal) = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual void destroy() = 0;
    /// The box it burns, about its point: half sizes before scale.
    virtual Point myPoint() const = 0;
    virtual double fireW() const = 0;
    virtual double fireH() const = 0;
    virtual double scale() const = 0;
    /// Sets an entity in the box burning.
    virtual void hurtfun(BattleEntity& entity) = 0;
};

} // namespace dl
