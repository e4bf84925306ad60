/*
 * Runs an oil barrel from its first hit to its explosion and possible return, and the fire patches
 * it can leave. Hurt lowers the blood and calls Death at zero; a final death blasts on the
 * "remove" frame, a respawning one on a 0.3 delay. When the explosion animation completes,
 * explosionEnded fades the barrel out and either destroys it or waits for the next delay before
 * comeBack. Each FirePatchEntity runs on two timers of its own and reports through a callback when
 * it has burnt out.
 */
#include "battle/item/OilBarrel.h"
#include "battle/BattleArt.h"

#include "engine/Engine.h"
#include "engine/armature/Armature.h"
#include "engine/scene/Sprite.h"
#include "platform/Log.h"

#include <cmath>

namespace dl {

// With keepParts true, as comeBack calls it, only the state is renewed: the fire points, the
// explosion's callback and the outline from the first call stay in use, so no second outline is
// added.
void OilBarrel::applyRecord(bool keepParts) {
    SceneItem::applyRecord(keepParts);
    bfire_ = false;
    bend_ = false;
    if (keepParts)
        return;
    firePoints_.clear();
    if (auto* explosion = partAs<Armature>("Animation_Explode")) {
        // A weak handle, so that the callback neither keeps the barrel alive nor reaches one
        // already gone.
        std::weak_ptr<BattleEntity> weak = handle();
        explosion->animation().setMovementEventCallFunc(
            [weak](Armature&, MovementEvent type, const std::string&) {
                auto self = std::static_pointer_cast<OilBarrel>(weak.lock());
                if (self && type == MovementEvent::Complete)
                    self->explosionEnded();
            });
        explosion->setVisible(false);
    }
    // The glow outline shown while the crosshair rests on the barrel.
    if (auto* picture = partAs<Sprite>("Sprite_OilBarrel")) {
        auto glow = std::make_shared<Sprite>();
        if (picture->texture())
            glow->setFrame(picture->texture(), picture->frame());
        glow->setScale(picture->scaleX(), picture->scaleY());
        glow->setPosition(picture->position());
        glow->setColor({255, 255, 0});
        glow->setVisible(false);
        armature()->addChild(glow, 9);
        outline_ = glow;
    }
}

// Each return uses up one delay from the front. With {5, 8} the barrel comes back after 5, then
// after 8, and its third death is final. A null entry or an empty list leaves it with one life.
void OilBarrel::Resurrection(const PlacedObject* entry) {
    if (!entry || entry->time.empty())
        return;
    const auto& delays = entry->time;
    respawns_ = true;
    delays_.assign(delays.begin(), delays.end());
}

bool OilBarrel::outlineShown() const {
    return outline_ && outline_->visible();
}

// Besides answering, this switches the glow on or off, so it also has to be asked when the
// crosshair moves away. A stopped barrel answers false without touching the glow, which Death has
// hidden.
bool OilBarrel::is_inBody(Point local) {
    if (instop)
        return false;
    const bool inside = SceneItem::is_inBody(local);
    if (outline_)
        outline_->setVisible(inside);
    return inside;
}

// The blood check keeps a dead barrel from dying twice, for instance when blasts overlap. Direct
// hits are raised by the damage boost (harm 20 with a boost of 0.5 takes 30), blasts are not.
// bfire_ is set even by a hit the barrel survives, so its later explosion still leaves fire.
void OilBarrel::Hurt(const HurtCall& hurt) {
    if (binvincible || blood() <= 0)
        return;
    const HurtWeapon& w = hurt.weapon;
    if (!w.isBlast()) {
        setBlood(blood() - (w.harm * (host_.damageBoost() + 1)));
        if (w.isExplosive())
            bfire_ = true;
        else if (hurt.point)
            if (auto* picture = part("Sprite_OilBarrel")) {
                const double k = scale();
                const Vec2 pp = picture->position();
                const Size size = picture->contentSize();
                // Turns the hit point into the picture's own coordinates, counted from its corner.
                // With the hit at x 115, the barrel at 100, scale 0.5, the picture at 10 and a
                // width of 80: 15 / 0.5 - 10 + 40 = 60.
                host_.impactEffect({(hurt.point->x - position().x) / k - pp.x + size.width / 2,
                                    (hurt.point->y - position().y) / k - pp.y + size.height / 2},
                                   *picture, 0.5);
            }
        if (!w.fightSoundAt(1).empty())
            playSound("sounds/" + w.fightSoundAt(1));
        playSound("sounds/Shield_hurt.mp3");
    } else {
        setBlood(blood() - (w.harm));
        if (!w.id)
            bfire_ = true;
    }
    if (blood() <= 0) {
        playSound("sounds/FightBoom1.mp3");
        Death(true);
    }
}

// Decides whether this death is final before anything plays, since explosionEnded reads
// finalDeath_ later. It also guarantees a delay in the queue whenever the death is not final.
void OilBarrel::Death(bool) {
    if (respawns_ && delays_.empty())
        respawns_ = false;
    finalDeath_ = !respawns_;
    if (respawns_) {
        // Created at the first respawning death and reused for the later ones.
        if (!respawnTimer_)
            respawnTimer_ = &newTimer();
        explode();
        std::weak_ptr<BattleEntity> weak = handle();
        armature()->runAction(act::sequence(act::delay(0.3), act::call([weak] {
                                                if (auto self =
                                                        std::static_pointer_cast<OilBarrel>(weak.lock()))
                                                    self->blast();
                                            })));
    } else {
        playDeath();
    }
    for (const char* name : {"Sprite_Shadow"})
        if (auto* node = part(name))
            node->setVisible(false);
    if (outline_)
        outline_->setVisible(false);
    setBlood(0);
    instop = true;
}

// bend_ records that the explosion has really begun; without it explosionEnded ignores the
// animation's Complete event.
void OilBarrel::explode() {
    bend_ = true;
    if (auto* explosion = partAs<Armature>("Animation_Explode")) {
        explosion->setVisible(true);
        playIfDrawn(*explosion, "yt_1");
    }
    if (auto* picture = part("Sprite_OilBarrel"))
        picture->setVisible(false);
}

void OilBarrel::FrameEvent(const std::string& name) {
    if (name == "remove") {
        explode();
        blast();
        return;
    }
    SceneItem::FrameEvent(name);
}

// The area follows the barrel's scale: a width of 200 at scale 0.5 covers 100. The lambda borrows
// weapon by reference, so it must not be kept beyond the checkArea call.
void OilBarrel::blast() {
    if (!record_->Attack)
        return; // a barrel without blast values only shows its explosion
    const double k = scale();
    const HurtWeapon weapon = HurtWeapon::barrelBlast(record_->Attack->damage);
    host_.checkArea(position(), record_->Attack->w * k, record_->Attack->h * k,
                    [&weapon](FieldEntity& entity) {
                        HurtCall hurt;
                        hurt.weapon = weapon;
                        entity.Hurt(hurt);
                    });
}

void OilBarrel::explosionEnded() {
    if (!bend_)
        return;
    std::weak_ptr<BattleEntity> weak = handle();
    armature()->runAction(act::sequence(act::fadeOut(1), act::call([weak] {
                                            auto self = std::static_pointer_cast<OilBarrel>(weak.lock());
                                            if (!self)
                                                return;
                                            if (self->finalDeath_) {
                                                self->host().destroyEntity(*self);
                                                return;
                                            }
                                            self->armature()->setVisible(false);
                                            // The queue cannot be empty here, because Death makes
                                            // a death final once no delay is left.
                                            const double delay = self->delays_.front();
                                            self->delays_.pop_front();
                                            self->respawnTimer_->start(delay, [weak](double) {
                                                if (auto barrel =
                                                        std::static_pointer_cast<OilBarrel>(weak.lock()))
                                                    barrel->comeBack();
                                            });
                                        })));
    // The fire starts while the barrel is still fading. Without fire points no patch is made, but
    // the blast is still counted.
    if (bfire_) {
        if (firePoints_.empty())
            logInfo("没有起火点 (oil barrel {})", record_->id);
        for (const auto& patch : firePoints_)
            host_.makeFirePatch(patch.p, patch.scale);
        host_.addBarrelBlastCount();
    }
}

// Stops the timer on its first tick, so one delay gives one return. Until the fade-in ends instop
// stays true and is_inBody finds no hit; then the shadow returns and applyRecord(true) clears the
// fire and explosion flags for the next life.
void OilBarrel::comeBack() {
    respawnTimer_->stop();
    auto body = armature();
    body->setVisible(true);
    if (auto* picture = part("Sprite_OilBarrel"))
        picture->setVisible(true);
    if (auto* explosion = part("Animation_Explode"))
        explosion->setVisible(false);
    if (outline_)
        outline_->setVisible(false);
    if (auto* shadow = part("Sprite_Shadow"))
        shadow->setVisible(false);
    instop = true;
    std::weak_ptr<BattleEntity> weak = handle();
    body->runAction(act::sequence(act::fadeIn(1), act::call([weak] {
                                      auto self = std::static_pointer_cast<OilBarrel>(weak.lock());
                                      if (!self)
                                          return;
                                      if (auto* shadow = self->part("Sprite_Shadow"))
                                          shadow->setVisible(true);
                                      self->applyRecord(true);
                                      self->instop = false;
                                  })));
}

void OilBarrel::leave() {
    if (respawnTimer_)
        respawnTimer_->stop();
    SceneItem::leave();
}

// Depth follows height on the screen: y 300 at scale 1 gives 1024 - 300 + 25 = 749, and a lower
// patch is drawn in front of a higher one. The timer callbacks hold a bare this, so they check the
// alive_ token first.
FirePatchEntity::FirePatchEntity(EntityHost& host, TimerRegistry& timers, Node& layer, double lifetime,
                                 Point at, std::optional<double> scale,
                                 std::function<void(FirePatchEntity&)> burntOut)
    : host_(host), at_(at), scale_(scale.value_or(1)), lifetime_(lifetime), burntOut_(std::move(burntOut)) {
    armature_ = makeArmature(host.engine(), "xh_zhunxing");
    layer.addChild(armature_);
    playIfDrawn(*armature_, "yt_2");
    armature_->setPosition(static_cast<float>(at.x), static_cast<float>(at.y));
    armature_->setScale(static_cast<float>(scale_));
    armature_->setLocalZ(static_cast<int>(std::floor(1024 - at.y + 25 * scale_)));
    burnTimer_ = std::make_unique<Timer>(host.engine().scheduler(), timers);
    lifeTimer_ = std::make_unique<Timer>(host.engine().scheduler(), timers);
    std::weak_ptr<bool> alive = alive_;
    burnTimer_->start(0.3, [this, alive](double) {
        if (alive.lock())
            update();
    });
    lifeTimer_->start(1, [this, alive](double) {
        if (alive.lock())
            updateLife();
    });
}

FirePatchEntity::~FirePatchEntity() {
    burntOut_ = nullptr;
    burnTimer_.reset();
    lifeTimer_.reset();
    if (armature_)
        armature_->removeFromParent();
}

// Reaches 50 by 30 times the scale, so 100 by 60 at scale 2, and sets alight only what can catch
// fire.
void FirePatchEntity::update() {
    if (instop_)
        return;
    host_.checkArea(at_, 50 * scale_, 30 * scale_, [](FieldEntity& entity) {
        if (entity.canCatchFire())
            entity.OpenDebuff();
    });
}

// Each tick takes off 1, so a lifetime of 3 ends on the third tick. Ticks during a pause do not
// count.
void FirePatchEntity::updateLife() {
    if (instop_)
        return;
    lifetime_ -= 1;
    if (lifetime_ == 0)
        stop();
}

void FirePatchEntity::stop() {
    armature_->animation().pause();
    instop_ = true;
    burnTimer_->stop();
    lifeTimer_->stop();
    // The callback is copied and called last because it may destroy this patch, and the destructor
    // clears burntOut_.
    if (auto burntOut = burntOut_)
        burntOut(*this);
}

// The timers keep running; instop_ turns their ticks into no-ops until resume().
void FirePatchEntity::pause() {
    instop_ = true;
    armature_->animation().pause();
}

void FirePatchEntity::resume() {
    instop_ = false;
    armature_->animation().resume();
}

} // namespace dl
