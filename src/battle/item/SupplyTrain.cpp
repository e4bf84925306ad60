/*
 * Drives a head armature with a row of cars along a horizontal track and lets intact cars set down
 * monsters around the stop point. enter must come first, since it builds the head that
 * setTrainTrack places and applyRecord hangs the cars on; the track must be set before the timer
 * started there first fires. From then on update moves the train until its tail has passed the
 * end, and the entity is destroyed. boxlist_ and bloodlist_ run in parallel, one entry a car, and
 * the 1-based bloodindex_ names the car that the last successful hit test found, which Hurt then
 * damages.
 */
#include "battle/BattleArt.h"
#include "battle/item/Supplies.h"
#include "battle/item/SupplyHandle.h"

#include "data/StageTables.h"
#include "engine/Engine.h"
#include "engine/armature/Armature.h"
#include "engine/scene/Sprite.h"
#include "platform/Log.h"
#include "platform/Random.h"

#include <cmath>

namespace dl {

// ---- The supply train ----

void SupplyTrain::enter() {
    const std::string name =
        properties().animation.empty() ? std::string("dorvanex_train") : properties().animation;
    auto body = makeArmature(host_.engine(), name);
    body->animation().setSpeedScale(0.8);
    setArmature(body);
    playIfDrawn(*body, "head");
    body->setGlobalZ(1.28f);
    timer_ = &newTimer();
    instop = false;
}

// Both lists are emptied together, because one index is used for a car and its blood.
void SupplyTrain::leave() {
    for (auto& car : boxlist_)
        car->removeFromParent();
    boxlist_.clear();
    bloodlist_.clear();
}

void SupplyTrain::setTrainTrack(const TrainTrack& track) {
    start_ = track.BorthPoint;
    stop_ = track.StopPoint;
    end_ = track.EndPoint;
    trainScale_ = track.scale;
    // The map position stays at the stop point while the armature begins at the track's start.
    // update moves just the armature, so hit tests measure from the armature's own position.
    setMapPosition(stop_);
    armature()->setPosition(toVec2(start_));
    armature()->setScale(static_cast<float>(trainScale_));
}

double SupplyTrain::bodyX() const {
    return armature() ? armature()->position().x : 0;
}

void SupplyTrain::applyRecord(bool) {
    setBlood(record_->blood);
    binvincible = record_->monsterType > 0;
    const int cars = record_->num.value_or(0);
    const std::string name = armature()->data().name;
    for (int i = 1; i <= cars; ++i) {
        auto car = makeArmature(host_.engine(), name);
        playIfDrawn(*car, "box_" + std::to_string(host_.random().range(1, 3)));
        // Cars sit at x 0, -80, -160 and so on in the head's units; as its children they move and
        // scale with it.
        car->setPosition(static_cast<float>((i - 1) * -80), 0);
        armature()->addChild(car);
        boxlist_.push_back(car);
        bloodlist_.push_back(record_->blood);
    }
    std::weak_ptr<BattleEntity> weak = handle();
    // The callback holds a weak handle, so a call that comes after the train is gone does nothing.
    timer_->start(0, [weak](double) {
        if (auto self = lockAs<SupplyTrain>(weak))
            self->update();
    });
    playSound("sounds/train_move.mp3");
}

void SupplyTrain::update() {
    if (instop)
        return;
    auto body = armature();
    const double step = record_->Speed * speedX_;
    const double x = body->position().x + step;
    body->setPosition(static_cast<float>(x), static_cast<float>(start_.y));
    const int cars = static_cast<int>(boxlist_.size());
    // Unloading begins one scaled car length before the stop. With trainScale_ 0.5 it starts once
    // x is above stop_.x - 40, and a car is due after each 40 units travelled.
    if (x + 80 * trainScale_ > stop_.x && boxindex_ <= cars) {
        count_ += step;
        if (count_ >= 80 * trainScale_) {
            count_ = 0;
            // A broken car brings no monsters, yet boxindex_ still moves on so that the next car
            // gets its turn.
            if (bloodlist_[static_cast<std::size_t>(boxindex_ - 1)] > 0)
                for (int id : record_->deathRrewardMonsters) {
                    SpawnPointEntry entry;
                    entry.high = 40;
                    const Point p{stop_.x + static_cast<double>(host_.random().range(-40, 40)), stop_.y - 10};
                    entry.borth_info = {trainScale_ * 0.3, {p, p}};
                    host_.createMonster(id, 3, &entry);
                }
            ++boxindex_;
        }
    }
    // The tail is reckoned with unscaled cars: three of them need x to be more than 240 past
    // end_.x.
    if (x - 80 * cars > end_.x)
        host_.destroyEntity(*this);
}

// Finds the car under a point in the head's units and makes it the current one for Hurt. A car
// covers the 80 units to the left of its position, edges included, so x = -80 fits both car 1 and
// car 2, and the later one wins.
bool SupplyTrain::carUnder(Point local) {
    bool any = false;
    for (std::size_t i = 0; i < boxlist_.size(); ++i) {
        const Vec2 c = boxlist_[i]->position();
        if (local.x >= c.x - 80 && local.x <= c.x && local.y >= c.y && local.y <= c.y + 55) {
            any = true;
            bloodindex_ = static_cast<int>(i) + 1;
            setBlood(bloodlist_[i]);
        }
    }
    return any;
}

bool SupplyTrain::isBeShoot(Point p) {
    auto body = armature();
    const double k = std::abs(body->scaleX());
    // A head scaled to nothing can't be hit, and the division below would have no meaning.
    if (k == 0)
        return false;
    return carUnder({(p.x - body->position().x) / k, (p.y - body->position().y) / k});
}

void SupplyTrain::Hurt(const HurtCall& hurt) {
    if (bloodlist_.empty())
        return;
    // Worked out anew at each use, because isBeShoot in the blast branch can change bloodindex_.
    auto index = [&] { return static_cast<std::size_t>(bloodindex_ - 1); };
    const int prev = bloodlist_[index()] <= 0 ? bloodindex_ : 0; // a broken car found before this hurt
    if (binvincible)
        return;
    const HurtWeapon& w = hurt.weapon;
    auto body = armature();
    const double k = std::abs(body->scaleX());
    bool tank = false;
    if (hurt.point) {
        if (w.shuting_bullets && *w.shuting_bullets != 0) {
            bloodlist_[index()] -= w.harm;
            host_.impactEffect(
                {(hurt.point->x - body->position().x) / k, (hurt.point->y - body->position().y) / k}, *body,
                0.2);
        }
        playSound("sounds/Shield_hurt.mp3");
    } else if (hurt.areaPoint && w.isExplosive() && isBeShoot(*hurt.areaPoint)) {
        const Point local{(hurt.areaPoint->x - body->position().x) / k,
                          (hurt.areaPoint->y - body->position().y) / k};
        tank = w.name == "TANK1" || w.name == "TANK2";
        if (tank) {
            for (auto& b : bloodlist_)
                b = 0;
            host_.impactEffect(local, *body, 1);
        } else {
            bloodlist_[index()] -= 3 * w.harm;
            host_.impactEffect(local, *body, 0.5);
        }
        if (!w.fightSoundAt(3).empty())
            playSound("sounds/" + w.fightSoundAt(3));
    } else {
        return;
    }
    const int cars = static_cast<int>(boxlist_.size());
    if (tank) {
        // prev leaves out the car that was already broken before this hit, so its movement isn't
        // started again.
        for (int i = 1; i <= cars; ++i)
            if (bloodlist_[static_cast<std::size_t>(i - 1)] <= 0 && prev != i)
                playIfDrawn(*boxlist_[static_cast<std::size_t>(i - 1)], "bad");
        // bloodlist_ wasn't empty, so there is at least one car to divide by; four cars leave a
        // factor of 0.25.
        speedX_ = 1.0 / cars;
    } else if (bloodlist_[index()] <= 0) {
        playIfDrawn(*boxlist_[index()], "bad");
        playSound("sounds/FightBoom1.mp3");
        speedX_ = slowedTrainSpeed(speedX_, cars);
    }
    // The entity's own blood mirrors that of the current car.
    setBlood(bloodlist_[index()]);
}

void SupplyTrain::pause() {
    instop = true;
    armature()->animation().pause();
    armature()->pauseActions();
}

void SupplyTrain::Continue() {
    instop = false;
    armature()->animation().resume();
    armature()->resumeActions();
}

} // namespace dl
