/*
 * Flies a thrown object or a rocket at the player and lets it be shot down on the way. enter
 * builds the armatures and must run before setInfo, which starts the flight as a sequence of
 * actions from the current position. The sequence ends in Attack, which hurts the player, while a
 * shot reaches Hurt; both lead to Death, which fades the projectile and destroys it. Meanwhile
 * update copies the drawn position back to the map and sets the draw order.
 */
#include "battle/monster/Projectile.h"
#include "battle/BattleArt.h"

#include "core/Audio.h"
#include "engine/action/Actions.h"
#include "engine/armature/Armature.h"

#include <algorithm>
#include <cmath>

namespace dl {

namespace {

constexpr double kMapHeight = 1024;
constexpr double kRadius = 40; // a projectile is hit within this many map units of its centre

} // namespace

void Projectile::setThrower(std::weak_ptr<BattleEntity> thrower) {
    // The thrower may already be gone; the projectile's own x then stands in for it, which sends a
    // rocket to the right.
    auto monster = thrower.lock();
    setInfo(monster ? monster->position().x : position().x);
}

// The registry destroys an entity before it lets it go.
Projectile::~Projectile() = default;

void Projectile::enter() {
    autoReorder = false;
    setBlood(100); // any hit destroys a projectile: its blood is never lowered
    // Reduced to 1 or -1, because it multiplies the rocket's x scale to mirror it; a missing
    // direction counts as 1.
    direction_ = properties().direction.value_or(1) < 0 ? -1 : 1;
    const bool thrown = kind_ == Kind::Thrown;
    auto body = makeArmature(host_.engine(), thrown ? "dorvanex_monster16" : "dorvanex_monster15");
    body->setCascadesOpacity(true);
    setArmature(body);
    playIfDrawn(*body, "Walk_action");
    // Only the thrown kind has a flame, so flame_ stays null for a rocket and shared code has to
    // check it.
    if (thrown) {
        flame_ = makeArmature(host_.engine(), "dorvanex_monster16");
        body->addChild(flame_, -1);
        playIfDrawn(*flame_, "Eff_Fire");
    }
    if (host_.showProjectileTips()) {
        tip_ = makeArmature(host_.engine(), "xh_zhunxing");
        if (thrown)
            tip_->setScale(1.2f);
        body->addChild(tip_, 100);
        playIfDrawn(*tip_, "zhunxing_2");
    }
    timer_ = &newTimer();
}

void Projectile::leave() {
    flame_.reset();
    tip_.reset();
}

void Projectile::setInfo(double throwerX) {
    auto body = armature();
    const Point start = position();
    std::weak_ptr<BattleEntity> weak = handle();
    // Each callback locks a weak handle, so an action or timer call that outlives the projectile
    // does nothing.
    auto arrive = act::call([weak] {
        if (auto self = std::static_pointer_cast<Projectile>(weak.lock()))
            self->Attack();
    });
    if (kind_ == Kind::Thrown) {
        body->setScale(0.1f);
        flame_->setScale(1.2f);
        // The climb ends at 4 * 1024 / 5.5, about 745. From a start height of 145 that is 600
        // units, and riseSpeed_ becomes about 600 / 2.5 / 48 = 5 for each update.
        const double top = 4 * kMapHeight / 5.5;
        riseSpeed_ = (top - start.y) / 2.5 / 48;
        auto fall = act::call([weak] {
            auto self = std::static_pointer_cast<Projectile>(weak.lock());
            if (!self)
                return;
            self->uping_ = false;
            const double y = self->armature()->position().y;
            self->riseSpeed_ = (kMapHeight / 2 - y) / 1.5 / 48;
            // The flame shrinks to a y scale of 0 during the climb and grows to -1.2 here, so it
            // points the other way on the way down.
            self->flame_->runAction(act::scaleTo(1.5, 1.2f, -1.2f));
        });
        // The x stays the same throughout: the object climbs, the fall callback switches the
        // values over, and it comes down to 612 at full scale before it strikes.
        body->runAction(act::sequence(
            act::spawn(act::moveTo(2.5, {static_cast<float>(start.x), static_cast<float>(top)}),
                       act::scaleTo(3, 0.5f)),
            fall,
            act::spawn(
                act::moveTo(1.5, {static_cast<float>(start.x), static_cast<float>(kMapHeight / 2 + 100)}),
                act::scaleTo(1.5, 1)),
            arrive));
        flame_->runAction(act::scaleTo(2.5, 1.2f, 0));
    } else {
        body->setScale(static_cast<float>(0.1 * direction_), 0.1f);
        // The rocket veers away from its thrower: started at x 450 by a thrower at 500, it ends at
        // 300. It grows from 0.1 to 3 on the way.
        const double offset = throwerX > start.x ? -150 : 150;
        body->runAction(act::sequence(act::spawn(act::moveTo(2, {static_cast<float>(start.x + offset),
                                                                 static_cast<float>(2 * kMapHeight / 6)}),
                                                 act::scaleTo(2, static_cast<float>(3 * direction_), 3)),
                                      arrive));
    }
    timer_->start(0, [weak](double) {
        if (auto self = std::static_pointer_cast<Projectile>(weak.lock()))
            self->update();
    });
}

void Projectile::update() {
    auto body = armature();
    const Vec2 drawn = body->position();
    // The actions move only the armature, and isBeShoot measures from the map position, so it has
    // to be refreshed here.
    setMapPosition({drawn.x, drawn.y});
    if (kind_ == Kind::Rocket) {
        // Lower on the screen means further in front: y 300 gives an order of 924.
        body->setLocalZ(static_cast<int>(std::floor(1024 - drawn.y + 200)));
        return;
    }
    if (instop)
        return;
    // Climbing alone would push the object back in the draw order; upHigh_ grows along with the
    // height to make up for it.
    upHigh_ = uping_ ? upHigh_ + riseSpeed_ : std::max(0.0, upHigh_ - riseSpeed_);
    body->setLocalZ(static_cast<int>(std::floor(1024 - drawn.y + 200 + upHigh_)));
}

void Projectile::Attack() {
    host_.attackHero(harm(), "playhurt2");
    Death();
}

bool Projectile::isBeShoot(Point p) {
    if (blood() <= 0)
        return false;
    const double dx = position().x - p.x, dy = position().y - p.y;
    // Squared distances are compared, which spares the root; the edge of the circle counts as a
    // hit.
    return dx * dx + dy * dy <= kRadius * kRadius;
}

// The hurt's damage isn't looked at, and one hit is enough.
void Projectile::Hurt(const HurtCall&) {
    if (kind_ == Kind::Thrown)

        playSound("sounds/deathSoundw1.mp3");
    Death();
}

// Ends both a strike and a shot. The old actions must be stopped before the fade is started: that
// cancels a pending Attack after a shot, and stopping them later would cancel the fade and the
// destruction at its end.
void Projectile::Death() {
    if (tip_) {
        tip_->animation().stop();
        tip_->removeFromParent();
        tip_.reset();
    }
    host_.clearProjectileTips();
    if (flame_) {
        flame_->stopAllActions();
        flame_->setVisible(false);
    }
    auto body = armature();
    body->stopAllActions();
    playIfDrawn(*body, "Death_action1");
    instop = true;
    dying_ = true;
    std::weak_ptr<BattleEntity> weak = handle();
    body->runAction(act::sequence(act::fadeOut(1), act::call([weak] {
                                      if (auto self = std::static_pointer_cast<FieldEntity>(weak.lock()))
                                          self->host().destroyEntity(*self);
                                  })));
}

void Projectile::pause() {
    instop = true;
    // The body and the flame each run their own actions, so both are paused; a rocket's null flame
    // is skipped.
    for (auto* node : {armature().get(), flame_.get()})
        if (node) {
            static_cast<Armature*>(node)->animation().pause();
            node->pauseActions();
        }
}

void Projectile::Continue() {
    // During the ring phase the call has no effect, so a paused projectile hangs still until
    // Continue is called outside that phase.
    if (host_.ringPhase())
        return;
    instop = false;
    for (auto* node : {armature().get(), flame_.get()})
        if (node) {
            static_cast<Armature*>(node)->animation().resume();
            node->resumeActions();
        }
}

} // namespace dl
