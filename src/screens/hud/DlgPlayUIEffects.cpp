// The display's feedback to the battle: the headshot combo with its fire-power bonus, the crosshair's target
// state and recoil pulse, the weapon icon, and the hurt sound.
#include "battle/Battle.h"
#include "battle/BattleEntity.h"
#include "battle/EntityHost.h"
#include "core/Effect.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/scene/AssetCache.h"
#include "engine/widget/ImageView.h"
#include "platform/Random.h"
#include "player/PropManager.h"
#include "screens/hud/DlgPlayUI.h"
#include "screens/hud/HudWidgets.h"

#include <fmt/format.h>

#include <cmath>

namespace dl {

using namespace hud;

namespace {

constexpr int kComboMilestones[] = {10, 20, 40, 60, 80, 100};
constexpr int kComboCap = 100;

/// The crosshair of a weapon by its name: its number among the pictures, none for a weapon not listed.
int crosshairOf(const std::string& weapon) {
    static const std::pair<const char*, int> kCrosshairs[] = {{"DE", 1},     {"M500", 1}, {"M4", 2},
                                                              {"AUG", 2},    {"AWP", 3},  {"M82", 3},
                                                              {"MGL140", 4}, {"XM25", 4}, {"TANK1", 5}};
    for (const auto& [name, number] : kCrosshairs)
        if (weapon == name)
            return number;
    return 0;
}

/// The effects on the counters and behind the buttons: where each sits within what it is attached to.
constexpr float kCounterLift = 3, kGoldLift = 2, kGrenadeDrop = 8, kHintScale = 1.5f;
constexpr std::string_view kHintRig = "CUI/Armature/js_cjtx_1.ExportJson";
constexpr std::string_view kReloadRig = "CUI/Armature/dorvanex_effect.ExportJson";

// Only an exact count matches: 20 is a milestone, 21 is not, so the zoom in Combo belongs to the
// single headshot that reaches the number.
bool milestone(int count) {
    for (int m : kComboMilestones)
        if (m == count)
            return true;
    return false;
}

} // namespace

// Rigs are loaded before any armature is built because make asks isLoaded and gives null for a rig
// that is not there. The fields may therefore stay null, and playEffect, playHint, playHand and
// runReload each test for that before use.
void DlgPlayUI::makeEffects() {
    auto& assets = services_.engine.assets();
    auto& rigs = services_.engine.service<ArmatureCache>();
    for (std::string_view file : {kHandRig, kHintRig, kReloadRig})
        if (assets.exists(std::string(file)))
            rigs.load(std::string(file));
    // Builds an armature hidden and attached to its node, so nothing shows until a movement is
    // played. A missing node or an unloaded rig gives null instead of a half-built effect.
    auto make = [&rigs](const char* rig, const char* name, const std::shared_ptr<Node>& on, Vec2 at,
                        int z = 0, float scale = 1) -> std::shared_ptr<Armature> {
        if (!on || !rigs.isLoaded(rig))
            return nullptr;
        auto fx = rigs.create(rig);
        fx->setName(name);
        fx->setPosition(at);
        fx->setScale(scale);
        fx->setVisible(false);
        on->addChild(fx, z);
        return fx;
    };
    // Gives the centre of a node in its own coordinates, raised by lift: a 100 by 40 button with
    // lift -8 gives (50, 12). A null node gives a point from a zero size, which make then ignores.
    auto middle = [](const std::shared_ptr<Node>& node, float lift) {
        const Size size = node ? node->contentSize() : Size{};
        return Vec2{size.width / 2, size.height / 2 + lift};
    };
    auto counter = need("Image_FrameGolf"), gold = need("Image_FrameGold"), panel = need("Panel");
    counterFx_ = make("js_cjtx", "Armature_Counter", counter, middle(counter, kCounterLift));
    goldFx_ = make("js_cjtx", "Armature_Gold", gold, middle(gold, kGoldLift));
    const Vec2 centre{Engine::kDesignSize.width / 2, Engine::kDesignSize.height / 2};
    shakeFx_ = make("js_cjtx", "Armature_Healing", panel, centre);
    hand_ = make("js_cjtx", "Armature_Hand", buttle_, {50, 50});
    // The hints glow from behind their buttons' pictures.
    auto boom = need("Button_Boom"), medkit = need("Button_MedicalBox");
    grenadeHint_.fx =
        make("js_cjtx_1", "Armature_GrenadeHint", boom, middle(boom, -kGrenadeDrop), -1, kHintScale);
    medkitHint_.fx = make("js_cjtx_1", "Armature_MedkitHint", medkit, middle(medkit, 0), -1, kHintScale);
    reloadFx_ = make("dorvanex_effect", "Armature_Reload", panel, centre);
    // The end of the dial's movement is what ends a reload: runReload only starts it, and this
    // callback hides the dial and calls finishReload. Without the dial, runReload times the same
    // step with a delay.
    if (reloadFx_)
        reloadFx_->animation().setMovementEventCallFunc(
            [this](Armature& fx, MovementEvent event, const std::string&) {
                if (event == MovementEvent::Complete) {
                    fx.setVisible(false);
                    finishReload();
                }
            });
}

// Shows the armature before playing, since make leaves it hidden. Nothing here hides it again;
// playHint and the reload dial's callback do that for their own effects.
void DlgPlayUI::playEffect(const std::shared_ptr<Armature>& fx, std::string_view movement) {
    if (!fx)
        return;
    fx->setVisible(true);
    fx->animation().play(movement);
}

// ComboNum holds the last count announced. A call with a higher count plays the sound and the text
// effects, while a repeat of the same count only moves the countdown bar. A count of zero or less
// ends the combo and resets ComboNum, so the next headshot counts as new.
void DlgPlayUI::Combo(int headshots, int bonus, int countdown) {
    if (!comboPanel_)
        return;
    if (headshots <= 0) {
        ComboNum = 0;
        comboPanel_->setVisible(false);
        setShown(comboPower_, false);
        setShown(need("Label_FirePower"), false);
        return;
    }
    if (headshots > ComboNum) {
        playSound("sounds/headshot.mp3");
        // Now and then, and always on the stage's last kill, a slash crosses the screen.
        const bool lastKill = enemyNum_ && killEnemyTotalNum_ > 0 && *enemyNum_ == killEnemyTotalNum_;
        // The test for a total above zero keeps a stage whose total is still 0 from treating 0
        // equal to 0 as its last kill.
        if (view() && (battle_.context().decoration.range(1, 100) > 60 || lastKill)) {
            auto slash = Effect::create(services_.engine, "effect_headshoot_line");
            slash->set_parent(view(), 30);
            slash->setAnimationPlaySpeed(0.02);
            if (auto sprite = slash->get_real_sprite())
                sprite->setScale(4);
            slash->setPosition(568, 320);
            slash->play("playeffect", true);
        }
        comboPanel_->setVisible(true);
        ComboNum = headshots;
        setText(comboNum_, fmt::format("连续爆头  {}", headshots));
        // Stopping the old pop and returning to scale 1 keeps quick headshots from building on a
        // half-grown number. The pop takes 0.1 seconds in all.
        comboNum_->stopAllActions();
        comboNum_->setScale(1);
        comboNum_->runAction(act::sequence(act::scaleTo(0.05, 1.5f), act::scaleTo(0.05, 1.f)));
        setShown(need("Label_COMBO"), false);
        // The bonus text is renewed on each new headshot, but only a milestone makes it visible.
        // From 1 to 9 it changes unseen; after the zoom at 10, the count of 11 changes it in
        // place.
        setText(comboPower_, fmt::format("火力 +{}%", bonus));
        // The bonus zooms in at each milestone of a combo, and stays until the combo ends.
        if (headshots < kComboCap && milestone(headshots)) {
            setText(comboPower_, fmt::format("火力 + {}%", bonus));
            // A zoom still running from an earlier milestone is dropped first. The text then
            // starts at ten times its size and fully transparent, waits 0.1 seconds and settles at
            // 0.65 over the next 0.3.
            comboPower_->stopAllActions();
            comboPower_->setVisible(true);
            comboPower_->setScale(10);
            comboPower_->setOpacity(0);
            comboPower_->runAction(
                act::sequence(act::delay(0.1), act::spawn(act::scaleTo(0.3, 0.65f), act::fadeIn(0.3))));
        }
    }
    setPercent(comboBar_, countdown);
}

// Matches the crosshair pictures and the weapon icon to the weapon in hand. With no weapon both
// crosshairs are hidden and the icon is left as it was.
void DlgPlayUI::initAim() {
    Hero* weapon = battle_.controller().get_hero();
    auto idle = need("Image_Aim1"), target = need("Image_Aim2");
    if (!weapon) {
        setShown(idle, false);
        setShown(target, false);
        return;
    }
    setShown(idle, true);
    // A weapon outside the list keeps the crosshair of the one before.
    if (const int n = crosshairOf(weapon->name); n > 0) {
        if (auto image = std::dynamic_pointer_cast<ImageView>(idle))
            image->setPicture(services_.engine.assets(), fmt::format("CUI/NewUI/Fight/Aim/GunAim{}.png", n));
        // The target picture repeats the number: an AWP, number 3, takes GunAim3.png when idle and
        // GunAim3_3.png on a target.
        if (auto image = std::dynamic_pointer_cast<ImageView>(target))
            image->setPicture(services_.engine.assets(),
                              fmt::format("CUI/NewUI/Fight/Aim/GunAim{0}_{0}.png", n));
    }
    // A fresh weapon starts with the idle crosshair; ChangeAim swaps the two pictures later.
    setShown(target, false);
    if (auto icon = std::dynamic_pointer_cast<ImageView>(need("Image_ChangeGun"))) {
        const std::string picture = "CUI/NewUI/Weapon/" + weapon->name + ".png";
        icon->setScale(1);
        icon->setPicture(services_.engine.assets(), picture);
        // The width is read after the new picture is set, and the icon only ever shrinks: 112 wide
        // gives 0.5, while 40 wide would give 1.4 and is held at 1. The inner max keeps a picture
        // of no width from dividing by zero.
        icon->setScale(std::min(1.f, 56 / std::max(1.f, icon->contentSize().width)));
    }
}

// State 1 shows the target crosshair and any other value the idle one, so exactly one of the two
// is visible after the call.
void DlgPlayUI::ChangeAim(int state) {
    setShown(need("Image_Aim1"), state != 1);
    setShown(need("Image_Aim2"), state == 1);
}

// Both pictures are pulsed, the hidden one too, so a swap by ChangeAim in mid-pulse keeps the same
// size. Restarting from scale 1 stops rapid fire from adding up.
void DlgPlayUI::AimEff() {
    for (const char* name : {"Image_Aim1", "Image_Aim2"})
        if (auto aim = need(name)) {
            aim->stopAllActions();
            aim->setScale(1);
            aim->runAction(act::sequence(act::scaleTo(0.07, 1.4f), act::scaleTo(0.03, 1.f)));
        }
}

void DlgPlayUI::setGunAim(bool visible) {
    setShown(need("Image_Aim1"), visible);
    setShown(need("Image_Aim2"), visible);
}

void DlgPlayUI::setButtonVisibled(bool visible) {
    for (const char* name : {"Button_Boom", "Button_MedicalBox", "Button_ReloadBullet", "Button_Fire"})
        setShown(need(name), visible);
}

void DlgPlayUI::PlayInjuredEff() {
    Hero* weapon = battle_.controller().get_hero();
    // The shield sound needs both an armoured weapon and at least one whole point of armour: 0.6
    // rounds down to 0 and gives an injury sound, 1.2 gives the shield sound.
    const bool shielded =
        weapon && weapon->haveArmor > 0 && std::floor(services_.props->number("Int_Armor_Value")) > 0;
    if (shielded) {
        playSound("sounds/Shield_hurt1.mp3");
        return;
    }
    playSound(fmt::format("sounds/injuredSound{}.mp3", battle_.context().decoration.range(1, 4)));
}

// Moves a picked-up item from the field to the button or counter its kind belongs to, then calls
// done. A kind without a target returns at once, with done not called and the node left in place.
void DlgPlayUI::FlyProst(std::shared_ptr<Node> node, int kind, std::function<void()> done) {
    const auto fly = static_cast<FlyKind>(kind);
    const char* targetName = fly == FlyKind::Gold       ? "Image_Gold"
                             : fly == FlyKind::Grenades ? "Button_Boom"
                             : fly == FlyKind::MedKit   ? "Button_MedicalBox"
                             : fly == FlyKind::Gun || fly == FlyKind::Bullets || fly == FlyKind::BulletToken
                                 ? "Button_Buttle"
                                 : nullptr;
    auto target = targetName ? need(targetName) : nullptr;
    Node* parent = node ? node->parent() : nullptr;
    // When the flight cannot be shown, done still runs at once for a known kind, so the result of
    // the pickup does not depend on the animation.
    if (!target || !parent || !view() || !isBeShowing()) {
        if (targetName && done)
            done();
        return;
    }
    // The layer is made on the first flight and shared by the later ones.
    if (!flyingLayer_) {
        flyingLayer_ = Node::create();
        view()->addChild(flyingLayer_, 100);
    }
    // The item keeps its place and size on screen as it moves from the field into the display.
    const Vec2 at = parent->toWorld(node->position());
    // Measures how long one unit of the parent is in world space. Under a parent at half size this
    // is 0.5, so an item at scale 0.8 goes on at 0.4 in the flying layer.
    const float parentScale = parent->toWorld({1, 0}).x - parent->toWorld({0, 0}).x;
    auto keep = node;
    // The world position and the parent's scale have to be taken before this, as both are read
    // through the old parent. Stopping the item's actions keeps its movement on the field from
    // competing with the flight.
    node->removeFromParent();
    node->stopAllActions();
    flyingLayer_->addChild(node);
    node->setPosition(flyingLayer_->toLocal(at));
    node->setScale(node->scaleX() * parentScale, node->scaleY() * parentScale);
    const Size size = target->contentSize();
    const Vec2 end = flyingLayer_->toLocal(target->toWorld({size.width / 2, size.height / 2}));
    // The counter pops from its own size, however many arrivals overlap.
    const float base = popScale_.try_emplace(targetName, target->scaleX()).first->second;
    // Runs when the item lands. The lambda holds the target, so the counter outlives the flight
    // even if the display drops it.
    auto arrive = [this, target, done, base, coin = fly == FlyKind::Gold] {
        if (coin)
            playEffect(goldFx_, "u_01");
        // An earlier pop may have left the target enlarged, so it returns to base first. With a
        // base of 0.8, a coin swells the counter to 1.2 and anything else swells its button to
        // 0.96.
        target->stopAllActions();
        target->setScale(base);
        target->runAction(
            act::sequence(act::scaleTo(0.05, base * (coin ? 1.5f : 1.2f)), act::scaleTo(0.05, base)));
        if (done)
            done();
    };
    // Gold takes a curve through the middle of the screen and grows on the way; other items go
    // straight and shrink to 0.7. In both, arrive runs before the node removes itself.
    if (fly == FlyKind::Gold) {
        const Vec2 start = node->position();
        node->runAction(act::sequence(
            act::spawn(act::bezierTo(1, {start.x, 320}, {568, 320}, end), act::scaleTo(1, 1.2f)),
            act::call(arrive), act::removeSelf()));
        return;
    }
    node->runAction(act::sequence(act::spawn(act::moveTo(1, end), act::scaleTo(1, 0.7f)), act::call(arrive),
                                  act::removeSelf()));
}

} // namespace dl
