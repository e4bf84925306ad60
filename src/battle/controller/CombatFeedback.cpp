/*
 * Handles the exchange of blows around the player: the combo count, the target's blood bar under
 * the crosshair, grenades and med kits, and the damage that reaches shield or stage blood.
 * Repeated calls drive two parts of it, ComboFun() letting the combo run out and shoting_check()
 * refreshing the bar. Hits on the player try the loadout gun's shield first and fall back to the
 * stage clock's blood.
 */
#include "battle/controller/CombatFeedback.h"

#include "battle/BattleArt.h"

#include "battle/controller/GameSenceManager.h"
#include "battle/scene/GameFireSence.h"
#include "core/Audio.h"
#include "core/Effect.h"
#include "data/DataManager.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/scene/ProgressSprite.h"
#include "engine/scene/Sprite.h"
#include "platform/Random.h"
#include "player/PropManager.h"

#include <algorithm>
#include <cmath>

namespace dl {
namespace {

constexpr int kComboTicks = 100;
constexpr Vec2 kBarPlace{568, 100};
constexpr double kGrenadeHarm = 3000;
constexpr double kGrenadeReach = 500;

} // namespace

// Combo counters start from nothing, while med kits and grenades start from the amounts stored in
// the profile.
void CombatFeedback::reset() {
    combo_cd_time = combo_harm = combo_num = combo_num_max = combo_num_all = 0;
    auto& props = battle_.props();
    medication_num = static_cast<int>(props.number("Label_Charge"));
    boom_num = static_cast<int>(props.number("Label_Grenades"));
}

void CombatFeedback::ComboFun() {
    // The time left counts calls, not seconds. After a combo step sets it to 100, a hundred calls
    // use it up and the next one clears the count and its bonus, unless another step refills it
    // first.
    if (combo_cd_time <= 0) {
        combo_num = 0;
        combo_harm = 0;
    } else {
        --combo_cd_time;
    }
    battle_.display().Combo(combo_num, combo_harm, combo_cd_time);
}

void CombatFeedback::comboEff() {
    combo_cd_time = kComboTicks;
    ++combo_num;
    ++combo_num_all;
    combo_num_max = std::max(combo_num_max, combo_num);
    // The steps are the tuning table's: the headshot count of each step and its damage factor.
    const DataManager* data = battle_.context().data;
    if (!data)
        return;
    const GeneralTuning& tuning = data->generalTuning();
    // The steps must be in rising order, because the loop stops at the first one not reached and
    // the last one passed sets the bonus. With counts 5 and 10 and factors 1.1 and 1.25, a combo
    // of 7 gives 10 percent. Rounding matters: 1.15 - 1 falls just below 0.15 and would be cut to
    // 14. If the two lists differ in length, the extra entries are ignored.
    for (std::size_t i = 0; i < tuning.combo.size() && i < tuning.comboHurt.size(); ++i) {
        if (combo_num < tuning.combo[i])
            break;
        combo_harm = static_cast<int>(std::lround((tuning.comboHurt[i] - 1) * 100));
    }
}

void CombatFeedback::buildBar() {
    auto& assets = battle_.context().engine.assets();
    // An earlier bar is taken off its layer first, so building again does not leave two of them
    // there.
    removeBar();
    barBg_ = spriteOrNone(battle_.context().engine, "CUI/NewUI/Fight/Speed_2.png");
    if (!barBg_)
        barBg_ = Node::create();
    if (!assets.exists("CUI/NewUI/Fight/Speed.png"))
        return;
    auto texture = assets.texture("CUI/NewUI/Fight/Speed.png");
    bar_ = ProgressSprite::create(
        texture, Rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())},
        ProgressSprite::Kind::FromLeft);
    barPercent_ = 100;
    bar_->setPercent(100);
    for (Node* n : {barBg_.get(), static_cast<Node*>(bar_.get())}) {
        n->setAnchor({0.5f, 0.5f});
        n->setPosition(kBarPlace);
        n->setVisible(false);
    }
    battle_.modelLayer()->addChild(barBg_, 1000);
    battle_.modelLayer()->addChild(bar_, 1000);
}

void CombatFeedback::removeBar() {
    if (barBg_)
        barBg_->removeFromParent();
    if (bar_)
        bar_->removeFromParent();
    barBg_.reset();
    bar_.reset();
}

void CombatFeedback::showBar(bool shown) {
    barShown_ = shown;
    if (barBg_)
        barBg_->setVisible(shown);
    if (bar_) {
        bar_->setPercent(barPercent_);
        bar_->setVisible(shown);
    }
}

