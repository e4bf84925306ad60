/*
 * Walks an entity towards a point and keeps the played movement in step with its state. move()
 * gives the driver a target, the driver's timer then calls update() once a frame, and each step
 * moves the owner and asks for the walk again until arrival sets it to Stand. The driver exists
 * only from onEnterWorld() on; before that move() does nothing.
 */
#include "battle/MobileArmature.h"

#include "engine/Engine.h"
#include "engine/armature/Armature.h"

#include <cmath>

namespace dl {

ArmatureDriver::ArmatureDriver(MobileArmature& owner, Scheduler& scheduler, TimerRegistry& timers)
    : owner_(&owner), timer_(scheduler, timers) {
    timer_.start(0, [this](double) { update(); });
}

ArmatureDriver::~ArmatureDriver() = default;

void ArmatureDriver::update() {
    // A stopped owner keeps its target, so it walks on from the same place once it is released.
    if (!owner_ || !target_ || owner_->getInstop())
        return;
    const Point at = owner_->position();
    if (owner_->autoReorder && owner_->node())
        owner_->node()->setLocalZ(drawOrderAt(at.y));
    const double dx = target_->x - at.x, dy = target_->y - at.y;
    const double distance = std::hypot(dx, dy);
    if (distance < kArrivalDistance) {
        stop();
        return;
    }
    // Capped at the remaining distance so that a fast owner cannot overshoot. At speed 50 a step
    // is 50 / 60, about 0.83 px. The distance is at least 5 here, so the divisions below are never
    // by zero.
    const double step = std::min(owner_->speed() / 60, distance);
    owner_->setPosition({at.x + dx / distance * step, at.y + dy / distance * step});
    // Walking again each step: a state the owner set meanwhile lasts only until here unless it is stopped.
    owner_->move(*target_);
}

void ArmatureDriver::stop() {
    target_.reset();
    moving_ = false;
    if (owner_)
        owner_->setState(EntityState::Stand);
}

void ArmatureDriver::moveTo(Point target) {
    if (owner_)
        owner_->setState(EntityState::Walk);
    moving_ = true;
    target_ = target;
}

void ArmatureDriver::destroy() {
    // Without an owner update() returns at once, so a late tick cannot reach a destroyed entity.
    owner_ = nullptr;
    timer_.stop();
}

MobileArmature::~MobileArmature() = default;

void MobileArmature::onEnterWorld() {
    BattleEntity::onEnterWorld();
    driver_ = std::make_unique<ArmatureDriver>(*this, context().engine.scheduler(), context().timers);
}

void MobileArmature::setState(EntityState state) {
    if (state == state_)
        return;
    state_ = state;
    updateAnimation();
}

void MobileArmature::move(Point target) {
    if (driver_)
        driver_->moveTo(target);
}

void MobileArmature::updateAnimation() {
    auto* armature = dynamic_cast<Armature*>(node().get());
    if (!armature)
        return;
    const auto name = std::string(movementFor(state_));
    // Standing and walking share a movement: switching between them restarts nothing.
    if (armature->animation().movementName() != name)
        armature->animation().play(name);
}

void MobileArmature::onDestroy() {
    if (driver_)
        driver_->destroy();
}

} // namespace dl
