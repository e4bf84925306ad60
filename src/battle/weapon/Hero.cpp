/*
 * Runs one weapon on screen: its view, its optional shield and its firing. fire() records whether
 * the trigger is held and starts a repeating timer; each tick() then shoots, plays the empty sound
 * or, after release, stops the timer. A shot is settled by the resolve_ callback, while gate_
 * supplies the outside conditions for blocking, faster fire and recoil. Frame events of the
 * armature bring the weapon back to standby and can set off a second explosive shot. destroy()
 * cuts the callbacks and timer before it drops the views.
 */
#include "battle/weapon/Hero.h"

#include "battle/BattleArt.h"
#include "core/Audio.h"
#include "core/Effect.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/scene/Sprite.h"
#include "platform/Random.h"

#include <cmath>

namespace dl {
namespace {

constexpr float kViewScale = 1.3f;
constexpr float kScreenWidth = 1136;

} // namespace

Hero::Hero(Services services, const WeaponRecord& record, Table table_, int level_, double armour)
    : ID(record.id), table(table_), name(record.name), services_(services),
      fireTimer_(services.engine.scheduler(), services.timers) {
    // Level 0 and below read the stats of level 0, and further down they also get no armour.
    const WeaponLevelStats& stats = record.statsAt(level_ > 0 ? level_ : 0);
    harm = stats.harm;
    accuracy1 = stats.accuracy1;
    Frequency = stats.Frequency;
    bulletPackChangeTime = stats.bulletPackChangeTime;
    Crit = stats.Crit;
    bulletPack = static_cast<int>(stats.bulletPack);
    accuracy2 = record.accuracy2;
    headshotDamageValue = record.headshotDamageValue;
    harmsize = record.harmsize;
    shuting_bullets = record.bulletNumber;
    ShootingType = record.ShootingType;
    fightSound = record.fightSound;
    reloadSound = record.reloadSound;
    emptyBulletSound = record.emptyBulletSound;
    muzzlePoint = record.muzzlePoint;
    level = level_;
    haveArmor = level_ > 0 ? record.haveArmor : 0;

    armature_ = armatureOrNone(services.engine, record.model);
    if (armature_) {
        view_ = armature_;
        armature_->animation().setFrameEventCallFunc(
            [this](Bone*, const std::string& event, int, int) { onFrameEvent(event); });
        playIfDrawn(*armature_, "Standby_action");
    } else {
        // Without an armature an empty node of fixed size stands in, so that placing, flashes and
        // the exchange still have a view to work on.
        view_ = Node::create();
        view_->setContentSize({300, 200});
    }
    view_->setAnchor({0.5f, 0.5f});
    view_->setScale(kViewScale);
    if (auto shell = spriteOrNone(services.engine, "CUI/NewUI/Fight/buttle.png")) {
        shell_ = shell;
        shell_->setAnchor({0.5f, 0});
        shell_->setRotation(-66);
        shell_->setScale(1, 0.4f);
        // Child positions count from the view's bottom left, so a point measured from its centre lands as is.
        shell_->setPosition(static_cast<float>(muzzlePoint.x) - 5, static_cast<float>(muzzlePoint.y) - 5);
        shell_->setVisible(false);
        view_->addChild(shell_);
    }
    // The shield needs both a weapon that carries armour and armour above 0 passed in.
    if (haveArmor > 0 && armour > 0) {
        if (auto shield = armatureOrNone(services.engine, "dunpai_a")) {
            playIfDrawn(*shield, "d1");
            armorView_ = shield;
        }
    }
}

Hero::~Hero() {
    destroy();
}

// Splits a total into magazine and reserve: with a pack of 30, 100 bullets become 30 and 70, while
// 12 become 12 and 0.
void Hero::fill(int bullets) {
    Bullets = std::min(bulletPack, bullets);
    AllBullets = bullets - Bullets;
}

Vec2 Hero::scaledSize() const {
    if (!view_)
        return {0, 0};
    const Size size = view_->contentSize();
    // A mirrored view has a negative scale, hence the absolute values.
    return {size.width * std::abs(view_->scaleX()), size.height * std::abs(view_->scaleY())};
}

void Hero::setPosition(Vec2 at) {
    if (view_)
        view_->setPosition(at);
}

void Hero::fire(bool on) {
    open_or_end = on;
    // While the timer runs only the flag changes. A release is noticed at the next tick, so
    // tapping quickly cannot beat the weapon's own rate.
    if (!fireTimer_.isIdle())
        return;
    const double boost = gate_.fastFire && gate_.fastFire() ? 1 : 0;
    // A Frequency of 8 gives a shot every 0.2 s, or 8 / 60 = 0.133 s with fast fire. The rate is
    // set when the timer starts and holds until it stops.
    fireTimer_.start(Frequency / (40 * (boost / 2 + 1)), [this](double) { tick(); });
    tick();
}

void Hero::tick() {
    // The timer keeps running while blocked, so a trigger still held fires again once the block
    // ends.
    if (gate_.blocked && gate_.blocked())
        return;
    if (!open_or_end) {
        accuracy = accuracy1;
        fireTimer_.stop();
        return;
    }
    // The timer is not stopped here: the empty sound repeats at the firing rate until the trigger
    // is released or bullets are back.
    if (Bullets <= 0) {
        playBattleSound(services_.engine, services_.audio, emptyBulletSound);
        return;
    }
    shoot();
}

void Hero::shoot() {
    if (armature_)
        playIfDrawn(*armature_, "Attack_action");
    // Drawn before the shot is settled, because destroy() drops the view and the flash needs one.
    muzzleFlash(name == "TANK2");
    hideShell();
    // The resolution may destroy this weapon (the last bullet of a temporary one): hold the callback.
    auto resolve = resolve_;
    if (resolve) {
        // An explosive shot settles once with 0. Others settle once per bullet and pass the full
        // count each time: six bullets mean six calls with 6.
        if (explosive())
            resolve(0);
        else
            for (int i = 0; i < shuting_bullets; ++i)
                resolve(shuting_bullets);
    }
    // Shots after the first use accuracy2 until tick() sees the release and sets accuracy1 again.
    accuracy = accuracy2;
    // Checked after settling, since destroy() empties gate_. A harm of 60 kicks with strength 2.
    if (gate_.recoil)
        gate_.recoil(harm / 30);
    if (shuting_bullets > 1 && !fightSound.empty())
        playBattleSound(services_.engine, services_.audio, fightSound[0]);
}

void Hero::muzzleFlash(bool mirrored) {
    if (!view_)
        return;
    const auto flash =
        Effect::create(services_.engine, "mercenary_fire" + std::to_string(services_.decoration.range(1, 5)));
    flash->set_parent(view_.get(), -10);
    flash->setAnimationPlaySpeed(0.05);
    float x = static_cast<float>(muzzlePoint.x);
    const float y = static_cast<float>(muzzlePoint.y);
    if (mirrored) {
        // The mirrored flash sits 200 further left: a muzzle at x 120 puts it at -80.
        x -= 200;
        if (auto sprite = flash->get_real_sprite())
            sprite->setScale(-1, 1);
    }
    flash->setPosition(x, y);
    flash->play("playeffect", true);
}

void Hero::onFrameEvent(const std::string& event) {
    if (event == "Attack_action_callback" || event == "att_end") {
        stand();
        hideShell();
    } else if (event == "Attack_action_callback2") {
        muzzleFlash(false);
        if (explosive() && resolve_) {
            // A local copy keeps the callback alive if the call leads to destroy(), which clears
            // resolve_.
            auto resolve = resolve_;
            resolve(0);
        }
    }
}

void Hero::stand() {
    if (armature_)
        playIfDrawn(*armature_, "Standby_action");
}

void Hero::hideShell() {
    if (shell_)
        shell_->setVisible(false);
}

void Hero::stop() {
    // The trigger flag and the accuracy stay as they are; the next fire() sets the flag anew.
    fireTimer_.stop();
}

void Hero::hurtArmor() {
    if (auto shield = std::dynamic_pointer_cast<Armature>(armorView_))
        playIfDrawn(*shield, "d2");
}

void Hero::destroyArmor() {
    auto shield = std::dynamic_pointer_cast<Armature>(armorView_);
    if (!shield)
        return;
    playIfDrawn(*shield, "d3");
    shield->runAction(act::sequence(act::delay(1), act::removeSelf()));
    // Let go at once, so that hurtArmor() and Exchange() no longer touch it while its parent keeps
    // the node for the last second of d3.
    armorView_.reset();
}

void Hero::Exchange(Hero& outgoing, double seconds, Vec2 offset, std::function<void()> done) {
    const Vec2 shieldUp{kScreenWidth / 2, 320}, shieldDown{kScreenWidth / 2, -320};
    if (auto out = outgoing.view_) {
        auto outShield = outgoing.armorView_;
        std::weak_ptr<Node> weakOut = out;
        // The view goes out by the offset, hides, and returns unseen to where it began, ready for
        // the next exchange. Its shield slides down meanwhile and is then hidden and put back at
        // the upper spot.
        out->runAction(act::sequence(act::moveBy(0.5, offset), act::hide(), act::moveBy(0.5, -offset),
                                     act::call([weakOut, outShield, shieldUp] {
                                         if (outShield) {
                                             outShield->setVisible(false);
                                             outShield->setPosition(shieldUp);
                                         }
                                         if (auto o = weakOut.lock())
                                             o->stopAllActions();
                                     })));
        if (outShield)
            outShield->runAction(act::moveTo(0.5, shieldDown));
    }
    // With nothing to bring in, done runs at once so that the caller is not left waiting.
    if (!view_) {
        if (done)
            done();
        return;
    }
    auto shield = armorView_;
    if (shield) {
        shield->setVisible(true);
        shield->setPosition(shieldDown);
    }
    // Held weakly because the view owns the action and the action owns the callback; a strong
    // pointer would close a circle. The way in takes twice the given time, so 0.3 s means done
    // after 0.6 s.
    std::weak_ptr<Node> weakIn = view_;
    view_->runAction(act::sequence(act::moveBy(seconds, offset), act::show(),
                                   act::call([shield, seconds, shieldUp] {
                                       if (shield)
                                           shield->runAction(act::moveTo(seconds, shieldUp));
                                   }),
                                   act::moveBy(seconds, -offset), act::call([weakIn, done] {
                                       if (auto in = weakIn.lock())
                                           in->stopAllActions();
                                       if (done)
                                           done();
                                   })));
}

void Hero::destroy() {
    // The timer and frame events call back into this object, so the callbacks and the timer go
    // first. Every step tolerates a second run, which the destructor causes after an explicit
    // call.
    resolve_ = nullptr;
    gate_ = {};
    fireTimer_.stop();
    if (armorView_)
        armorView_->removeFromParent();
    armorView_.reset();
    if (view_)
        view_->removeFromParent();
    view_.reset();
    armature_.reset();
    shell_.reset();
}

} // namespace dl