void CombatFeedback::shoting_check() {
    if (!battle_.get_hero())
        return;
    // Hidden and reset before the tests, so each early return below leaves no bar and the plain
    // aim.
    showBar(false);
    battle_.display().ChangeAim(0);
    auto& shots = battle_.shots();
    const Point p = shots.aimPoint();
    auto candidate = shots.frontmostUnder(p, nullptr);
    if (!candidate)
        return;
    // A target behind cover counts as not aimed at. Its own depth is passed along because only
    // what is drawn relative to it can hide it.
    if (shots.coverOver(p, candidate->node() ? candidate->node()->localZ() : 0, true))
        return;
    if (auto helmet = candidate->helmetBlood()) {
        // The helmet's bar shows while the head is aimed at; the body keeps what it showed last.
        if (candidate->isBeShootHead(p))
            barPercent_ =
                candidate->fullHelmetBlood() > 0 ? 100 * *helmet / candidate->fullHelmetBlood() : 100;
    } else {
        // A record of no blood (some projectiles) shows a full bar.
        barPercent_ = candidate->fullBlood() > 0 ? 100 * candidate->blood() / candidate->fullBlood() : 100;
    }
    battle_.display().ChangeAim(1);
    showBar(true);
}

void CombatFeedback::waringEff(const std::string& sound) {
    playBattleSound(battle_.context().engine, battle_.context().audio, sound);
    battle_.display().TestWaring();
}

void CombatFeedback::boom() {
    boom_num = std::max(boom_num - 1, 0);
    // Works on a snapshot because a hurt may destroy entities and so change the registry during
    // the loop. Entities higher on the map than y = 500 are out of reach.
    for (auto& entity : battle_.registry().snapshot())
        if (!entity->destroyed() && entity->position().y <= kGrenadeReach)
            entity->hurt({.cause = HurtInfo::Cause::Grenade, .harm = kGrenadeHarm});
    battle_.scene().BoomEff();
    battle_.props().AddProp_str("Table_DailyTaskNum", 1, 4);
}

void CombatFeedback::addFubenHP() {
    medication_num = std::max(medication_num - 1, 0);
    battle_.scene().clock().setFubenHP(100);
}

void CombatFeedback::hurtLife(double harm, const std::string& attackEffect) {
    auto& clock = battle_.scene().clock();
    // Held at 0: a hit of 50 with 30 left leaves 0, not -20.
    clock.fubenHp = std::max(0.0, clock.fubenHp - harm);
    auto& engine = battle_.context().engine;
    auto& layer = *battle_.effectLayer();
    if (auto flash = spriteOrNone(engine, "models/playhurt.png")) {
        flash->setPosition(GameFireSence::kCrosshair);
        layer.addChild(flash);
        flash->runAction(act::sequence(act::fadeOut(0.5), act::removeSelf()));
    }
    if (!attackEffect.empty()) {
        auto& decoration = battle_.context().decoration;
        auto effect = Effect::create(engine, attackEffect);
        effect->set_parent(&layer);
        effect->setAnimationPlaySpeed(1);
        effect->set_scale(1.5f);
        // Scattered up to 100 px sideways and 50 px up or down around (568, 320), so repeated hits
        // do not cover one another exactly.
        effect->setPosition(568 + static_cast<float>(decoration.range(-100, 100)),
                            320 + static_cast<float>(decoration.range(-50, 50)));
        effect->play("playeffect", true);
    }
}

bool CombatFeedback::shieldTakes(double harm) {
    auto& scene = battle_.scene();
    Hero* gun = battle_.weapons().loadoutGun();
    // The loadout gun's shield guards the player even while a temporary weapon is in hand.
    if (std::floor(scene.armor) <= 0 || !gun || gun->haveArmor <= 0)
        return false;
    // The shield takes the whole hit even when it is weaker: 10 armour against 50 harm drops to 0
    // and the remaining 40 is not passed on to the stage's blood.
    scene.armor = std::max(0.0, scene.armor - harm);
    auto& props = battle_.props();
    props.SaveProp_str("Int_Armor_Value", scene.armor);
    props.AddProp_str("DamagePoint", harm, 0);
    if (scene.armor <= 0)
        gun->destroyArmor();
    else
        gun->hurtArmor();
    return true;
}

// The injury display and the scene's hurt effect play whether or not the shield holds; only the
// loss of blood and the attack's own effect depend on it.
void CombatFeedback::Attack_hero(double harm, const std::string& attackEffect) {
    battle_.display().PlayInjuredEff();
    if (!shieldTakes(harm))
        hurtLife(harm, attackEffect);
    battle_.scene().HurtEff();
}

void CombatFeedback::boss_fire_hero(double harm) {
    battle_.display().PlayInjuredEff();
    // The empty name makes hurtLife() skip the attack effect, and unlike Attack_hero() the scene's
    // hurt effect is not played.
    if (!shieldTakes(harm))
        hurtLife(harm, {});
}

void CombatFeedback::boss_bin_hero() {
    // The only consequence is on the fire button; neither shield nor blood is touched.
    battle_.display().setBtn_Fire(5);
}

} // namespace dl
