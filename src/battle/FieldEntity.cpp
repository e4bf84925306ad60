#include "battle/FieldEntity.h"

#include "engine/Engine.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/scene/AssetCache.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "platform/Log.h"

#include <cmath>

namespace dl {

int depthOrder(double y) {
    return static_cast<int>(std::floor(1024 - y));
}

FieldEntity::FieldEntity(EntityHost& host, TimerRegistry& timers) : host_(host), timers_(timers) {
}

FieldEntity::~FieldEntity() {
    if (armature_)
        armature_->removeFromParent();
}

double FieldEntity::scale() const {
    // A mirrored armature has a negative x scale; sizes and local points use its magnitude.
    return armature_ ? std::abs(armature_->scaleX()) : 1;
}

void FieldEntity::setPosition(Point p) {
    position_ = p;
    if (armature_)
        armature_->setPosition(static_cast<float>(p.x), static_cast<float>(p.y));
}

void FieldEntity::setArmature(std::shared_ptr<Armature> armature, int z) {
    if (armature_)
        armature_->removeFromParent();
    armature_ = std::move(armature);
    if (armature_ && layer_) {
        layer_->addChild(armature_, z);
        armature_->setPosition(static_cast<float>(position_.x), static_cast<float>(position_.y));
    }
}

Timer& FieldEntity::newTimer() {
    ownTimers_.push_back(std::make_unique<Timer>(host_.engine().scheduler(), timers_));
    return *ownTimers_.back();
}

void FieldEntity::enterWorld(std::shared_ptr<Node> layer) {
    layer_ = std::move(layer);
    inWorld_ = true;
    walker_ = std::make_unique<Timer>(host_.engine().scheduler(), timers_);
    auto weak = handle();
    walker_->start(0, [weak](double) {
        if (auto self = weak.lock())
            self->step();
    });
    enter();
}

void FieldEntity::Destroy() {
    if (destroyed_)
        return;
    destroyed_ = true;
    if (inWorld_) {
        inWorld_ = false;
        leave();
    }
    walker_.reset();
    ownTimers_.clear();
    if (armature_) {
        armature_->stopAllActions();
        armature_->removeFromParent();
    }
}

void FieldEntity::moveTo(Point target) {
    target_ = target;
}

void FieldEntity::step() {
    if (!target_ || instop)
        return;
    const double dx = target_->x - position_.x, dy = target_->y - position_.y;
    const double distance = std::sqrt(dx * dx + dy * dy);
    if (distance < 5) {
        target_.reset();
        return;
    }
    const double stride = speed_ / 60;
    Point next = stride >= distance
                     ? *target_
                     : Point{position_.x + dx / distance * stride, position_.y + dy / distance * stride};
    setPosition(next);
    if (autoReorder && armature_)
        armature_->setLocalZ(depthOrder(next.y));
    walked();
}

} // namespace dl

namespace dl {

std::shared_ptr<Armature> makeArmature(Engine& engine, const std::string& name) {
    auto& cache = engine.service<ArmatureCache>();
    try {
        return cache.create(name);
    } catch (const std::exception& e) {
        logWarning("no armature yet: {}", e.what());
        if (!cache.isLoaded(name)) {
            ArmatureData empty;
            empty.name = name;
            cache.add(std::move(empty));
        }
        return cache.create(name);
    }
}

std::shared_ptr<Sprite> makeSprite(Engine& engine, const std::string& picture) {
    if (engine.assets().findPicture(picture))
        return Sprite::create(engine.assets(), picture);
    return std::make_shared<Sprite>();
}

} // namespace dl
