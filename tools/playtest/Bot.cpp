#include "Bot.h"

#include "app/Game.h"
#include "battle/Battle.h"
#include "battle/item/SceneItem.h"
#include "battle/monster/RingTarget.h"
#include "battle/monster/Zombie.h"
#include "data/DataManager.h"
#include "data/MonsterTables.h"
#include "data/WindowTable.h"
#include "engine/scene/Node.h"
#include "guide/DlgNewGuide.h"
#include "player/PropManager.h"
#include "ui/GameUIManager.h"

#include <cmath>
#include <fmt/format.h>
#include <limits>

namespace dl::playtest {
namespace {

constexpr int kFramesPerSecond = 48;
constexpr float kFingerSpeed = 30;   // design units a frame: a brisk human swipe
constexpr float kOnTarget = 25;      // screen units between crosshair and target that count as aimed
constexpr int kThinkFrames = 6;      // how often it looks again: an eighth of a second
constexpr Vec2 kDragStart{360, 300}; // where the aiming finger goes down, clear of the display's buttons
constexpr int kAimFinger = 1;
constexpr double kNearLine = 500; // map y below which a walker is close to the player
constexpr float kLull = 700;      // screen units: a target farther than this is a breath away
// Target choice: the fewest screen units to the crosshair, less a bonus for what is lower on the screen
// (nearer the player) and for what is thrown at the player. Striking monsters get no bonus of their own:
// chasing them across the field cost more kills than it saved life.
constexpr float kLowFirst = 0.5f;
constexpr float kThrownThreat = 900;
// Above this life a bottle is let land and its thrower shot: shooting every bottle down spent a stage's
// magazines on a bomber that never stops throwing, and left it standing.
constexpr double kHealthyLife = 60;
constexpr float kRingThreat = 2000;
constexpr float kPickupWait = -600;
// Crates and trucks pay, but a walker up to that many screen units farther from the crosshair comes first:
// on the bonus stages that kept the player alive and earned more gold, not less.
constexpr float kSuppliesWait = -800;
constexpr double kHeadHeight = 80;   // feet to head of a common walker at full size, in map units
constexpr double kPickupHeight = 20; // a pickup lies on the ground
constexpr int kResultWindow = 8, kEndlessResultWindow = 35, kReviveWindow = 31, kPromptBox = 19,
              kNewEnemyCard = 6;
constexpr double kBattleRoundsMarkup = 10;    // three magazines on an empty reload cost ten armoury packs
constexpr int kReadFrames = kFramesPerSecond; // a second to read a box before pressing its button
constexpr int kScreenedRingFrames = kFramesPerSecond / 2; // firing at a ring this long without a hit
// Grenades: into a crowd of four, and at any walker in reach once the gun is dry and no magazine can be
// bought. (Thrown into pairs as they piled up, they were gone when the big crowds of a survival stage came.)
constexpr int kCrowd = 4;
constexpr int kGrenadeCooldown = 5 * kFramesPerSecond, kDryGrenadeCooldown = kFramesPerSecond;

/// A pickup on the ground: shot, it is had at once; left alone it comes by itself when its time runs out.
bool isPickup(const BattleEntity& entity) {
    const auto* item = dynamic_cast<const SceneItem*>(&entity);
    return item && !item->invincible() && isGroundPickup(item->record().kind);
}

bool isTarget(const BattleEntity& entity) {
    if (isPickup(entity))
        return true;
    switch (entity.type()) {
    case EntityType::Zombie:
    case EntityType::Bird:
    case EntityType::FlyWeapon:
    case EntityType::Missile:
    case EntityType::Supplies:
    case EntityType::SuppliesCar:
        return true;
    default:
        return false;
    }
}

} // namespace

bool Bot::canBuyRounds(const Hero& weapon) {
    if (weapon.saveID != 0 || weapon.isTank())
        return false;
    const double price = game_.data().getGunData(weapon.ID).bulletPackDollar * kBattleRoundsMarkup;
    return game_.props().number("Label_Money") >= price;
}

std::optional<std::uint64_t> guideAsking(Game& game) {
    const auto* overlay = dynamic_cast<const DlgNewGuide*>(game.ui().find_window(WindowId::GuideOverlay));
    if (!overlay || !overlay->isBeShowing() || overlay->curStep() == 0 || !overlay->pointsAt())
        return std::nullopt;
    return overlay->stepLoads();
}

bool Bot::finished() {
    if (!game_.hasBattle())
        return true;
    // A lesson that asks for a touch is the player's to follow: the bot hands the battle back.
    if (const auto asking = guideAsking(game_); asking && asking != guideAtStart_)
        return true;
    auto& battle = game_.battle();
    return battle.scene().clock().verdict().has_value() || !battle.controller().bGame ||
           game_.windowShown(kResultWindow) || game_.windowShown(kEndlessResultWindow) ||
           game_.windowShown(kReviveWindow);
}

std::optional<Vec2> Bot::aimOffset() {
    auto& battle = game_.battle();
    auto& scene = battle.scene();
    const Vec2 layer = scene.sence3()->position();
    const Vec2 size = scene.mapSize();
    auto toScreen = [&](Point p) {
        return Vec2{static_cast<float>(1.5 * p.x - 1.5 * size.x / 2 + layer.x),
                    static_cast<float>(1.5 * p.y - 1.5 * size.y / 2 + layer.y)};
    };
    std::optional<Vec2> best;
    float bestWeight = std::numeric_limits<float>::max();
    ringsLeft_ = 0;
    auto consider = [&](Point mapPoint, float threat) {
        const Vec2 offset = GameFireSence::kCrosshair - toScreen(mapPoint);
        // Nearer the crosshair is quicker to reach; a threat jumps the queue by that many screen units.
        const float weight = std::hypot(offset.x, offset.y) - threat + kLowFirst * toScreen(mapPoint).y;
        if (weight < bestWeight) {
            bestWeight = weight;
            best = offset;
        }
    };
    for (auto& entity : battle.registry().snapshot()) {
        if (!isTarget(*entity) || entity->blood() <= 0)
            continue;
        const Point p = entity->position();
        const double scale = entity->node() ? std::abs(entity->node()->scaleY()) : 1;
        const auto* zombie = dynamic_cast<const Zombie*>(entity.get());
        if (zombie && aimAtRing(*zombie, consider))
            continue;
        float threat = 0;
        if (entity->type() == EntityType::Missile ||
            (entity->type() == EntityType::FlyWeapon && battle.scene().clock().fubenHp < kHealthyLife))
            threat = kThrownThreat; // a thrown thing hits unless shot down
        else if (isPickup(*entity))
            threat = kPickupWait; // worth a shot only when nothing presses
        else if (entity->type() == EntityType::Supplies || entity->type() == EntityType::SuppliesCar)
            threat = kSuppliesWait;
        // A shot on the head does three times the damage: aim at it where it is drawn, or near the top of
        // the body on a frame without a head.
        if (const auto head = zombie ? zombie->headCentre() : std::nullopt) {
            consider(*head, threat);
            continue;
        }
        const double height = isPickup(*entity)                     ? kPickupHeight
                              : zombie && zombie->record().isBoss() ? 120
                                                                    : kHeadHeight;
        consider({p.x, p.y + height * scale}, threat);
    }
    return best;
}

template <typename Consider> bool Bot::aimAtRing(const Zombie& boss, Consider&& consider) {
    // A ring counts only while the boss strikes; each stands at one of the places its look gives.
    if (boss.rings().empty() || !boss.record().modelConfig || boss.stateName() != "Attack_action")
        return false;
    const double scale = boss.scale();
    ringsLeft_ = 0;
    for (const auto& ring : boss.rings())
        ringsLeft_ += ring->killed() ? 0 : 1;
    for (const auto& ring : boss.rings()) {
        if (ring->killed())
            continue;
        for (const auto& row : boss.record().modelConfig->QTE_point)
            for (const auto& place : row.places)
                if (ring->covers(place.point)) {
                    consider({boss.position().x + place.point.x * scale,
                              boss.position().y + place.point.y * scale},
                             kRingThreat);
                    return true;
                }
    }
    return false;
}

void Bot::setFiring(bool on) {
    if (on == firing_)
        return;
    firing_ = on;
    hands_.key(on ? InputType::KeyPressed : InputType::KeyReleased, Key::Space);
}

bool Bot::closeCard(int& frame, int limit) {
    Node* card = game_.windowView(kNewEnemyCard);
    if (!card || !game_.windowShown(kNewEnemyCard))
        return false;
    setFiring(false);
    // The card reads out its text first; it takes a tap once its invitation blinks.
    auto click = card->findByName("Lable_Click");
    while (click && !click->visibleInTree() && frame < limit && game_.windowShown(kNewEnemyCard)) {
        hands_.frame();
        ++frame;
    }
    read(frame, limit);
    tap(GameFireSence::kCrosshair, frame);
    return true;
}

bool Bot::confirmPrompt(int& frame, int limit) {
    Node* box = game_.windowView(kPromptBox);
    if (!box || !game_.windowShown(kPromptBox))
        return false;
    setFiring(false);
    auto panel = box->findByName("Image_Avehicle");
    auto ok = panel ? panel->findByName("Button_OK") : nullptr;
    // The button fades in once the box has opened; a player reads the box a moment longer.
    read(frame, limit);
    while (ok && ok->opacity() < 255 && frame < limit && game_.windowShown(kPromptBox)) {
        hands_.frame();
        ++frame;
    }
    if (ok && ok->visibleInTree() && game_.windowShown(kPromptBox)) {
        const Size size = ok->contentSize();
        tap(ok->toWorld(Vec2{size.width / 2, size.height / 2}), frame);
    }
    return true;
}

void Bot::read(int& frame, int limit) {
    for (int i = 0; i < kReadFrames && frame < limit; ++i, ++frame)
        hands_.frame();
}

void Bot::tap(Vec2 at, int& frame) {
    hands_.touch(InputType::TouchBegan, kAimFinger, at);
    hands_.frame();
    hands_.touch(InputType::TouchEnded, kAimFinger, at);
    ++frame;
}

void Bot::play(double seconds) {
    const int limit = static_cast<int>(seconds * kFramesPerSecond);
    guideAtStart_ = guideAsking(game_);
    for (int frame = 0; frame < limit && !finished();) {
        // A pickup's box or a new enemy's card holds the battle: read it, then press or tap it away.
        if (confirmPrompt(frame, limit) || closeCard(frame, limit))
            continue;
        auto& battle = game_.battle();
        auto& controller = battle.controller();
        auto& clock = battle.scene().clock();
        if (grenadeCooldown_ > 0)
            grenadeCooldown_ -= kThinkFrames;
        Hero* weapon = controller.get_hero();
        const auto offset = aimOffset();
        // Reload when empty, or when half spent and nothing is near the crosshair to shoot.
        const bool lull = !offset || std::hypot(offset->x, offset->y) > kLull;
        // Dry, the reload button buys magazines at the battle's price.
        const bool reload = weapon && !controller.weapons().reloading() &&
                            (weapon->AllBullets > 0
                                 ? weapon->Bullets == 0 || (lull && weapon->Bullets * 2 <= weapon->bulletPack)
                                 : weapon->Bullets == 0 && canBuyRounds(*weapon));
        if (reload) {
            setFiring(false);
            hands_.key(InputType::KeyPressed, Key::Down);
            hands_.key(InputType::KeyReleased, Key::Down);
        }
        if (clock.fubenHp < 40 && controller.combat().medication_num > 0) {
            hands_.key(InputType::KeyPressed, Key::Enter);
            hands_.key(InputType::KeyReleased, Key::Enter);
        }
        // A crowd: several walkers close in or already striking.
        int near = 0;
        for (auto& entity : battle.registry().snapshot()) {
            const auto* zombie = dynamic_cast<const Zombie*>(entity.get());
            if (zombie && zombie->blood() > 0 &&
                (zombie->position().y <= kNearLine || zombie->attackTimerRunning() ||
                 zombie->stateName() == "Attack_action"))
                ++near;
        }
        // A ring that takes no bullet with the crosshair on it is screened by a monster frozen in front of
        // the boss: a grenade ends the phase before the blow lands.
        const bool onRing = controller.QTEing && ringsLeft_ > 0 && offset &&
                            std::hypot(offset->x, offset->y) <= kOnTarget && ringsLeft_ == ringsBefore_;
        screenedFrames_ = onRing ? screenedFrames_ + kThinkFrames : 0;
        ringsBefore_ = ringsLeft_;
        if (screenedFrames_ >= kScreenedRingFrames && controller.combat().boom_num > 0) {
            hands_.key(InputType::KeyPressed, Key::Up);
            hands_.key(InputType::KeyReleased, Key::Up);
            screenedFrames_ = 0;
        } else if (const bool dry =
                       weapon && weapon->Bullets == 0 && weapon->AllBullets == 0 && !canBuyRounds(*weapon);
                   controller.combat().boom_num > 0 && grenadeCooldown_ <= 0 && near >= (dry ? 1 : kCrowd)) {
            hands_.key(InputType::KeyPressed, Key::Up);
            hands_.key(InputType::KeyReleased, Key::Up);
            grenadeCooldown_ = dry ? kDryGrenadeCooldown : kGrenadeCooldown;
        }
        if (offset && std::hypot(offset->x, offset->y) > kOnTarget && !clock.SlowMotion_ing) {
            // Drag so the map carries the target to the crosshair: the layer moves against the finger,
            // `sensitivity` times as far.
            setFiring(std::hypot(offset->x, offset->y) < 3 * kOnTarget);
            const Vec2 finger = -*offset / static_cast<float>(battle.scene().sensitivity());
            const float length = std::hypot(finger.x, finger.y);
            const int steps = std::max(1, static_cast<int>(std::ceil(length / kFingerSpeed)));
            hands_.touch(InputType::TouchBegan, kAimFinger, kDragStart);
            for (int i = 1; i <= steps && frame < limit; ++i, ++frame) {
                hands_.frame();
                hands_.touch(InputType::TouchMoved, kAimFinger,
                             kDragStart + finger * (static_cast<float>(i) / steps));
            }
            hands_.touch(InputType::TouchEnded, kAimFinger, kDragStart + finger);
        } else {
            setFiring(offset.has_value());
        }
        for (int i = 0; i < kThinkFrames && frame < limit && !finished(); ++i, ++frame)
            hands_.frame();
    }
    setFiring(false);
}

namespace {

constexpr int kLastWindowId = 60;
constexpr double kStuckSeconds = 300;

/// Counts the player can see: a value below zero in one of them is a fault however it came about.
bool isCount(const ProfileKeyRecord& key) {
    const std::string& n = key.name;
    if (key.types == KeyKind::Int)
        return n.rfind("Label_", 0) == 0 || n.rfind("Int_", 0) == 0;
    return n.rfind("Table_Prop", 0) == 0 || n.rfind("Table_Gun", 0) == 0;
}

std::optional<std::string> negativeCount(Game& game) {
    for (const auto& [id, key] : game.data().getAllPropConfig()) {
        if (!isCount(key))
            continue;
        const ProfileValue& v = game.props().getlistdata_str(key.name);
        if (const double* d = std::get_if<double>(&v); d && *d < 0)
            return fmt::format("{} is {}", key.name, *d);
        if (const ProfileList* list = std::get_if<ProfileList>(&v))
            for (double slot : **list)
                if (slot < 0)
                    return fmt::format("{} holds {}", key.name, UserManager::listText(**list));
    }
    return std::nullopt;
}

/// What the player sees moving on: the windows up and, in a battle, its clock.
std::string progressMark(Game& game) {
    std::string mark;
    for (int id = 1; id <= kLastWindowId; ++id)
        if (game.windowShown(id))
            mark += fmt::format("{} ", id);
    if (game.hasBattle())
        mark += fmt::format("| {}", game.battle().scene().clock().m_fubenTime);
    return mark;
}

} // namespace

std::optional<std::string> monkey(const std::function<Game&()>& game, Hands hands,
                                  const std::function<void()>& restart, std::uint64_t seed, double seconds) {
    Random random(seed);
    const int limit = static_cast<int>(seconds * kFramesPerSecond);
    static constexpr Key kKeys[] = {Key::Space, Key::Up, Key::Down, Key::Enter, Key::Left, Key::Right};
    auto somewhere = [&random] {
        return Vec2{static_cast<float>(random.range(0, 1135)), static_cast<float>(random.range(0, 639))};
    };
    std::string mark = progressMark(game());
    int lastMove = 0;
    for (int frame = 0; frame < limit;) {
        const int act = static_cast<int>(random.range(0, 3));
        const Vec2 at = somewhere();
        auto step = [&](int n) {
            for (int i = 0; i < n && frame < limit; ++i, ++frame)
                hands.frame();
        };
        if (act <= 1) {
            for (int taps = 0; taps <= act; ++taps) {
                hands.touch(InputType::TouchBegan, 1, at);
                step(2);
                hands.touch(InputType::TouchEnded, 1, at);
                step(3);
            }
        } else if (act == 2) {
            const Vec2 to = somewhere();
            hands.touch(InputType::TouchBegan, 1, at);
            for (int i = 1; i <= 12; ++i) {
                step(1);
                hands.touch(InputType::TouchMoved, 1, at + (to - at) * (static_cast<float>(i) / 12));
            }
            hands.touch(InputType::TouchEnded, 1, to);
        } else {
            const Key key = kKeys[random.range(0, 5)];
            hands.key(InputType::KeyPressed, key);
            step(static_cast<int>(random.range(1, 24)));
            hands.key(InputType::KeyReleased, key);
        }
        step(static_cast<int>(random.range(1, 24)));

        if (game().quitRequested()) { // a tap on quit: the player starts the game again
            restart();
            mark = progressMark(game());
            lastMove = frame;
            continue;
        }
        if (auto fault = negativeCount(game()))
            return fmt::format("after {:.0f} s: {}", frame / double(kFramesPerSecond), *fault);
        if (std::string now = progressMark(game()); now != mark) {
            mark = std::move(now);
            lastMove = frame;
        } else if (frame - lastMove > kStuckSeconds * kFramesPerSecond) {
            return fmt::format("after {:.0f} s: nothing moved on for {:.0f} s of random play (windows {})",
                               frame / double(kFramesPerSecond), kStuckSeconds, mark);
        }
    }
    return std::nullopt;
}

} // namespace dl::playtest
