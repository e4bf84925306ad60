#include "battle/BattleEntity.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace dl {

BattleEntity::~BattleEntity() = default;

void BattleEntity::onEnterWorld() {
    inWorld_ = true;
}

void BattleEntity::onLeaveWorld() {
    inWorld_ = false;
    if (node_)
        node_->removeFromParent();
}

void BattleEntity::destroy() {
    if (destroyed_)
        return;
    destroyed_ = true;
    // Keep this object alive to the end even when leaving the world drops the last outside reference.
    auto keep = shared_from_this();
    if (inWorld_)
        onLeaveWorld();
    onDestroy();
    node_.reset();
}

void BattleEntity::setPosition(Point p) {
    position_ = p;
    if (node_)
        node_->setPosition(static_cast<float>(p.x), static_cast<float>(p.y));
}

int drawOrderAt(double y) {
    return static_cast<int>(std::floor(1024 - y));
}

} // namespace dl
