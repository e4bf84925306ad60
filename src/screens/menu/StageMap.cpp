/*
 * Lays out the map once in the constructor: background tiles, then one marker a stage, each joined
 * to the one before. After that, InGame arms picking and UpgradeCheckpoint plays out the last
 * battle's result. The two meet in the saved Table_GameWin list: a pick writes {stage, 0}, and a 1
 * found later in the second slot means that stage was won.
 */
#include "screens/menu/StageMap.h"

#include "engine/Engine.h"
#include "engine/scene/AssetCache.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/CheckBox.h"
#include "engine/widget/ScrollView.h"
#include "player/PropManager.h"

#include <algorithm>
#include <cmath>

namespace dl {

namespace {

constexpr const char* kBackground = "CUI/NewUI/Menu/Background.jpg";
constexpr const char* kGameWinKey = "Table_GameWin";
constexpr double kScrollSeconds = 0.5;

} // namespace

StageMap::StageMap(MapMarker::Services services, std::shared_ptr<ScrollView> view,
                   std::shared_ptr<Node> marker, const StageTable<StageRecord>& stages)
    : services_(std::move(services)), view_(std::move(view)), template_(std::move(marker)) {
    template_->setVisible(false);

    double widest = 0;
    int count = 0;
    // Stages are counted until the first missing id, so records 1, 2 and 4 give a map of two
    // stages.
    for (int id = 1; stages.count(id); ++id, ++count)
        if (const auto& at = stages.at(id).mainPonit)
            widest = std::max(widest, at->position.x);
    // A widest position of 2500 gives 2500 / 1136 = 2.2, so 3 tiles and an inner width of 3408.
    // With no positions there is still one tile.
    tiles_ = std::max(1, static_cast<int>(std::ceil(widest / kTileWidth)));
    view_->setInnerSize({static_cast<float>(kTileWidth * tiles_), view_->contentSize().height});

    // One texture, without alpha, shared by every tile.
    auto& assets = services_.engine.assets();
    const std::string format = assets.pixelFormat();
    assets.setPixelFormat("RGB888");
    auto texture = assets.texture(kBackground);
    // The pixel format is a setting of the shared asset cache, so it is put back at once, or later
    // textures would load without alpha too.
    assets.setPixelFormat(format);
    for (int i = 0; i < tiles_; ++i) {
        auto tile = Sprite::create(assets, kBackground);
        tile->setAnchor({0, 0});
        tile->setPosition({static_cast<float>(kTileWidth * i), 0});
        view_->inner()->addChild(tile);
    }
    (void)texture;

    // Markers are built in id order because each arrow path starts from the previous marker, and
    // marker() relies on stage n standing at index n - 1.
    for (int id = 1; id <= count; ++id) {
        auto marker = std::make_unique<MapMarker>(services_, id, stages.at(id), template_->clone());
        view_->inner()->addChild(marker->node(), kMarkerZ);
        marker->node()->setScale(kMarkerScale);
        if (!markers_.empty())
            marker->IniterWay(*markers_.back());
        markers_.push_back(std::move(marker));
    }
    setShowCheckpoint();

    for (auto& m : markers_) {
        regions_.AddObj(m->region());
        animations_.AddObj(m->animationBox());
    }
    regions_.RadioButtons([this](int i) { pick(i); });
    animations_.RadioButtons([this](int i) { pick(i); });
}

MapMarker* StageMap::marker(int stage) const {
    if (stage < 1 || stage > static_cast<int>(markers_.size()))
        return nullptr;
    return markers_[static_cast<std::size_t>(stage - 1)].get();
}

// Locked and open stages use up the budget in id order; the rest are redrawn in the mode they
// have. With a budget of 1 and modes cleared, locked, locked, stage 2 opens and stage 3 stays
// locked.
void StageMap::setShowCheckpoint() {
    int budget = static_cast<int>(services_.props.number("Table_Checkpoint"));
    for (auto& m : markers_) {
        const StageMode mode = m->getMode();
        if ((mode == StageMode::Locked || mode == StageMode::Open) && budget > 0) {
            m->setCheckpointIDMode(StageMode::Open);
            --budget;
        } else {
            m->setCheckpointIDMode();
        }
    }
}

void StageMap::pick(int stage) {
    services_.props.SaveProp_str(kGameWinKey, makeList({static_cast<double>(stage), 0}));
    for (auto& m : markers_) {
        const bool chosen = m->id() == stage;
        m->animationBox()->setScale(chosen ? 1.3f : 1.0f);
        m->region()->setSelected(chosen);
    }
    if (handler_) {
        // Runs a copy, so a handler that calls InGame can replace handler_ without destroying the
        // function still running.
        auto handler = handler_;
        handler(stage);
    }
}

void StageMap::InGame(PickHandler handler) {
    regions_.Initer(0);
    animations_.Initer(0);
    for (auto& m : markers_) {
        m->animationBox()->setScale(1);
        m->region()->setSelected(false);
    }
    handler_ = std::move(handler);
}

void StageMap::UpgradeCheckpoint(std::function<void()> done) {
    const auto& result = *services_.props.list(kGameWinKey);
    const int stage = slotInt(result, 1);
    const int won = slotInt(result, 2);
    // marker() gives null for stage 0 or a number off the map, so the {0, 0} left by an earlier
    // pass takes the branch without a clear animation.
    MapMarker* cleared = won == 1 ? marker(stage) : nullptr;
    if (cleared) {
        jumpMove(cleared->mapPosition());
        cleared->Clear([this, done] {
            MapMarker* next = nullptr;
            for (auto& m : markers_)
                if (m->getMode() == StageMode::Locked) {
                    next = m.get();
                    break;
                }
            // After the last stage nothing is left to open, so done runs as soon as the clear
            // animation ends.
            if (!next) {
                if (done)
                    done();
                return;
            }
            next->setCheckpointIDMode(StageMode::Open);
            next->New(done);
            Move(next->mapPosition());
        });
        // Reset while the animation is still running, so a second call does not play the same win
        // again.
        services_.props.SaveProp_str(kGameWinKey, makeList({0, 0}));
    } else {
        for (auto& m : markers_)
            if (m->getMode() == StageMode::Open) {
                jumpMove(m->mapPosition());
                break;
            }
        if (done)
            done();
    }
    for (auto& m : markers_)
        m->setBlood();
}

// Horizontally, with a view 1136 wide and an inner width of 3408, x = 1704 gives (1704 - 568) /
// 2272 = 50 percent. Vertically, y = 960 gives 0, 640 gives 50 and 320 gives 100. Points near an
// edge are clamped, and a map no wider than the view stays at 0 instead of dividing by zero.
Vec2 StageMap::percentFor(Vec2 at) const {
    const double w = view_->contentSize().width;
    const double range = view_->innerSize().width - w;
    const double h = range > 0 ? (at.x - w / 2) / range * 100 : 0;
    const double v = (1280 - at.y + 640 - at.y) / 1280 * 100;
    return {static_cast<float>(std::clamp(h, 0.0, 100.0)), static_cast<float>(std::clamp(v, 0.0, 100.0))};
}

void StageMap::Move(Vec2 at) {
    view_->scrollToPercentBoth(percentFor(at), kScrollSeconds, true);
}

void StageMap::jumpMove(Vec2 at) {
    view_->jumpToPercentBoth(percentFor(at));
}

} // namespace dl
