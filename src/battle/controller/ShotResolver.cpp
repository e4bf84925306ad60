/*
 * Turns each pellet into damage, effects and sounds on the map. hero_attack_taget picks a point
 * near the crosshair, asks frontmostUnder for the living entity there and coverOver for anything
 * drawn in front of it, then hurts one entity, everything under the point, or whatever stands in a
 * blast box. checkAOE is the box test shared by shells and burning patches. The patches live in
 * one list, which make_fireEff fills, the remove methods empty, and the battle pauses and resumes
 * as a whole.
 */
#include "battle/controller/ShotResolver.h"

#include "battle/BattleArt.h"

#include "battle/controller/GameSenceManager.h"
#include "battle/scene/GameFireSence.h"
#include "core/Audio.h"
#include "core/Effect.h"
#include "data/DataManager.h"
#include "engine/Engine.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/scene/Sprite.h"
#include "platform/Random.h"

#include <cmath>

namespace dl {
namespace {

// The index counts from 1, so 2 plays fightSound[1]. A weapon with fewer sounds stays silent.
void playFightSound(Engine& engine, Audio* audio, const Hero& weapon, std::size_t which) {
    if (weapon.fightSound.size() >= which)
        playBattleSound(engine, audio, weapon.fightSound[which - 1]);
}

int zOf(const BattleEntity& entity) {
    return entity.node() ? entity.node()->localZ() : 0;
}

/// A frame effect played once at a map point.
void showPuff(Engine& engine, Node& parent, const std::string& name, Point at, Vec2 scale, int z,
              double speed) {
    auto effect = Effect::create(engine, name);
    effect->set_parent(&parent, z);
    effect->setAnimationPlaySpeed(speed);
    if (auto sprite = effect->get_real_sprite())
        sprite->setScale(scale.x, scale.y);
    effect->setPosition(static_cast<float>(at.x), static_cast<float>(at.y));
    effect->play("playeffect", true);
}

} // namespace

Point ShotResolver::aimPoint() const {
    return battle_.scene().mapPointUnder(GameFireSence::kCrosshair);
}

// hits receives everything under the point, dead entities included, while the returned target must
// have blood left. On equal draw order the later one in the snapshot wins because of >=.
std::shared_ptr<BattleEntity> ShotResolver::frontmostUnder(Point p,
                                                           std::vector<std::shared_ptr<BattleEntity>>* hits) {
    std::shared_ptr<BattleEntity> target;
    // Every entity is asked: the hit test remembers what it was hit on.
    for (auto& entity : battle_.registry().snapshot()) {
        if (!entity->isBeShoot(p))
            continue;
        if (hits)
            hits->push_back(entity);
        if (entity->blood() > 0 && (!target || zOf(*entity) >= zOf(*target)))
            target = entity;
    }
    return target;
}

// Cover counts only when its draw order is strictly above z. With first false the scan goes on and
// returns the last match in the list, which need not be the highest.
Node* ShotResolver::coverOver(Point p, int z, bool first) const {
    Node* found = nullptr;
    for (const auto& cover : battle_.scene().monsterBorthMask()) {
        if (cover->localZ() > z &&
            cover->boundingBox().contains({static_cast<float>(p.x), static_cast<float>(p.y)})) {
            found = cover.get();
            if (first)
                break;
        }
    }
    return found;
}

void ShotResolver::hero_attack_taget(int kind) {
    auto& weapons = battle_.weapons();
    weapons.spendPellet();
    Hero* weapon = weapons.get_hero();
    if (!weapon)
        return;
    battle_.display().AimEff();
    auto& scene = battle_.scene();
    auto& rules = battle_.context().rules;
    // Accuracy is a scatter radius, so a larger value shoots wider: 3.7 becomes 3 and each axis
    // draws from -3 to 3. Below 1 nothing is drawn and the shot goes to the crosshair.
    const auto a = static_cast<std::int64_t>(std::floor(weapon->accuracy));
    const Vec2 spread{static_cast<float>(a > 0 ? rules.range(-a, a) : 0),
                      static_cast<float>(a > 0 ? rules.range(-a, a) : 0)};
    const Point p = scene.mapPointUnder(GameFireSence::kCrosshair + spread);
    std::vector<std::shared_ptr<BattleEntity>> hits;
    auto target = frontmostUnder(p, &hits);
    Audio* audio = battle_.context().audio;
    Engine& engine = battle_.context().engine;
    const bool inVehicle = weapons.bAvehicle;
    if (target) {
        const Point at = target->position();
        if (kind == 0) {
            const int s = scene.depthScaleAt(p);
            // rise is half the height of the blast box, and the centre is shifted by a third of
            // it. With harmsize 4 and s 9, rise is sqrt(36) * 9 = 54, so the box reaches 36 to
            // each side and from y - 72 to y + 36.
            const double hs = weapon->harmsize, rise = std::sqrt(hs * s) * s;
            blast(*weapon, {at.x, at.y - rise / 3}, p, s, inVehicle);
            const float targetScale = target->node() ? target->node()->scaleX() : 1;
            const int z = target->node() ? static_cast<int>(target->node()->globalZ()) : 0;
            showBlast(engine, *battle_.sence(), at.x, at.y, 1.2f * targetScale, z + 1150);
            playFightSound(engine, audio, *weapon, 2);
        } else {
            Node* cover = coverOver(p, zOf(*target), false);
            const bool penetrating = weapon->ShootingType == 1;
            if (cover) {
                const Vec2 size = scene.mapSize();
                // The puff grows with distance from the map centre and the larger axis wins: on a
                // map 1000 wide, x = 250 gives 0.25 * 3 = 0.75, and the edge gives 1.5.
                const double scale = std::max(std::abs((size.y / 2 - p.y) / size.y * 3),
                                              std::abs((size.x / 2 - p.x) / size.x * 3));
                const float k = static_cast<float>(scale);
                showPuff(engine, *battle_.sence(), "effect_nohurt", p, {k, k}, cover->localZ() + 1, 0.03);
                playFightSound(engine, audio, *weapon, 2);
                // Without penetration the cover takes the bullet and nobody is hurt. A penetrating
                // one hurts everything in hits, and the penetrated mark tells the entity that
                // cover was in the way.
                if (penetrating) {
                    for (auto& hit : hits)
                        hit->hurt({.cause = HurtInfo::Cause::Bullet,
                                   .point = p,
                                   .weapon = weapon,
                                   .penetrated = true});
                    playFightSound(engine, audio, *weapon, 4);
                }
            } else if (penetrating) {
                for (auto& hit : hits)
                    hit->hurt({.cause = HurtInfo::Cause::Bullet, .point = p, .weapon = weapon});
                playFightSound(engine, audio, *weapon, 4);
            } else {
                target->hurt({.cause = HurtInfo::Cause::Bullet, .point = p, .weapon = weapon});
            }
        }
        ++battle_.rewards().hit_rate;
    } else if (kind == 0) {
        const BlockCode b = scene.isInTheBarrier(p);
        // A shell into the sky only makes its sound. Elsewhere the blast is placed from the aim
        // point, as there is no target, and its picture grows as y falls: 512 gives scale 1, 0
        // gives 2.
        if (b != BlockCode::Sky) {
            const int s = scene.depthScaleAt(p);
            const double rise = std::sqrt(weapon->harmsize * s) * s;
            blast(*weapon, {p.x, p.y - rise / 3}, p, s, std::nullopt);
            showBlast(engine, *battle_.sence(), p.x, p.y, static_cast<float>((1024 - p.y) / 512), 1150);
        }
        playFightSound(engine, audio, *weapon, 2);
    } else {
        puff(p, *weapon);
    }
    const StageRecord* stage = battle_.m_fuben();
    auto& rewards = battle_.rewards();
    if (stage && stage->winMode == WinMode::Kills && rewards.SlowMotion_enable &&
        rewards.destroy_monster_num == stage->winModeValue) {
        // Lowered at once, because the kill count can stay at the winning value while more pellets
        // are resolved, and each would start the slow motion again.
        rewards.SlowMotion_enable = false;
        scene.clock().SlowMotion(p, target && target->node() ? target->node()->scaleX() : 1);
    }
}

// A point with code None gives neither sound nor effect, and the sky gives only the first fight
// sound.
void ShotResolver::puff(Point p, const Hero& weapon) {
    auto& scene = battle_.scene();
    const BlockCode b = scene.isInTheBarrier(p);
    if (b == BlockCode::None)
        return;
    const char* name = nullptr;
    switch (b) {
    case BlockCode::Floor:
        name = "effect_nohurt_floor";
        break;
    case BlockCode::WallLeft:
    case BlockCode::WallRight:
        name = "effect_nohurt2";
        break;
    case BlockCode::Other:
        name = "effect_nohurt";
        break;
    default:
        break;
    }
    Audio* audio = battle_.context().audio;
    Engine& engine = battle_.context().engine;
    playFightSound(engine, audio, weapon, b == BlockCode::Sky ? 1 : 2);
    if (!name)
        return;
    const float s = static_cast<float>(scene.depthScaleAt(p)) / 20;
    int z = 0;
    // The bound lies far below ordinary draw orders, so any cover at the point counts and the puff
    // goes one above the one found. On a right wall the negative x scale mirrors the picture.
    if (Node* cover = coverOver(p, -1 << 30, false))
        z = cover->localZ() + 1;
    showPuff(engine, *battle_.sence(), name, p, {b == BlockCode::WallRight ? -s : s, s}, z, 0.05);
}

void ShotResolver::blast(const Hero& weapon, Point centre, Point aim, int depth,
                         std::optional<bool> inVehicle) {
    const double hs = weapon.harmsize;
    const double halfWidth = hs * depth, halfHeight = std::sqrt(hs * depth) * depth;
    checkAOE(centre, halfWidth, halfHeight, [&](BattleEntity& entity) {
        entity.hurt(
            {.cause = HurtInfo::Cause::Blast, .weapon = &weapon, .blastPoint = aim, .inVehicle = inVehicle});
    });
}

// The test uses an entity's position, not its picture, and is strict, so one exactly on the edge
// is spared. destroyed is asked just before each turn, so an entity destroyed by an earlier action
// is skipped.
void ShotResolver::checkAOE(Point c, double hw, double hh, const std::function<void(BattleEntity&)>& action) {
    for (auto& entity : battle_.registry().snapshot()) {
        if (entity->destroyed())
            continue;
        const Point e = entity->position();
        if (std::abs(c.x - e.x) < hw && std::abs(c.y - e.y) < hh)
            action(*entity);
    }
}

Rect ShotResolver::getHeroRect(double width, double height) const {
    const Point c = aimPoint();
    return {static_cast<float>(c.x - width / 2), static_cast<float>(c.y - height / 2),
            static_cast<float>(width), static_cast<float>(height)};
}

void ShotResolver::Create_Effect(Point at, Node& parent, std::optional<double> scale,
                                 const std::string& name) {
    auto effect = Effect::create(battle_.context().engine, name);
    effect->set_parent(&parent);
    if (scale)
        if (auto sprite = effect->get_real_sprite())
            sprite->setScale(static_cast<float>(*scale));
    effect->setAnimationPlaySpeed(0.05);
    effect->setPosition(static_cast<float>(at.x), static_cast<float>(at.y));
    effect->play("playeffect", true);
}

void ShotResolver::make_fireEff(Point at, double scale) {
    if (!patchFactory_)
        return;
    auto patch = patchFactory_();
    if (!patch)
        return;
    std::weak_ptr<BurningPatch> weak = patch;
    // Listed before start, so a callback that comes during start already finds the patch. The
    // callback holds only a weak pointer and does not keep its own patch alive.
    patches_.push_back(patch);
    const double lifetime = battle_.context().data ? battle_.context().data->burnTuning().fireLifeTime : 20;
    patch->start(battle_.sence(), lifetime, at, scale, [this, weak] {
        if (auto p = weak.lock())
            remove_fireEff(*p);
    });
}

void ShotResolver::remove_fireEff(const BurningPatch& patch) {
    for (auto it = patches_.begin(); it != patches_.end(); ++it)
        if (it->get() == &patch) {
            // The list may be the last owner, and the parameter refers to that same object, so
            // held keeps it alive until destroy returns. Erasing first means a removal called from
            // destroy finds nothing.
            auto held = *it;
            patches_.erase(it);
            held->destroy();
            return;
        }
}

void ShotResolver::pause_fireEff() {
    for (auto patch : patches_)
        patch->pause();
}

void ShotResolver::resume_fireEff() {
    for (auto patch : patches_)
        patch->resume();
}

void ShotResolver::remove_AllfireEff() {
    // Looks at the list afresh for each patch, so a destroy that removes others does not upset the
    // loop.
    while (!patches_.empty()) {
        auto patch = patches_.front();
        patches_.erase(patches_.begin());
        patch->destroy();
    }
}

// fireW and fireH act as half sizes: fireW 30 at scale 2 reaches 60 to each side.
void ShotResolver::fireHit(BurningPatch& patch) {
    checkAOE(patch.myPoint(), patch.fireW() * patch.scale(), patch.fireH() * patch.scale(),
             [&patch](BattleEntity& entity) { patch.hurtfun(entity); });
}

} // namespace dl
