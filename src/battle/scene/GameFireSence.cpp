/*
 * Shows the battlefield as three map layers that slide beneath a crosshair, the farther ones
 * moving less, and fills them with what the map's record lists. enter_sence is the way in: it sets
 * up the controller and clock, places the layers, lets initSence replace the old map's contents,
 * then arms the hero and starts the clock; controller_ must be set before that. Touches move the
 * layers through dragTo, while keys pass through onKey to weapons and combat. Drag, jolts and zoom
 * all write the same layer positions and scales, so dragTo sets the jolt aside and settleLayers
 * undoes the zoom's anchors.
 */
#include "battle/scene/GameFireSence.h"

#include "battle/ArmatureManager.h"
#include "battle/BattleArt.h"
#include "battle/BattleTables.h"
#include "battle/controller/GameSenceManager.h"
#include "core/Audio.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/input/KeyDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Sprite.h"
#include "engine/tilemap/TileMap.h"
#include "platform/Random.h"
#include "player/PropManager.h"

#include <algorithm>
#include <cmath>

namespace dl {
namespace {

constexpr float kScreenW = 1136, kScreenH = 640;

/// Shows a picture file on a map layer, cut to a rectangle (the whole file without one). The layer keeps
/// the map's size, so a picture not drawn yet leaves an empty layer of the right size.
void showPicture(Engine& engine, Sprite& layer, const std::string& file, const TableRect* rect, Vec2 size) {
    auto& assets = engine.assets();
    if (!file.empty() && assets.exists(file)) {
        auto texture = assets.texture(file);
        const Rect cut =
            rect ? Rect{static_cast<float>(rect->x), static_cast<float>(rect->y),
                        static_cast<float>(rect->width), static_cast<float>(rect->height)}
                 : Rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
        layer.setTexture(texture, cut);
    }
    // Comes after setTexture so that the layer ends up with the map's size, not the size of the
    // cut.
    layer.setContentSize({size.x, size.y});
}

} // namespace

// Builds a hidden battle with bare layers and live listeners. It works without tables, leaving
// map_ null, and without a controller, which onKey checks for.
GameFireSence::GameFireSence(BattleContext& context, PropManager& props, std::shared_ptr<Node> modelLayer)
    : context_(context), props_(props), modelLayer_(std::move(modelLayer)),
      jolts_(context.engine.scheduler(), context.timers), clock_(*this, context.engine, context.timers) {
    layer_ = Node::create();
    layer_->setName("battle");
    layer_->setContentSize({kScreenW, kScreenH});
    // Empty placeholders of the map's size until the first stage loads its own pictures: decoding a map's
    // pictures here would cost the first window a fifth of a second for a battle no one has started.
    const MapRecord* first = context.tables ? &context.tables->map(1) : nullptr;
    far_ = std::make_shared<Sprite>();
    middle_ = std::make_shared<Sprite>();
    near_ = std::make_shared<Sprite>();
    for (auto* l : {&far_, &middle_, &near_}) {
        (*l)->setContentSize({mapSize_.x, mapSize_.y});
        (*l)->setAnchor({0.5f, 0.5f});
        (*l)->setPosition(kCrosshair);
        (*l)->setScale(kMapScale);
        layer_->addChild(*l);
    }
    map_ = first;
    setSensitivity();
    modelLayer_->addChild(layer_);
    layer_->setVisible(false);
    jolts_.setLayers({far_, middle_, near_});
    // Lets jolts_ ask whether slow motion is on, the same state in which dragTo leaves the layers
    // alone.
    jolts_.setHeld([this] { return clock_.SlowMotion_ing; });
    initListener();
}

// The dispatchers were given the listeners as shared pointers and may keep them longer than this
// object. The callbacks capture this, so they are switched off here.
GameFireSence::~GameFireSence() {
    if (drag_)
        drag_->enabled = false;
    if (keys_)
        keys_->enabled = false;
}

void GameFireSence::initListener() {
    drag_ = std::make_shared<MultiTouchListener>();
    drag_->onBegan = [this](const std::vector<Touch>& touches) {
        // A second finger put down during a drag is ignored; otherwise previous_ would jump to it
        // and the map would leap on the next move.
        if (onTouch_ || touches.empty())
            return;
        previous_ = touches.front().location;
        onTouch_ = true;
    };
    drag_->onMoved = [this](const std::vector<Touch>& touches) {
        if (touches.empty())
            return;
        dragTo(touches.front().location);
    };
    // A cancelled touch ends the drag as a lifted one does.
    drag_->onEnded = drag_->onCancelled = [this](const std::vector<Touch>&) {
        previous_.reset();
        onTouch_ = false;
    };
    context_.engine.touches().add(drag_, layer_);

    // The battle's keys: hold space (or the right mouse button) to fire; down reloads, up throws a
    // grenade, enter takes a medkit.
    keys_ = std::make_shared<KeyListener>();
    keys_->onPressed = [this](Key key) { onKey(key, true); };
    keys_->onReleased = [this](Key key) { onKey(key, false); };
    context_.engine.keys().add(keys_, layer_);
}

// Keys do nothing before a controller is set or while no game is running.
void GameFireSence::onKey(Key key, bool pressed) {
    if (!controller_ || !controller_->bGame)
        return;
    auto& weapons = controller_->weapons();
    auto& combat = controller_->combat();
    switch (key) {
    case Key::Space:
    case Key::MouseRight:
        // Fire takes both press and release, since letting go has to end it. The other keys act on
        // the press only.
        weapons.HeroFire(pressed);
        break;
    case Key::Down:
        // A reload needs a hero and must not already be under way. Change_Bullet runs later,
        // through the callback given to the display.
        if (pressed && weapons.get_hero() && !weapons.reloading())
            controller_->display().startReload([&weapons](bool finish) { weapons.Change_Bullet(finish); });
        break;
    case Key::Up:
        if (pressed && combat.boom_num > 0 && !controller_->isPaues)
            combat.boom();
        break;
    case Key::Enter:
        if (pressed && combat.medication_num > 0 && !controller_->isPaues)
            combat.addFubenHP();
        break;
    default:
        break;
    }
}

void GameFireSence::dragTo(Vec2 finger) {
    if (previous_ && !clock_.SlowMotion_ing) {
        const float k = static_cast<float>(sensitivity_);
        // The jolts ride on top of the drag: clamp the layer's own place, then put them back.
        const Vec2 jolt = jolts_.applied();
        // The map moves against the finger: at sensitivity 2, a finger going 10 right moves the
        // near layer 20 left.
        Vec2 at = near_->position() - jolt - k * (finger - *previous_);
        // Keeps the map's edges from entering the screen. A map 2000 wide at scale 1.5 has a half
        // width of 1500, so x runs from 1136 - 1500 = -364 to 1500. The scaled map must be at
        // least as large as the screen, or the clamp's bounds would cross.
        at.x = std::clamp(at.x, kScreenW - kMapScale * mapSize_.x / 2, kMapScale * mapSize_.x / 2);
        at.y = std::clamp(at.y, kScreenH - kMapScale * mapSize_.y / 2, kMapScale * mapSize_.y / 2);
        placeLayers(at);
        if (jolt != Vec2{0, 0})
            for (auto* l : {&far_, &middle_, &near_})
                (*l)->setPosition((*l)->position() + jolt);
    }
    // Updated even when the drag is held, so the map doesn't jump by the missed distance once slow
    // motion ends.
    previous_ = finger;
}

// The numbers run from back to front: 3 is the near layer, 2 the middle and 1 the far.
std::shared_ptr<Node> GameFireSence::sence3() const {
    return near_;
}
std::shared_ptr<Node> GameFireSence::sence2() const {
    return middle_;
}
std::shared_ptr<Node> GameFireSence::sence1() const {
    return far_;
}

// Parallax about the crosshair: the farther layers get the near layer's offset divided by their
// factor. With farMove_ at 1.07, a near layer 107 off the crosshair puts the far one 100 off.
void GameFireSence::placeLayers(Vec2 at) {
    near_->setPosition(at);
    middle_->setPosition(kCrosshair + (at - kCrosshair) / static_cast<float>(middleMove_));
    far_->setPosition(kCrosshair + (at - kCrosshair) / static_cast<float>(farMove_));
}

// Without a value the stored setting is used: 0 gives a factor of 1 and 20 gives 2.
void GameFireSence::setSensitivity(std::optional<double> value) {
    sensitivity_ = value ? *value : props_.number("Sensitivity") / 20 + 1;
}

// Finds the near layer's left and bottom edges from its centre, then undoes the scale. With a 2000
// by 1000 map at scale 1.5 centred on (568, 320), that screen point gives (1000, 500). It relies
// on centre anchors, so it doesn't hold between anchorLayersOn and settleLayers.
Point GameFireSence::mapPointUnder(Vec2 screen) const {
    const Vec2 at = near_->position();
    return {(kMapScale * mapSize_.x / 2 - at.x + screen.x) / kMapScale,
            (kMapScale * mapSize_.y / 2 - at.y + screen.y) / kMapScale};
}

// Needs the tables and controller_. A stage without a record throws before anything has been
// changed.
void GameFireSence::enter_sence(int stage, StageKind kind) {
    const StageRecord* record = context_.tables->stage(static_cast<int>(kind), stage);
    if (!record)
        throw std::out_of_range("stage " + std::to_string(stage) + " has no record");
    controller_->init(stage, near_, kind);
    clock_.begin(stage, static_cast<int>(kind), *record);
    map_ = &context_.tables->map(record->MapID);
    if (record->isShowFlyObjTips)
        controller_->isShowFlyObjTips = true;
    farMove_ = 1.07;
    // When front and middle come from the same picture file, the middle layer moves in step with
    // the near one; otherwise it lags slightly.
    middleMove_ = map_->mapRes && map_->mapRes->front == map_->mapRes->middle ? 1 : 1.04;
    layer_->setVisible(true);
    const Point centre = map_->mapChangePoint;
    // Screen centre plus the map's half size less the wanted point: a point 100 right of the map's
    // middle puts the near layer 100 left of 568.
    placeLayers({static_cast<float>(568 + mapSize_.x / 2 - centre.x),
                 static_cast<float>(320 + mapSize_.y / 2 - centre.y)});
    initSence(record->MapID);
    const auto& guns = *props_.list("Table_Gundeputy");
    // The first gun in the list is taken up, or gun 1 when the list is empty.
    controller_->weapons().make_hero(guns.empty() ? 1 : static_cast<int>(guns.front()));
    // Left to the end so that the map and the hero exist before the first tick.
    clock_.startTicking();
}

// The back picture is shown whole, while middle and front are cut out by their rectangles, which
// lets both share one file. Only the far layer is rotated; anchorLayersOn and settleLayers test
// that rotation.
void GameFireSence::loadPictures(const ImageSet& images) {
    auto& engine = context_.engine;
    showPicture(engine, *far_, "CUI/sence/" + images.back, nullptr, mapSize_);
    far_->setRotation(static_cast<float>(images.rotation));
    showPicture(engine, *middle_, "CUI/sence/" + images.middle, &images.rec2, mapSize_);
    showPicture(engine, *near_, "CUI/sence/" + images.front, &images.rec1, mapSize_);
}

void GameFireSence::initSence(int mapId) {
    map_ = &context_.tables->map(mapId);
    if (map_->mapRes)
        loadPictures(*map_->mapRes);
    // A ring phase belongs to a boss of the old map: it ends with it, or nothing could be hurt again.
    if (controller_->QTEing) {
        controller_->QTEing = false;
        controller_->ZombieQTEStop();
    }
    // Entities go before the layers are emptied, so they are taken down through the registry
    // rather than just losing their nodes.
    controller_->registry().destroyAll();
    controller_->remove_AllfireEff();
    near_->removeAllChildren();
    middle_->removeAllChildren();
    // Has to follow removeAllChildren, because the new barrier is itself a child of near_.
    loadBarrier(map_->mapName);

    auto& engine = context_.engine;
    covers_.clear();
    for (const auto& cover : map_->SceneObject) {
        // Cover whose art is not baked is left out: it would hide nothing and stop no bullet.
        auto armature = armatureOrNone(engine, "cjing");
        if (!armature)
            continue;
        playIfDrawn(*armature, cover.res);
        armature->setAnchor({0.5f, 0});
        // With the anchor at the bottom centre, this position is where the cover stands. Its draw
        // order comes from its depth line, so monsters can pass in front or behind.
        armature->setPosition(static_cast<float>(cover.Position.x), static_cast<float>(cover.Position.y));
        near_->addChild(armature, drawOrderAt(cover.depthLine()));
        covers_.push_back(armature);
    }
    for (const auto& item : map_->dropItem)
        CreateSceneItems(item.res, item.Position, item.scale, item.drawOrder(), &item.FirePoint, &item);
    for (const auto& prop : map_->SceneProps)
        if (auto armature = armatureOrNone(engine, "cjing")) {
            playIfDrawn(*armature, prop.res);
            armature->setPosition(static_cast<float>(prop.Position.x), static_cast<float>(prop.Position.y));
            near_->addChild(armature, 0);
        }
    for (const auto& hole : map_->SceneBorthObject)
        if (auto armature = armatureOrNone(engine, "xh_zhunxing")) {
            playIfDrawn(*armature, hole.res);
            armature->setScale(static_cast<float>(hole.scale));
            armature->setPosition(static_cast<float>(hole.Position.x), static_cast<float>(hole.Position.y));
            near_->addChild(armature, 0);
        }
}

// Turns the map's tile file into a grid of codes for isInTheBarrier. Without the file barrier_
// stays null and the lookup answers None everywhere; without a floor layer the grid keeps its
// initial None.
void GameFireSence::loadBarrier(const std::string& mapName) {
    barrier_.reset();
    blocks_.clear();
    const std::string file = "CUI/sence/" + mapName + ".tmx";
    if (!context_.engine.assets().exists(file))
        return;
    barrier_ = TileMap::load(context_.engine.assets(), file);
    // The tile map is kept for its data only and is never drawn.
    barrier_->setVisible(false);
    near_->addChild(barrier_);
    const auto& data = barrier_->data();
    tileWidth_ = data.tileWidth;
    tileHeight_ = data.tileHeight;
    tileColumns_ = data.width;
    tileRows_ = data.height;
    blocks_.assign(static_cast<std::size_t>(tileRows_),
                   std::vector<BlockCode>(static_cast<std::size_t>(tileColumns_), BlockCode::None));
    const TileLayer* floor = data.layer("floorLayer");
    if (!floor)
        return;
    for (int r = 0; r < tileRows_; ++r)
        for (int c = 0; c < tileColumns_; ++c) {
            const std::uint32_t gid = floor->gidAt(c, r);
            // An empty cell, or a tile with none of these properties, is Other. A tile with
            // several takes the first in the order tested, so floor beats sky.
            BlockCode code = BlockCode::Other;
            if (gid != 0) {
                if (data.property(gid, "floor") == "TRUE")
                    code = BlockCode::Floor;
                else if (data.property(gid, "sky") == "TRUE")
                    code = BlockCode::Sky;
                else if (data.property(gid, "WallLeft") == "TRUE")
                    code = BlockCode::WallLeft;
                else if (data.property(gid, "WallRight") == "TRUE")
                    code = BlockCode::WallRight;
            }
            blocks_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = code;
        }
}

// Map y grows upward while rows count down from the top. With 32 rows of 32, y 1000 is row 0 and y
// 10 is row 31; y 0 would be row 32, one past the end.
std::pair<int, int> GameFireSence::tileCoordForPosition(Point p) const {
    return {static_cast<int>(std::floor(p.x / tileWidth_)),
            static_cast<int>(std::floor((tileHeight_ * tileRows_ - p.y) / tileHeight_))};
}

BlockCode GameFireSence::isInTheBarrier(Point p) const {
    if (!barrier_)
        return BlockCode::None;
    // Anything off the map counts as floor. The bottom edge, y 0, is outside because it has no
    // row, while the top edge still belongs to row 0.
    if (p.x < 0 || p.y < 0 || p.x >= tileColumns_ * tileWidth_ || p.y == 0 || p.y > tileRows_ * tileHeight_)
        return BlockCode::Floor;
    if (blocks_.empty())
        return BlockCode::None;
    auto [c, r] = tileCoordForPosition(p);
    if (r < 0 || r >= tileRows_ || c < 0 || c >= tileColumns_)
        return BlockCode::Floor;
    return blocks_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
}

int GameFireSence::depthScaleAt(Point p) const {
    if (!map_ || !map_->map_scale)
        return 1;
    // Shots stay well inside the map; a point that strays off it reads the nearest tile.
    const Point inside{std::clamp(p.x, 0.0, 2047.0), std::clamp(p.y, 1.0, 1024.0)};
    return depthValue(*map_->map_scale, inside).value_or(1);
}

// Returns null when the object has no record or model, or the registry makes nothing. Fire points,
// draw order and the map row are optional, so the same routine serves both map items and loose
// ones.
std::shared_ptr<BattleEntity> GameFireSence::CreateSceneItems(int id, Point at, double scale,
                                                              std::optional<int> z,
                                                              const std::vector<FirePatch>* firePoints,
                                                              const PlacedObject* entry) {
    const SceneObjectRecord* record = context_.tables->object(id);
    if (!record || !record->model)
        return nullptr;
    EntityProperties properties;
    properties.armatureFile = record->model->body().file;
    properties.animation = record->model->body().armature;
    properties.parent = near_;
    const auto type = record->kind == ObjectKind::OilBarrel ? EntityType::OilBarrel : EntityType::SceneItems;
    auto made = controller_->registry().create(type, std::move(properties));
    if (!made)
        return nullptr;
    auto item = controller_->registry().find(*made);
    item->setPosition(at);
    if (item->node())
        item->node()->setScale(static_cast<float>(scale));
    item->setTypeID(id);
    item->Time_Live(record->kind);
    item->Resurrection(entry);
    if (z && item->node())
        item->node()->setLocalZ(*z);
    if (firePoints && !firePoints->empty())
        item->CallfirePoint(*firePoints);
    return item;
}

std::shared_ptr<BattleEntity> GameFireSence::CreateMoveDemand(int id) {
    const SceneObjectRecord* record = context_.tables->object(id);
    if (!record || !record->model || !map_)
        return nullptr;
    EntityProperties properties;
    properties.armatureFile = record->model->body().file;
    properties.animation = record->model->body().armature;
    properties.parent = near_;
    auto& registry = controller_->registry();
    auto& rules = context_.rules;
    // Picks an entry at random with both ends of the range included, 0 to 2 for a list of three.
    // The list must not be empty, hence the tests before each use.
    auto pick = [&rules](const auto& list) -> const auto& {
        return list[static_cast<std::size_t>(rules.range(0, static_cast<std::int64_t>(list.size()) - 1))];
    };
    std::shared_ptr<BattleEntity> entity;
    // Moves properties away, so it can run only once per call, and changes such as the train's
    // parent must come before it.
    auto make = [&](EntityType type) {
        if (auto made = registry.create(type, std::move(properties)))
            entity = registry.find(*made);
        return entity != nullptr;
    };
    switch (record->kind) {
    case ObjectKind::SupplyBox:
        // The path list is tested first, so no entity is created that would have nowhere to go.
        if (map_->SuppliesPoint.empty() || !make(EntityType::Supplies))
            return nullptr;
        entity->setSupplyPath(pick(map_->SuppliesPoint), map_->MoveDemandBorthPoint);
        if (clock_.stage() && clock_.stage()->GlobalType == 1)
            entity->guangquan();
        break;
    case ObjectKind::SupplyTruck:
        if (map_->SuppliesCarPoint.empty() || !make(EntityType::SuppliesCar))
            return nullptr;
        entity->setTruckPath(pick(map_->SuppliesCarPoint), map_->MoveDemandBorthPoint);
        break;
    case ObjectKind::SupplyTrain:
        if (!map_->TrainSet)
            return nullptr;
        // The train runs on the middle layer, behind what stands on the near one.
        properties.parent = middle_;
        if (!make(EntityType::SuppliesTrain))
            return nullptr;
        entity->setTrainTrack(*map_->TrainSet);
        break;
    default:
        return nullptr;
    }
    entity->setTypeID(id);
    return entity;
}

void GameFireSence::change_hero(int gunId) {
    controller_->weapons().make_hero(gunId);
}

void GameFireSence::BoomEff() {
    // The blast is placed at the map point now under the bottom centre of the screen, so it stays
    // with the map if the player drags on.
    const Point at = mapPointUnder({568, 100});
    showBlast(context_.engine, *near_, at.x, at.y, 1.5f, 1200);
    playBattleSound(context_.engine, context_.audio, "FightBoom.mp3");
    jolts_.shake({25, 25}, 1, 10, 20);
}

void GameFireSence::bossshakeEff() {
    jolts_.shake({25, 25}, 1, 10, 20);
}

void GameFireSence::HurtEff() {
    jolts_.shake({10, 10}, 2, 20, 5);
}

void GameFireSence::FireEff(double strength) {
    // Zero or negative strength counts as 1 and anything above 3 as 3, so the return to normal
    // scale takes between 0.06 and 0.18 seconds for strengths of 1 and up.
    const double k = std::min(strength > 0 ? strength : 1.0, 3.0);
    jolts_.kick(k);
    for (auto* l : {&far_, &middle_, &near_})
        (*l)->runAction(act::sequence(act::scaleTo(0.01, 1.48f), act::scaleTo(0.06 * k, kMapScale)));
}

void GameFireSence::senceChangeEff() {
    auto& assets = context_.engine.assets();
    const std::string file = "CUI/sence/cj_yanwu_s1.png";
    if (!assets.exists(file))
        return;
    for (int side : {1, -1}) {
        auto smoke = Sprite::create(assets.texture(file));
        const float w = smoke->contentSize().width;
        // At scale 8 a puff reaches 4 widths either side of its centre, so it starts and ends just
        // off screen. For a width of 100 it travels from -400 to 1536, and its twin goes the other
        // way, flipped by the negative scale.
        const float from = side > 0 ? -4 * w : kScreenW + 4 * w, to = side > 0 ? kScreenW + 4 * w : -4 * w;
        smoke->setScale(8.0f * static_cast<float>(side));
        smoke->setPosition(from, kScreenH / 2);
        layer_->addChild(smoke, 10);
        // Gone once it has crossed the screen.
        smoke->runAction(act::sequence(act::moveTo(10.3, {to, kScreenH / 2}), act::removeSelf()));
    }
}

void GameFireSence::anchorLayersOn(Point p) {
    // Read before the near layer is moved below; the offsets of the other two are measured from
    // where it stood.
    const Vec2 nearAt = near_->position();
    // Each layer is moved by its anchor's offset from the centre, so that it now scales about the point
    // without moving on screen; a far picture turned upside down takes the mirrored anchor.
    auto anchorOne = [&](Node& layer, Vec2 a, bool turned) {
        layer.setPosition(layer.position() +
                          Vec2{(a.x - 0.5f) * kMapScale * mapSize_.x, (a.y - 0.5f) * kMapScale * mapSize_.y});
        layer.setAnchor(turned ? Vec2{1 - a.x, 1 - a.y} : a);
    };
    anchorOne(*near_, {static_cast<float>(p.x / mapSize_.x), static_cast<float>(p.y / mapSize_.y)}, false);
    for (auto* l : {&middle_, &far_}) {
        // Parallax leaves the layers out of line, so the same screen spot is a different point on
        // each. A far layer 30 to the right at scale 1.5 has an offset of 20, and near x 1500 is
        // its x 1480.
        const Vec2 offset = ((*l)->position() - nearAt) / kMapScale;
        const Vec2 a{static_cast<float>((p.x - offset.x) / mapSize_.x),
                     static_cast<float>((p.y - offset.y) / mapSize_.y)};
        anchorOne(**l, a, *l == far_ && far_->rotation() != 0);
    }
}

// Brings the layers back to centre anchors and normal scale without moving them. Actions are
// stopped first, or a zoom still running would overwrite the scale set here. On layers already
// anchored at the centre the shift is zero, so calling it without a zoom is harmless.
void GameFireSence::settleLayers() {
    jolts_.clear();
    for (auto* l : {&far_, &middle_, &near_}) {
        (*l)->stopAllActions();
        // Undo anchorLayersOn: the turned far picture holds the mirror of the anchor it was moved by.
        const bool turned = *l == far_ && far_->rotation() != 0;
        const Vec2 stored = (*l)->anchor();
        const Vec2 a = turned ? Vec2{1 - stored.x, 1 - stored.y} : stored;
        (*l)->setAnchor({0.5f, 0.5f});
        (*l)->setPosition((*l)->position() -
                          Vec2{(a.x - 0.5f) * kMapScale * mapSize_.x, (a.y - 0.5f) * kMapScale * mapSize_.y});
        (*l)->setScale(kMapScale);
    }
}

// Drops the tile grid and any drag in progress but leaves the pictures and cover in place, hidden;
// initSence clears them when the next stage is entered.
void GameFireSence::hideBattle() {
    layer_->setVisible(false);
    if (barrier_)
        barrier_->removeFromParent();
    barrier_.reset();
    blocks_.clear();
    previous_.reset();
    onTouch_ = false;
}

} // namespace dl
