/*
 * Turns a tile map's floor layer into a grid of ones and zeros and answers position queries
 * against it. init() loads the maps and hands the barrier map to setBarrierMap(), which rebuilds
 * blockMap_. isInTheBarrier() then converts a position with tileCoordForPosition() and reads that
 * cell. barrier_ and blockMap_ change together, so the grid's size matches the map it was built
 * from.
 */
#include "extras/TileMapService.h"

#include "engine/scene/AssetCache.h"

#include <cmath>
#include <filesystem>

namespace dl {

void TileMapService::init(AssetCache& assets, Node& parent, const std::string& name) {
    worldMap_ = TileMap::load(assets, name + ".tmx");
    modelMap_ = TileMap::load(assets, name + ".tmx");
    parent.addChild(worldMap_);
    const std::string floor = name + "_floor.tmx";
    if (std::filesystem::exists(assets.pathOf(floor)))
        setBarrierMap(parseTileMap(assets.readText(floor), floor));
    else
        setBarrierMap(std::nullopt);
}

void TileMapService::setBarrierMap(std::optional<TileMapData> barrier) {
    barrier_ = std::move(barrier);
    // Cleared before the early return, so no cells outlive the map they came from.
    blockMap_.clear();
    if (!barrier_)
        return;
    const TileLayer* floor = barrier_->layer("floor");
    blockMap_.assign(std::size_t(barrier_->height), std::vector<int>(std::size_t(barrier_->width), 0));
    for (int r = 0; r < barrier_->height; ++r)
        for (int c = 0; c < barrier_->width; ++c) {
            // Without a "floor" layer each gid is 0 and the whole grid stays free.
            const std::uint32_t gid = floor ? floor->gidAt(c, r) : 0;
            blockMap_[std::size_t(r)][std::size_t(c)] =
                gid != 0 && barrier_->property(gid, "Collidable") == "True";
        }
}

// Rows count downwards, so y is flipped: with 10 rows of 32, y = 300 gives (320 - 300) / 32 =
// 0.625, row 0. Flooring, unlike a plain cast, puts x = -1 in column -1 instead of 0.
TileCoord TileMapService::tileCoordForPosition(double x, double y) const {
    const double tw = barrier_ ? barrier_->tileWidth : 1, th = barrier_ ? barrier_->tileHeight : 1;
    const double rows = barrier_ ? barrier_->height : 0;
    return {int(std::floor(x / tw)), int(std::floor((th * rows - y) / th))};
}

std::pair<double, double> TileMapService::positionForTileCoord(int column, int row) const {
    const double tw = barrier_ ? barrier_->tileWidth : 1, th = barrier_ ? barrier_->tileHeight : 1;
    const double rows = barrier_ ? barrier_->height : 0;
    return {std::floor(column * tw), std::floor(th * rows - row * th)};
}

bool TileMapService::isInTheBarrier(double x, double y) const {
    if (!barrier_)
        return false;
    if (x < 0 || y < 0 || x > barrier_->width * barrier_->tileWidth ||
        y > barrier_->height * barrier_->tileHeight)
        return true;
    const TileCoord t = tileCoordForPosition(x, y);
    // The far edges (x at the width, y at 0) fall just outside the grid.
    if (t.row < 0 || t.row >= int(blockMap_.size()) || t.column < 0 || t.column >= barrier_->width)
        return true;
    return blockMap_[std::size_t(t.row)][std::size_t(t.column)] == 1;
}

// Looks up "Mata", not the "floor" layer that fills the grid.
const TileLayer* TileMapService::barrierLayer() const {
    return barrier_ ? barrier_->layer("Mata") : nullptr;
}

// Does no harm before init() or when called twice, since worldMap_ is tested first.
void TileMapService::destroyMap() {
    if (worldMap_) {
        worldMap_->stopAllActions();
        worldMap_->removeFromParent();
    }
    worldMap_.reset();
    modelMap_.reset();
    homePoint_.reset();
    barrier_.reset();
    blockMap_.clear();
}

} // namespace dl
