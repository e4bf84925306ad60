/*
 * Runs a truck along a queue of points, scales it with depth, and pays out drops when it is hurt
 * and a reward when it is destroyed. update takes the next point whenever the truck isn't moving;
 * an empty queue ends the run without a reward. Hurt lowers the blood and at zero calls Death,
 * which stops the truck before its death is played. When a "remove" event then reaches FrameEvent,
 * bfree_ decides between an explosion and a plain fade. The record must be in place before the
 * path is set and before the timer first fires, since both can read it unchecked.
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

// ---- The supply truck ----

void SupplyTruck::setTruckPath(const std::vector<Point>& path, const SupplyDepth& depth) {
    // The first point stays in the queue although the truck is put there at once, so the first leg
    // leads to where it already stands and serves to set its facing toward the second point.
    path_.assign(path.begin(), path.end());
    if (!path.empty())
        setPosition(path.front());
    line_ = SupplyLine::of(depth);
    DropZombieScope(depth.SuppliesCarDropZombie);
}

void SupplyTruck::DropZombieScope(const std::optional<std::array<Point, 2>>& range) {
    scope_ = range;
    if (!range)
        logInfo("没有设置僵尸的掉落范围，运输车不会掉落僵尸, (supply truck {})", record_->id);
}

// Compares x alone, both ends included, and expects the left point first. Without a range the
// answer is false, which makes give hold back monsters.
bool SupplyTruck::CallScope() const {
    return scope_ && (*scope_)[0].x <= position().x && position().x <= (*scope_)[1].x;
}

// Builds names such as "che1_2": the car id, or 1 when the model has none, then the movement.
// Movement 1 is the normal one and 2 is played on a hurt.
std::string SupplyTruck::carMovement(int n) const {
    const PartEntry* car = record_->model ? record_->model->find("INT_CarID") : nullptr;
    return "che" + (car ? car->value : std::string("1")) + "_" + std::to_string(n);
}

void SupplyTruck::enter() {
    SceneItem::enter();
    timer_ = &newTimer();
    std::weak_ptr<BattleEntity> weak = handle();
    timer_->start(0, [weak](double) {
        if (auto self = lockAs<SupplyTruck>(weak))
            self->update();
    });
}

void SupplyTruck::applyRecord(bool keepParts) {
    SceneItem::applyRecord(keepParts);
    std::weak_ptr<BattleEntity> weak = handle();
    if (auto* close = partAs<Armature>("Animation_Close")) {
        close->setVisible(false);
        // The explosion armature waits hidden until FrameEvent plays it; the end of its movement
        // is what removes the truck.
        close->animation().setMovementEventCallFunc(
            [weak](Armature&, MovementEvent type, const std::string&) {
                if (auto self = lockAs<SupplyTruck>(weak); self && type == MovementEvent::Complete)
                    self->removeAfterFade();
            });
    }
    auto* car = partAs<Armature>("Animation_ACar");
    auto* frame = partAs<Armature>("T_Animation_k_3");
    if (car)
        car->animation().setMovementEventCallFunc(
            [weak](Armature& a, MovementEvent type, const std::string&) {
                auto self = lockAs<SupplyTruck>(weak);
                if (!self || type != MovementEvent::Complete)
                    return;
                // A finished movement falls back to the normal one, so the hurt movement started
                // in Hurt plays once and needs no reset there.
                playIfDrawn(a, self->carMovement(1));
                if (auto* k = self->partAs<Armature>("T_Animation_k_3"))
                    playIfDrawn(*k, "c1");
            });
    if (frame) {
        frame->setScale(1.5f, 1.6f);
        playIfDrawn(*frame, "c1");
    }
    if (car)
        playIfDrawn(*car, carMovement(1));
}

void SupplyTruck::update() {
    if (instop)
        return;
    // Cleared on each running update, so a truck that reaches the end of its path dies with bfree_
    // false and fades without an explosion.
    bfree_ = false;
    const double s = depthScale(line_.far, line_.near, position().y);
    armature()->setScale(static_cast<float>(s));
    setSpeed(speedBase * s + record_->Speed);
    if (moving())
        return;
    if (path_.empty()) {
        Death(false);
        return;
    }
    const Point next = path_.front();
    path_.pop_front();
    moveTo(next);
    if (!path_.empty()) {
        const float v = 1.8f;
        // A point further left mirrors the truck through a negative x scale. The last leg has no
        // point after it and keeps the facing it had.
        const float sx = next.x > path_.front().x ? -v : v;
        for (const char* name : {"Animation_ACar", "T_Animation_k_3"})
            if (auto* node = part(name))
                node->setScale(sx, name[0] == 'T' ? v : node->scaleY());
    }
}

bool SupplyTruck::mirrored() const {
    const Node* car = part("Animation_ACar");
    return car && car->scaleX() < 0;
}

// Besides answering the hit test, this shows the frame while the point is inside and hides it
// otherwise. A stopped truck returns early, so the frame hidden by Death stays hidden.
bool SupplyTruck::is_inBody(Point local) {
    if (instop)
        return false;
    const bool inside = SceneItem::is_inBody(local);
    if (auto* frame = part("T_Animation_k_3"))
        frame->setVisible(inside);
    return inside;
}

void SupplyTruck::give(int kind, int amount, const std::vector<int>& monsters, std::function<void()> then) {
    // Outside the range no monsters are dropped, but the continuation must still run: Death passes
    // its death animation in it, and the truck would otherwise never finish.
    if (static_cast<YieldKind>(kind) == YieldKind::Monsters && !CallScope()) {
        if (then)
            then();
        return;
    }
    getProp(kind, amount, monsters, {5, 8}, std::move(then));
}

void SupplyTruck::Hurt(const HurtCall& hurt) {
    if (blood() <= 0 || binvincible)
        return;
    const HurtWeapon& w = hurt.weapon;
    if (!w.isBlast()) {
        // The boost applies to hits that aren't blasts: harm 20 with a boost of 1 takes 40, while
        // a blast of the same harm takes 20.
        setBlood(blood() - (w.harm * (host_.damageBoost() + 1)));
        if (hurt.point) {
            const double k = scale();
            host_.impactEffect({(hurt.point->x - position().x) / k, (hurt.point->y - position().y) / k},
                               *armature(), 1);
        }
        if (!w.fightSoundAt(1).empty())
            playSound("sounds/" + w.fightSoundAt(1));
        playSound("sounds/Shield_hurt.mp3");
    } else {
        setBlood(blood() - (w.harm));
    }
    if (auto* car = partAs<Armature>("Animation_ACar"))
        playIfDrawn(*car, carMovement(2));
    if (auto* frame = partAs<Armature>("T_Animation_k_3"))
        playIfDrawn(*frame, "c2");
    // The drop is rolled on every hurt that gets this far, the deadly one included, and apart from
    // the reward paid in Death.
    if (record_->dropItemProbability > 0 && !record_->dropItemId.empty()) {
        const int roll = static_cast<int>(host_.random().range(0, 100));
        if (const YieldRow* row = yieldRowFor(record_->dropItemId, roll))
            give(static_cast<int>(row->kind), row->amount, row->monsters, {});
    }
    if (blood() <= 0) {
        playSound("sounds/FightBoom1.mp3");
        // Must be set before Death, which sets instop and so keeps update from clearing it again.
        bfree_ = true;
        Death(true);
        host_.addSupplyTruckCount();
    }
}

// Blood 0 and instop come first, so further hurts return early and update no longer moves the
// truck. A true cause pays the reward, either as a prop or through give, which gets the death
// animation as its continuation; a false one goes straight to the animation.
void SupplyTruck::Death(bool cause) {
    setBlood(0);
    instop = true;
    stopMoving();
    if (auto* frame = part("T_Animation_k_3"))
        frame->setVisible(false);
    std::weak_ptr<BattleEntity> weak = handle();
    auto death = [weak] {
        if (auto self = lockAs<SupplyTruck>(weak))
            self->playDeath();
    };
    if (!cause) {
        playDeath();
    } else if (record_->dropItemType > 0) {
        CreateProp();
        playDeath();
    } else {
        give(record_->parameter, record_->deathRrewardDollar, record_->deathRrewardMonsters, death);
    }
    stopLife();
}

void SupplyTruck::FrameEvent(const std::string& name) {
    if (name != "remove") {
        SceneItem::FrameEvent(name);
        return;
    }
    auto* close = partAs<Armature>("Animation_Close");
    // The car is swapped for the explosion, whose completion callback from applyRecord does the
    // removal. With no explosion to play, the fade starts here.
    if (bfree_ && close) {
        if (auto* car = part("Animation_ACar"))
            car->setVisible(false);
        close->setVisible(true);
        playIfDrawn(*close, "che_baozha");
    } else {
        removeAfterFade();
    }
}

} // namespace dl
